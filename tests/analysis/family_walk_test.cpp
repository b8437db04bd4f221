// The family's parameter walk: the advance by one step, the range check that ends the runs'
// loops, and the members of a whole range, from its start exactly to its end, one per step,
// never more than the range check counted.
#include "analysis/family_walk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "analysis/stage_rules.h"

namespace {

// The values from pFrom on that AdvanceParameter visits until it says the family is done.
std::vector<double> Advances(double pFrom, double pTowards, double pStep) {
  std::vector<double> values{pFrom};
  double p = pFrom;
  while (analysis::AdvanceParameter(p, pFrom, pTowards, pStep) && values.size() <= 100000) {
    values.push_back(p);
  }
  return values;
}

TEST(InFamilyRange, HoldsOnTheClosedRangeEitherWayRound) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double p, pInit, pLast;
    bool inside;
  };
  const Case cases[] = {
      {0, 0, 1, true},
      {1, 0, 1, true},
      {0.5, 0, 1, true},
      {-1e-300, 0, 1, false},
      {1.0000000000000002, 0, 1, false},
      {0, 1, 0, true},
      {1, 1, 0, true},
      {0.5, 1, 0, true},
      {-0.5, 1, 0, false},
      {2, 2, 2, true},
      {2.0000000000000004, 2, 2, false},
      {nan, 0, 1, false},
      {inf, 0, 1, false},
      {-inf, -inf, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(analysis::InFamilyRange(c.p, c.pInit, c.pLast), c.inside)
        << c.p << " in " << c.pInit << " .. " << c.pLast;
  }
}

// The members in order, by the advance alone and by the whole walk: the last one exactly on the
// end, once, also when the steps do not divide the range.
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
      {1, 0, 0.5, {1, 0.5, 0}},   // whatever the step's sign
      {0,
       1,
       0.1,
       {0, 0.1, 0.2, 0.30000000000000004, 0.4, 0.5, 0.6000000000000001, 0.7000000000000001, 0.8,
        0.9, 1}},  // on the grid, not summed up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pInit << " to " << c.pLast << " by " << c.pStep);
    EXPECT_EQ(Advances(c.pInit, c.pLast, c.pStep), c.expected);
    EXPECT_EQ(analysis::FamilyMembers(c.pInit, c.pLast, c.pStep), c.expected);
  }
}

TEST(AdvanceParameter, FinishedFamilyLeavesTheValueAlone) {
  for (const auto& [from, towards] : {std::pair(0.0, 1.0), std::pair(1.0, 0.0)}) {
    double p = towards;
    EXPECT_FALSE(analysis::AdvanceParameter(p, from, towards, 0.25));
    EXPECT_EQ(p, towards);
  }
}

// A step lost in rounding would otherwise repeat the same value for ever.
TEST(AdvanceParameter, StepTooSmallToChangeTheValueJumpsToTheEnd) {
  for (const auto& [from, towards] : {std::pair(1e17, 2e17), std::pair(2e17, 1e17)}) {
    double p = from;
    ASSERT_TRUE(analysis::AdvanceParameter(p, from, towards, 1.0));
    EXPECT_EQ(p, towards);
  }
}

// The number a user types, as the fields read it: mantissa * 10^-exponent.
double Decimal(long long mantissa, int exponent) {
  char text[40];
  std::snprintf(text, sizeof text, "%lldE-%d", mantissa, exponent);
  return std::strtod(text, nullptr);
}

// Ranges typed as decimals, walked from either end with a step of either sign: the members go
// one step at a time towards the end, each inside the range (which the runs' loops check before
// each picture), and the end comes once, exactly. A range of n whole steps has n + 1 members
// (adding 0.1 ten times falls short of 1, which must not cost a second picture at 1), one with
// half a step left over n + 2, the last step short; never more than the range check counted.
TEST(AdvanceParameter, MembersAgreeWithTheRangeCheckCount) {
  int walks = 0;
  for (int exponent = 0; exponent <= 6; ++exponent) {
    for (long long first : {0, 1, -1, 7, 1000, -1000, 12345}) {
      for (int digits : {1, 3, 7, 25}) {
        for (long long steps : {1, 3, 10, 11, 333, 10000}) {
          const double step = Decimal(digits, exponent);
          long long scale = 1;
          for (int i = 0; i < exponent; ++i) scale *= 10;
          const double init = static_cast<double>(first);
          const double whole = Decimal(first * scale + steps * digits, exponent);
          const double halfOver = init + (static_cast<double>(steps) + 0.5) * step;
          for (const auto& [last, members] :
               {std::pair(whole, steps + 1), std::pair(halfOver, steps + 2)}) {
            for (const auto& [from, towards] : {std::pair(init, last), std::pair(last, init)}) {
              for (const double signedStep : {step, -step}) {
                SCOPED_TRACE(testing::Message()
                             << from << " to " << towards << " by " << signedStep);
                const std::vector<double> values = Advances(from, towards, signedStep);
                ++walks;
                ASSERT_EQ(static_cast<long long>(values.size()), members);
                ASSERT_EQ(values.back(), towards);
                const double count = analysis::FamilyMemberCount(from, towards, signedStep);
                ASSERT_LE(values.size(), count);
                if (members == steps + 2) {
                  ASSERT_EQ(values.size(), count);
                }
                const double direction = towards < from ? -1 : 1;
                // A grid value's rounding, and the end's slack of a few ulps.
                const double tolerance = 8 * std::numeric_limits<double>::epsilon() *
                                         (std::fabs(from) + std::fabs(towards));
                for (std::size_t k = 1; k < values.size(); ++k) {
                  ASSERT_TRUE(analysis::InFamilyRange(values[k], init, last)) << "member " << k;
                  const double moved = direction * (values[k] - values[k - 1]);
                  ASSERT_GT(moved, 0) << "member " << k;
                  ASSERT_LE(moved, step + tolerance) << "member " << k;
                  if (k + 1 < values.size()) {
                    ASSERT_NEAR(moved, step, tolerance) << "member " << k;
                  }
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(walks, 2 * 2 * 2 * 7 * 7 * 4 * 6);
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

TEST(FamilyMembers, RunFromStartToEndOnePerStepWithinTheCheckedCount) {
  std::mt19937 random(20261224);
  std::uniform_int_distribution<int> whole(-400, 400);
  std::uniform_int_distribution<int> steps(1, 300);
  for (int trial = 0; trial < 2000; ++trial) {
    // Decimal ends and steps, whose sums drift in binary: the walk must not.
    const double init = whole(random) / 20.0, step = steps(random) / 100.0;
    const double last = trial % 2 == 0 ? init + steps(random) * step : init - steps(random) * step;
    SCOPED_TRACE(testing::Message() << init << ":" << last << ":" << step);
    const std::vector<double> members = analysis::FamilyMembers(init, last, step);
    ASSERT_GE(members.size(), 2u);
    EXPECT_EQ(members.front(), init);
    EXPECT_EQ(members.back(), last);
    const double count = analysis::FamilyMemberCount(init, last, step);
    EXPECT_LE(members.size(), count);
    EXPECT_GE(members.size() + 1, count);
    for (std::size_t k = 1; k < members.size(); ++k) {
      const double moved = std::fabs(members[k] - members[k - 1]);
      ASSERT_NEAR(moved, step, 1e-9 * (1 + std::fabs(init) + std::fabs(last))) << "member " << k;
    }
  }
  EXPECT_EQ(analysis::FamilyMembers(2, 2, 0.5), std::vector<double>{2});
}

}  // namespace
