// The ordinate-range growth: fast form (the number of pairs to take found by halving over
// selected pairs) and the step-by-step reference.
#include "plot/ordinate_search.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "plot/plot_state.h"

namespace plot {

namespace {

bool Valid(const Samples& s, std::size_t i) {
  return s.sampleFault[i] == 0;
}

std::int64_t ValidCount(const Samples& s) {
  return std::count(s.sampleFault.begin(), s.sampleFault.end(), 0);
}

std::int64_t RequiredCoverage(std::int64_t validCount) {
  return 9 * validCount / 10;
}

// The order in which pairs are taken: smaller delta first, equal deltas by larger index. A NaN
// delta (from non-finite values) comes after every number, so both forms agree on it.
bool PairPrecedes(double deltaA, std::size_t a, double deltaB, std::size_t b) {
  const bool nanA = std::isnan(deltaA), nanB = std::isnan(deltaB);
  if (nanA != nanB) return nanB;
  if (!nanA && deltaA != deltaB) return deltaA < deltaB;
  return a > b;
}

double PairDelta(const Samples& s, std::size_t i) {
  return std::fabs(s.sampleY[i] - s.sampleY[i + 1]);
}

// Widens low..high to hold the pair's two values.
void TakePair(const Samples& s, std::size_t k, RangeGrowth& range) {
  const double a = s.sampleY[k], b = s.sampleY[k + 1];
  range.low = std::min(range.low, std::min(a, b));
  range.high = std::max(range.high, std::max(a, b));
  ++range.pairsTaken;
}

RangeGrowth StartFromPair(const Samples& s, std::size_t k) {
  const double a = s.sampleY[k], b = s.sampleY[k + 1];
  return RangeGrowth{std::min(a, b), std::max(a, b), 1};
}

// No starting pair: the valid values' own extent, which the widening then makes a real range.
RangeGrowth ExtentOfValidValues(const Samples& s) {
  RangeGrowth range{std::numeric_limits<double>::infinity(),
                    -std::numeric_limits<double>::infinity(), 0};
  for (std::size_t i = 0; i < s.sampleY.size(); ++i) {
    if (!Valid(s, i) || std::isnan(s.sampleY[i])) continue;
    range.low = std::min(range.low, s.sampleY[i]);
    range.high = std::max(range.high, s.sampleY[i]);
  }
  if (range.low > range.high) range.low = range.high = 0.0;  // only NaN values were valid
  return range;
}

// A pair of adjacent valid samples: the bits of its delta, which order deltas that are numbers
// (never negative) as the numbers are ordered, and its index.
struct Pair {
  std::uint64_t deltaBits;
  std::size_t index;
};

bool TakenBefore(const Pair& a, const Pair& b) {
  return a.deltaBits != b.deltaBits ? a.deltaBits < b.deltaBits : a.index > b.index;
}

// The valid pairs, those with a numeric delta first (in no order), then those with a NaN delta
// in taking order: after every number, larger index first.
struct ValidPairs {
  std::vector<Pair> pairs;
  std::size_t numeric = 0;  // pairs[0, numeric) have a numeric delta
};

ValidPairs PairsOf(const Samples& s) {
  ValidPairs valid;
  std::vector<Pair> withNaN;
  valid.pairs.reserve(s.sampleY.size());
  for (std::size_t i = 0; i + 1 < s.sampleY.size(); ++i) {
    if (!Valid(s, i) || !Valid(s, i + 1)) continue;
    const double delta = PairDelta(s, i);
    (std::isnan(delta) ? withNaN : valid.pairs).push_back({std::bit_cast<std::uint64_t>(delta), i});
  }
  valid.numeric = valid.pairs.size();
  valid.pairs.insert(valid.pairs.end(), withNaN.rbegin(), withNaN.rend());
  return valid;
}

// The valid values that are numbers, counted against ranges.
class ValidValues {
 public:
  explicit ValidValues(const Samples& s) {
    values.reserve(s.sampleY.size());
    for (std::size_t i = 0; i < s.sampleY.size(); ++i) {
      if (Valid(s, i) && !std::isnan(s.sampleY[i])) values.push_back(s.sampleY[i]);
    }
    last = values.size();
  }
  // How many lie in low..high, for a range that holds every range that did not cover and lies
  // within every range that did (a NaN bound covers nothing: every comparison with it fails).
  std::int64_t CountWithin(double low, double high) const {
    std::int64_t count = inside;
    for (std::size_t i = first; i < last; ++i) {
      count += low <= values[i] && values[i] <= high ? 1 : 0;
    }
    return count;
  }
  // Whether at least `required` lie in low..high, for ranges asked as above: the values each
  // answer decides for every later range (inside a range that did not cover, outside one that
  // did) are not looked at again.
  bool Covers(double low, double high, std::int64_t required) {
    double* const begin = values.data();
    double* const middle = std::partition(begin + first, begin + last,
                                          [&](double v) { return low <= v && v <= high; });
    const std::size_t within = static_cast<std::size_t>(middle - begin) - first;
    const bool covers = inside + static_cast<std::int64_t>(within) >= required;
    if (covers) {
      last = first + within;
    } else {
      inside += static_cast<std::int64_t>(within);
      first += within;
    }
    return covers;
  }

 private:
  std::vector<double> values;  // values[first, last) are not decided yet
  std::size_t first = 0, last = 0;
  std::int64_t inside = 0;  // decided inside
};

// The range of pairs [first, last) added to `range`. Their values are numbers (a NaN value
// gives a NaN delta), so the order of taking them does not change the result.
RangeGrowth WithPairs(const Samples& s, RangeGrowth range, const Pair* first, const Pair* last) {
  for (const Pair* p = first; p != last; ++p) TakePair(s, p->index, range);
  return range;
}

// The plain growth over the pairs from `start` on, already in taking order, with `range` holding
// the pairs before it: for the pairs with a NaN delta, whose values may be NaN, so that min and
// max meet them in the step-by-step form's order.
RangeGrowth GrowInOrder(const Samples& s, const std::vector<Pair>& pairs, std::size_t start,
                        RangeGrowth range, const ValidValues& values, std::int64_t required) {
  for (std::size_t k = start; k < pairs.size(); ++k) {
    range =
        k == 0 ? StartFromPair(s, pairs[0].index) : WithPairs(s, range, &pairs[k], &pairs[k + 1]);
    if (values.CountWithin(range.low, range.high) >= required) break;
  }
  return range;
}

constexpr double largest = std::numeric_limits<double>::max();

// A bound past the largest double, or a range wider than it, cannot be mapped onto pixels: the
// bounds stop at the largest doubles and the range is cut to the widest one whose width is still
// a double, about its middle. Ranges of ordinary values pass unchanged.
// Below this a constant's range (0.95 a, 1.05 a) is too narrow to map onto pixels.
constexpr double kTiniestShownConstant = 1e-300;

void KeepMappable(double& low, double& high) {
  low = std::max(low, -largest);
  high = std::min(high, largest);
  if (std::isfinite(high - low)) return;
  const double middle = 0.5 * low + 0.5 * high;
  const double half = 0.499 * largest;  // slack for the rounding of middle +- half
  low = std::max(low, middle - half);
  high = std::min(high, middle + half);
}

}  // namespace

bool RangeCoversSamples(double low, double high, const Samples& samples) {
  std::int64_t inside = 0;
  for (std::size_t i = 0; i < samples.sampleY.size(); ++i) {
    if (Valid(samples, i) && low <= samples.sampleY[i] && samples.sampleY[i] <= high) ++inside;
  }
  return inside >= RequiredCoverage(ValidCount(samples));
}

void WidenOrdinateRange(double& low, double& high) {
  // An infinite value (such as x itself sampled past the largest double) counts as the largest.
  low = std::clamp(low, -largest, largest);
  high = std::clamp(high, -largest, largest);
  if (high != low) {
    const double d = high - low;
    // A width past the largest double takes its margin from each bound apart.
    const double margin = std::isfinite(d) ? 0.005 * d : 0.005 * high - 0.005 * low;
    high = high + margin;
    low = low - margin;
  } else if (low > 0) {
    low = 0.95 * high;
    high = 1.05 * high;
  } else if (low == 0) {
    low = -0.1;
    high = 0.1;
  } else {
    low = 1.05 * high;
    high = 0.95 * high;
  }
  KeepMappable(low, high);
  if (SpanIsMappable(low, high)) return;
  // Values so close together (near the smallest doubles) that no margin shows are drawn as the
  // constant between them, and one that small as 0.
  const double middle = 0.5 * low + 0.5 * high;
  low = high = std::fabs(middle) < kTiniestShownConstant ? 0.0 : middle;
  WidenOrdinateRange(low, high);
}

// The fewest pairs in taking order whose range covers, or the most allowed: the range only grows
// with their number, so it is found by halving, each half split off by selection (nth_element)
// instead of sorting every pair, and only the values not yet decided counted for each try.
RangeGrowth GrowOrdinateRange(const Samples& s) {
  ValidPairs valid = PairsOf(s);
  std::vector<Pair>& pairs = valid.pairs;
  if (pairs.empty()) return ExtentOfValidValues(s);
  ValidValues values(s);
  const std::int64_t required = RequiredCoverage(ValidCount(s));
  // The G - 2 pairs after the first that the growth may take are never fewer than the pairs.
  const std::size_t numeric = valid.numeric;
  Pair* const begin = pairs.data();
  RangeGrowth range{std::numeric_limits<double>::infinity(),
                    -std::numeric_limits<double>::infinity(), 0};
  if (numeric > 0) {
    // pairs[0, lo) are the first lo pairs, `range` theirs, and pairs[lo, hi) the next ones;
    // lo pairs do not cover, hi pairs do or hi is every numeric pair.
    std::size_t lo = 0, hi = numeric;
    while (hi - lo > 1) {
      const std::size_t mid = lo + (hi - lo) / 2;
      std::nth_element(begin + lo, begin + mid, begin + hi, TakenBefore);
      const RangeGrowth withMid = WithPairs(s, range, begin + lo, begin + mid);
      if (values.Covers(withMid.low, withMid.high, required)) {
        hi = mid;
      } else {
        lo = mid;
        range = withMid;
      }
    }
    range = WithPairs(s, range, begin + lo, begin + hi);
    range.pairsTaken = static_cast<std::int32_t>(hi);
    if (hi < numeric || hi == pairs.size() ||
        values.CountWithin(range.low, range.high) >= required) {
      return range;
    }
  }
  return GrowInOrder(s, pairs, numeric, range, values, required);
}

namespace {
// The unused valid pair that comes first in the taking order, or n - 1 when none is left.
std::size_t NextPairStraight(const Samples& s, const std::vector<double>& pairDelta,
                             const std::vector<std::int32_t>& pairOrder) {
  const std::size_t none = pairDelta.size();
  std::size_t best = none;
  for (std::size_t i = 0; i < pairDelta.size(); ++i) {
    if (!Valid(s, i) || !Valid(s, i + 1) || pairOrder[i] != 0) continue;
    if (best == none || PairPrecedes(pairDelta[i], i, pairDelta[best], best)) best = i;
  }
  return best;
}
}  // namespace

RangeGrowth GrowOrdinateRangeStraight(const Samples& s) {
  const std::size_t n = s.sampleY.size();
  std::vector<double> pairDelta(n > 0 ? n - 1 : 0, 0.0);
  std::vector<std::int32_t> pairOrder(pairDelta.size(), 0);
  for (std::size_t i = 0; i < pairDelta.size(); ++i) {
    if (Valid(s, i) && Valid(s, i + 1)) pairDelta[i] = PairDelta(s, i);
  }
  std::size_t k = NextPairStraight(s, pairDelta, pairOrder);
  if (k == pairDelta.size()) return ExtentOfValidValues(s);
  RangeGrowth range = StartFromPair(s, k);
  pairOrder[k] = 1;
  if (RangeCoversSamples(range.low, range.high, s)) return range;
  const std::int64_t validCount = ValidCount(s);
  for (std::int64_t step = 0; step < validCount - 2; ++step) {
    k = NextPairStraight(s, pairDelta, pairOrder);
    if (k == pairDelta.size()) break;
    TakePair(s, k, range);
    pairOrder[k] = range.pairsTaken;
    if (RangeCoversSamples(range.low, range.high, s)) break;
  }
  return range;
}

}  // namespace plot
