// DQDAGP: adaptive integration over the pieces between break points, bisecting by level and
// extrapolating the sequence of sums with the epsilon algorithm.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "numerics/epsilon_table.h"
#include "numerics/error_state.h"
#include "numerics/interval_list.h"
#include "numerics/quadrature.h"

namespace numerics {

// A point given twice is kept once: an empty piece would sample F on the point itself.
std::vector<double> PieceEnds(double A, double B, std::int32_t nPoints, const double* points) {
  const double low = std::fmin(A, B), high = std::fmax(A, B);
  std::vector<double> ends{low};
  for (std::int32_t i = 0; i < nPoints; ++i) {
    if (points[i] > low && points[i] < high) ends.push_back(points[i]);
  }
  ends.push_back(high);
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  return ends;
}

namespace {

// The state of the extrapolation over the subdivision levels.
struct Extrapolation {
  double result = 0;
  double error = DBL_MAX;  // DBL_MAX: no extrapolated value taken yet
  double correction = 0;   // error of the large intervals when the last value was taken
  double test;             // tolerance for an extrapolated value
  int sinceImproved = 0;   // extrapolations since one improved the error
  bool noMore = false;     // the table showed it cannot help
};

class BreakPointIntegration {
 public:
  BreakPointIntegration(const Function& F, double errAbs, double errRel, int limit)
      : F_(F), errAbs_(errAbs), errRel_(errRel), limit_(limit), list_(limit) {}

  QuadratureOutcome Run(const std::vector<double>& ends);
  void Record(QuadratureRunRecord* record) const { RecordSubdivision(list_, record); }

 private:
  bool FirstApproximations(const std::vector<double>& ends);
  QuadratureOutcome Finish(QuadratureStop stop) const;
  QuadratureOutcome SumOfPieces(QuadratureStop stop) const {
    return {list_.SumOfAreas(), errorSum_, stop};
  }

  const Function& F_;
  double errAbs_, errRel_;
  int limit_;
  const KronrodRule& rule_ = KronrodRuleOf(kBreakPointRule);
  IntervalList list_;
  double firstSum_ = 0, firstError_ = 0, absSum_ = 0;
  double area_ = 0, errorSum_ = 0;
  Extrapolation extrapolation_;
  // The raw error flags: roundoff seen in the table too often adds the correction at the end.
  bool tableRoundoff_ = false;
  bool positiveIntegrand_ = false;
};

// Rule estimates on each piece; an estimate that is all deviation takes the whole error.
bool BreakPointIntegration::FirstApproximations(const std::vector<double>& ends) {
  std::vector<bool> wholeError;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    const RuleEstimate piece = ApplyKronrodRule(rule_, F_, ends[i], ends[i + 1]);
    if (!piece.Finite()) return false;
    firstError_ += piece.error;
    firstSum_ += piece.result;
    absSum_ += piece.absIntegral;
    wholeError.push_back(piece.error == piece.deviationIntegral && piece.error != 0);
    list_.Append(ends[i], ends[i + 1], piece.result, piece.error, 0);
  }
  for (int i = 0; i < list_.Count(); ++i) {
    if (wholeError[i]) list_.SetError(i, firstError_);
    errorSum_ += list_.Error(i);
  }
  // Order the pieces by descending error (ties: the later one first).
  const int pieces = list_.Count();
  for (int i = 0; i + 1 < pieces; ++i) {
    int best = list_.OrderAt(i), at = i;
    for (int j = i + 1; j < pieces; ++j) {
      if (list_.Error(best) <= list_.Error(list_.OrderAt(j))) {
        best = list_.OrderAt(j);
        at = j;
      }
    }
    if (best != list_.OrderAt(i)) {
      list_.SetOrder(at, list_.OrderAt(i));
      list_.SetOrder(i, best);
    }
  }
  return true;
}

QuadratureOutcome BreakPointIntegration::Run(const std::vector<double>& ends) {
  if (!FirstApproximations(ends)) return {0, DBL_MAX, QuadratureStop::NotFinite};
  const int pieces = list_.Count();
  double tolerance = std::fmax(errAbs_, errRel_ * std::fabs(firstSum_));
  QuadratureStop stop = QuadratureStop::Converged;
  if (firstError_ <= 100 * DBL_EPSILON * absSum_ && firstError_ > tolerance) {
    stop = QuadratureStop::Roundoff;
  }
  if (pieces > 1 && limit_ < pieces + 1) stop = QuadratureStop::SubintervalLimit;
  if (stop != QuadratureStop::Converged || firstError_ <= tolerance) {
    return {firstSum_, firstError_, stop};
  }

  EpsilonTable table(firstSum_);
  list_.SelectAt(0);
  area_ = firstSum_;
  extrapolation_.test = tolerance;
  double largeError = errorSum_;  // error of the intervals above the smallest level
  bool extrapolating = false;
  int levelMax = 1;
  int roundoffSmallChange = 0, roundoffExtrapolating = 0, roundoffGrowth = 0;
  positiveIntegrand_ = std::fabs(firstSum_) >= (1 - 50 * DBL_EPSILON) * absSum_;

  for (int count = pieces + 1; count <= limit_; ++count) {
    const int i = list_.WorstIndex();
    const int level = list_.Level(i) + 1;
    const double a1 = list_.Lower(i), b2 = list_.Upper(i), b1 = 0.5 * (a1 + b2);
    const double lastErrMax = list_.WorstError();
    const RuleEstimate left = ApplyKronrodRule(rule_, F_, a1, b1);
    const RuleEstimate right = ApplyKronrodRule(rule_, F_, b1, b2);
    if (!left.Finite() || !right.Finite()) return {area_, errorSum_, QuadratureStop::NotFinite};
    const double area12 = left.result + right.result, error12 = left.error + right.error;
    errorSum_ += error12 - lastErrMax;
    area_ += area12 - list_.Area(i);
    if (left.deviationIntegral != left.error && right.deviationIntegral != right.error) {
      if (std::fabs(list_.Area(i) - area12) <= 1e-5 * std::fabs(area12) &&
          error12 >= 0.99 * lastErrMax) {
        ++(extrapolating ? roundoffExtrapolating : roundoffSmallChange);
      }
      if (count > 10 && error12 > lastErrMax) ++roundoffGrowth;
    }
    tolerance = std::fmax(errAbs_, errRel_ * std::fabs(area_));
    if (roundoffSmallChange + roundoffExtrapolating >= 10 || roundoffGrowth >= 20) {
      stop = QuadratureStop::Roundoff;
    }
    if (roundoffExtrapolating >= 5) tableRoundoff_ = true;
    if (count == limit_) stop = QuadratureStop::SubintervalLimit;
    if (SubintervalTooSmall(a1, b1, b2)) stop = QuadratureStop::BadIntegrand;
    list_.ReplaceByHalves(a1, b1, b2, left, right, level);
    list_.SortErrors();
    // The running sums may have cancelled where they claim the tolerance (see DQDAG's).
    if (errorSum_ <= tolerance) {
      area_ = list_.SumOfAreas();
      errorSum_ = list_.SumOfErrors();
      tolerance = std::fmax(errAbs_, errRel_ * std::fabs(area_));
    }
    if (errorSum_ <= tolerance) return SumOfPieces(QuadratureStop::Converged);
    if (stop != QuadratureStop::Converged) return Finish(stop);
    if (extrapolation_.noMore) continue;
    largeError -= lastErrMax;
    if (level + 1 <= levelMax) largeError += error12;
    if (!extrapolating) {
      // Extrapolate only once the next interval to bisect is one of the smallest.
      if (list_.Level(list_.WorstIndex()) + 1 <= levelMax) continue;
      extrapolating = true;
      list_.NrMax() = 1;
    }
    if (!tableRoundoff_ && largeError > extrapolation_.test) {
      // Bisect the large intervals first while their error dominates.
      bool largeFound = false;
      const int first = list_.NrMax();
      const int top = count > 2 + limit_ / 2 ? limit_ + 3 - count : count;
      for (int k = first; k < top; ++k) {
        list_.SelectAt(list_.NrMax());
        if (list_.Level(list_.WorstIndex()) + 1 <= levelMax) {
          largeFound = true;
          break;
        }
        ++list_.NrMax();
      }
      if (largeFound) continue;
    }
    table.Append(area_);
    if (table.Size() > 2) {
      double tableError;
      const double value = table.Extrapolate(tableError);
      ++extrapolation_.sinceImproved;
      if (extrapolation_.sinceImproved > 5 && extrapolation_.error < 1e-3 * errorSum_) {
        stop = QuadratureStop::ExtrapolationRoundoff;
      }
      if (tableError < extrapolation_.error) {
        extrapolation_.sinceImproved = 0;
        extrapolation_.error = tableError;
        extrapolation_.result = value;
        extrapolation_.correction = largeError;
        extrapolation_.test = std::fmax(errAbs_, errRel_ * std::fabs(value));
        if (extrapolation_.error < extrapolation_.test) return Finish(stop);
      }
      if (table.Size() == 1) extrapolation_.noMore = true;
      if (stop == QuadratureStop::ExtrapolationRoundoff) return Finish(stop);
    }
    // Start over on the next level: bisect the interval of largest error again.
    list_.SelectAt(0);
    extrapolating = false;
    ++levelMax;
    largeError = errorSum_;
  }
  return Finish(stop);
}

// Chooses between the extrapolated value and the plain sum, and tests for divergence.
QuadratureOutcome BreakPointIntegration::Finish(QuadratureStop stop) const {
  Extrapolation x = extrapolation_;
  if (x.error == DBL_MAX) return SumOfPieces(stop);
  if (stop != QuadratureStop::Converged || tableRoundoff_) {
    if (tableRoundoff_) x.error += x.correction;
    // Roundoff in the table with no other cause counts as plain roundoff.
    if (stop == QuadratureStop::Converged) stop = QuadratureStop::Roundoff;
    if (x.result != 0 && area_ != 0) {
      if (x.error / std::fabs(x.result) > errorSum_ / std::fabs(area_)) return SumOfPieces(stop);
    } else if (x.error > errorSum_) {
      return SumOfPieces(stop);
    } else if (area_ == 0) {
      return {x.result, x.error, stop};
    }
  }
  if (!positiveIntegrand_ && std::fmax(std::fabs(x.result), std::fabs(area_)) <= absSum_ * 0.01) {
    return {x.result, x.error, stop};
  }
  const double ratio = x.result / area_;
  if (0.01 > ratio || ratio > 100 || errorSum_ > std::fabs(area_)) {
    stop = QuadratureStop::Divergent;
  }
  return {x.result, x.error, stop};
}

}  // namespace

void DQDAGP(const Function& F, double A, double B, std::int32_t nPoints, const double* points,
            double errAbs, double errRel, double& integral, double& errorEstimate,
            QuadratureRunRecord* record) {
  BeginRoutine();
  integral = 0;
  errorEstimate = 0;
  if (!UsableTolerances(errAbs, errRel)) {
    RaiseError("DQDAGP", kTerminal, 2, "ERRABS and ERRREL must be >= 0 and not both too small.");
    return;
  }
  if (nPoints < 0 || nPoints > kBreakPointLimit - 2) {
    RaiseError("DQDAGP", kTerminal, 3, "NPTS must be 0 to 448.");
    return;
  }
  BreakPointIntegration integration(F, errAbs, errRel, kBreakPointLimit);
  const QuadratureOutcome outcome = integration.Run(PieceEnds(A, B, nPoints, points));
  integration.Record(record);
  const double sign = A > B ? -1 : 1;
  integral = sign * outcome.integral;
  errorEstimate = outcome.error;
  ReportQuadratureStop("DQDAGP", outcome.stop);
}

}  // namespace numerics
