// Setting up the viewport of a formula's picture and drawing the picture off screen.
#include "analysis/picture.h"

#include "interpreter/interp.h"
#include "plot/analysis_inputs.h"
#include "plot/frame.h"

namespace analysis {

void SetUpPictureViewport(platform::DeviceContext& drawDc, platform::DeviceContext* windowDc,
                          const plot::PixelRect& outer) {
  plot::PlotState& state = plot::PlotStateOf(kViewport);
  state.drawDc = &drawDc;
  state.windowDc = windowDc;
  plot::SetupViewport(kViewport);
  state.outerRect = outer;
  plot::SetXWindow(kViewport, plot::AnalysisInputs.x_left, plot::AnalysisInputs.x_right);
  const interpreter::CompiledFormulaRecord& formula = interpreter::CompiledFormula;
  state.titleText.assign(formula.text, static_cast<std::size_t>(formula.textLength));
  state.titleSegmentCount = 1;
  state.titleSegmentLength[1] = formula.textLength;
  state.titleSegmentColour[1] = kCurveColour;
  state.markerColour[1] = kMarkColour;
}

PictureOutcome DrawSingleFunctionPicture(platform::DeviceContext& drawDc, std::int32_t width,
                                         std::int32_t height) {
  SetUpPictureViewport(drawDc, nullptr, plot::PixelRect{0, 0, width, height});
  PictureOutcome outcome;
  plot::DrawFrameWithLimits(kViewport);
  const plot::PlotState& state = plot::PlotStateOf(kViewport);
  // A plot area of one pixel row or column has no extent to map the window onto.
  outcome.roomForPlot =
      state.plotRect.right > state.plotRect.left && state.plotRect.bottom > state.plotRect.top;
  if (!outcome.roomForPlot) return outcome;
  outcome.tally = plot::TallySamples(kViewport);
  outcome.drawn = state.noValidPoint == 0;
  if (outcome.drawn) plot::TraceCurve(kViewport);
  return outcome;
}

}  // namespace analysis
