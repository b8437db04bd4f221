// The subinterval list of the adaptive integrations and their common stopping rules.
#include "numerics/interval_list.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "numerics/error_state.h"

namespace numerics {

// Keeps the subintervals of an adaptive integration in parallel arrays, with order_ ranking their
// indices by falling error so that the next one to bisect is found without a search.
// ReplaceByHalves splits the interval at worstIndex_ and must be followed by SortErrors, which
// still needs that index to repair the ranking before it selects again. The free functions around
// the class turn a stop reason into a library error, check tolerances and interval widths, and
// fill a run record when the caller wants one.
void ReportQuadratureStop(const char* routine, QuadratureStop stop) {
  switch (stop) {
    case QuadratureStop::Converged:
      return;
    case QuadratureStop::SubintervalLimit:
      RaiseError(routine, kFatal, 1,
                 "The maximum number of subintervals allowed has been reached.");
      return;
    case QuadratureStop::Roundoff:
      RaiseError(routine, kWarning, 2,
                 "Roundoff error prevents the requested tolerance from being achieved.");
      return;
    case QuadratureStop::BadIntegrand:
      RaiseError(routine, kWarning, 3,
                 "A degradation in precision has been detected: F misbehaves in a subinterval "
                 "too small to divide.");
      return;
    case QuadratureStop::NotFinite:
      RaiseError(routine, kWarning, 3,
                 "A degradation in precision has been detected: F gave a value that is not "
                 "finite; the estimate is the last finite one.");
      return;
    case QuadratureStop::ExtrapolationRoundoff:
      RaiseError(routine, kWarning, 4,
                 "Roundoff error in the extrapolation table prevents the requested tolerance "
                 "from being achieved.");
      return;
    case QuadratureStop::Divergent:
      RaiseError(routine, kFatal, 5, "The integral is probably divergent or slowly convergent.");
      return;
  }
}

void RecordWholeInterval(double a, double b, double area, double error,
                         QuadratureRunRecord* record) {
  if (record == nullptr) return;
  *record = QuadratureRunRecord{};
  record->subintervals = 1;
  record->largest[0] = record->narrowest = Subinterval{a, b, area, error};
  record->largestCount = 1;
}

void RecordSubdivision(const IntervalList& list, QuadratureRunRecord* record) {
  if (record == nullptr) return;
  *record = QuadratureRunRecord{};
  record->subintervals = list.Count();
  auto& largest = record->largest;
  for (int i = 0; i < list.Count(); ++i) {
    const Subinterval piece{list.Lower(i), list.Upper(i), list.Area(i), list.Error(i)};
    // The first piece seeds the narrowest, since the cleared record holds no real interval yet.
    // Absolute widths make this work for reversed limits too.
    if (i == 0 ||
        std::fabs(piece.b - piece.a) < std::fabs(record->narrowest.b - record->narrowest.a)) {
      record->narrowest = piece;
    }
    // Insertion into the few kept, largest error first.
    int at = std::min(record->largestCount, QuadratureRunRecord::kLargest - 1);
    // When the list is full, `at` is its last slot, and a newcomer must beat the error there to
    // get in.
    if (record->largestCount == QuadratureRunRecord::kLargest && piece.error <= largest[at].error) {
      continue;
    }
    // Smaller errors move down one slot, and in a full list the last one is overwritten. With room
    // for three and errors 5, 3 kept, a 4 moves the 3 down and lands between them.
    for (; at > 0 && largest[at - 1].error < piece.error; --at) largest[at] = largest[at - 1];
    largest[at] = piece;
    record->largestCount = std::min(record->largestCount + 1, QuadratureRunRecord::kLargest);
  }
}

bool SubintervalTooSmall(double a1, double a2, double b2) {
  // True when both ends are, up to rounding, no larger in magnitude than the midpoint a2. For 1,
  // 1.5, 2 the bound is about 1.5 and the end 2 exceeds it, so the piece can still be divided. The
  // DBL_MIN term keeps the bound above zero when a2 is 0.
  const double bound = (1 + 100 * DBL_EPSILON) * (std::fabs(a2) + 1000 * DBL_MIN);
  return std::fabs(a1) <= bound && std::fabs(b2) <= bound;
}

bool UsableTolerances(double errAbs, double errRel) {
  // The negated comparisons refuse NaN as well as negative values.
  if (!(errAbs >= 0) || !(errRel >= 0)) return false;
  // Without an absolute tolerance the relative one must be at least about 1.1e-14, which is 50
  // DBL_EPSILON.
  return errAbs > 0 || errRel >= std::fmax(50 * DBL_EPSILON, 0.5e-28);
}

// The arrays are sized once and never grow, so count_ must stay below limit before each Append or
// ReplaceByHalves.
IntervalList::IntervalList(int limit)
    : limit_(limit),
      lower_(limit),
      upper_(limit),
      area_(limit),
      error_(limit),
      order_(limit),
      level_(limit) {}

void IntervalList::Append(double a, double b, double area, double error, int level) {
  lower_[count_] = a;
  upper_[count_] = b;
  area_[count_] = area;
  error_[count_] = error;
  level_[count_] = level;
  order_[count_] = count_;
  ++count_;
}

// `position` is a rank counted from 0 in order_, while worstIndex_ is the slot in the data arrays.
void IntervalList::SelectAt(int position) {
  nrMax_ = position;
  worstIndex_ = order_[position];
  worstError_ = error_[worstIndex_];
}

// The half with the larger error takes over the split interval's slot and the other goes to the
// end. With errors 0.1 and 0.4 the right half is kept in place. SortErrors relies on this, and
// order_ does not list the new slot until it has run.
void IntervalList::ReplaceByHalves(double a1, double b1, double b2, const RuleEstimate& first,
                                   const RuleEstimate& second, int level) {
  const int kept = worstIndex_, added = count_++;
  const bool secondLarger = second.error > first.error;
  const RuleEstimate& large = secondLarger ? second : first;
  const RuleEstimate& small = secondLarger ? first : second;
  lower_[kept] = secondLarger ? b1 : a1;
  upper_[kept] = secondLarger ? b2 : b1;
  lower_[added] = secondLarger ? a1 : b1;
  upper_[added] = secondLarger ? b1 : b2;
  area_[kept] = large.result;
  error_[kept] = large.error;
  area_[added] = small.result;
  error_[added] = small.error;
  level_[kept] = level_[added] = level;
}

void IntervalList::SortErrors() {
  const int last = count_;  // the newest interval is last - 1
  if (last <= 2) {
    order_[0] = 0;
    order_[1] = 1;
    SelectAt(nrMax_);
    return;
  }
  const double errMax = error_[worstIndex_];
  // A bisection that raised the error may have to move the interval above nrMax.
  while (nrMax_ > 0 && errMax > error_[order_[nrMax_ - 1]]) {
    // Moves the smaller neighbour down and leaves a gap that is filled once the final place is
    // known.
    order_[nrMax_] = order_[nrMax_ - 1];
    --nrMax_;
  }
  // Positions counted from 1 below: only the first `top` must stay sorted, as fewer
  // bisections remain than intervals exist.
  const int top = last > limit_ / 2 + 2 ? limit_ + 3 - last : last;
  const double errMin = error_[last - 1];
  // With limit_ 10 and 8 intervals, top is 10 + 3 - 8 = 5 and bound is 4.
  const int bound = top - 1;
  int i = nrMax_ + 2;
  while (i <= bound && errMax < error_[order_[i - 1]]) {
    order_[i - 2] = order_[i - 1];
    ++i;
  }
  // Every ranked error checked was larger, so the two halves take the last two sorted places,
  // larger first.
  if (i > bound) {
    order_[bound - 1] = worstIndex_;
    order_[top - 1] = last - 1;
  } else {
    order_[i - 2] = worstIndex_;
    // The newest interval is placed from the bottom up. If the halves have errors 5 and 4 and the
    // other interval has 3, the 3 moves down and the ranking becomes 5, 4, 3.
    int k = bound;
    while (k >= i && errMin >= error_[order_[k - 1]]) {
      order_[k] = order_[k - 1];
      --k;
    }
    order_[k] = last - 1;
  }
  SelectAt(nrMax_);
}

namespace {

// Adds everything afresh, leaving out slot `except`; an index outside the list, such as -1, gives
// the full sum.
double SumBut(const std::vector<double>& values, int count, int except) {
  double sum = 0;
  for (int i = 0; i < count; ++i) {
    if (i != except) sum += values[i];
  }
  return sum;
}

}  // namespace

double IntervalList::SumOfAreas(int except) const {
  return SumBut(area_, count_, except);
}

double IntervalList::SumOfErrors(int except) const {
  return SumBut(error_, count_, except);
}

}  // namespace numerics
