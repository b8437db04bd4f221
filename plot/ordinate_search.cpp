// The ordinate-range growth: fast form (pairs ordered once, coverage counted on sorted values)
// and the step-by-step reference.
#include "plot/ordinate_search.h"

#include <algorithm>
#include <cmath>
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

// Counts the valid values in low..high over the values sorted once. The range only grows, so
// the two ends move outwards and every value is passed at most once.
class SortedCoverage {
 public:
  explicit SortedCoverage(const Samples& s) {
    values.reserve(s.sampleY.size());
    for (std::size_t i = 0; i < s.sampleY.size(); ++i) {
      if (Valid(s, i) && !std::isnan(s.sampleY[i])) values.push_back(s.sampleY[i]);
    }
    std::sort(values.begin(), values.end());
  }

  // low..high must hold every range asked before (or be NaN, which covers nothing).
  std::int64_t CountWithin(double low, double high) {
    if (std::isnan(low) || std::isnan(high)) return 0;
    if (!started) {
      first = static_cast<std::size_t>(std::lower_bound(values.begin(), values.end(), low) -
                                       values.begin());
      last = static_cast<std::size_t>(std::upper_bound(values.begin(), values.end(), high) -
                                      values.begin());
      started = true;
    }
    while (first > 0 && values[first - 1] >= low) --first;
    while (last < values.size() && values[last] <= high) ++last;
    return last > first ? static_cast<std::int64_t>(last - first) : 0;
  }

 private:
  std::vector<double> values;
  std::size_t first = 0;  // first value >= low
  std::size_t last = 0;   // first value > high
  bool started = false;
};

struct Pair {
  double delta;
  std::size_t index;
};

// The valid pairs in taking order. NaN deltas go last without entering the numeric sort.
std::vector<Pair> PairsInTakingOrder(const Samples& s) {
  std::vector<Pair> pairs;
  pairs.reserve(s.sampleY.size());
  for (std::size_t i = 0; i + 1 < s.sampleY.size(); ++i) {
    if (Valid(s, i) && Valid(s, i + 1)) pairs.push_back({PairDelta(s, i), i});
  }
  const auto nanStart = std::stable_partition(pairs.begin(), pairs.end(),
                                              [](const Pair& p) { return !std::isnan(p.delta); });
  std::sort(pairs.begin(), nanStart, [](const Pair& a, const Pair& b) {
    return a.delta != b.delta ? a.delta < b.delta : a.index > b.index;
  });
  std::reverse(nanStart, pairs.end());  // they were in increasing index order
  return pairs;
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

RangeGrowth GrowOrdinateRange(const Samples& s) {
  const std::vector<Pair> pairs = PairsInTakingOrder(s);
  if (pairs.empty()) return ExtentOfValidValues(s);
  SortedCoverage coverage(s);
  const std::int64_t validCount = ValidCount(s);
  const std::int64_t required = RequiredCoverage(validCount);

  RangeGrowth range = StartFromPair(s, pairs[0].index);
  if (coverage.CountWithin(range.low, range.high) >= required) return range;
  const std::int64_t growthSteps =
      std::min<std::int64_t>(validCount - 2, static_cast<std::int64_t>(pairs.size()) - 1);
  for (std::int64_t step = 0; step < growthSteps; ++step) {
    TakePair(s, pairs[static_cast<std::size_t>(step) + 1].index, range);
    if (coverage.CountWithin(range.low, range.high) >= required) break;
  }
  return range;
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
