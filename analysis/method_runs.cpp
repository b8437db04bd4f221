// The library runs of the method groups and the mapping of their outcome.
#include "analysis/method_runs.h"

#include <algorithm>

#include "interpreter/evaluator.h"
#include "interpreter/interp.h"
#include "numerics/error_state.h"
#include "numerics/quadrature.h"
#include "numerics/run_failure.h"
#include "numerics/zero_finders.h"

namespace analysis {

namespace {

constexpr double kMullerSpread = 0.01;  // restart distance beside a zero found again
constexpr std::int32_t kMullerRoots = 1;

// Counts F's evaluations for MethodResults.
double CountedFunction(double x) {
  ++MethodResults.evaluations;
  return MethodFunction(x);
}

// Before every run: the library writes to the log file's unit, and every error prints its
// message without stopping the program.
void PrepareLibraryRun() {
  std::int32_t unit = kLogUnit;
  numerics::UMACH(-2, unit);
  numerics::UMACH(-3, unit);
  numerics::ERSET(0, 1, 0);
  MethodResults.evaluations = 0;
  interpreter::ProgramStatus = 0;
}

// After the run: the library's last error decides whether it failed.
void FinishLibraryRun(numerics::Routine routine) {
  MethodResults.failureNumber = numerics::RunFailureNumber(routine);
  if (MethodResults.failureNumber >= 0) {
    interpreter::ProgramStatus = interpreter::status::kLibraryFailure;
  }
}

}  // namespace

double MethodFunction(double x) {
  interpreter::SetVariable('x', x);
  return interpreter::EvaluateFormula();
}

std::optional<double> EvaluateAtPoint(double x) {
  interpreter::ProgramStatus = 0;
  const double value = MethodFunction(x);
  if (interpreter::ProgramStatus != 0) return std::nullopt;
  return value;
}

std::int32_t RunZeroFinder(ZeroMethod method) {
  const MethodParametersRecord& p = MethodParameters;
  PrepareLibraryRun();
  if (method == ZeroMethod::DZBREN) {
    double left = p.a, right = p.b;
    std::int32_t count = p.iterationLimit;
    numerics::DZBREN(CountedFunction, p.errAbs, p.errRel, left, right, count);
    MethodResults.zero = right;
    MethodResults.countUsed = count;
    FinishLibraryRun(numerics::Routine::DZBREN);
  } else {
    double zero = 0;
    std::int32_t iterations = 0;
    numerics::DZREAL(CountedFunction, p.errAbs, p.errRel, std::max(p.errAbs, p.errRel),
                     kMullerSpread, kMullerRoots, p.iterationLimit, &p.a, &zero, &iterations);
    MethodResults.zero = zero;
    MethodResults.countUsed = iterations;
    FinishLibraryRun(numerics::Routine::DZREAL);
  }
  if (interpreter::ProgramStatus == 0) {
    MethodResults.fAtZero = EvaluateAtPoint(MethodResults.zero).value_or(0.0);
  }
  return interpreter::ProgramStatus;
}

std::int32_t RunIntegration(IntegrationMethod method) {
  const MethodParametersRecord& p = MethodParameters;
  PrepareLibraryRun();
  MethodResultsRecord& r = MethodResults;
  if (method == IntegrationMethod::DQDAG) {
    numerics::DQDAG(CountedFunction, p.a, p.b, p.errAbs, p.errRel, p.irule, r.integral,
                    r.errorEstimate);
    FinishLibraryRun(numerics::Routine::DQDAG);
  } else {
    numerics::DQDAGP(CountedFunction, p.a, p.b, p.singularCount, p.singularPoints.data(), p.errAbs,
                     p.errRel, r.integral, r.errorEstimate);
    FinishLibraryRun(numerics::Routine::DQDAGP);
  }
  return interpreter::ProgramStatus;
}

}  // namespace analysis
