// What the proof of an integral costs: Run/CASE is the library run alone (the routine on the
// method function, as RunIntegration calls it), Proof/CASE the proof of the same integral, so
// that `ratios.py --over Run` tables the ratio; the peaked cases are the ones the proof shows
// wrong, timed on their own.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/integral_proof.h"
#include "analysis/method_runs.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "numerics/quadrature.h"

namespace {

struct ProofCase {
  const char* name;
  const char* formula;
  double a, b, tolerance;
};

const std::vector<ProofCase>& Cases() {
  static const std::vector<ProofCase> cases = {
      {"smooth-exp", "exp(x)", 0, 1, 1e-4},
      {"smooth-polynomial", "x^5-3*x^2+1", -1, 2, 1e-4},
      {"smooth-cos", "cos(x)", 0, 1.5707963267948966, 1e-10},
      {"smooth-atan", "atan(x)", 0, 1, 1e-10},
      {"peaked-abs", "1d4*exp(-1d4*abs(x-0.61))", 0, 1, 1e-4},
      {"peaked-gauss", "1d3*exp(-1d6*(x-0.37)^2)", 0, 1, 1e-4},
      {"tail", "exp(-x)", 0, 1e6, 1e-4},
  };
  return cases;
}

void Prepare(const ProofCase& c) {
  interpreter::InitInterpreter();
  interpreter::PrepareFormulaText(c.formula, "x");
}

void BM_Run(benchmark::State& state, const ProofCase& c) {
  Prepare(c);
  for (auto _ : state) {
    double integral = 0, error = 0;
    interpreter::ProgramStatus = 0;
    numerics::DQDAG(analysis::MethodFunction, c.a, c.b, c.tolerance, c.tolerance, 2, integral,
                    error);
    benchmark::DoNotOptimize(integral);
  }
}

void BM_Proof(benchmark::State& state, const ProofCase& c) {
  Prepare(c);
  analysis::IntegralEnclosure e;
  for (auto _ : state) {
    e = analysis::EncloseIntegral({c.a, c.b}, c.tolerance, c.tolerance);
    benchmark::DoNotOptimize(e);
  }
  if (!e.proven) state.SkipWithError("not proven");
  state.counters["evaluations"] = static_cast<double>(e.evaluations);
}

const bool registered = [] {
  for (const ProofCase& c : Cases()) {
    benchmark::RegisterBenchmark((std::string("Run/") + c.name).c_str(), BM_Run, c);
    benchmark::RegisterBenchmark((std::string("Proof/") + c.name).c_str(), BM_Proof, c);
  }
  return true;
}();

}  // namespace
