// The method parameter checks in the groups' order.
#include "analysis/method_checks.h"

#include <algorithm>

#include "analysis/method_runs.h"
#include "interpreter/status_table.h"

namespace analysis {

// Checks the settings of a zero search or an integration one after another and stops at the first
// refusal, whose code is both returned and left in ProgramStatus. Accepted values go straight into
// the shared MethodParameters record, so those stored before a refusal stay there. The zero checks
// end by evaluating F itself, which needs the formula ready to evaluate. Singular points are
// declared separately, count first and then the values.
std::int32_t refusedPointFault = 0;

namespace {

std::int32_t SetStatus(std::int32_t code) {
  interpreter::ProgramStatus = code;
  return code;
}

// ERRABS and ERRREL, both strictly between 0 and 1: 0, or the code of the first refused, which
// the two groups number alike.
static_assert(std::int32_t{kZeroErrAbsRefused} == kIntegralErrAbsRefused &&
              std::int32_t{kZeroErrRelRefused} == kIntegralErrRelRefused);
std::int32_t AcceptTolerances(FieldValue errAbs, FieldValue errRel) {
  // Written as a negated range test so that NaN, for which both comparisons are false, is refused
  // too.
  if (!errAbs || !(*errAbs > 0 && *errAbs < 1)) return kZeroErrAbsRefused;
  MethodParameters.errAbs = *errAbs;
  if (!errRel || !(*errRel > 0 && *errRel < 1)) return kZeroErrRelRefused;
  MethodParameters.errRel = *errRel;
  return 0;
}

// F at a checked point, kept in `value`; false on a fault, whose code is kept for its text.
bool EvaluateCheckedPoint(double x, double& value) {
  const std::optional<double> f = EvaluateAtPoint(x);
  if (!f) {
    // Must be saved here: the caller's SetStatus next overwrites ProgramStatus with its own
    // refusal code.
    refusedPointFault = interpreter::ProgramStatus;
    return false;
  }
  value = *f;
  return true;
}

}  // namespace

std::int32_t ReadZeroParameters(ZeroMethod method, FieldValue errAbs, FieldValue errRel,
                                IntegerValue iterationLimit, FieldValue a, FieldValue b) {
  MethodParametersRecord& p = MethodParameters;
  const bool bracket = method == ZeroMethod::DZBREN;
  refusedPointFault = 0;
  if (const std::int32_t code = AcceptTolerances(errAbs, errRel); code != 0) {
    return SetStatus(code);
  }
  if (!iterationLimit || *iterationLimit < 1) return SetStatus(kIterationLimitRefused);
  p.iterationLimit = *iterationLimit;
  if (!a) return SetStatus(kZeroAUnreadable);
  p.a = *a;
  if (bracket) {
    if (!b) return SetStatus(kZeroBUnreadable);
    p.b = *b;
  }
  // F is evaluated only once all fields are accepted; evaluation resets ProgramStatus, so the
  // outcome is set again afterwards.
  if (!EvaluateCheckedPoint(p.a, p.fa)) return SetStatus(kFaultAtA);
  if (!bracket) return SetStatus(0);
  if (!EvaluateCheckedPoint(p.b, p.fb)) return SetStatus(kFaultAtB);
  // With F(A) = 0 and F(B) = -2 the signs differ and the bracket passes; with 0 and 3 it is
  // refused.
  if ((p.fa >= 0) == (p.fb >= 0)) return SetStatus(kSameSign);  // 0 counts as positive
  return SetStatus(0);
}

std::int32_t ReadIntegralParameters(IntegrationMethod method, FieldValue errAbs, FieldValue errRel,
                                    IntegerValue irule, FieldValue a, FieldValue b) {
  MethodParametersRecord& p = MethodParameters;
  interpreter::ProgramStatus = 0;
  if (const std::int32_t code = AcceptTolerances(errAbs, errRel); code != 0) {
    return SetStatus(code);
  }
  if (method == IntegrationMethod::DQDAG) {
    if (!irule || *irule < kIruleMin || *irule > kIruleMax) return SetStatus(kIruleRefused);
    p.irule = *irule;
  }
  if (!a) return SetStatus(kIntegralAUnreadable);
  if (!b) return SetStatus(kIntegralBUnreadable);
  // Equal limits and NaN are refused as well, and neither limit is stored until the pair has
  // passed.
  if (!(*b > *a)) return SetStatus(kBNotAboveA);
  p.a = *a;
  p.b = *b;
  return SetStatus(0);
}

std::int32_t AcceptSingularCount(IntegerValue n) {
  const bool usable = n && *n >= 1 && *n <= kMaxSingularPoints;
  MethodParameters.singularCount = usable ? *n : 0;
  return MethodParameters.singularCount;
}

std::int32_t ReadSingularPoints(std::span<const FieldValue> points) {
  MethodParametersRecord& p = MethodParameters;
  const std::size_t n = std::min<std::size_t>(points.size(), kMaxSingularPoints);
  p.singularCount = static_cast<std::int32_t>(n);
  interpreter::ProgramStatus = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (points[i]) {
      p.singularPoints[i] = *points[i];
    } else {
      // The loop goes on, so later readable points are still stored; this slot keeps its earlier
      // value, and no later point clears the code.
      interpreter::ProgramStatus = 1;
    }
  }
  return interpreter::ProgramStatus;
}

std::int32_t DeclareSingularPoints(std::span<const FieldValue> points) {
  // The size is compared before the cast, since narrowing a huge one could yield a valid count.
  // Eleven points become 0, which stores N = 0 and refuses.
  const bool countable = points.size() <= static_cast<std::size_t>(kMaxSingularPoints);
  if (AcceptSingularCount(countable ? static_cast<std::int32_t>(points.size()) : 0) == 0) {
    return SetStatus(kSingularCountRefused);
  }
  return ReadSingularPoints(points);
}

bool SingularPointsMissing(IntegrationMethod method) {
  return method == IntegrationMethod::DQDAGP && MethodParameters.singularCount == 0;
}

}  // namespace analysis
