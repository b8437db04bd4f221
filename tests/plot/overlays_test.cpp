// Result overlays: drawn on the window only, inside the plot area only, erased by a second
// exclusive-or drawing, and the cursor line covering exactly the rows of the plot area.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "plot/overlays.h"
#include "tests/plot/plot_fixture.h"

namespace {

using platform::Colour;
using platform::colours::White;

// The colours the overlays are expected to leave on the white window: Olive for crosses and
// abscissa lines in marker colour 4, Green for the cursor line, Blue for the outline of the zero
// mark. The tests count exact matches, so a changed overlay colour has to be changed here too.
const Colour Olive{128, 128, 0};
const Colour Green{0, 255, 0};
const Colour Blue{0, 0, 255};

class OverlaysTest : public plottest::ViewportTest {
 protected:
  // Runs in place of the fixture's window-sized set-up. The plot area, columns 30 to 180 and rows
  // 20 to 120 with both edges included, has to be set after SetUpViewport, which resets the plot
  // state. The literal coordinates in the tests follow from these numbers.
  void SetUp() override {
    SetUpViewport(200, 150);
    State().plotRect = plot::PixelRect{30, 20, 180, 120};
    State().markerColour[1] = 4;
  }
  int WindowPixels(Colour c) const { return CountColour(window, c); }
};

TEST_F(OverlaysTest, CrossIsDrawnOnTheEdgeAndNotOneOutside) {
  // The point sits on the left edge column. Arms of 7 columns and 14 rows give columns 23 to 37
  // and rows 56 to 84, so the arms may leave the plot area as long as the point itself is in it.
  plot::MarkPointCross(30, 70, 1, 1);
  EXPECT_EQ(window.PixelAt(23, 70), Olive) << "left arm outside the plot area";
  EXPECT_EQ(window.PixelAt(37, 70), Olive);
  EXPECT_EQ(window.PixelAt(38, 70), White) << "15 pixels wide";
  EXPECT_EQ(window.PixelAt(30, 56), Olive);
  EXPECT_EQ(window.PixelAt(30, 84), Olive);
  EXPECT_EQ(window.PixelAt(30, 85), White) << "29 pixels high";
  EXPECT_EQ(CountColour(bitmap, White), 200 * 150) << "never on the backing bitmap";

  window.Fill(White);
  // One point just past each of the four edges, then one off the surface.
  for (const auto& [x, y] : {std::pair{29, 70}, {181, 70}, {100, 19}, {100, 121}, {-1, -1}}) {
    plot::MarkPointCross(x, y, 1, 1);
    plot::MarkZero(x, y, 1);
  }
  EXPECT_EQ(WindowPixels(White), 200 * 150);
}

TEST_F(OverlaysTest, ExclusiveOrDrawingTwiceRestoresThePicture) {
  // A varied background shows whether each pixel really gets its own old value back; on plain
  // white, an erase that merely painted white would pass as well.
  for (int y = 0; y < 150; ++y) {
    for (int x = 0; x < 200; ++x)
      window.SetPixel(x, y, Colour::FromPacked(std::uint32_t(x * 7919 + y * 104729)));
  }
  const platform::Surface before = window;
  windowDc.SetDrawMode(platform::DrawMode::XorPen);
  plot::MarkPointCross(100, 60, 1, 1);
  plot::MarkAbscissa(50, 1, 1);
  plot::DrawCursorLine(120, 1);
  // Without this check, calls that draw nothing would pass the comparison at the end.
  EXPECT_FALSE(window == before);
  plot::MarkPointCross(100, 60, 1, 1);
  plot::MarkAbscissa(50, 1, 1);
  plot::DrawCursorLine(120, 1);
  EXPECT_TRUE(window == before);
}

TEST_F(OverlaysTest, VerticalLinesCoverRowsTopToBottomOnly) {
  plot::DrawCursorLine(100, 1);
  // Rows 20 to 120 inclusive are 101 rows.
  EXPECT_EQ(CountInColumn(window, 100, 20, 120, Green), 101);
  EXPECT_EQ(WindowPixels(Green), 2 * 101) << "two pixels wide";
  EXPECT_EQ(window.PixelAt(100, 19), White);
  EXPECT_EQ(window.PixelAt(100, 121), White);
  EXPECT_EQ(window.PixelAt(100, 18), White) << "the frame row T - 2 is left alone";

  plot::MarkAbscissa(180, 1, 1);
  EXPECT_EQ(CountInColumn(window, 180, 20, 120, Olive), 101);
  window.Fill(White);
  plot::DrawCursorLine(-1, 1);
  plot::DrawCursorLine(181, 1);
  plot::MarkAbscissa(29, 1, 1);
  EXPECT_EQ(WindowPixels(White), 200 * 150);
}

TEST_F(OverlaysTest, ZeroMarkIsABlueCircleFilledWithTheWindowBrush) {
  windowDc.SelectBrush(platform::Brush::SolidBrush({1, 2, 3}));
  plot::MarkZero(100, 60, 1);
  EXPECT_EQ(window.PixelAt(100, 60), (Colour{1, 2, 3}));
  EXPECT_GT(WindowPixels(Blue), 8);
  for (int y = 0; y < 150; ++y) {
    for (int x = 0; x < 200; ++x) {
      // Whatever is not white belongs to the mark and has to lie within 4 pixels of its centre.
      if (window.PixelAt(x, y) == White) continue;
      ASSERT_LE(std::abs(x - 100), 4) << x;
      ASSERT_LE(std::abs(y - 60), 4) << y;
    }
  }
  EXPECT_EQ(State().drawDc, &drawDc) << "drawDc is given back";
}

}  // namespace

namespace {

// Rows of the window holding the extremum mark's purple, relative to the point's row.
std::pair<int, int> MarkedRows(const platform::Surface& s, int py) {
  const Colour purple{128, 0, 128};
  // If no purple pixel is found, these start values come back and fail the row checks of the
  // caller.
  int top = 1000, bottom = -1000;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      if (s.PixelAt(x, y) == purple) {
        top = std::min(top, y - py);
        bottom = std::max(bottom, y - py);
      }
    }
  }
  return {top, bottom};
}

// A minimum's triangle hangs below the point, a maximum's stands above it, a diamond around it;
// none outside the plot area or on the bitmap.
TEST_F(OverlaysTest, ExtremumMarksPointAtTheirPointFromTheirSide) {
  struct Case {
    plot::ExtremumMark mark;
    int top, bottom;  // rows marked, relative to the point's (the pen is 2 wide)
  };
  const Case cases[] = {
      {plot::ExtremumMark::Minimum, -1, plot::extremumMarkHeight + 1},
      {plot::ExtremumMark::Maximum, -plot::extremumMarkHeight - 1, 1},
      {plot::ExtremumMark::Possible, -plot::extremumMarkHeight / 2 - 1,
       plot::extremumMarkHeight / 2 + 1},
  };
  for (const Case& c : cases) {
    window.Fill(White);
    plot::MarkExtremum(100, 70, 1, c.mark);
    const auto [top, bottom] = MarkedRows(window, 70);
    EXPECT_GE(top, c.top) << static_cast<int>(c.mark);
    EXPECT_LE(top, c.top + 1) << static_cast<int>(c.mark);
    EXPECT_GE(bottom, c.bottom - 1) << static_cast<int>(c.mark);
    EXPECT_LE(bottom, c.bottom) << static_cast<int>(c.mark);
    window.Fill(White);
    // One column left of the plot area, then one row below it.
    plot::MarkExtremum(29, 70, 1, c.mark);
    plot::MarkExtremum(100, 121, 1, c.mark);
    EXPECT_EQ(WindowPixels(White), 200 * 150);
  }
  EXPECT_EQ(CountColour(bitmap, White), 200 * 150);
}

}  // namespace
