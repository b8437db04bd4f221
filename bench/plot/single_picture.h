// The single-function picture of a formula on [-2, 2] with the automatic ordinate range, set up
// as the drawing run sets it up, for the benchmarks of pictures and picture files.
#pragma once

#include <cstdint>
#include <string>

#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "platform/draw/device_context.h"
#include "plot/analysis_inputs.h"
#include "plot/plot_state.h"
#include "plot/tracing.h"

namespace benchpicture {

// Viewport 1 over a width x height picture drawn into drawDc, the formula compiled.
inline void SetUp(platform::DeviceContext& drawDc, const std::string& formula, std::int32_t width,
                  std::int32_t height) {
  plot::ResetPlotStates();
  plot::ResetAnalysisInputs();
  plot::AnalysisInputs.manualYScale = false;
  plot::PlotState& s = plot::PlotStateOf(1);
  s.drawDc = &drawDc;
  plot::SetupViewport(1);
  s.outerRect = plot::PixelRect{0, 0, width, height};
  plot::SetXWindow(1, -2.0, 2.0);
  interpreter::InitInterpreter();
  interpreter::PrepareFormulaText(formula, "x");
  s.titleText = formula;
  s.titleSegmentCount = 1;
  s.titleSegmentLength[1] = static_cast<std::int32_t>(formula.size());
  s.titleSegmentColour[1] = 14;
}

// Frame, ordinate range and curve, into the white bitmap.
inline void Draw() {
  plot::DrawFrameWithLimits(1);
  plot::TraceCurve(1);
}

}  // namespace benchpicture
