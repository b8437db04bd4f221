// The picture of given samples: the tracer's own samples of a formula give the formula's own
// picture, pixel for pixel, and a picture with no valid sample has the frame alone.
#include "plot/sample_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "plot/frame.h"
#include "tests/plot/plot_fixture.h"

namespace {

class SamplePictureTest : public plottest::ViewportTest {
 protected:
  void Compile(const std::string& formula) {
    interpreter::InitInterpreter();
    interpreter::PrepareFormulaText(formula, "x");
    ASSERT_EQ(interpreter::ProgramStatus, 0) << formula;
  }
  // The formula's picture as the single-function run draws it, automatic range.
  void DrawFormulaPicture(const std::string& formula, double a, double b) {
    plot::AnalysisInputs.manualYScale = false;
    plot::SetXWindow(1, a, b);
    plot::PlotState& s = State();
    SetOneSegmentTitle(formula);
    plot::DrawFrameWithLimits(1);
    if (s.noValidPoint == 0) plot::TraceCurve(1);
  }
};

TEST_F(SamplePictureTest, FormulaSamplesGiveTheFormulasOwnPicture) {
  struct Case {
    std::string formula;
    double a, b;
  };
  const std::vector<Case> cases = {
      {"x*x", -1, 2},
      {"ln(x)", -2, 2},             // a gray half and the range grown over the rest
      {"1/sqrt(x*x-1)", -2, 2},     // gray in the middle, the curve broken there
      {"sqrt(sin(900*x))", -1, 1},  // valid and failed samples share columns
      {"sin(3.14*x)", -2, 2},
  };
  for (const Case& c : cases) {
    SetUpWindowViewport();
    Compile(c.formula);
    plot::SetXWindow(1, c.a, c.b);
    plot::CreateFrameFonts(1);
    plot::LayoutPlotArea(1);
    const plot::CurveSamples samples = plot::SampleCurve(1);
    DrawFormulaPicture(c.formula, c.a, c.b);
    const platform::Surface expected = bitmap;

    SetUpWindowViewport();
    const plot::SamplePictureOutcome outcome =
        plot::DrawSamplePicture(1, drawDc, plot::PixelRect{0, 0, bitmap.Width(), bitmap.Height()},
                                {c.formula, 14, c.a, c.b, samples});
    EXPECT_TRUE(outcome.roomForPlot && outcome.drawn) << c.formula;
    int differing = 0;
    for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
      for (std::int32_t x = 0; x < bitmap.Width(); ++x) {
        differing += bitmap.PixelAt(x, y) != expected.PixelAt(x, y);
      }
    }
    EXPECT_EQ(differing, 0) << c.formula;
  }
}

TEST_F(SamplePictureTest, NoValidSampleDrawsTheFrameOnlyAndNoRoomIsSaid) {
  const plot::CurveSamples failed{{0, 1, 2}, {0, 0, 0}, {23, 23, 23}};
  const plot::SamplePictureOutcome none = plot::DrawSamplePicture(
      1, drawDc, plot::PixelRect{0, 0, bitmap.Width(), bitmap.Height()}, {"t", 14, 0, 2, failed});
  EXPECT_TRUE(none.roomForPlot);
  EXPECT_FALSE(none.drawn);
  EXPECT_EQ(State().noValidPoint, 1);
  const plot::PixelRect& area = State().plotRect;
  EXPECT_EQ(CountInRowRange(bitmap, area.top, area.bottom, platform::Colour{255, 0, 0}), 0)
      << "no curve";

  SetUpViewport(40, 30);
  const plot::CurveSamples valid{{0, 1, 2}, {0, 1, 0}, {0, 0, 0}};
  const plot::SamplePictureOutcome cramped =
      plot::DrawSamplePicture(1, drawDc, plot::PixelRect{0, 0, 40, 30}, {"t", 14, 0, 2, valid});
  EXPECT_FALSE(cramped.roomForPlot);
  EXPECT_FALSE(cramped.drawn);
}

}  // namespace
