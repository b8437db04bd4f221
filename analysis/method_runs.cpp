// The library runs of the method groups and the mapping of their outcome.
#include "analysis/method_runs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "analysis/integral_proof.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "numerics/error_state.h"
#include "numerics/quadrature.h"
#include "numerics/run_failure.h"
#include "numerics/zero_finders.h"

namespace analysis {

namespace {

constexpr double kMullerSpread = 0.01;  // restart distance beside a zero found again
constexpr std::int32_t kMullerRoots = 1;
constexpr int kNoConvergenceFailure = 1;
constexpr int kDivergentFailure = 5;  // "probably divergent or slowly convergent"

StopRequest stopRequest;  // installed by the caller; empty: never asked
bool runStopped = false;  // the request said stop during this run
numerics::ZeroRunRecord zeroRunRecord;
numerics::QuadratureRunRecord quadratureRunRecord;
ZeroProof lastZeroProof;

// F as the routines see it: counted for MethodResults, and the stop request asked every
// kStopPollInterval evaluations. A stopped run gets values that are not finite, which ends
// every routine at once; its message would blame F, so the library is quiet from then on.
double CountedFunction(double x) {
  if ((++MethodResults.evaluations & (kStopPollInterval - 1)) == 0) [[unlikely]] {
    if (!runStopped && stopRequest && stopRequest()) {
      runStopped = true;
      numerics::ERSET(0, 0, -1);
    }
  }
  if (runStopped) return std::numeric_limits<double>::quiet_NaN();
  return MethodFunction(x);
}

void ReportLibraryFailure(int failureNumber) {
  MethodResults.failureNumber = failureNumber;
  MethodResults.stoppedByUser = runStopped;
  interpreter::ProgramStatus = interpreter::status::kLibraryFailure;
}

// Before every run: the library writes to the log file's unit, and every error prints its
// message without stopping the program.
void PrepareLibraryRun() {
  std::int32_t unit = kLogUnit;
  numerics::UMACH(-2, unit);
  numerics::UMACH(-3, unit);
  numerics::ERSET(0, 1, 0);
  MethodResults.evaluations = 0;
  MethodResults.iterateNotFinite = false;
  MethodResults.stoppedByUser = false;
  MethodResults.acceptedBySmallF = false;
  MethodResults.notAZero = NotAZero::No;
  runStopped = false;
  interpreter::ProgramStatus = 0;
}

// After the run: a stop makes it one that did not converge; otherwise the library's last error
// decides whether it failed.
void FinishLibraryRun(numerics::Routine routine) {
  if (runStopped) {
    numerics::ERSET(0, 1, 0);
    ReportLibraryFailure(kNoConvergenceFailure);
    return;
  }
  MethodResults.failureNumber = numerics::RunFailureNumber(routine);
  if (MethodResults.failureNumber >= 0) ReportLibraryFailure(MethodResults.failureNumber);
}

// The integration failures that say the integral may not exist: the subinterval limit, a
// degraded precision and divergence. Roundoff (2 and 4) only says it is not that precise.
bool MeansNoIntegral(int failureNumber) {
  return failureNumber == 1 || failureNumber == 3 || failureNumber == kDivergentFailure;
}

// Sums over break points can come out finite where the pieces have no integral (1/x across 0:
// the parts cancel), so a DQDAGP success counts only when every piece, integrated alone by the
// same routine, has an integral: no fault inside F and no failure that means divergence
// (roundoff alone does not). The checks are quiet in the log and left out of the count.
bool EveryPieceIntegrable(const MethodParametersRecord& p) {
  const std::vector<double> ends =
      numerics::PieceEnds(p.a, p.b, p.singularCount, p.singularPoints.data());
  if (ends.size() <= 2) return true;  // no break point inside: the run was that integral
  const std::int64_t counted = MethodResults.evaluations;
  numerics::ERSET(0, 0, -1);
  bool integrable = true;
  for (std::size_t i = 0; integrable && i + 1 < ends.size(); ++i) {
    double integral = 0, error = 0;
    interpreter::ProgramStatus = 0;
    numerics::DQDAGP(CountedFunction, ends[i], ends[i + 1], 0, nullptr, p.errAbs, p.errRel,
                     integral, error);
    integrable = interpreter::ProgramStatus == 0 &&
                 !MeansNoIntegral(numerics::RunFailureNumber(numerics::Routine::DQDAGP));
  }
  numerics::ERSET(0, 1, 0);
  interpreter::ProgramStatus = 0;
  MethodResults.evaluations = counted;
  return integrable;
}

// F at x for a check after the run: a fault there counts as no value, and ProgramStatus stays.
std::optional<double> CheckValue(double x) {
  const std::int32_t status = interpreter::ProgramStatus;
  const std::optional<double> value = EvaluateAtPoint(x);
  interpreter::ProgramStatus = status;
  return value;
}

bool SignChanges(double u, double v) {
  return (u <= 0 && v >= 0) || (u >= 0 && v <= 0);
}

// Muller stops where its steps get small, which can be the bottom of a valley (sin(x)+2 at
// -pi/2). A zero needs |F| within ERRABS, or a sign change of F within the tolerance around it:
// the run's tolerance, widened to the relative error at the zero.
// Whether |F| within ERRABS alone accepted it is kept for the proof's receipt; x is left at the
// zero, as the evaluation of F there left it.
bool IsZero(const MethodParametersRecord& p, double zero, double value) {
  const double reach = std::max({p.errAbs, p.errRel, p.errRel * std::fabs(zero)});
  bool changes = false;
  for (const double x : {zero - reach, zero + reach}) {
    const std::optional<double> f = CheckValue(x);
    changes = changes || (f && SignChanges(value, *f));
  }
  interpreter::SetVariable('x', zero);
  const bool small = std::fabs(value) <= p.errAbs;
  MethodResults.acceptedBySmallF = small && !changes;
  return small || changes;
}

// A result that the proof shows to be a pole or a jump of F fails the run.
void ProveFoundZero(ZeroMethod method) {
  lastZeroProof = MethodResults.stoppedByUser ? ZeroProof{} : ProveZero(method);
  if (interpreter::ProgramStatus != 0) return;
  if (lastZeroProof.verdict == ZeroProofVerdict::Pole) {
    MethodResults.notAZero = NotAZero::Pole;
  } else if (lastZeroProof.verdict == ZeroProofVerdict::Jump) {
    MethodResults.notAZero = NotAZero::Jump;
  } else {
    return;
  }
  interpreter::ProgramStatus = interpreter::status::kLibraryFailure;
}

}  // namespace

const numerics::ZeroRunRecord& LastZeroRunRecord() {
  return zeroRunRecord;
}

const numerics::QuadratureRunRecord& LastQuadratureRunRecord() {
  return quadratureRunRecord;
}

const ZeroProof& LastZeroProof() {
  return lastZeroProof;
}

double MethodFunction(double x) {
  interpreter::SetVariable('x', x);
  return interpreter::EvaluateFormula();
}

void SetRunInterruption(StopRequest stopRequested) {
  stopRequest = std::move(stopRequested);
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
    numerics::DZBREN(CountedFunction, p.errAbs, p.errRel, left, right, count, &zeroRunRecord);
    MethodResults.zero = right;
    MethodResults.countUsed = count;
    FinishLibraryRun(numerics::Routine::DZBREN);
  } else {
    double zero = 0;
    std::int32_t iterations = 0;
    numerics::DZREAL(CountedFunction, p.errAbs, p.errRel, std::max(p.errAbs, p.errRel),
                     kMullerSpread, kMullerRoots, p.iterationLimit, &p.a, &zero, &iterations,
                     &zeroRunRecord);
    MethodResults.zero = zero;
    MethodResults.countUsed = iterations;
    // A stop by Escape also leaves a value that is not finite; it is not the cause then.
    MethodResults.iterateNotFinite = zeroRunRecord.notFinite && !runStopped;
    FinishLibraryRun(numerics::Routine::DZREAL);
  }
  if (interpreter::ProgramStatus == 0) {
    MethodResults.fAtZero = EvaluateAtPoint(MethodResults.zero).value_or(0.0);
    if (method == ZeroMethod::DZREAL && !IsZero(p, MethodResults.zero, MethodResults.fAtZero)) {
      ReportLibraryFailure(kNoConvergenceFailure);
    }
  }
  ProveFoundZero(method);
  return interpreter::ProgramStatus;
}

std::int32_t RunIntegration(IntegrationMethod method) {
  const MethodParametersRecord& p = MethodParameters;
  PrepareLibraryRun();
  MethodResultsRecord& r = MethodResults;
  if (method == IntegrationMethod::DQDAG) {
    numerics::DQDAG(CountedFunction, p.a, p.b, p.errAbs, p.errRel, p.irule, r.integral,
                    r.errorEstimate, &quadratureRunRecord);
    FinishLibraryRun(numerics::Routine::DQDAG);
  } else {
    numerics::DQDAGP(CountedFunction, p.a, p.b, p.singularCount, p.singularPoints.data(), p.errAbs,
                     p.errRel, r.integral, r.errorEstimate, &quadratureRunRecord);
    FinishLibraryRun(numerics::Routine::DQDAGP);
    if (interpreter::ProgramStatus == 0 && !EveryPieceIntegrable(p)) {
      // A stop during the checks says nothing about the pieces.
      ReportLibraryFailure(runStopped ? kNoConvergenceFailure : kDivergentFailure);
    }
  }
  ProveIntegration(method);
  return interpreter::ProgramStatus;
}

}  // namespace analysis
