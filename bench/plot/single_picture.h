// The single-function picture of a formula (on [-2, 2] unless told) with the automatic ordinate
// range, set up as the drawing run sets it up, for the benchmarks of pictures and picture files.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/picture.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "platform/draw/device_context.h"
#include "plot/analysis_inputs.h"
#include "plot/plot_state.h"
#include "plot/tracing.h"

namespace benchpicture {

// Viewport 1 over a width x height picture of [xLeft, xRight] drawn into drawDc, the formula
// compiled.
inline void SetUp(platform::DeviceContext& drawDc, const std::string& formula, std::int32_t width,
                  std::int32_t height, double xLeft = -2.0, double xRight = 2.0) {
  plot::ResetPlotStates();
  plot::ResetAnalysisInputs();
  plot::AnalysisInputs.manualYScale = false;
  plot::AnalysisInputs.x_left = xLeft;
  plot::AnalysisInputs.x_right = xRight;
  interpreter::InitInterpreter();
  interpreter::PrepareFormulaText(formula, "x");
  analysis::SetUpPictureViewport(drawDc, nullptr, plot::PixelRect{0, 0, width, height});
}

// Frame, ordinate range and curve, into the white bitmap.
inline void Draw() {
  plot::DrawFrameWithLimits(analysis::kViewport);
  plot::TraceCurve(analysis::kViewport);
}

}  // namespace benchpicture
