// Tests of the family colour sequence and the sweep pause clamp.
#include "graph/family_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Entry 0 is the seed, so entry n is the result of n calls. The 35 calls cross two restarts: from
// 2, sixteen steps reach 242, so later rounds are 17 long and never return to 0.
TEST(NextFamilyBlue, RunsByStepsOfFifteenAndRestartsAtTwo) {
  std::vector<int> blues{0};
  for (int i = 0; i < 35; ++i) blues.push_back(graph::NextFamilyBlue(blues.back()));
  EXPECT_EQ(blues[16], 240);  // the 17th curve
  EXPECT_EQ(blues[17], 2);    // 255 would reach 250: restart
  EXPECT_EQ(blues[18], 17);
  EXPECT_EQ(blues[33], 242);
  EXPECT_EQ(blues[34], 2);  // 257: restart again
  for (int b : blues) {
    EXPECT_GE(b, 0);
    EXPECT_LT(b, 250);
  }
}

// Widening 2147483647 before the multiplication keeps the product in 64 bits, where int would
// overflow.
TEST(SweepPauseMs, PausesTheWholeDelayAndNoneForANegativeOne) {
  const std::int64_t big = std::numeric_limits<std::int64_t>::max();
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {0, 0},
      {3000, 3000},
      {-1000, 0},
      {120'000, 120'000},
      {std::int64_t{2147483647} * 1000, std::int64_t{2147483647} * 1000},
      {big, big},
      {-big, 0}};
  // Streaming the stored delay names the failing row.
  for (auto [stored, used] : cases) EXPECT_EQ(graph::SweepPauseMs(stored), used) << stored;
}

}  // namespace
