// The members of a family's range: from its start exactly to its end, one per step, never more
// than the range check counted.
#include "analysis/family_walk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "analysis/stage_rules.h"

namespace {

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
