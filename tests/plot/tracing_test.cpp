// Curve tracing and the ordinate-limit search on real formulas: flat and fault-free ranges,
// the singularity notice and gray fault bands, no valid point, manual limits, curves leaving
// the plot area, families and what the dialog is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "plot/frame.h"
#include "plot/palette.h"
#include "plot/tracing.h"
#include "tests/plot/plot_fixture.h"

namespace {

using platform::Colour;
using platform::colours::White;

// Red is what title segment colour 14 paints, and the curve takes its colour from that segment.
// GridGray is the state's grid colour, which the fault lines share.
const Colour Red{255, 0, 0};
const Colour GridGray{160, 160, 164};

class TracingTest : public plottest::ViewportTest {
 protected:
  // Tests start with the automatic range. Prepare leaves manualYScale alone, so a test that wants
  // manual limits sets the flag and ymin and ymax before it calls Limits or DrawPicture.
  void SetUp() override {
    ViewportTest::SetUp();
    plot::AnalysisInputs.manualYScale = false;
  }

  // What the graph window and the single-function run do before tracing.
  void Prepare(const std::string& formula, double a, double b, const std::string& variables = "x") {
    interpreter::InitInterpreter();
    interpreter::PrepareFormulaText(formula, variables);
    ASSERT_EQ(interpreter::ProgramStatus, 0) << formula;
    plot::SetXWindow(1, a, b);
    plot::PlotState& s = State();
    SetOneSegmentTitle(formula);
    s.markerColour[1] = 4;
  }
  // Takes the whole path of a picture: compile the formula, draw the frame, whose limit search
  // fixes the y window, then trace the curve into that window. Tracing needs at least one valid
  // sample, hence the check in between.
  void DrawPicture(const std::string& formula, double a, double b) {
    Prepare(formula, a, b);
    plot::DrawFrameWithLimits(1);
    ASSERT_EQ(State().noValidPoint, 0);
    plot::TraceCurve(1);
  }
  // Search only: fonts and layout give the plot area the search samples over.
  std::pair<double, double> Limits(const std::string& formula, double a, double b,
                                   const std::string& variables = "x") {
    Prepare(formula, a, b, variables);
    plot::CreateFrameFonts(1);
    plot::LayoutPlotArea(1);
    // Values that no formula here produces, so a test can see whether the search wrote its results
    // or left the arguments alone. The flag is cleared by hand because no frame is drawn on this
    // path to clear it.
    double low = -77, high = 77;
    State().noValidPoint = 0;
    plot::FindOrdinateLimits(1, low, high);
    return {low, high};
  }
  // A column counts as a fault column only if all its rows in the plot area are gray. A single
  // curve pixel over the line is enough to make this false.
  bool ColumnIsFault(int x) const {
    const plot::PixelRect& p = State().plotRect;
    return CountInColumn(bitmap, x, p.top, p.bottom, GridGray) == p.bottom - p.top + 1;
  }
};

TEST_F(TracingTest, ConstantFunctionsShowAsABandAroundTheirValue) {
  struct Case {
    std::string formula;
    double low, high;
  };
  // A constant gets a margin of 5 percent of its size, so 5 gives 5 - 0.25 and 5 + 0.25, while 0
  // gets a fixed 0.1 on either side. The formula x is not flat: its span of 1 is widened by 0.5
  // percent at each end.
  const std::vector<Case> cases = {
      {"5", 4.75, 5.25}, {"0", -0.1, 0.1}, {"-5", -5.25, -4.75}, {"x", -0.005, 1.005}};
  for (const Case& c : cases) {
    const auto [low, high] = Limits(c.formula, 0.0, 1.0);
    EXPECT_DOUBLE_EQ(low, c.low) << c.formula;
    EXPECT_DOUBLE_EQ(high, c.high) << c.formula;
  }
  EXPECT_FALSE(State().singularityNoticed) << "no notice without failed samples";
}

TEST_F(TracingTest, ReciprocalNeverHitsZeroAndSpansItsLargestSamples) {
  const auto [low, high] = Limits("1/x", -2.0, 2.0);
  const plot::PixelRect& p = State().plotRect;
  // The tracer takes ten samples per pixel column, so the count is even and x = 0 falls midway
  // between two samples. An odd count would put the middle sample on 0, where 1/x fails, and the
  // expectations below would no longer hold.
  const int n = (p.right - p.left + 1) * 10;
  ASSERT_EQ(n % 2, 0);
  const double dx = 4.0 / (n - 1);
  double minimum = 1e300, maximum = -1e300;
  for (int i = 0; i < n; ++i) {
    // The position is computed as i * dx + a, the way the tracer does it, so that the extremes
    // agree to the last few bits near the pole, where a tiny shift in x changes 1/x a lot.
    const double y = 1.0 / (i * dx - 2.0);
    minimum = std::min(minimum, y);
    maximum = std::max(maximum, y);
  }
  // No sample fails here, so the limits are the plain smallest and largest sample value, each
  // moved outwards by 0.5 percent of their distance.
  EXPECT_DOUBLE_EQ(high, maximum + 0.005 * (maximum - minimum));
  EXPECT_DOUBLE_EQ(low, minimum - 0.005 * (maximum - minimum));
  EXPECT_FALSE(State().singularityNoticed);
}

TEST_F(TracingTest, LogarithmOwesTheNoticeAGrayLeftHalfAndAClippedRange) {
  // An odd colour on the window, so that any painting there by the engine would show; the picture
  // itself goes to the bitmap.
  window.Fill({9, 9, 9});
  DrawPicture("ln(x)", -2.0, 2.0);

  EXPECT_TRUE(State().singularityNoticed);
  EXPECT_EQ(window.PixelAt(0, 0), (Colour{9, 9, 9})) << "the engine leaves the window alone";

  const plot::PlotState& s = State();
  // Widening by 0.5 percent at both ends makes the final span 1.01 times the unwidened one.
  // Dividing by 1.01 recovers the old span, and 0.005 of that is the margin above ln(2), the value
  // at the right end.
  EXPECT_NEAR(s.yTop, std::log(2.0) + 0.005 * (s.yTop - s.yBottom) / 1.01, 1e-9);
  // The fraction is about one sample step. The first valid sample lies only half a step right of
  // 0, so its logarithm is lower than this bound, and a bottom above the bound leaves that sample
  // out of the range.
  EXPECT_GT(s.yBottom, std::log(4.0 / (10 * (s.plotRect.right - s.plotRect.left + 1))))
      << "part of the descent next to 0 lies below the picture";
  // The column of x = 0 and its two neighbours are left out of both loops, since failed and valid
  // samples can meet there.
  const int zeroColumn = plot::WorldToDevice(0.0, 0.0, 1).x;
  for (int x = s.plotRect.left; x < zeroColumn - 1; ++x) ASSERT_TRUE(ColumnIsFault(x)) << x;
  for (int x = zeroColumn + 2; x <= s.plotRect.right; ++x) ASSERT_FALSE(ColumnIsFault(x)) << x;
  EXPECT_GT(CountColour(bitmap, Red), 300) << "the curve on the right half";
  // A fault line covers exactly the rows top ... bottom.
  EXPECT_EQ(bitmap.PixelAt(s.plotRect.left + 1, s.plotRect.top - 1), White);
  EXPECT_EQ(bitmap.PixelAt(s.plotRect.left + 1, s.plotRect.bottom + 1), White);
}

TEST_F(TracingTest, FunctionFailingEverywhereSetsNoValidPoint) {
  // The argument of ln is at most -1, so every sample fails. The search then has to set the flag
  // and leave the -77 and 77 from Limits untouched.
  const auto [low, high] = Limits("ln(-1-x*x)", -2.0, 2.0);
  EXPECT_EQ(State().noValidPoint, 1);
  EXPECT_EQ(low, -77);
  EXPECT_EQ(high, 77);
  State().noValidPoint = 0;
  // A known y window is set first, so that the checks can tell a window that was kept from one
  // that was overwritten by a search without result.
  plot::SetYWindow(1, -3.0, 3.0);
  plot::DrawFrameWithLimits(1);
  const plot::PlotState& s = State();
  EXPECT_EQ(s.noValidPoint, 1) << "the frame clears it, the search sets it again";
  EXPECT_EQ(s.yBottom, -3.0) << "the y window stays as it was";
  EXPECT_EQ(s.yTop, 3.0);
  const int labelColumns = s.plotRect.left - 2 - s.yTickLength;  // left of the y ticks
  int white = 0;
  for (int y = s.plotRect.top; y <= s.plotRect.bottom; ++y) {
    white += CountInRow(bitmap, y, 0, labelColumns - 1, White);
  }
  EXPECT_EQ(white, (s.plotRect.bottom - s.plotRect.top + 1) * labelColumns) << "no y labels";

  State().noValidPoint = 0;
  // The quiet search keeps the same contract: it sets the flag and does not write to its
  // arguments.
  double quietLow = 1, quietHigh = 2;
  plot::FindOrdinateLimitsQuiet(1, quietLow, quietHigh);
  EXPECT_EQ(quietLow, 1);
  EXPECT_EQ(quietHigh, 2);
  EXPECT_EQ(s.noValidPoint, 1);
  EXPECT_FALSE(State().singularityNoticed) << "no notice when nothing is valid";
}

TEST_F(TracingTest, ManualLimitsAreReturnedAsTheyStand) {
  plot::AnalysisInputs.manualYScale = true;
  plot::AnalysisInputs.ymin = -3.0;
  plot::AnalysisInputs.ymax = 7.0;
  // ln(x) fails on half of this range, which raises the notice in automatic mode. With manual
  // limits the two numbers come back exactly, without widening and without the notice.
  const auto [low, high] = Limits("ln(x)", -2.0, 2.0);
  EXPECT_EQ(low, -3.0);
  EXPECT_EQ(high, 7.0);
  EXPECT_FALSE(State().singularityNoticed);
}

TEST_F(TracingTest, CurveLeavingTheTopIsCutAtTheEdgeAndResumes) {
  plot::AnalysisInputs.manualYScale = true;
  plot::AnalysisInputs.ymin = 0.0;
  plot::AnalysisInputs.ymax = 1.0;
  DrawPicture("1.2-x*x", -1.0, 1.0);  // above 1 for |x| < sqrt(0.2)
  const plot::PixelRect& p = State().plotRect;
  // Below the red title line (rows 1 to 14), a two-pixel pen along the top edge reaches T - 1.
  EXPECT_EQ(CountInRowRange(bitmap, 15, p.top - 2, Red), 0) << "nothing above the plot area";
  // The curve crosses y = 1 where x * x = 0.2, at about x = -0.447 and x = 0.447. It leaves
  // through the top edge at the first and comes back at the second.
  const int exitColumn = plot::WorldToDevice(-std::sqrt(0.2), 1.0, 1).x;
  const int entryColumn = plot::WorldToDevice(std::sqrt(0.2), 1.0, 1).x;
  // Counts red in five columns and the top three rows, which leaves room for the pen width and for
  // the crossing falling between two samples.
  auto redNearTop = [&](int column) {
    int found = 0;
    for (int x = column - 2; x <= column + 2; ++x)
      found += CountInColumn(bitmap, x, p.top, p.top + 2, Red);
    return found;
  };
  EXPECT_GT(redNearTop(exitColumn), 0);
  EXPECT_GT(redNearTop(entryColumn), 0);
  // Between the crossings nothing red may appear. The count runs over the full bitmap height,
  // title rows included, so the test also depends on the red title being too short to reach these
  // columns.
  for (int x = exitColumn + 3; x <= entryColumn - 3; ++x) {
    ASSERT_EQ(CountInColumn(bitmap, x, 0, bitmap.Height() - 1, Red), 0) << x;
  }
  EXPECT_GT(CountInColumn(bitmap, p.left + 1, p.top, p.bottom, Red), 0) << "visible ends drawn";
}

TEST_F(TracingTest, TraceCopiesItsOrdinateWindowIntoTheInputs) {
  // Stale values that the automatic search does not use. After the trace they must have been
  // replaced by the y window of the picture.
  plot::AnalysisInputs.ymin = -99;
  plot::AnalysisInputs.ymax = 99;
  DrawPicture("x*x", -1.0, 2.0);
  EXPECT_EQ(plot::AnalysisInputs.ymin, State().yBottom);
  EXPECT_EQ(plot::AnalysisInputs.ymax, State().yTop);
  EXPECT_FALSE(State().singularityNoticed);
}

TEST_F(TracingTest, FamilyMemberUsesTheCurrentParameterWithoutFaultLinesOrStageChange) {
  plot::analysisMode = plot::AnalysisDialog::Funpar;
  plot::AnalysisInputs.pCurrent = 5.0;
  // The formula equals p where x is positive and fails elsewhere. With p = 5 it therefore gives
  // the flat band 4.75 to 5.25 and also has failed samples, for which a family member must draw no
  // gray lines.
  Prepare("p+ln(x)*0", -1.0, 1.0, "xp");
  plot::CreateFrameFonts(1);
  plot::LayoutPlotArea(1);
  double low = 0, high = 0;
  plot::FindOrdinateLimitsQuiet(1, low, high);
  EXPECT_DOUBLE_EQ(low, 4.75);
  EXPECT_DOUBLE_EQ(high, 5.25);
  EXPECT_FALSE(State().singularityNoticed) << "the quiet search shows no notice";

  // No frame is drawn here, so the y window and then the mapping have to be set by hand before the
  // trace can turn samples into pixels.
  plot::SetYWindow(1, low, high);
  plot::ComputeMapping(1);
  plot::TraceFamilyCurve(1);
  EXPECT_EQ(CountColour(bitmap, GridGray), 0) << "no fault lines for family members";
  EXPECT_GT(CountColour(bitmap, Red), 100);
}

TEST_F(TracingTest, FamilyCurvesFromKeptSamplesAreTheCurvesEvaluatedAgain) {
  // Members failing on either side, one failing everywhere (p = 0); stores of any size, and a
  // trace walking the members the other way, so that no kept member matches.
  const std::vector<double> members = {-1, -0.5, 0, 0.5, 1, 2};
  struct Case {
    std::size_t maxSamples;
    bool reversed;
  };
  const Case cases[] = {{plot::FamilySampleStore::kMaxSamples, false},
                        {10 * 410 * 2, false},  // the first few members
                        {0, false},
                        {plot::FamilySampleStore::kMaxSamples, true}};
  // Draws the whole family once, in two passes: the first searches each member's limits and offers
  // its samples to the store, the second traces all members in the common y window. With a null
  // store the second pass evaluates every formula again, which gives the picture to compare with.
  const auto drawFamily = [&](plot::FamilySampleStore* store, bool reversed) {
    const platform::Rect family =
        analysis::GraphWindowClient(resources::PictureFrameClient("FUNPAR"));
    SetUpViewport(family.right, family.bottom);
    plot::analysisMode = plot::AnalysisDialog::Funpar;
    Prepare("ln(x*p)+p", -1.0, 1.0, "xp");
    plot::CreateFrameFonts(1);
    plot::LayoutPlotArea(1);
    double low = 1e300, high = -1e300;
    for (const double p : members) {
      plot::AnalysisInputs.pCurrent = p;
      // The flag has to be cleared for each member. Otherwise p = 0, which fails everywhere, would
      // leave it set and the members after it would be skipped as well.
      State().noValidPoint = 0;
      double memberLow = 0, memberHigh = 0;
      plot::FindOrdinateLimitsQuiet(1, memberLow, memberHigh, store);
      // A member without valid samples has no limits. Letting its zeros through could stretch the
      // common range.
      if (State().noValidPoint != 0) continue;
      low = std::min(low, memberLow);
      high = std::max(high, memberHigh);
    }
    plot::SetYWindow(1, low, high);
    plot::ComputeMapping(1);
    State().titleSegmentColour[1] = 1;  // the family's colours go through palette entry 1
    for (std::size_t k = 0; k < members.size(); ++k) {
      plot::AnalysisInputs.pCurrent = members[reversed ? members.size() - 1 - k : k];
      // Each curve gets its own blue value, 15 * k, so a curve traced from the wrong member's
      // samples shows up as a colour difference. The second one drawn, k = 1, has the colour {150,
      // 50, 15} that is counted further down.
      plot::palette[1] = plot::PackRgb(150, 50, int(15 * k));
      plot::TraceFamilyCurve(1, store);
    }
    // Entry 1 was overwritten for the family, so the palette is built anew before the next
    // picture.
    plot::BuildPalette();
    return bitmap;
  };
  for (const Case& c : cases) {
    const platform::Surface evaluatedAgain = drawFamily(nullptr, c.reversed);
    plot::FamilySampleStore store(c.maxSamples);
    const platform::Surface fromStore = drawFamily(&store, c.reversed);
    EXPECT_GT(CountColour(fromStore, Colour{150, 50, 15}), 100) << "a member's curve is drawn";
    EXPECT_TRUE(fromStore == evaluatedAgain)
        << "store of " << c.maxSamples << (c.reversed ? ", reversed" : "");
  }
}

TEST_F(TracingTest, ValuesNearTheLargestDoubleStillGiveAMappedCurveAndFiniteLabels) {
  struct Case {
    std::string formula;
    double a, b;
    bool symmetric;  // values about +-1.65e308 at the ends: world 0 on the middle row
  };
  // In the first case the ends are about -1.65e308 and 1.65e308. Their distance of 3.3e308 exceeds
  // the largest double, about 1.8e308, so a plain high - low would be infinite and the mapping
  // useless.
  const std::vector<Case> cases = {{"exp(709.7*x)-exp(709.7*(0-x))", -1.0, 1.0, true},
                                   {"exp(709.78*x)", 0.0, 1.0, false},  // up to 1.79e308
                                   {"0-exp(709.78*x)", 0.0, 1.0, false},
                                   {"1.75d308", 0.0, 1.0, false}};
  for (const Case& c : cases) {
    bitmap.Fill(White);
    DrawPicture(c.formula, c.a, c.b);
    const plot::PlotState& s = State();
    EXPECT_TRUE(std::isfinite(s.yBottom) && std::isfinite(s.yTop)) << c.formula;
    // Both limits can be finite while their difference is not, so the span needs a check of its
    // own.
    EXPECT_TRUE(std::isfinite(s.yTop - s.yBottom)) << c.formula;
    for (int k = 1; k <= 11; ++k) {
      EXPECT_TRUE(std::isfinite(plot::YTickValue(s, k))) << c.formula << " tick " << k;
    }
    EXPECT_EQ(plot::WorldToDevice(s.xLeft, s.yBottom, 1),
              (plot::DevicePoint{s.plotRect.left, s.plotRect.bottom}))
        << c.formula;
    if (c.symmetric) {
      EXPECT_EQ(plot::WorldToDevice(0.0, 0.0, 1).y, (s.plotRect.top + s.plotRect.bottom) / 2);
    }
    int red = 0;
    for (int y = s.plotRect.top; y <= s.plotRect.bottom; ++y) {
      red += CountInRow(bitmap, y, s.plotRect.left, s.plotRect.right, Red);
    }
    EXPECT_GT(red, 300) << c.formula;
  }
}

// The picture rule stated sample by sample: a gray line down the column of every failed sample,
// and a segment between every two valid neighbours, cut at the edge row when one end lies
// outside the plot area. The tracer must paint exactly these pixels, however it gets there.
void TraceSampleBySample(const plot::PlotState& s) {
  // Sample count, positions and evaluation have to match the tracer's exactly. A different
  // rounding of x could move a point by a pixel and make the comparison fail.
  const std::size_t n = std::size_t(s.plotRect.right - s.plotRect.left + 1) * 10;
  std::vector<double> x(n), y(n);
  std::vector<std::int32_t> fault(n);
  const double dx = (s.xRight - s.xLeft) / double(n - 1);
  for (std::size_t i = 0; i < n; ++i) x[i] = double(i) * dx + s.xLeft;
  interpreter::EvaluateBlock(x.data(), n, y.data(), fault.data());
  platform::DeviceContext& dc = *s.drawDc;
  const platform::Pen curvePen{platform::PenStyle::Solid, 2,
                               plot::PaletteColour(s.titleSegmentColour[1])};
  const platform::Pen faultPen{platform::PenStyle::Solid, 1, plot::PaletteColour(s.gridColour)};
  const std::int32_t top = s.plotRect.top, bottom = s.plotRect.bottom;
  const auto visible = [&](std::int32_t py) { return top <= py && py <= bottom; };
  // Device rows grow downwards, so a point with a row greater than bottom lies below the plot
  // area. With an area of rows 20 to 120, row 300 is cut to 120 and row -5 to 20.
  const auto edge = [&](std::int32_t py) { return py > bottom ? bottom : top; };
  const auto line = [&](std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
  };
  // Gray lines and curve segments are painted in sample order, not in separate passes. Where valid
  // and failed samples share a column, the later one paints over the earlier, and the tracer has
  // to end with the same pixels.
  for (std::size_t i = 0; i < n; ++i) {
    if (fault[i] != 0) {
      dc.SelectPen(faultPen);
      const std::int32_t px = plot::WorldToDevice(x[i], s.yBottom, 1).x;
      // The line's end pixel is not painted, so the end is given one row above the area to cover
      // rows bottom to top in full.
      line(px, bottom, px, top - 1);
      continue;
    }
    // The last sample has no right neighbour, and a failed neighbour breaks the curve, so neither
    // starts a segment.
    if (i + 1 >= n || fault[i + 1] != 0) continue;
    const plot::DevicePoint a = plot::WorldToDevice(x[i], y[i], 1);
    const plot::DevicePoint b = plot::WorldToDevice(x[i + 1], y[i + 1], 1);
    dc.SelectPen(curvePen);
    // A cut segment keeps the column of its outside sample and only has its row moved to the edge;
    // no intersection is computed. If both ends lie outside, nothing is drawn, even when they are
    // on opposite sides of the plot area.
    if (visible(a.y) && visible(b.y)) {
      line(a.x, a.y, b.x, b.y);
    } else if (visible(a.y)) {
      line(a.x, a.y, b.x, edge(b.y));
    } else if (visible(b.y)) {
      line(a.x, edge(a.y), b.x, b.y);
    }
  }
}

TEST_F(TracingTest, PicturesArePaintedAsTheSampleBySampleRuleSays) {
  struct Case {
    std::string formula;
    double a, b;
    bool manual;  // limits -1 ... 0.5, so the curve also leaves the plot area
  };
  const std::vector<Case> cases = {
      {"ln(x)", -2, 2, false},
      {"ln(x)", -2, 2, true},
      {"sqrt(x)", -1, 1, false},
      {"ln(sin(20*x))", -2, 2, false},
      {"sqrt(sin(900*x))", -1, 1, false},  // valid and failed samples share columns
      {"1/sqrt(x*x-1)", -2, 2, false},
      {"asin(x)", -3, 3, false},
      {"x/ln(x)", -1, 3, false},
      {"sin(3.14*x)", -2, 2, false},
  };
  struct Size {
    std::int32_t width, height;
  };
  const platform::Rect single =
      analysis::GraphWindowClient(resources::PictureFrameClient("FUNSIMP"));
  const platform::Rect family =
      analysis::GraphWindowClient(resources::PictureFrameClient("FUNPAR"));
  // The two real window sizes, a small one and a large one, so that the rule is checked with
  // different numbers of samples and columns.
  for (const Size size : {Size{single.right, single.bottom}, Size{family.right, family.bottom},
                          Size{260, 180}, Size{1200, 800}}) {
    for (const Case& c : cases) {
      SetUpViewport(size.width, size.height);
      plot::AnalysisInputs.manualYScale = c.manual;
      plot::AnalysisInputs.ymin = -1;
      plot::AnalysisInputs.ymax = 0.5;
      Prepare(c.formula, c.a, c.b);
      plot::DrawFrameWithLimits(1);
      ASSERT_EQ(State().noValidPoint, 0) << c.formula;
      // Both pictures start from the same finished frame. One copy stays as it is for the check
      // that the rule painted something; the other receives the sample-by-sample painting.
      const platform::Surface frame = bitmap;
      platform::Surface expected = bitmap;
      plot::TraceCurve(1);
      platform::DeviceContext expectedDc(expected);
      // Points the state at the second surface, so the reference painting uses the same window,
      // mapping and colours as the trace but lands on its own picture.
      State().drawDc = &expectedDc;
      TraceSampleBySample(State());
      ASSERT_FALSE(expected == frame) << c.formula << ": the rule painted nothing";
      int differing = 0;
      for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
        for (std::int32_t x = 0; x < bitmap.Width(); ++x) {
          differing += bitmap.PixelAt(x, y) != expected.PixelAt(x, y);
        }
      }
      EXPECT_EQ(differing, 0) << c.formula << (c.manual ? " (manual)" : "") << " at " << size.width
                              << " x " << size.height;
    }
  }
}

TEST_F(TracingTest, RowVisibleIncludesBothEdges) {
  // Only the rows matter here: 20 and 200 are the edges, 19 and 201 the first rows outside.
  State().plotRect = plot::PixelRect{10, 20, 100, 200};
  EXPECT_FALSE(plot::RowVisible(1, 19));
  EXPECT_TRUE(plot::RowVisible(1, 20));
  EXPECT_TRUE(plot::RowVisible(1, 200));
  EXPECT_FALSE(plot::RowVisible(1, 201));
}

// The bands of each picture against where its formula truly fails: every band starts and ends
// within a sample step inside the failing stretch, runs over consecutive samples, and paints its
// columns gray; their samples are all the samples that failed.
TEST_F(TracingTest, FaultBandsAreTheFailingStretchesOfTheTracedCurve) {
  struct Band {
    std::int32_t code;
    double from, to;  // the stretch of x where the formula fails with this code
  };
  struct Case {
    std::string formula;
    double a, b;
    std::vector<Band> bands;
  };
  // exp(1/x) overflows once 1/x exceeds the logarithm of the largest double, about 709.78, so for
  // positive x up to about 0.00141.
  const double expOverflowEnd = 1.0 / std::log(1.7976931348623157e308);  // exp(1/x) overflows
  // For 1/x only the first sample, x = 0, fails, which gives a band of one sample that starts and
  // ends at 0. In sqrt(x)+exp(1/x) two failing stretches touch at 0, but their codes differ, so
  // they have to stay two bands.
  const std::vector<Case> cases = {
      {"ln(x)", -2, 2, {{interpreter::status::kMathDomain, -2, 0}}},
      {"sqrt(1-x^2)",
       -1.5,
       1.5,
       {{interpreter::status::kMathDomain, -1.5, -1}, {interpreter::status::kMathDomain, 1, 1.5}}},
      {"1/x", 0, 1, {{interpreter::status::kDivideProblem, 0, 0}}},
      {"sqrt(x)+exp(1/x)",
       -1,
       1,
       {{interpreter::status::kMathDomain, -1, 0},
        {interpreter::status::kMathOverflow, 0, expOverflowEnd}}},
      {"sin(x)", -3, 3, {}},
  };
  for (const Case& c : cases) {
    bitmap.Fill(White);
    DrawPicture(c.formula, c.a, c.b);
    const plot::PlotState& s = State();
    const plot::SampleTally tally = plot::TallySamples(1);
    // The step between neighbouring samples, used below as the tolerance: a band can start or end
    // at most this far inside the true stretch, because failure is only seen at samples.
    const double dx = (c.b - c.a) / double(tally.samples - 1);
    ASSERT_EQ(s.faultBands.size(), c.bands.size()) << c.formula;
    std::int64_t inBands = 0;
    for (std::size_t k = 0; k < c.bands.size(); ++k) {
      const plot::FaultBand& band = s.faultBands[k];
      const Band& truth = c.bands[k];
      EXPECT_EQ(band.code, truth.code) << c.formula << " band " << k;
      EXPECT_GE(band.xFirst, truth.from) << c.formula << " band " << k;
      EXPECT_LT(band.xFirst, truth.from + dx) << c.formula << " band " << k;
      EXPECT_LE(band.xLast, truth.to) << c.formula << " band " << k;
      EXPECT_GT(band.xLast, truth.to - dx) << c.formula << " band " << k;
      // A band of m samples spans m - 1 steps. A tolerance of half a step rejects a count that is
      // off by one.
      EXPECT_NEAR(double(band.samples - 1) * dx, band.xLast - band.xFirst, dx / 2) << c.formula;
      const int first = plot::WorldToDevice(band.xFirst, 0.0, 1).x;
      const int last = plot::WorldToDevice(band.xLast, 0.0, 1).x;
      for (int x = first; x <= last; ++x) ASSERT_TRUE(ColumnIsFault(x)) << c.formula << " " << x;
      inBands += band.samples;
    }
    // Together with the checks on each band, this shows that no failed sample was left out and
    // none was counted twice.
    EXPECT_EQ(inBands, tally.failed) << c.formula;
    // The same runs as the samples themselves show, found from the tracer's own statuses.
    const plot::CurveSamples samples = plot::SampleCurve(1);
    EXPECT_EQ(s.faultBands, plot::FindFaultBands(samples.x, samples.status)) << c.formula;
  }
}

TEST_F(TracingTest, FaultBandsBelongToTheLastPictureOnly) {
  DrawPicture("ln(x)", -2, 2);
  ASSERT_EQ(State().faultBands.size(), 1u);

  // A new picture whose function has no valid point never traces: its start drops the bands.
  Prepare("ln(-1-x*x)", -2, 2);
  plot::DrawFrameWithLimits(1);
  ASSERT_NE(State().noValidPoint, 0);
  EXPECT_TRUE(State().faultBands.empty());

  // A family member draws no fault lines, so its picture has no bands.
  DrawPicture("ln(x)", -2, 2);
  ASSERT_EQ(State().faultBands.size(), 1u);
  plot::TraceFamilyCurve(1);
  EXPECT_TRUE(State().faultBands.empty());
}

}  // namespace

// Samples handed on in blocks are the whole run's, bit for bit and in order, whatever the block
// size: one sample, a size that does not divide the count, exactly the count, more than it; a
// family's p is set for each; a false answer stops the blocks.
TEST_F(TracingTest, SamplesInBlocksAreTheWholeRunsSamples) {
  struct Case {
    std::string formula, variables;
    double a, b;
    std::int64_t count;  // 0: the tracer's own
  };
  const std::vector<Case> cases = {
      {"tan(x)", "x", -5, 5, 0},
      {"ln(x)", "x", -2, 2, 1001},
      {"p*sin(x)", "xp", 0, 3, 7},
      {"1/x", "x", -1, 1, 2},
  };
  // The loop switches the mode for each case, so the old one is kept and put back at the end.
  const plot::AnalysisDialog mode = plot::analysisMode;
  for (const Case& c : cases) {
    Prepare(c.formula, c.a, c.b, c.variables);
    plot::AnalysisInputs.pCurrent = 2.5;
    plot::analysisMode =
        c.variables == "xp" ? plot::AnalysisDialog::Funpar : plot::AnalysisDialog::Funsimp;
    plot::CreateFrameFonts(1);
    plot::LayoutPlotArea(1);
    const plot::CurveSamples whole = plot::SampleCurve(1, c.count);
    ASSERT_GE(whole.x.size(), 2u) << c.formula;
    for (const std::size_t blockSize :
         {std::size_t{1}, std::size_t{3}, whole.x.size(), whole.x.size() + 1}) {
      plot::CurveSamples joined;
      std::size_t blocks = 0;
      // The whole run was sampled with pCurrent at 2.5. Setting p to -1 here makes p*sin(x) come
      // out different if the block run relied on the variable left over from before.
      interpreter::SetVariable('p', -1);  // the run sets pCurrent itself
      plot::SampleCurveInBlocks(1, c.count, blockSize, [&](const plot::CurveSamples& block) {
        EXPECT_LE(block.x.size(), blockSize);
        joined.x.insert(joined.x.end(), block.x.begin(), block.x.end());
        joined.y.insert(joined.y.end(), block.y.begin(), block.y.end());
        joined.status.insert(joined.status.end(), block.status.begin(), block.status.end());
        ++blocks;
        return true;
      });
      // The quotient rounded up: 7 samples in blocks of 3 make (7 + 2) / 3 = 3 blocks, the last
      // with a single sample, and a block size of 8 makes one block.
      EXPECT_EQ(blocks, (whole.x.size() + blockSize - 1) / blockSize) << c.formula;
      EXPECT_EQ(joined.x, whole.x) << c.formula << " blocks of " << blockSize;
      EXPECT_EQ(joined.status, whole.status) << c.formula << " blocks of " << blockSize;
      for (std::size_t i = 0; i < whole.y.size(); ++i) {
        // Comparing bits is stricter than ==, which treats 0 and -0 as equal, and it also accepts
        // the same NaN on both sides, which == would reject.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(joined.y[i]),
                  std::bit_cast<std::uint64_t>(whole.y[i]))
            << c.formula << " sample " << i << " blocks of " << blockSize;
      }
    }
    std::size_t blocks = 0;
    // The callback answers true for the first block and false for the second, so exactly two
    // blocks may arrive, however many samples are left.
    plot::SampleCurveInBlocks(1, c.count, 1,
                              [&](const plot::CurveSamples&) { return ++blocks < 2; });
    EXPECT_EQ(blocks, 2u) << c.formula;
  }
  plot::analysisMode = mode;
}
