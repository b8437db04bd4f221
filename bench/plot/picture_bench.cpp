// The single-function picture as the drawing run makes it (white bitmap, frame, ordinate search,
// curve) for a clean formula, a steep one and one that fails on half its interval, at the graph
// window's size and at 3840 x 2000.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "platform/draw/device_context.h"
#include "platform/draw/surface.h"
#include "plot/analysis_inputs.h"
#include "plot/plot_state.h"
#include "plot/tracing.h"

namespace {

const char* const kFormulas[] = {"sin(3.14*x)", "tan(x)", "ln(x)"};

struct PictureSize {
  std::int32_t width, height;
};
constexpr PictureSize kSizes[] = {{440, 370}, {3840, 2000}};

void Picture(benchmark::State& state, const std::string& formula, PictureSize size) {
  platform::Surface bitmap(size.width, size.height);
  platform::DeviceContext drawDc(bitmap);
  plot::ResetPlotStates();
  plot::ResetAnalysisInputs();
  plot::AnalysisInputs.manualYScale = false;
  plot::PlotState& s = plot::PlotStateOf(1);
  s.drawDc = &drawDc;
  plot::SetupViewport(1);
  s.outerRect = plot::PixelRect{0, 0, size.width, size.height};
  plot::SetXWindow(1, -2.0, 2.0);
  interpreter::InitInterpreter();
  interpreter::PrepareFormulaText(formula, "x");
  s.titleText = formula;
  s.titleSegmentCount = 1;
  s.titleSegmentLength[1] = static_cast<std::int32_t>(formula.size());
  s.titleSegmentColour[1] = 14;
  for (auto _ : state) {
    bitmap.Fill(platform::colours::White);
    plot::DrawFrameWithLimits(1);
    plot::TraceCurve(1);
    benchmark::DoNotOptimize(bitmap.Bits());
  }
}

// FORMULA/WIDTHxHEIGHT, so that `bench/ratios.py --over 'sin(3.14*x)'` compares the formulas
// size by size.
const bool registered = [] {
  for (const char* formula : kFormulas) {
    for (const PictureSize size : kSizes) {
      const std::string name = std::string(formula) + "/" + std::to_string(size.width) + "x" +
                               std::to_string(size.height);
      benchmark::RegisterBenchmark(name.c_str(), Picture, formula, size)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
