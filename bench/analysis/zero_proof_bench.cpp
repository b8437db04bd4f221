// What the proof of a zero costs against its run: Routine/CASE is the zero finder alone on F as
// the method run calls it, Proof/CASE the proof around that run's result (ball evaluations of F
// and F'), so that `ratios.py --over Routine` tables the ratio; the label is the verdict.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/method_checks.h"
#include "analysis/method_runs.h"
#include "analysis/zero_proof.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "numerics/error_state.h"
#include "numerics/zero_finders.h"

namespace {

struct ProofCase {
  const char* name;
  const char* formula;
  analysis::ZeroMethod method;
  double a, b, tolerance;
};

const std::vector<ProofCase>& Cases() {
  using analysis::ZeroMethod;
  static const std::vector<ProofCase> cases = {
      {"brent-cos", "cos(x)-x", ZeroMethod::DZBREN, 0, 1, 1e-10},
      {"brent-cos-coarse", "cos(x)-x", ZeroMethod::DZBREN, 0, 1, 1e-4},
      {"muller-cos", "cos(x)-x", ZeroMethod::DZREAL, 0.5, 0, 1e-10},
      {"brent-sin", "sin(3.14*x)", ZeroMethod::DZBREN, 0.5, 1.5, 1e-10},
      {"brent-cubic", "x^3-x-1", ZeroMethod::DZBREN, 1, 2, 1e-12},
      {"brent-exp", "exp(-x)-x", ZeroMethod::DZBREN, 0, 1, 1e-10},
      {"brent-tan-pole", "tan(x)", ZeroMethod::DZBREN, 1, 2, 1e-4},
  };
  return cases;
}

void Prepare(const ProofCase& c) {
  interpreter::InitInterpreter();
  interpreter::PrepareFormulaText(c.formula, "x");
  numerics::ResetLibraryState();
  numerics::DisconnectUnit(numerics::kDefaultOutputUnit);
  analysis::ReadZeroParameters(c.method, c.tolerance, c.tolerance, 500, c.a, c.b);
}

// The routine alone, with the arguments RunZeroFinder gives it.
void BM_Routine(benchmark::State& state, const ProofCase& c) {
  Prepare(c);
  const analysis::MethodParametersRecord& p = analysis::MethodParameters;
  for (auto _ : state) {
    interpreter::ProgramStatus = 0;
    double zero = p.b, left = p.a;
    std::int32_t count = p.iterationLimit;
    if (c.method == analysis::ZeroMethod::DZBREN) {
      numerics::DZBREN(analysis::MethodFunction, p.errAbs, p.errRel, left, zero, count);
    } else {
      numerics::DZREAL(analysis::MethodFunction, p.errAbs, p.errRel, std::max(p.errAbs, p.errRel),
                       0.01, 1, p.iterationLimit, &p.a, &zero, &count);
    }
    benchmark::DoNotOptimize(zero);
  }
}

void BM_Proof(benchmark::State& state, const ProofCase& c) {
  Prepare(c);
  analysis::RunZeroFinder(c.method);
  std::int64_t evaluations = 0;
  analysis::ZeroProofVerdict verdict = analysis::ZeroProofVerdict::NotProven;
  bool unique = false;
  for (auto _ : state) {
    analysis::ZeroProof proof = analysis::ProveZero(c.method);
    benchmark::DoNotOptimize(proof);
    evaluations = proof.ballEvaluations;
    verdict = proof.verdict;
    unique = proof.unique;
  }
  state.SetLabel(std::string(analysis::ZeroProofVerdictName(verdict)) + (unique ? ", unique" : ""));
  state.counters["ball evaluations"] = static_cast<double>(evaluations);
}

const bool registered = [] {
  for (const ProofCase& c : Cases()) {
    benchmark::RegisterBenchmark((std::string("Routine/") + c.name).c_str(), BM_Routine, c);
    benchmark::RegisterBenchmark((std::string("Proof/") + c.name).c_str(), BM_Proof, c);
  }
  return true;
}();

}  // namespace
