// Tests of the parameter advance, the family colour sequence and the sweep pause clamp.
#include "graph/family_rules.h"
#include "analysis/family_walk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "analysis/stage_rules.h"

namespace {

// Every parameter value a family loop visits, in the loop form the runs use.
std::vector<double> FamilyValues(double pInit, double pLast, double pStep) {
  std::vector<double> values;
  double p = pInit;
  while (analysis::InFamilyRange(p, pInit, pLast)) {
    values.push_back(p);
    if (!analysis::AdvanceParameter(p, pInit, pLast, pStep)) break;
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
      {0, 2, 1, {0, 1, 2}},       // whole number of steps: no doubled last value
      {1, 0, -0.5, {1, 0.5, 0}},  // a downward range walks down
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FamilyValues(c.pInit, c.pLast, c.pStep), c.expected)
        << c.pInit << " to " << c.pLast << " by " << c.pStep;
  }
}

TEST(AdvanceParameter, FinishedFamilyLeavesTheValueAlone) {
  double p = 1;
  EXPECT_FALSE(analysis::AdvanceParameter(p, 0, 1, 0.25));
  EXPECT_EQ(p, 1);
}

// A step lost in rounding would otherwise repeat the same value for ever.
TEST(AdvanceParameter, StepTooSmallToChangeTheValueJumpsToTheEnd) {
  double p = 1e17;
  ASSERT_TRUE(analysis::AdvanceParameter(p, 1e17, 2e17, 1.0));
  EXPECT_EQ(p, 2e17);
}

// The number a user types, as the fields read it: mantissa * 10^-exponent.
double Decimal(long long mantissa, int exponent) {
  char text[40];
  std::snprintf(text, sizeof text, "%lldE-%d", mantissa, exponent);
  return std::strtod(text, nullptr);
}

// Ranges typed as decimals that hold a whole number of steps: walked from either end, each step
// is one value and the end comes once (adding 0.1 ten times falls short of 1, which must not
// cost a second picture at 1), and never more values than the range check counted.
TEST(AdvanceParameter, WholeDecimalRangesGiveOneValuePerStep) {
  int walks = 0;
  for (int exponent = 0; exponent <= 6; ++exponent) {
    for (long long first : {0, 1, -1, 7, 1000, -1000, 12345}) {
      for (int digits : {1, 3, 7, 25}) {
        for (long long steps : {1, 3, 10, 11, 333, 10000}) {
          const double step = Decimal(digits, exponent);
          long long scale = 1;
          for (int i = 0; i < exponent; ++i) scale *= 10;
          const double init = static_cast<double>(first);
          const double last = Decimal(first * scale + steps * digits, exponent);
          for (const auto& [from, towards] : {std::pair(init, last), std::pair(last, init)}) {
            double p = from;
            long long values = 1;
            while (analysis::AdvanceParameter(p, from, towards, step) && values <= steps + 1) {
              ++values;
            }
            ++walks;
            ASSERT_EQ(values, steps + 1) << from << " to " << towards << " by " << step;
            ASSERT_EQ(p, towards);
            ASSERT_LE(values, analysis::FamilyMemberCount(from, towards, step));
          }
        }
      }
    }
  }
  EXPECT_EQ(walks, 2 * 7 * 7 * 4 * 6);
}

// Next and Prev walk from opposite ends, so the values back are not those forward.
TEST(AdvanceParameter, PrevAfterNextStepsFromWhereItIs) {
  double p = 0;
  std::vector<double> visited;
  for (int i = 0; i < 2; ++i) {
    analysis::AdvanceParameter(p, 0, 10, 3);  // Next: 3, 6
    visited.push_back(p);
  }
  while (analysis::AdvanceParameter(p, 10, 0, 3)) visited.push_back(p);  // Prev from 6
  EXPECT_EQ(visited, (std::vector<double>{3, 6, 3, 0}));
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
