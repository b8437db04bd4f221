// The proven picture as the single-function run draws it (frame, ordinate search, curve), read on
// its pixels, its breaks and its bands against the picture as the samples fall: poles, jumps,
// holes and domain edges where the proof names them, the picture unchanged where it finds
// nothing, a family broken at its members' poles, and the derivative's curve proven alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/picture.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "platform/draw/device_context.h"
#include "platform/draw/surface.h"
#include "plot/analysis_inputs.h"
#include "plot/curve_breaks.h"
#include "plot/plot_state.h"
#include "plot/tracing.h"
#include "resources/dialog_templates.h"
#include "tests/support/pixel_diff.h"

namespace {

using platform::Colour;
using plot::BreakCause;

const Colour Red{255, 0, 0};           // the curve
const Colour Blue{0, 0, 255};          // the derivative's curve
const Colour GridGray{160, 160, 164};  // the fault lines
constexpr double kPi = std::numbers::pi;
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
// Where a located trouble must lie: far closer than any pixel, close enough to tell 1e-9 from 0.
constexpr double kLocated = 1e-12;

// The ordinate window: searched unless low < high, as the user fixes it.
struct Limits {
  double low = 0, high = 0;
};

// One picture and the record of its viewport as the drawing left it.
struct Picture {
  platform::Surface bitmap;
  plot::PlotState state;
  std::vector<plot::CurveBreak> derivativeBreaks;  // when f' is drawn

  plot::DevicePoint At(double x, double y) const { return plot::WorldToDevice(state, x, y); }
  std::int32_t Column(double x) const { return At(x, state.yBottom).x; }
  std::int32_t Row(double y) const { return At(state.xLeft, y).y; }
  std::int32_t Top() const { return state.plotRect.top; }
  std::int32_t Bottom() const { return state.plotRect.bottom; }

  // Pixels of `colour` in columns c1..c2 and rows r1..r2, within the plot area.
  int Count(Colour colour, std::int32_t c1, std::int32_t c2, std::int32_t r1,
            std::int32_t r2) const {
    const plot::PixelRect& p = state.plotRect;
    int count = 0;
    for (std::int32_t x = std::max(c1, p.left); x <= std::min(c2, p.right); ++x) {
      for (std::int32_t y = std::max(r1, p.top); y <= std::min(r2, p.bottom); ++y) {
        count += bitmap.PixelAt(x, y) == colour;
      }
    }
    return count;
  }
  // The same for the rows of ordinates yLow..yHigh.
  int CountBetween(Colour colour, std::int32_t c1, std::int32_t c2, double yLow,
                   double yHigh) const {
    return Count(colour, c1, c2, Row(yHigh), Row(yLow));
  }
  // A fault line: gray over most of the column (the curve may cross it).
  bool GrayColumn(std::int32_t x) const {
    return Count(GridGray, x, x, Top(), Bottom()) >= 4 * (Bottom() - Top() + 1) / 5;
  }
  std::vector<std::int32_t> GrayColumns() const {
    std::vector<std::int32_t> columns;
    for (std::int32_t x = state.plotRect.left; x <= state.plotRect.right; ++x) {
      if (GrayColumn(x)) columns.push_back(x);
    }
    return columns;
  }
  // Red in columns c1..c2 beside the top (bottom) edge: a line led to the edge ends on its row,
  // where the end point is not painted.
  bool RedAtTop(std::int32_t c1, std::int32_t c2) const {
    return Count(Red, c1, c2, Top(), Top() + 1) > 0;
  }
  bool RedAtBottom(std::int32_t c1, std::int32_t c2) const {
    return Count(Red, c1, c2, Bottom() - 1, Bottom()) > 0;
  }
  // Red within `reach` pixels of p, both ways.
  bool RedNear(plot::DevicePoint p, std::int32_t reach) const {
    return Count(Red, p.x - reach, p.x + reach, p.y - reach, p.y + reach) > 0;
  }
};

class ProvenPictureTest : public ::testing::Test {
 protected:
  void TearDown() override {
    plot::CurveProof.sampledPicture = false;
    plot::ResetAnalysisInputs();
  }

  // The picture of `formula` over [a, b] in the single-function graph window, proven or (with
  // `sampled`) as the samples fall.
  static Picture Draw(const std::string& formula, double a, double b, Limits limits = {},
                      bool sampled = false, bool derivative = false) {
    plot::ResetPlotStates();
    plot::ResetAnalysisInputs();
    plot::AnalysisInputs.x_left = a;
    plot::AnalysisInputs.x_right = b;
    plot::AnalysisInputs.manualYScale = limits.low < limits.high;
    plot::AnalysisInputs.ymin = limits.low;
    plot::AnalysisInputs.ymax = limits.high;
    interpreter::InitInterpreter();
    interpreter::PrepareFormulaText(formula, "x");
    EXPECT_EQ(interpreter::ProgramStatus, 0) << formula;
    plot::CurveProof.sampledPicture = sampled;
    const platform::Rect client =
        analysis::GraphWindowClient(resources::PictureFrameClient("FUNSIMP"));
    Picture picture{
        platform::Surface(client.right, client.bottom, platform::colours::White), {}, {}};
    platform::DeviceContext dc(picture.bitmap);
    const analysis::PictureOutcome outcome =
        analysis::DrawSingleFunctionPicture(dc, client.right, client.bottom, derivative);
    EXPECT_TRUE(outcome.drawn) << formula;
    picture.derivativeBreaks = outcome.derivativeBreaks;
    picture.state = plot::PlotStateOf(analysis::kViewport);
    picture.state.drawDc = nullptr;  // the context ends here
    plot::CurveProof.sampledPicture = false;
    return picture;
  }
  static Picture DrawSampled(const std::string& formula, double a, double b, Limits limits = {}) {
    return Draw(formula, a, b, limits, true);
  }
  // The same with f' drawn over it.
  static Picture DrawWithDerivative(const std::string& formula, double a, double b,
                                    Limits limits = {}, bool sampled = false) {
    return Draw(formula, a, b, limits, sampled, true);
  }
};

// Which way a branch leaves the plot area beside a pole, or that it settles (below the top) and
// is led up to the pole's column.
enum class Branch { Up, Down, Settles };

struct Pole {
  double at;
  Branch left, right;
};

struct Interval {
  double lo, hi;
};

struct PoleCase {
  const char* formula;
  double a, b;
  std::vector<Interval> breaks;  // where each break must lie, left to right
  std::vector<Pole> poles;
  double topAtMost;          // the range comes from the branches ...
  double sampledTopAtLeast;  // ... while the samples alone reach this far (0: they do not)
};

std::vector<Pole> PolesOfTan(Branch left, Branch right) {
  std::vector<Pole> poles;
  for (int k = -2; k <= 1; ++k) poles.push_back({kPi / 2 + k * kPi, left, right});
  return poles;
}

std::vector<Interval> At(const std::vector<Pole>& poles) {
  std::vector<Interval> at;
  for (const Pole& p : poles) at.push_back({p.at, p.at});
  return at;
}

// Beside each pole (in ascending order), out to halfway to the next pole or the window's end,
// each branch reaches the edge its way; within two columns of a pole no red crosses the middle
// half of the picture, where a segment joining the branches would run.
void ExpectBranchesToTheEdges(const Picture& p, const std::vector<Pole>& poles) {
  const double quarter = (p.state.yTop - p.state.yBottom) / 4;
  for (std::size_t k = 0; k < poles.size(); ++k) {
    const Pole& pole = poles[k];
    const double before = k == 0 ? p.state.xLeft : poles[k - 1].at;
    const double after = k + 1 == poles.size() ? p.state.xRight : poles[k + 1].at;
    const std::int32_t x = p.Column(pole.at);
    SCOPED_TRACE(testing::Message() << "pole at " << pole.at << ", column " << x);
    EXPECT_EQ(p.CountBetween(Red, x - 2, x + 2, p.state.yBottom + quarter, p.state.yTop - quarter),
              0);
    const auto reaches = [&](std::int32_t c1, std::int32_t c2, std::int32_t beside, Branch way) {
      switch (way) {
        case Branch::Up:
          return p.RedAtTop(c1, c2);
        case Branch::Down:
          return p.RedAtBottom(c1, c2);
        case Branch::Settles:
          return !p.RedAtTop(c1, c2) && p.Count(Red, beside, beside, p.Top(), p.Bottom()) > 0;
      }
      return false;
    };
    EXPECT_TRUE(reaches(p.Column(pole.at - (pole.at - before) / 2), x - 1, x - 1, pole.left));
    EXPECT_TRUE(reaches(x + 1, p.Column(pole.at + (after - pole.at) / 2), x + 1, pole.right));
  }
}

// A gray line in each pole's column, the branches led to the plot edges beside it, no segment
// through the middle of the picture near it, and a range from the branches. 1/x has one shape
// whether 0 falls between samples (a pole) or on one (a failed sample with a domain edge on
// either side). exp(1/x) overflows right of 0 within one step: the step holds a gap, its left
// branch goes to 0 and its right one up.
TEST_F(ProvenPictureTest, PolesGetAGrayLineAndBranchesToTheEdges) {
  const std::vector<Pole> tan = PolesOfTan(Branch::Up, Branch::Down);
  const std::vector<Pole> tanSquared = PolesOfTan(Branch::Up, Branch::Up);
  const std::vector<Pole> reciprocal = {{0, Branch::Down, Branch::Up}};
  const double overflowEdge = 1 / std::log(DBL_MAX);
  const PoleCase cases[] = {
      {"tan(x)", -5, 5, At(tan), tan, 10, 2000},
      {"tan(x)^2", -5, 5, At(tanSquared), tanSquared, 100, 1e6},
      {"1/x", -5, 5, At(reciprocal), reciprocal, 10, 600},
      {"1/x", -1, 2, {{0, 0}, {0, 0}}, reciprocal, 10, 0},
      {"1/(x-1d-9)", -1, 1, {{1e-9, 1e-9}}, {{1e-9, Branch::Down, Branch::Up}}, 20, 3000},
      {"exp(1/x)",
       -5,
       5,
       {{0, overflowEdge}},
       {{overflowEdge, Branch::Settles, Branch::Up}},
       10,
       1e270},
  };
  for (const PoleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.formula << " on [" << c.a << ", " << c.b << "]");
    const Picture p = Draw(c.formula, c.a, c.b);
    const Picture sampled = DrawSampled(c.formula, c.a, c.b);
    ASSERT_EQ(p.state.curveBreaks.size(), c.breaks.size());
    for (std::size_t k = 0; k < c.breaks.size(); ++k) {
      const plot::CurveBreak& b = p.state.curveBreaks[k];
      EXPECT_TRUE(b.cause == BreakCause::Pole || b.cause == BreakCause::DomainEdge)
          << plot::BreakCauseName(b.cause);
      EXPECT_NEAR(b.lo, c.breaks[k].lo, kLocated);
      EXPECT_NEAR(b.hi, c.breaks[k].hi, kLocated);
    }
    EXPECT_TRUE(p.state.singularityNoticed);
    EXPECT_LE(p.state.yTop, c.topAtMost);
    EXPECT_GE(sampled.state.yTop, c.sampledTopAtLeast);
    for (const Pole& pole : c.poles) EXPECT_TRUE(p.GrayColumn(p.Column(pole.at))) << pole.at;
    ExpectBranchesToTheEdges(p, c.poles);
  }
}

// The sampled picture joins tan(x)'s branches through each pole: the checks above can fail.
TEST_F(ProvenPictureTest, SampledTangentJoinsItsBranches) {
  const Picture sampled = DrawSampled("tan(x)", -5, 5);
  EXPECT_TRUE(sampled.state.curveBreaks.empty());
  EXPECT_TRUE(sampled.GrayColumns().empty());
  for (const Pole& pole : PolesOfTan(Branch::Up, Branch::Down)) {
    const std::int32_t x = sampled.Column(pole.at);
    EXPECT_GT(sampled.CountBetween(Red, x - 2, x + 2, -500, 500), 0) << pole.at;
  }
}

struct JumpCase {
  const char* formula;
  double a, b;
  double at;
  double leftLimit, rightLimit;
};

// No segment across a jump, and nothing else changed: no gray line, the range of the samples.
TEST_F(ProvenPictureTest, JumpsAreNotJoined) {
  const JumpCase cases[] = {
      {"atan(1/x)", -5, 5, 0, -kPi / 2, kPi / 2},
      {"abs(x-0.3)/(x-0.3)", -5, 5, 0.3, -1, 1},
      {"abs(x-0.3)/(x-0.3)", -1, 2, 0.3, -1, 1},
  };
  for (const JumpCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.formula << " on [" << c.a << ", " << c.b << "]");
    const Picture p = Draw(c.formula, c.a, c.b);
    const Picture sampled = DrawSampled(c.formula, c.a, c.b);
    ASSERT_EQ(p.state.curveBreaks.size(), 1u);
    const plot::CurveBreak& b = p.state.curveBreaks[0];
    EXPECT_EQ(b.cause, BreakCause::Jump);
    EXPECT_NEAR(b.lo, c.at, kLocated);
    EXPECT_NEAR(b.hi, c.at, kLocated);
    // The middle half of the jump's height, in the columns beside it.
    const double quarter = (c.rightLimit - c.leftLimit) / 4;
    const std::int32_t x = p.Column(c.at);
    EXPECT_EQ(p.CountBetween(Red, x - 1, x + 1, c.leftLimit + quarter, c.rightLimit - quarter), 0);
    EXPECT_GT(
        sampled.CountBetween(Red, x - 1, x + 1, c.leftLimit + quarter, c.rightLimit - quarter), 0);
    EXPECT_TRUE(p.GrayColumns().empty());
    EXPECT_FALSE(p.state.singularityNoticed);
    EXPECT_EQ(p.state.yBottom, sampled.state.yBottom);
    EXPECT_EQ(p.state.yTop, sampled.state.yTop);
  }
}

struct HoleCase {
  const char* formula;
  double a, b;
  Limits limits;  // sin(x)/x's hole would be its maximum, at the top edge of a searched range
  double at, value;
};

// A small open circle at a hole where no sample falls, on the curve drawn through it: the picture
// is the sampled one but for the circle's box, whose inside is background and whose sides red.
TEST_F(ProvenPictureTest, HolesAreOpenCirclesOnACurveDrawnThroughThem) {
  const HoleCase cases[] = {
      {"sin(x)/x", -5, 5, {-0.5, 1.5}, 0, 1},
      {"sin(x)/x", -1, 3, {0, 1.2}, 0, 1},
      {"(x^2-1)/(x-1)", -5, 5, {}, 1, 2},
      {"(x^2-1)/(x-1)", 0.3, 1.7, {}, 1, 2},
  };
  for (const HoleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.formula << " on [" << c.a << ", " << c.b << "]");
    const Picture p = Draw(c.formula, c.a, c.b, c.limits);
    const Picture sampled = DrawSampled(c.formula, c.a, c.b, c.limits);
    ASSERT_EQ(p.state.curveBreaks.size(), 1u);
    const plot::CurveBreak& b = p.state.curveBreaks[0];
    EXPECT_EQ(b.cause, BreakCause::Hole);
    EXPECT_NEAR(b.lo, c.at, kLocated);
    EXPECT_NEAR(b.hi, c.at, kLocated);
    EXPECT_NEAR(b.value, c.value, 1e-9);
    const plot::DevicePoint centre = p.At(c.at, c.value);
    // The circle of radius 3 fills the box centre - 3 ... centre + 2 each way.
    const std::int32_t left = centre.x - 3, right = centre.x + 2;
    const std::int32_t top = centre.y - 3, bottom = centre.y + 2;
    EXPECT_EQ(p.Count(Red, left + 1, right - 1, top + 1, bottom - 1), 0) << "open";
    EXPECT_EQ(p.bitmap.PixelAt(centre.x, centre.y), platform::colours::White);
    EXPECT_GT(p.Count(Red, left, right, top, top), 0);
    EXPECT_GT(p.Count(Red, left, right, bottom, bottom), 0);
    EXPECT_GT(p.Count(Red, left, left, top, bottom), 0);
    EXPECT_GT(p.Count(Red, right, right, top, bottom), 0);
    EXPECT_TRUE(sampled.RedNear(centre, 1)) << "the curve runs through the hole";
    int differOutside = 0;
    for (std::int32_t y = 0; y < p.bitmap.Height(); ++y) {
      for (std::int32_t x = 0; x < p.bitmap.Width(); ++x) {
        const bool inBox = left <= x && x <= right && top <= y && y <= bottom;
        differOutside += !inBox && p.bitmap.PixelAt(x, y) != sampled.bitmap.PixelAt(x, y);
      }
    }
    EXPECT_EQ(differOutside, 0);
    EXPECT_FALSE(p.state.singularityNoticed);
  }
}

struct EdgeCase {
  const char* formula;
  double a, b;
  Limits limits;
  double at;        // where the domain ends
  bool bandOnLeft;  // the band lies left of the edge
  double value;     // the curve is led to (at, value); NaN: it leaves the plot area before
};

// A band of failed samples ends at the column of its proven edge, which holds the point in a tiny
// interval, and the curve is led up to the edge: sqrt(x) down to (0, 0), the quarter circle to the
// axis at both ends, where the samples alone stop short of it.
TEST_F(ProvenPictureTest, DomainEdgesEndTheBandAndTheCurve) {
  const EdgeCase cases[] = {
      {"sqrt(x)", -2, 2, {-0.5, 1.5}, 0, true, 0},
      {"sqrt(x)", -2, 2, {}, 0, true, kNoValue},
      {"ln(x)", -2, 2, {}, 0, true, kNoValue},
      {"ln(x)", -0.5, 3, {-3, 1}, 0, true, kNoValue},
      {"sqrt(1-x^2)", -1.5, 1.5, {-0.2, 1.2}, -1, true, 0},
      {"sqrt(1-x^2)", -1.5, 1.5, {-0.2, 1.2}, 1, false, 0},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.formula << " on [" << c.a << ", " << c.b << "] edge at " << c.at);
    const Picture p = Draw(c.formula, c.a, c.b, c.limits);
    const Picture sampled = DrawSampled(c.formula, c.a, c.b, c.limits);
    const plot::FaultBand* band = nullptr;
    for (const plot::FaultBand& each : p.state.faultBands) {
      const plot::BandEdge& edge = c.bandOnLeft ? each.right : each.left;
      if (edge.located && edge.lo <= c.at && c.at <= edge.hi) band = &each;
    }
    ASSERT_NE(band, nullptr) << "no band ends at the edge";
    const plot::BandEdge& edge = c.bandOnLeft ? band->right : band->left;
    EXPECT_EQ(edge.cause, BreakCause::DomainEdge);
    EXPECT_LE(edge.hi - edge.lo, kLocated);
    ASSERT_EQ(sampled.state.faultBands.size(), p.state.faultBands.size());
    const double end = c.bandOnLeft ? plot::BandEnd(*band) : plot::BandStart(*band);
    const std::int32_t x = p.Column(end);
    const std::int32_t outside = c.bandOnLeft ? x + 1 : x - 1;
    EXPECT_TRUE(p.GrayColumn(x));
    EXPECT_FALSE(p.GrayColumn(outside));
    EXPECT_TRUE(p.GrayColumn(c.bandOnLeft ? x - 1 : x + 1));
    if (!std::isnan(c.value)) {
      EXPECT_TRUE(p.RedNear(p.At(c.at, c.value), 1)) << "the curve reaches the edge";
      EXPECT_FALSE(sampled.RedNear(sampled.At(c.at, c.value), 1)) << "the samples stop short";
    }
  }
}

// A pole on a sample is a failed sample already: the picture is the sampled one, pixel for
// pixel, and only the band's edges are located now.
TEST_F(ProvenPictureTest, PoleOnASampleKeepsTheSampledPicture) {
  const struct {
    const char* formula;
    double a, b;
  } cases[] = {{"1/x", -1, 2}, {"1/(x+1)", -1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.formula << " on [" << c.a << ", " << c.b << "]");
    const Picture p = Draw(c.formula, c.a, c.b);
    const Picture sampled = DrawSampled(c.formula, c.a, c.b);
    EXPECT_EQ(testsupport::PixelsThatDiffer(p.bitmap, sampled.bitmap), 0);
    EXPECT_EQ(p.state.yBottom, sampled.state.yBottom);
    EXPECT_EQ(p.state.yTop, sampled.state.yTop);
    ASSERT_EQ(p.state.faultBands.size(), 1u);
    ASSERT_EQ(sampled.state.faultBands.size(), 1u);
    const plot::FaultBand& band = p.state.faultBands[0];
    const plot::FaultBand& same = sampled.state.faultBands[0];
    EXPECT_EQ(band.samples, 1);
    EXPECT_EQ(band.xFirst, same.xFirst);
    EXPECT_EQ(band.code, same.code);
    EXPECT_TRUE(band.left.located || band.right.located);
  }
}

// Where the proof finds nothing, the picture is the sampled one pixel for pixel.
TEST_F(ProvenPictureTest, SmoothFormulasKeepTheSampledPicture) {
  const struct {
    const char* formula;
    double a, b;
  } cases[] = {
      {"sin(3.14*x)", -5, 5},
      {"sin(3.14*x)", -2, 2},
      {"exp(x)", -5, 5},
      {"x^3-2*x-5", -5, 5},
      {"x^2", -2, 2},
      {"atan(x)", -10, 10},
      {"1/(x^2+1)", -5, 5},
      {"sqrt(x^2+1)", -3, 3},
      {"cos(x)*exp(-x^2/4)", -6, 6},
      {"tanh(3*x)", -2, 2},
      {"ln(x^2+1)", -4, 4},
      {"abs(x)", -1, 1},
      {"sin(x)+cos(2*x)", -10, 10},
      {"cosh(x)-sinh(x)", -3, 3},
      {"x*exp(-x)", 0.5, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.formula << " on [" << c.a << ", " << c.b << "]");
    const Picture p = Draw(c.formula, c.a, c.b);
    const Picture sampled = DrawSampled(c.formula, c.a, c.b);
    EXPECT_TRUE(p.state.curveBreaks.empty());
    EXPECT_TRUE(p.state.faultBands.empty());
    EXPECT_EQ(p.state.yBottom, sampled.state.yBottom);
    EXPECT_EQ(p.state.yTop, sampled.state.yTop);
    EXPECT_EQ(testsupport::PixelsThatDiffer(p.bitmap, sampled.bitmap), 0);
  }
}

// x sin(1/x) cannot be evaluated within about 1e-16 of 0 (the phase of sin(1/x) is lost, and 1/0
// divides by 0): the step there holds a gap, drawn as a gray line between the two sides.
TEST_F(ProvenPictureTest, OscillationGetsTheGapItsEvaluationLeaves) {
  const Picture p = Draw("x*sin(1/x)", -1, 1);
  ASSERT_EQ(p.state.curveBreaks.size(), 1u);
  const plot::CurveBreak& b = p.state.curveBreaks[0];
  EXPECT_EQ(b.cause, BreakCause::DomainEdge);
  EXPECT_LE(b.lo, 0.0);
  EXPECT_GE(b.hi, 0.0);
  EXPECT_LE(b.hi - b.lo, 1e-15);
  // 0 lies on the border of two columns here, and the gap holds points of both.
  std::vector<std::int32_t> gapColumns;
  for (std::int32_t x = p.Column(b.lo); x <= p.Column(b.hi); ++x) gapColumns.push_back(x);
  EXPECT_EQ(p.GrayColumns(), gapColumns);
  const std::int32_t x = p.Column(0);
  EXPECT_GT(p.Count(Red, x - 2, x - 1, p.Top(), p.Bottom()), 0);
  EXPECT_GT(p.Count(Red, x + 1, x + 2, p.Top(), p.Bottom()), 0);
}

// The all-in-one picture of a family with poles, in a window holding every member's searched
// range: the members' quiet searches keep their samples and proofs, and each member's trace
// breaks at its poles, without the gray lines and bands that a family picture never draws.
TEST_F(ProvenPictureTest, FamilyMembersBreakAtTheirPoles) {
  const double members[] = {-2, -1, 0, 1, 2};
  const auto drawFamily = [&](bool sampled) {
    plot::ResetPlotStates();
    plot::ResetAnalysisInputs();
    plot::analysisMode = plot::AnalysisDialog::Funpar;
    plot::AnalysisInputs.x_left = -5;
    plot::AnalysisInputs.x_right = 5;
    interpreter::InitInterpreter();
    interpreter::PrepareFormulaText("tan(x)+p", "xp");
    EXPECT_EQ(interpreter::ProgramStatus, 0);
    plot::CurveProof.sampledPicture = sampled;
    const platform::Rect client =
        analysis::GraphWindowClient(resources::PictureFrameClient("FUNPAR"));
    Picture picture{
        platform::Surface(client.right, client.bottom, platform::colours::White), {}, {}};
    platform::DeviceContext dc(picture.bitmap);
    analysis::SetUpPictureViewport(dc, nullptr, plot::PixelRect{0, 0, client.right, client.bottom});
    plot::FamilySampleStore kept;
    plot::DrawFrameWithSearch(analysis::kViewport, [&](double& low, double& high) {
      low = std::numeric_limits<double>::infinity();
      high = -low;
      for (const double p : members) {
        plot::AnalysisInputs.pCurrent = p;
        double memberLow = 0, memberHigh = 0;
        plot::FindOrdinateLimitsQuiet(analysis::kViewport, memberLow, memberHigh, &kept);
        low = std::min(low, memberLow);
        high = std::max(high, memberHigh);
      }
    });
    for (const double p : members) {
      plot::AnalysisInputs.pCurrent = p;
      plot::TraceFamilyCurve(analysis::kViewport, &kept);
    }
    picture.state = plot::PlotStateOf(analysis::kViewport);
    picture.state.drawDc = nullptr;
    plot::CurveProof.sampledPicture = false;
    return picture;
  };
  const Picture p = drawFamily(false);
  const Picture sampled = drawFamily(true);
  EXPECT_TRUE(p.state.curveBreaks.empty());
  EXPECT_TRUE(p.state.faultBands.empty());
  EXPECT_TRUE(p.GrayColumns().empty());
  EXPECT_LE(p.state.yTop, 20);
  ExpectBranchesToTheEdges(p, PolesOfTan(Branch::Up, Branch::Down));
  // The samples alone join every member's branches through the poles.
  EXPECT_GE(sampled.state.yTop, 1000);
  for (const Pole& pole : PolesOfTan(Branch::Up, Branch::Down)) {
    const std::int32_t x = sampled.Column(pole.at);
    EXPECT_GT(sampled.CountBetween(Red, x - 2, x + 2, -500, 500), 0) << pole.at;
  }
}

struct DerivativeBreak {
  BreakCause cause;
  double at;
};

struct DerivativeCase {
  const char* formula;
  double a, b;
  Limits limits;  // wide enough for the samples beside a pole to show
  std::vector<DerivativeBreak> breaks;
  // The rows a segment joining the sides would cross beside each break, where neither side's
  // own branch comes within a column and a half of it.
  double bandLow, bandHigh;
  bool sampledJoins;  // the samples alone draw a segment there (tan's sides both go up)
};

// f' breaks where its own proof puts a pole or a jump: no segment joins the two sides, so the
// rows between them stay free of blue beside the break, where the samples alone draw a line.
TEST_F(ProvenPictureTest, DerivativeIsNotJoinedAcrossItsPolesAndJumps) {
  std::vector<DerivativeBreak> tan;
  for (int k = -2; k <= 1; ++k) tan.push_back({BreakCause::Pole, kPi / 2 + k * kPi});
  const DerivativeCase cases[] = {
      {"ln(abs(x))", -2, 2, {-1600, 1600}, {{BreakCause::Pole, 0}}, -30, 30, true},
      {"sqrt(abs(x))", -1, 1, {-30, 30}, {{BreakCause::Pole, 0}}, -4, 4, true},
      {"abs(x)", -2, 2, {-2, 2}, {{BreakCause::Jump, 0}}, -0.5, 0.5, true},
      {"tan(x)", -5, 5, {}, tan, -4, 4, false},
  };
  for (const DerivativeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.formula << " on [" << c.a << ", " << c.b << "]");
    const Picture p = DrawWithDerivative(c.formula, c.a, c.b, c.limits);
    const Picture sampled = DrawWithDerivative(c.formula, c.a, c.b, c.limits, true);
    EXPECT_TRUE(sampled.derivativeBreaks.empty());
    ASSERT_EQ(p.derivativeBreaks.size(), c.breaks.size());
    for (std::size_t k = 0; k < c.breaks.size(); ++k) {
      const plot::CurveBreak& b = p.derivativeBreaks[k];
      EXPECT_EQ(b.cause, c.breaks[k].cause) << plot::BreakCauseName(b.cause);
      EXPECT_NEAR(b.lo, c.breaks[k].at, kLocated);
      EXPECT_NEAR(b.hi, c.breaks[k].at, kLocated);
      const std::int32_t x = p.Column(c.breaks[k].at);
      EXPECT_EQ(p.CountBetween(Blue, x - 1, x + 1, c.bandLow, c.bandHigh), 0);
      if (c.sampledJoins) {
        EXPECT_GT(sampled.CountBetween(Blue, x - 1, x + 1, c.bandLow, c.bandHigh), 0);
      }
    }
    // f's picture is the same whether f' is drawn or not: no gray line, no circle of f'.
    const Picture alone = Draw(c.formula, c.a, c.b, c.limits);
    EXPECT_EQ(p.state.curveBreaks.size(), alone.state.curveBreaks.size());
    EXPECT_EQ(p.state.faultBands.size(), alone.state.faultBands.size());
    for (std::int32_t y = 0; y < p.bitmap.Height(); ++y) {
      for (std::int32_t x = 0; x < p.bitmap.Width(); ++x) {
        if (p.bitmap.PixelAt(x, y) != alone.bitmap.PixelAt(x, y)) {
          ASSERT_EQ(p.bitmap.PixelAt(x, y), Blue) << "at " << x << ", " << y;
        }
      }
    }
  }
}

// Where the proof of f' finds nothing, its curve is the sampled one pixel for pixel.
TEST_F(ProvenPictureTest, SmoothDerivativesKeepTheSampledCurve) {
  const struct {
    const char* formula;
    double a, b;
  } cases[] = {
      {"sin(x)", -5, 5}, {"sin(3.14*x)", -2, 2}, {"x^3-2*x-5", -3, 3},
      {"exp(x)", -2, 2}, {"atan(x)", -10, 10},   {"abs(x)", 0.5, 3},  // away from its kink
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.formula << " on [" << c.a << ", " << c.b << "]");
    const Picture p = DrawWithDerivative(c.formula, c.a, c.b);
    const Picture sampled = DrawWithDerivative(c.formula, c.a, c.b, {}, true);
    EXPECT_TRUE(p.derivativeBreaks.empty());
    EXPECT_GT(p.Count(Blue, p.state.plotRect.left, p.state.plotRect.right, p.Top(), p.Bottom()), 0);
    EXPECT_EQ(testsupport::PixelsThatDiffer(p.bitmap, sampled.bitmap), 0);
  }
}

// sqrt(x)' = 1/(2 sqrt(x)) fails at the sample x = 0 and grows without bound towards it: the
// proof puts its edge at 0 and the curve is led from the first valid sample up to the top edge,
// where the samples alone stop at that sample's value.
TEST_F(ProvenPictureTest, DerivativeIsLedTowardsWhereItGrowsWithoutBound) {
  const Limits limits = {0, 100};
  const Picture p = DrawWithDerivative("sqrt(x)", 0, 1, limits);
  const Picture sampled = DrawWithDerivative("sqrt(x)", 0, 1, limits, true);
  ASSERT_EQ(p.derivativeBreaks.size(), 1u);
  const plot::CurveBreak& b = p.derivativeBreaks[0];
  EXPECT_EQ(b.cause, BreakCause::DomainEdge);
  EXPECT_EQ(b.step, 0u);
  EXPECT_EQ(b.lo, 0.0);
  EXPECT_LE(b.hi, kLocated);
  const std::int32_t left = p.state.plotRect.left;
  // f' at the first valid sample is about 28: above 50 only the lead.
  EXPECT_GT(p.CountBetween(Blue, left, left + 1, 50, 100), 0);
  EXPECT_EQ(sampled.CountBetween(Blue, left, left + 1, 50, 100), 0);
  EXPECT_GT(sampled.CountBetween(Blue, left, left + 1, 10, 30), 0);
}

}  // namespace
