// Tests of the parameter advance, the family colour sequence and the sweep pause clamp.
#include "graph/family_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Every parameter value a family loop visits, in the loop form the runs use.
std::vector<double> FamilyValues(double pInit, double pLast, double pStep) {
  std::vector<double> values;
  double p = pInit;
  while (p <= pLast) {
    values.push_back(p);
    if (!graph::AdvanceParameter(p, pLast, pStep)) break;
  }
  return values;
}

TEST(AdvanceParameter, VisitsEveryStepAndEndsExactlyOnTheLastValue) {
  struct Case {
    double pInit, pLast, pStep;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {0, 1, 0.3, {0, 0.3, 0.6, 0.8999999999999999, 1}},  // not a whole number of steps
      {0, 1, 5, {0, 1}},                                  // step larger than the range
      {2, 2, 1, {2}},                                     // one value
      {0, 10, 3, {0, 3, 6, 9, 10}},
      {0, 2, 1, {0, 1, 2}},  // whole number of steps: no doubled last value
      {1, 0, -0.5, {}},      // a downward range draws nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FamilyValues(c.pInit, c.pLast, c.pStep), c.expected)
        << c.pInit << " to " << c.pLast << " by " << c.pStep;
  }
}

TEST(AdvanceParameter, FinishedFamilyLeavesTheValueAlone) {
  double p = 1;
  EXPECT_FALSE(graph::AdvanceParameter(p, 1, 0.25));
  EXPECT_EQ(p, 1);
}

// A step lost in rounding would otherwise repeat the same value for ever.
TEST(AdvanceParameter, StepTooSmallToChangeTheValueJumpsToTheEnd) {
  double p = 1e17;
  ASSERT_TRUE(graph::AdvanceParameter(p, 2e17, 1.0));
  EXPECT_EQ(p, 2e17);
}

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
  for (auto [stored, used] : cases) EXPECT_EQ(graph::SweepPauseMs(stored), used) << stored;
}

}  // namespace
