// The all-in-one run over a family of 1001 members in the family's graph window: the whole run,
// proven and as the samples fall, and its two halves (the ordinate search over every member, the
// tracing of every member) apart.
#include <benchmark/benchmark.h>
#include <QApplication>

#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/picture.h"
#include "bench/run_benchmarks.h"
#include "graph/drawing_runs.h"
#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "platform/window/class_registry.h"
#include "plot/analysis_inputs.h"
#include "plot/curve_breaks.h"
#include "plot/plot_state.h"
#include "plot/tracing.h"
#include "resources/control_numbers.h"
#include "resources/dialog_templates.h"

namespace {

constexpr const char* kFamily = "p*sin(x*p)";

// `formula` compiled for the family window; the benchmarks run interleaved, so each sets its own.
void UseFamily(const char* formula) {
  interpreter::PrepareFormulaText(formula, "xp");
  if (interpreter::ProgramStatus != 0) std::abort();
}

// A hidden top-level graph window sized as the FUNPAR dialog's (a 410 x 385 client area), for the
// family p*sin(x*p).
graph::GraphWindow& FamilyWindow() {
  static graph::GraphWindow* window = [] {
    interpreter::InitInterpreter();
    UseFamily(kFamily);
    plot::analysisMode = plot::AnalysisDialog::Funpar;
    plot::AnalysisInputs.x_left = -3;
    plot::AnalysisInputs.x_right = 3;
    plot::AnalysisInputs.manualYScale = false;
    plot::AnalysisInputs.p_init = 0;
    plot::AnalysisInputs.p_last = 10;
    plot::AnalysisInputs.p_step = 0.01;
    const platform::Rect frameClient = resources::PictureFrameClient("FUNPAR");
    if (frameClient == platform::Rect{}) std::abort();
    graph::RegisterGraphWindowClass();
    const platform::Window handle = platform::CreateWindowOfClass(
        graph::graphWindowClassName, "", {}, analysis::GraphWindowPlace(frameClient),
        platform::WindowFlag::Border);
    if (!handle || handle.ClientRect() != analysis::GraphWindowClient(frameClient)) std::abort();
    return graph::CurrentGraphWindow();
  }();
  return *window;
}

// Sampled/AllInOneRun FORMULA and Proven/AllInOneRun FORMULA: `bench/ratios.py --over Sampled`
// gives what the proof of every member's steps adds to the run. tan(x)+p has two poles a member.
void AllInOneRun(benchmark::State& state, const char* formula, bool sampled) {
  graph::GraphWindow& window = FamilyWindow();
  UseFamily(formula);
  plot::CurveProof.sampledPicture = sampled;
  for (auto _ : state) {
    graph::GraphState.familyDrawRequested = true;
    graph::runAllInOne(window);
  }
  plot::CurveProof.sampledPicture = false;
  UseFamily(kFamily);
  state.counters["members"] = 1001;
}

const bool registered = [] {
  for (const char* formula : {kFamily, "tan(x)+p"}) {
    for (const bool sampled : {true, false}) {
      std::string name = sampled ? "Sampled/AllInOneRun " : "Proven/AllInOneRun ";
      name.append(formula);
      benchmark::RegisterBenchmark(name.c_str(), AllInOneRun, formula, sampled)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

// The search half: the quiet ordinate search of every member, after the frame's layout.
void BM_FamilySearch(benchmark::State& state) {
  graph::GraphWindow& window = FamilyWindow();
  graph::GraphState.familyDrawRequested = true;
  graph::runAllInOne(window);  // fonts and layout in place
  for (auto _ : state) {
    double low = 0, high = 0;
    int members = 0;
    for (double p = 0; p <= 10.0000001; p = 0.01 * ++members) {
      plot::AnalysisInputs.pCurrent = p;
      plot::PlotStateOf(1).noValidPoint = 0;
      plot::FindOrdinateLimitsQuiet(1, low, high);
    }
    benchmark::DoNotOptimize(low + high);
  }
}
BENCHMARK(BM_FamilySearch)->Unit(benchmark::kMillisecond);

// The drawing half: every member traced into the bitmap with the mapping of the run.
void BM_FamilyTrace(benchmark::State& state) {
  graph::GraphWindow& window = FamilyWindow();
  graph::GraphState.familyDrawRequested = true;
  graph::runAllInOne(window);
  for (auto _ : state) {
    int members = 0;
    for (double p = 0; p <= 10.0000001; p = 0.01 * ++members) {
      plot::AnalysisInputs.pCurrent = p;
      plot::TraceFamilyCurve(1);
    }
  }
}
BENCHMARK(BM_FamilyTrace)->Unit(benchmark::kMillisecond);

// The evaluation alone that both halves need: 1001 blocks of the samples of one member.
void BM_FamilyEvaluationOnly(benchmark::State& state) {
  graph::GraphWindow& window = FamilyWindow();
  graph::GraphState.familyDrawRequested = true;
  graph::runAllInOne(window);
  const plot::PlotState& plotState = plot::PlotStateOf(1);
  const std::size_t n =
      std::size_t(plotState.plotRect.right - plotState.plotRect.left + 1) * plot::samplesPerPixel;
  std::vector<double> xs(n), ys(n);
  std::vector<std::int32_t> faults(n);
  for (std::size_t i = 0; i < n; ++i) xs[i] = -3 + 6.0 * double(i) / double(n - 1);
  for (auto _ : state) {
    int members = 0;
    for (double p = 0; p <= 10.0000001; p = 0.01 * ++members) {
      interpreter::SetVariable('p', p);
      interpreter::EvaluateBlock(xs.data(), n, ys.data(), faults.data());
    }
    benchmark::DoNotOptimize(ys.data());
  }
  state.counters["samples"] = double(n);
}
BENCHMARK(BM_FamilyEvaluationOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  return bench::RunBenchmarks(argc, argv);
}
