// Fuzz target: the single-function picture of a formula over an x window, with manual or
// automatic y limits and a picture size from the input, accepted as the stages accept them and
// drawn into a surface: every tick label and the mapping both ways must be finite, and the
// window's corners must land on the plot area's.
//
// Input: lines of text, "FORMULA\nXLEFT\nXRIGHT\nYMIN\nYMAX\nWIDTH\nHEIGHT\nP", the numbers as
// the dialogs' fields read them. Empty YMIN and YMAX lines choose the automatic search, a P
// line the family formula with that parameter value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/picture.h"
#include "analysis/stage_rules.h"
#include "fuzz/analysis/input_lines.h"
#include "interpreter/evaluator.h"
#include "interpreter/numeric_text.h"
#include "platform/draw/device_context.h"
#include "platform/draw/drawing_objects.h"
#include "platform/draw/surface.h"
#include "plot/analysis_inputs.h"
#include "plot/plot_state.h"

namespace {

using fuzzinput::RealField;
void Check(bool condition) {
  if (!condition) std::abort();
}

// Sides beyond this are folded into it: larger pictures take longer, not other code.
constexpr std::int32_t kLargestSide = 1200;

std::int32_t Side(std::string_view text) {
  std::int32_t value = 0;
  interpreter::ReadIntegerText(text, value);
  return static_cast<std::int32_t>(std::abs(static_cast<std::int64_t>(value)) % (kLargestSide + 1));
}

bool Near(std::int32_t pixel, std::int32_t edge) {
  return std::abs(std::int64_t{pixel} - edge) <= 1;
}

// A label that shows a number: finite values only.
void CheckLabel(double value, interpreter::DisplayFormat format) {
  Check(std::isfinite(value));
  const std::string label = interpreter::FormatNumber(value, format);
  Check(label.find("NaN") == std::string::npos && label.find("Inf") == std::string::npos);
}

void CheckPicture(const plot::PlotState& s, bool yWindowSet) {
  Check(plot::SpanIsMappable(s.xLeft, s.xRight));
  for (int k = 1; k <= s.xTickCount; ++k) CheckLabel(plot::XTickValue(s, k), s.xLabelFormat);
  if (!yWindowSet) return;
  Check(plot::SpanIsMappable(s.yBottom, s.yTop));
  for (int k = 1; k <= s.yTickCount; ++k) CheckLabel(plot::YTickValue(s, k), s.yLabelFormat);
  // The offsets are not checked: the mapping goes through the mapped corner, and the intercept
  // at pixel 0 of a window near the largest doubles lies beyond them.
  for (const double m : {s.xScale, s.yScale, s.invXScale, s.invYScale}) Check(std::isfinite(m));
  const plot::DevicePoint low = plot::WorldToDevice(s.xLeft, s.yBottom, analysis::kViewport);
  const plot::DevicePoint high = plot::WorldToDevice(s.xRight, s.yTop, analysis::kViewport);
  Check(Near(low.x, s.plotRect.left) && Near(low.y, s.plotRect.bottom));
  Check(Near(high.x, s.plotRect.right) && Near(high.y, s.plotRect.top));
  const plot::WorldPoint corner =
      plot::DeviceToWorld(s.plotRect.left, s.plotRect.top, analysis::kViewport);
  Check(std::isfinite(corner.x) && std::isfinite(corner.y));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool face = platform::LoadTextFace().empty();
  (void)face;
  const std::vector<std::string_view> lines =
      fuzzinput::Split(std::string_view(reinterpret_cast<const char*>(data), size), '\n');
  const auto line = [&](std::size_t i) { return i < lines.size() ? lines[i] : ""; };
  interpreter::InitInterpreter();
  plot::ResetAnalysisInputs();
  plot::ResetPlotStates();

  const bool family = !line(7).empty();
  plot::analysisMode = family ? plot::AnalysisDialog::Funpar : plot::AnalysisDialog::Funsimp;
  if (analysis::AcceptExpression(line(0), plot::analysisMode) != 0) return 0;
  if (analysis::AcceptAbscissa(RealField(line(1)), RealField(line(2))) != 0) return 0;
  plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  Check(plot::SpanIsMappable(inputs.x_left, inputs.x_right));
  if (family) {
    const analysis::FieldValue p = RealField(line(7));
    if (!p) return 0;
    inputs.pCurrent = *p;
  }
  inputs.manualYScale = !line(3).empty() || !line(4).empty();
  if (inputs.manualYScale) {
    if (analysis::AcceptOrdinateLimits(RealField(line(3)), RealField(line(4))) != 0) return 0;
    Check(plot::SpanIsMappable(inputs.ymin, inputs.ymax));
  }

  const std::int32_t width = Side(line(5)), height = Side(line(6));
  platform::Surface surface(width, height, platform::colours::White);
  platform::DeviceContext dc(surface);
  const analysis::PictureOutcome outcome = analysis::DrawSingleFunctionPicture(dc, width, height);
  if (!outcome.roomForPlot) return 0;
  Check(outcome.tally.samples >= 0 && outcome.tally.failed >= 0 &&
        outcome.tally.failed <= outcome.tally.samples);
  CheckPicture(plot::PlotStateOf(analysis::kViewport), outcome.drawn);
  if (outcome.drawn) Check(plot::SpanIsMappable(inputs.ymin, inputs.ymax));
  return 0;
}
