// One integration of exp(-x)*sin(50*x) over [0, 20] at 1e-10, by the routine alone on the plain
// F and as the method run (counting evaluations, asking the stop request every
// kStopPollInterval of them) with no request and with one that never stops.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "analysis/method_checks.h"
#include "analysis/method_runs.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "numerics/error_state.h"
#include "numerics/quadrature.h"

namespace {

constexpr double kA = 0, kB = 20, kTolerance = 1e-10;
constexpr std::int32_t kRule = 1;

void Prepare() {
  interpreter::InitInterpreter();
  interpreter::PrepareFormulaText("exp(-x)*sin(50*x)", "x");
  numerics::ResetLibraryState();
  analysis::ReadIntegralParameters(analysis::IntegrationMethod::DQDAG, kTolerance, kTolerance,
                                   kRule, kA, kB);
}

void BM_RoutineAlone(benchmark::State& state) {
  Prepare();
  long evaluations = 0;
  for (auto _ : state) {
    double integral = 0, error = 0;
    interpreter::ProgramStatus = 0;
    numerics::DQDAG(analysis::MethodFunction, kA, kB, kTolerance, kTolerance, kRule, integral,
                    error);
    benchmark::DoNotOptimize(integral);
  }
  // The same run as the method run's, so its count stands for both.
  analysis::RunIntegration(analysis::IntegrationMethod::DQDAG);
  evaluations = analysis::MethodResults.evaluations;
  state.SetItemsProcessed(state.iterations() * evaluations);
}

void BM_MethodRun(benchmark::State& state) {
  Prepare();
  long polls = 0;
  if (state.range(0) == 1) {
    analysis::SetRunInterruption([&polls] {
      ++polls;
      return false;
    });
  }
  for (auto _ : state) {
    analysis::RunIntegration(analysis::IntegrationMethod::DQDAG);
    benchmark::DoNotOptimize(analysis::MethodResults.integral);
  }
  if (interpreter::ProgramStatus != 0) state.SkipWithError("the run did not converge");
  state.SetItemsProcessed(state.iterations() * analysis::MethodResults.evaluations);
  state.counters["evaluations"] = static_cast<double>(analysis::MethodResults.evaluations);
  state.counters["polls"] = static_cast<double>(polls) / static_cast<double>(state.iterations());
  analysis::SetRunInterruption(nullptr);
}

BENCHMARK(BM_RoutineAlone);
BENCHMARK(BM_MethodRun)->Arg(0)->Arg(1)->ArgName("request");

}  // namespace
