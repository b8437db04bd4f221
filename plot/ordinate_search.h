// The ordinate-range search over sampled values: the coverage test, the widening, and the growth
// of the range from the flattest pair of adjacent valid samples, in a fast form and in the plain
// step-by-step form that it must agree with.
#pragma once

#include <cstdint>
#include <span>

namespace plot {

// Sample i is valid when sampleFault[i] is 0; the values of failed samples are never read.
struct Samples {
  std::span<const double> sampleY;
  std::span<const std::int32_t> sampleFault;
};

struct RangeGrowth {
  double low = 0.0;
  double high = 0.0;
  std::int32_t pairsTaken = 0;  // 0 when no two adjacent samples are both valid
};

// True when at least floor(9 G / 10) of the G valid samples lie in low..high (bounds included).
bool RangeCoversSamples(double low, double high, const Samples& samples);

// Widens a range before it is returned: by 0.5 % of its width at each end, or for a flat range
// a to (0.95 a, 1.05 a), (-0.1, 0.1) for 0, (1.05 a, 0.95 a) below 0.
void WidenOrdinateRange(double& low, double& high);

// Starts from the valid adjacent pair with the smallest |y_i - y_(i+1)| (ties: the larger index)
// and takes further pairs in the same order, at most G - 2 of them, until the range covers the
// samples. When no pair exists (the valid samples are all isolated) the range is the minimum
// and maximum of the valid values. Needs at least one valid sample. O(N log N).
RangeGrowth GrowOrdinateRange(const Samples& samples);

// The same result computed as the steps read: a full scan for every pair taken and a full
// count for every coverage test, O(N^2). Kept as the reference for tests and benchmarks.
RangeGrowth GrowOrdinateRangeStraight(const Samples& samples);

}  // namespace plot
