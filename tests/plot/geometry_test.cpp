// Plot geometry: the clamp and rounding of the mapping, the mapping's corners and inverse, the
// plot-area layout and the tick geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "plot/plot_state.h"
#include "plot/primitives.h"
#include "tests/plot/plot_fixture.h"

namespace {

using plot::DevicePoint;
using plot::PixelRect;
using plot::PlotState;

// Adds nothing to the shared viewport fixture; the separate name groups these tests.
class GeometryTest : public plottest::ViewportTest {};

TEST_F(GeometryTest, WorldToDeviceClampsAndRoundsHalvesAwayFromZero) {
  PlotState& s = State();
  // With scales of 1 and -1 and both corners at zero, the mapping reduces to clamping and
  // rounding, so the expected pixel can be read directly from the world value.
  s.xScale = 1.0;
  s.yScale = -1.0;
  s.mappedCorner = {};  // the world's (0, 0) on the pixel (0, 0)
  s.mappedCornerPixel = {};
  struct Case {
    double world;
    std::int32_t x;  // y is the same magnitude negated
  };
  // Halves go outwards on both sides: 2.5 gives 3 and -2.5 gives -3. Values beyond two thousand
  // million, infinity included, stop at that limit, which still fits in 32 bits.
  const std::vector<Case> cases = {
      {2.5, 3},
      {-2.5, -3},
      {1.49999, 1},
      {-0.5, -1},
      {0.4, 0},
      {3e9, 2000000000},
      {-1e300, -2000000000},
      {2000000000.4, 2000000000},
      {1999999999.5, 2000000000},
      {0.49999999999999994, 0},  // adding 0.5 first would round this up
      {-0.49999999999999994, 0},
      {1999999998.5, 1999999999},
      {std::numeric_limits<double>::infinity(), 2000000000},
  };
  for (const Case& c : cases) {
    const DevicePoint p = plot::WorldToDevice(c.world, c.world, 1);
    EXPECT_EQ(p.x, c.x) << c.world;
    // The negated y sees the opposite sign of the same value, so this also checks that rounding is
    // symmetric about 0.
    EXPECT_EQ(p.y, -c.x) << c.world;
  }
}

TEST_F(GeometryTest, RoundingIsLroundOfTheClampedValue) {
  // The fixed seed makes a failure repeatable.
  std::mt19937_64 random(7);
  // Reaches past the limit of 2e9 on both sides so that the clamp is exercised too.
  std::uniform_real_distribution<double> anywhere(-2.2e9, 2.2e9);
  std::uniform_int_distribution<std::int64_t> whole(-2000000001, 2000000001);
  for (int i = 0; i < 200000; ++i) {
    // Every other value lies on or next to a half, where rounding rules differ.
    double v = anywhere(random);
    // The later lines override the earlier ones. Index 1 gives a value just below a half and 7 one
    // just above it, 3 an exact half, and 5 a half of small size, where the remainder by 3000
    // keeps the number's sign.
    if (i % 2 == 1) v = std::nextafter(double(whole(random)) + 0.5, (i % 4 == 1) ? -1e300 : 1e300);
    if (i % 8 == 3) v = double(whole(random)) + 0.5;
    if (i % 16 == 5) v = double(whole(random) % 3000) + 0.5;
    // The clamp comes before lround because the rounded result must fit in 32 bits.
    const double clamped = std::clamp(v, -2e9, 2e9);
    ASSERT_EQ(plot::ClampAndRound(v), static_cast<std::int32_t>(std::lround(clamped))) << v;
  }
}

TEST_F(GeometryTest, MappingSendsTheWorldWindowOntoThePlotCornersAndBack) {
  PlotState& s = State();
  s.plotRect = PixelRect{69, 35, 367, 335};
  struct Window {
    double xl, xr, yb, yt;
  };
  // The last: the automatic range of sin(x)^2+cos(x)^2, two units in the last place each way.
  const double ulp = 0x1p-52;
  // Each window is awkward in its own way: far from 0 for its width, very narrow, or very wide.
  // Since y grows downwards on the device, the bottom of the window belongs to row 335 and the top
  // to row 35.
  for (const Window w : {Window{100, 101, 999, 1001}, Window{-2, 2, -1e-6, 3e-6},
                         Window{-1e8, 1e8, 5, 6}, Window{1e15, 1e15 + 2, 1 - ulp, 1 + ulp}}) {
    plot::SetXWindow(1, w.xl, w.xr);
    plot::SetYWindow(1, w.yb, w.yt);
    // The mapping is computed from the plot rectangle and both windows, so it has to follow them.
    plot::ComputeMapping(1);
    EXPECT_EQ(plot::WorldToDevice(w.xl, w.yb, 1), (DevicePoint{69, 335}));
    EXPECT_EQ(plot::WorldToDevice(w.xr, w.yt, 1), (DevicePoint{367, 35}));
    EXPECT_EQ(plot::WorldToDevice((w.xl + w.xr) / 2, (w.yb + w.yt) / 2, 1), (DevicePoint{218, 185}))
        << "the middle of the window in the middle of the plot";
    const plot::WorldPoint back = plot::DeviceToWorld(69, 335, 1);
    // The tolerance is relative to the window. For the one at 1e15 it is 2e-9, while neighbouring
    // doubles there are 0.125 apart, so the inverse has to return the bound exactly.
    EXPECT_NEAR(back.x, w.xl, 1e-9 * (w.xr - w.xl));
    EXPECT_NEAR(back.y, w.yb, 1e-9 * (w.yt - w.yb));
    const plot::WorldPoint top = plot::DeviceToWorld(367, 35, 1);
    EXPECT_NEAR(top.x, w.xr, 1e-9 * (w.xr - w.xl));
    EXPECT_NEAR(top.y, w.yt, 1e-9 * (w.yt - w.yb));
  }
}

TEST_F(GeometryTest, LayoutReservesEachMarginOnlyAfterTheOnesBeforeIt) {
  PlotState& s = State();
  // A fixed width replaces the measured one, so the expected margins are plain numbers whatever
  // font is installed.
  s.charWidth[4] = 7;
  const std::int32_t width = bitmap.Width(), height = bitmap.Height();
  ASSERT_EQ(s.outerRect, (PixelRect{0, 0, width, height}));
  plot::LayoutPlotArea(1);
  // Left 2 + 4 + 7 x 9; right 4 + 4 + 63 + 2; top 2 + 4 + 13; bottom 2 + 4 + 13 + footer 16.
  EXPECT_EQ(s.plotRect, (PixelRect{69, 19, width - 73, height - 35}));

  s.titleSegmentCount = 1;
  plot::LayoutPlotArea(1);
  EXPECT_EQ(s.plotRect.top, 19 + 14 + 2) << "a title reserves its line";
  s.titleSegmentCount = 0;

  struct LeftCase {
    bool frame, ticks, labels;
    std::int32_t left;
  };
  // Each part counts only if the one before it is present: without the frame the margin is 0
  // although ticks and labels are on, without ticks it is 2 and without labels 2 + 4 = 6. The full
  // set adds 7 x 9 = 63 and gives 69.
  const std::vector<LeftCase> cases = {{false, true, true, 0},
                                       {true, false, true, 2},
                                       {true, true, false, 6},
                                       {true, true, true, 69}};
  for (const LeftCase& c : cases) {
    s.frameLeft = c.frame;
    s.ticksLeft = c.ticks;
    s.labelsLeft = c.labels;
    plot::LayoutPlotArea(1);
    EXPECT_EQ(s.plotRect.left, c.left) << c.frame << c.ticks << c.labels;
  }
  // Ticks and labels at the top and bottom are not switched off here, yet they reserve nothing
  // once the frame is gone. The footer has its own flag and is turned off as well.
  s.frameTop = false;
  s.footerLine = false;
  s.frameBottom = false;
  plot::LayoutPlotArea(1);
  EXPECT_EQ(s.plotRect.top, 0);
  EXPECT_EQ(s.plotRect.bottom, height);
}

TEST_F(GeometryTest, TicksStepByTheTruncatedRealStepAndCarryNominalValues) {
  PlotState& s = State();
  // The spacing divides 402 - 1 = 401 pixels in x by ten, which gives 40.1. The offset from tick 1
  // is truncated, not the step: tick 3 is 420 - 80 = 340 and tick 11 is 420 - 401 = 19.
  s.plotRect = PixelRect{20, 30, 420, 330};  // R - L = 400 and B - T = 300
  plot::SetXWindow(1, -2.0, 2.0);
  plot::SetYWindow(1, 10.0, 20.0);
  EXPECT_EQ(plot::XTickPosition(s, 1), 420);
  EXPECT_EQ(plot::XTickPosition(s, 2), 380);
  EXPECT_EQ(plot::XTickPosition(s, 3), 340);
  EXPECT_EQ(plot::XTickPosition(s, 11), 19);
  EXPECT_EQ(plot::YTickPosition(s, 1), 330);
  EXPECT_EQ(plot::YTickPosition(s, 2), 300);  // 301 / 10 = 30.1
  EXPECT_EQ(plot::YTickPosition(s, 11), 29);
  // Tick values come from the window and the tick number, not from the truncated pixel, so tick 6
  // is exactly the middle, 2 - 5 x 0.4 = 0.
  EXPECT_DOUBLE_EQ(plot::XTickValue(s, 1), 2.0);
  EXPECT_DOUBLE_EQ(plot::XTickValue(s, 6), 0.0);
  EXPECT_DOUBLE_EQ(plot::XTickValue(s, 11), -2.0);
  EXPECT_DOUBLE_EQ(plot::YTickValue(s, 1), 10.0);
  EXPECT_DOUBLE_EQ(plot::YTickValue(s, 11), 20.0);

  std::vector<int> labelled;
  for (int k = 1; k <= 11; ++k) {
    if (plot::TickLabelled(k, 2)) labelled.push_back(k);
  }
  EXPECT_EQ(labelled, (std::vector<int>{1, 3, 5, 7, 9, 11}));
}

TEST_F(GeometryTest, SetupViewportRestoresDefaultsButKeepsWhatTheWindowFilledIn) {
  PlotState& s = State();
  // The rectangle, the title text and the segment colour must survive the setup; the three fields
  // after them are given wrong values so that their reset can be seen.
  s.outerRect = PixelRect{0, 0, 300, 200};
  s.titleText.assign(1, 'x');  // assigning a literal trips a false -Wrestrict of GCC 12 at -O3
  s.titleSegmentColour[1] = 14;
  s.xTickCount = 3;
  s.frameLeft = false;
  s.noValidPoint = 1;
  plot::SetupViewport(1);
  EXPECT_EQ(s.xTickCount, 11);
  EXPECT_TRUE(s.frameLeft);
  EXPECT_EQ(s.noValidPoint, 0);
  EXPECT_EQ(s.outerRect, (PixelRect{0, 0, 300, 200}));
  EXPECT_EQ(s.titleText, "x");
  EXPECT_EQ(s.titleSegmentColour[1], 14);
  // The setup also changes drawing state outside the plot state: the pen selected in the drawing
  // context and the shared rectangle brush.
  EXPECT_EQ(drawDc.SelectedPen(), (platform::Pen{platform::PenStyle::Solid, 1, {255, 255, 255}}));
  EXPECT_EQ(plot::rectangleBrush,
            platform::Brush::HatchBrush(platform::HatchStyle::BackwardDiagonal, {255, 255, 255}));
}

}  // namespace
