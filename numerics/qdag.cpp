// DQDAG: globally adaptive integration, always bisecting the subinterval of largest error.
#include <cfloat>
#include <cmath>

#include "numerics/error_state.h"
#include "numerics/interval_list.h"
#include "numerics/quadrature.h"

namespace numerics {

namespace {

// Applies the rule to the whole interval first and returns at once if that settles the answer.
// Otherwise it halves the subinterval of largest error until the summed error meets the tolerance
// or a stop reason arises. The interval list holds the current subdivision, while running sums of
// area and error are adjusted at each bisection. DQDAG checks the arguments, runs this once and
// turns the outcome into its outputs and error report.
QuadratureOutcome Integrate(const Function& F, double a, double b, double errAbs, double errRel,
                            const KronrodRule& rule, int limit, QuadratureRunRecord* record) {
  const RuleEstimate whole = ApplyKronrodRule(rule, F, a, b);
  RecordWholeInterval(a, b, whole.result, whole.error, record);
  if (!whole.Finite()) return {0, DBL_MAX, QuadratureStop::NotFinite};
  double tolerance = std::fmax(errAbs, errRel * std::fabs(whole.result));
  const double roundoff = 50 * DBL_EPSILON * whole.absIntegral;
  // An error already at rounding level cannot be bisected away: with absIntegral 1 the level is
  // about 1.1e-14, so an error of 1e-14 against a tolerance of 1e-15 stops here.
  if (whole.error <= roundoff && whole.error > tolerance) {
    return {whole.result, whole.error, QuadratureStop::Roundoff};
  }
  // An error equal to the deviation integral is not accepted even within the tolerance, unless it
  // is zero; such an interval goes on to be bisected.
  if ((whole.error <= tolerance && whole.error != whole.deviationIntegral) || whole.error == 0) {
    return {whole.result, whole.error, QuadratureStop::Converged};
  }
  if (limit == 1) return {whole.result, whole.error, QuadratureStop::SubintervalLimit};

  IntervalList list(limit);
  list.Append(a, b, whole.result, whole.error, 0);
  list.SelectAt(0);
  double area = whole.result, errorSum = whole.error;
  int roundoffSmallChange = 0;  // bisections that changed neither area nor error much
  int roundoffGrowth = 0;       // late bisections that raised the error
  QuadratureStop stop = QuadratureStop::Converged;
  while (true) {
    const int i = list.WorstIndex();
    const double a1 = list.Lower(i), b2 = list.Upper(i), b1 = 0.5 * (a1 + b2);
    const RuleEstimate left = ApplyKronrodRule(rule, F, a1, b1);
    const RuleEstimate right = ApplyKronrodRule(rule, F, b1, b2);
    // Tested before the sums and the list change, so the outcome and the record still describe the
    // last finite subdivision.
    if (!left.Finite() || !right.Finite()) {
      RecordSubdivision(list, record);
      return {area, errorSum, QuadratureStop::NotFinite};
    }
    const double area12 = left.result + right.result, error12 = left.error + right.error;
    errorSum += error12 - list.WorstError();
    area += area12 - list.Area(i);
    if (left.deviationIntegral != left.error && right.deviationIntegral != right.error) {
      // Counts a bisection that gained nothing: area 1 becoming 1.000001 with the error still at
      // 99.5% of its old value qualifies.
      if (std::fabs(list.Area(i) - area12) <= 1e-5 * std::fabs(area12) &&
          error12 >= 0.99 * list.WorstError()) {
        ++roundoffSmallChange;
      }
      if (list.Count() >= 10 && error12 > list.WorstError()) ++roundoffGrowth;
    }
    const int count = list.Count() + 1;
    tolerance = std::fmax(errAbs, errRel * std::fabs(area));
    // The running sums add and take away values of every size; where they claim the tolerance
    // they may have cancelled (the error to below 0, the area far above the integral, for
    // values near 1e165), so the sums afresh decide.
    if (errorSum <= tolerance) {
      // Interval i is still in the list, so its entry is left out and its two halves are added
      // instead.
      area = list.SumOfAreas(i) + area12;
      errorSum = list.SumOfErrors(i) + error12;
      tolerance = std::fmax(errAbs, errRel * std::fabs(area));
    }
    if (errorSum > tolerance) {
      // Later tests overwrite earlier ones, so a too small subinterval outranks the limit, and the
      // limit outranks roundoff.
      if (roundoffSmallChange >= 6 || roundoffGrowth >= 20) stop = QuadratureStop::Roundoff;
      if (count == limit) stop = QuadratureStop::SubintervalLimit;
      if (SubintervalTooSmall(a1, b1, b2)) stop = QuadratureStop::BadIntegrand;
    }
    // Done even when stopping, so that the final sum and the record include the last two halves.
    list.ReplaceByHalves(a1, b1, b2, left, right, 0);
    list.SortErrors();
    if (stop != QuadratureStop::Converged || errorSum <= tolerance) break;
  }
  RecordSubdivision(list, record);
  return {list.SumOfAreas(), errorSum, stop};
}

}  // namespace

void DQDAG(const Function& F, double A, double B, double errAbs, double errRel, std::int32_t irule,
           double& integral, double& errorEstimate, QuadratureRunRecord* record) {
  BeginRoutine();
  integral = 0;
  errorEstimate = 0;
  if (irule < 1 || irule > 6) {
    RaiseError("DQDAG", kTerminal, 1, "IRULE must be 1 to 6.");
    return;
  }
  if (!UsableTolerances(errAbs, errRel)) {
    RaiseError("DQDAG", kTerminal, 2, "ERRABS and ERRREL must be >= 0 and not both too small.");
    return;
  }
  const QuadratureOutcome outcome =
      Integrate(F, A, B, errAbs, errRel, KronrodRuleOf(irule), kQuadratureLimit, record);
  // Set before the stop is reported, so the estimate is kept when the run ends in an error.
  integral = outcome.integral;
  errorEstimate = outcome.error;
  ReportQuadratureStop("DQDAG", outcome.stop);
}

}  // namespace numerics
