// Setting up the viewport of a formula's picture, drawing the picture off screen and taking its
// samples.
#include "analysis/picture.h"

#include <functional>

#include "analysis/picture_proof.h"
#include "interpreter/compiled_formula.h"
#include "platform/window/class_registry.h"
#include "plot/analysis_inputs.h"
#include "plot/frame.h"

namespace analysis {

platform::Rect GraphWindowPlace(const platform::Rect& frameClient) {
  return platform::Rect{0, 0, frameClient.right + 1, frameClient.bottom + 1};
}

// Derived from GraphWindowPlace, so the two sizes cannot drift apart. Only the right and bottom of
// `frameClient` are read: with a right of 640 the place is 641 wide, and the client is 641 less a
// border on either side.
platform::Rect GraphWindowClient(const platform::Rect& frameClient) {
  const platform::Rect place = GraphWindowPlace(frameClient);
  constexpr std::int32_t border = platform::kWindowBorderWidth;
  return platform::Rect{0, 0, place.right - 2 * border, place.bottom - 2 * border};
}

void SetUpPictureViewport(platform::DeviceContext& drawDc, platform::DeviceContext* windowDc,
                          const plot::PixelRect& outer) {
  plot::PlotState& state = plot::PlotStateOf(kViewport);
  // The viewport keeps bare pointers to both contexts and owns neither, so each must outlive its
  // use there or be cleared, as WithPictureLayout does.
  state.drawDc = &drawDc;
  state.windowDc = windowDc;
  plot::SetupViewport(kViewport);
  // Set only after SetupViewport, whose defaults would otherwise replace the values from here on.
  state.outerRect = outer;
  plot::SetXWindow(kViewport, plot::AnalysisInputs.x_left, plot::AnalysisInputs.x_right);
  const interpreter::CompiledFormulaRecord& formula = interpreter::CompiledFormula;
  state.titleText.assign(formula.text, static_cast<std::size_t>(formula.textLength));
  state.titleSegmentCount = 1;
  // The segment arrays are filled from index 1, and this one segment spans the whole title, so its
  // length must match the text assigned above.
  state.titleSegmentLength[1] = formula.textLength;
  state.titleSegmentColour[1] = kCurveColour;
  state.markerColour[1] = kMarkColour;
  // CurveProof is shared by the plot code rather than held in the viewport's state, so these
  // provers stay installed after the picture is done.
  plot::CurveProof.prover = ProveCurveBreaks;
  plot::CurveProof.derivativeProver = ProveDerivativeBreaks;
}

PictureOutcome DrawSingleFunctionPicture(platform::DeviceContext& drawDc, std::int32_t width,
                                         std::int32_t height, bool derivative) {
  SetUpPictureViewport(drawDc, nullptr, plot::PixelRect{0, 0, width, height});
  PictureOutcome outcome;
  plot::DrawFrameWithLimits(kViewport);
  // A reference, not a copy: the reads below see what the later plot calls leave in the viewport.
  const plot::PlotState& state = plot::PlotStateOf(kViewport);
  // A plot area of one pixel row or column has no extent to map the window onto.
  outcome.roomForPlot =
      state.plotRect.right > state.plotRect.left && state.plotRect.bottom > state.plotRect.top;
  if (!outcome.roomForPlot) return outcome;
  outcome.tally = plot::TallySamples(kViewport);
  outcome.drawn = state.noValidPoint == 0;
  if (!outcome.drawn) return outcome;
  plot::TraceCurve(kViewport);
  if (derivative) outcome.derivativeBreaks = plot::TraceDerivative(kViewport, kDerivativeColour);
  // Copied out after tracing, because the next picture reuses the same viewport.
  outcome.faultBands = state.faultBands;
  outcome.curveBreaks = state.curveBreaks;
  return outcome;
}

namespace {

// Runs `sample` with the picture's viewport laid out: the plot area comes from the frame's fonts
// and margins alone; nothing is drawn.
void WithPictureLayout(std::int32_t width, std::int32_t height,
                       const std::function<void()>& sample) {
  // One pixel is enough, since the context serves only to measure fonts; the picture's size comes
  // from the rectangle passed to the set-up.
  platform::Surface unused(1, 1);
  platform::DeviceContext measureDc(unused);
  SetUpPictureViewport(measureDc, nullptr, plot::PixelRect{0, 0, width, height});
  plot::CreateFrameFonts(kViewport);
  plot::LayoutPlotArea(kViewport);
  // Has to run here, while the layout holds and `measureDc` still exists.
  sample();
  plot::PlotStateOf(kViewport).drawDc = nullptr;  // the context ends here
}

}  // namespace

plot::CurveSamples SampleSingleFunctionPicture(std::int32_t width, std::int32_t height,
                                               std::int64_t count) {
  plot::CurveSamples samples;
  // Capturing by reference works because the callback has run by the time WithPictureLayout
  // returns.
  WithPictureLayout(width, height, [&] { samples = plot::SampleCurve(kViewport, count); });
  return samples;
}

void SampleSingleFunctionPictureInBlocks(
    std::int32_t width, std::int32_t height, std::int64_t count, std::size_t blockSize,
    const std::function<bool(const plot::CurveSamples&)>& take) {
  WithPictureLayout(width, height,
                    [&] { plot::SampleCurveInBlocks(kViewport, count, blockSize, take); });
}

}  // namespace analysis
