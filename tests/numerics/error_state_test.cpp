// Tests of the library's error state: units, print actions, the last error, and what a run's
// last error means to the method runs.
#include "numerics/error_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "numerics/quadrature.h"
#include "numerics/run_failure.h"
#include "numerics/zero_finders.h"

namespace {

using namespace numerics;

// Units, print actions and the last error are library-wide state, so the reset before and after
// each test keeps one test from deciding the next. Unit 1 collects lines, but messages reach it
// only once a test selects it with UMACH(-3, ...).
class ErrorStateTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetLibraryState();
    // The line arrives as a view that does not own its text, so it is stored as a string of its
    // own.
    ConnectUnit(1, [this](std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override { ResetLibraryState(); }

  // The set-up the method runs make before every run.
  static void PrepareRun() {
    std::int32_t unit = 1;
    UMACH(-2, unit);
    UMACH(-3, unit);
    ERSET(0, 1, 0);
  }

  std::vector<std::string> lines;
};

TEST_F(ErrorStateTest, FreshStateHasDefaultUnitsAndNoError) {
  // Zeros are none of the expected values, so a selector that failed to write its argument would
  // show.
  std::int32_t input = 0, output = 0, messages = 0;
  UMACH(1, input);
  UMACH(2, output);
  UMACH(3, messages);
  EXPECT_EQ(input, 5);
  EXPECT_EQ(output, 6);
  EXPECT_EQ(messages, 6);
  EXPECT_EQ(N1RTY(1), 0);
  EXPECT_EQ(N1RCD(1), 0);
}

TEST_F(ErrorStateTest, UnitsAreSetOnlyByNegativeSelectors) {
  std::int32_t unit = 9;
  // Positive selectors read into the argument and negative ones store it. The 9 stored here must
  // survive both unknown selectors: reading it back at the end shows that neither call stored the
  // 4.
  UMACH(-3, unit);
  unit = 4;
  UMACH(0, unit);  // no such selector: nothing changes
  UMACH(7, unit);
  EXPECT_EQ(unit, 4);
  UMACH(3, unit);
  EXPECT_EQ(unit, 9);
}

TEST_F(ErrorStateTest, MessageOfAFailedRunGoesToTheSelectedUnit) {
  PrepareRun();
  double a = 0, b = 1;
  // Three evaluations cannot narrow [0, 1] to 1e-12, which forces the failure.
  std::int32_t maxFn = 3;
  DZBREN([](double x) { return std::cos(x) - x; }, 1e-12, 1e-12, a, b, maxFn);
  EXPECT_EQ(N1RTY(1), 4);
  EXPECT_EQ(N1RCD(1), 1);
  ASSERT_EQ(lines.size(), 1u);
  // rfind with position 0 matches only at the start of the line, so the wording after the prefix
  // may change freely.
  EXPECT_EQ(lines[0].rfind("DZBREN: error type 4, code 1: ", 0), 0u) << lines[0];
}

TEST_F(ErrorStateTest, PrintActionsDecideWhichTypesWrite) {
  std::int32_t unit = 1;
  UMACH(-3, unit);
  RaiseError("X", kAlert, 7, "by default type 2 stays quiet");
  EXPECT_TRUE(lines.empty());
  RaiseError("X", kWarning, 7, "type 3 prints by default");
  EXPECT_EQ(lines.size(), 1u);
  // Selector 0 addresses every type at once. The line counts in this test are cumulative, so each
  // step is judged by how far it moves the total.
  ERSET(0, 1, 0);
  RaiseError("X", kNote, 7, "every type prints now");
  EXPECT_EQ(lines.size(), 2u);
  // Of the next two errors only the type 4 one prints: 2 lines become 3.
  ERSET(3, 0, 0);
  RaiseError("X", kWarning, 7, "type 3 silenced alone");
  RaiseError("X", kFatal, 7, "type 4 still prints");
  EXPECT_EQ(lines.size(), 3u);
  // Action 2 restores the defaults, which also lifts the silence on type 3. The note stays quiet
  // and the warning prints: 3 lines become 4.
  ERSET(0, 2, 0);
  RaiseError("X", kNote, 7, "defaults again");
  RaiseError("X", kWarning, 7, "defaults again");
  EXPECT_EQ(lines.size(), 4u);
  // Whether it printed or not, the error is recorded.
  EXPECT_EQ(N1RTY(1), kWarning);
  EXPECT_EQ(N1RCD(1), 7);
}

TEST_F(ErrorStateTest, MessagesToAnUnconnectedUnitAreDropped) {
  std::int32_t unit = 42;
  UMACH(-3, unit);
  RaiseError("X", kFatal, 1, "nobody listens");
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(N1RTY(1), kFatal);
}

TEST_F(ErrorStateTest, EveryRunStartsFromNoError) {
  PrepareRun();
  double a = 0, b = 1;
  std::int32_t maxFn = 2;
  DZBREN([](double x) { return x - 0.3; }, 1e-10, 1e-10, a, b, maxFn);
  // Without a recorded failure here, the zeros expected after DQDAG would prove nothing.
  ASSERT_EQ(N1RTY(1), 4);
  double integral, error;
  DQDAG([](double x) { return x; }, 0, 1, 1e-4, 1e-4, 1, integral, error);
  EXPECT_EQ(N1RTY(1), 0);
  EXPECT_EQ(N1RCD(1), 0);
}

TEST_F(ErrorStateTest, FailureNumbersFollowTheFailureTable) {
  struct Case {
    Routine routine;
    ErrorType type;
    std::int32_t code;
    // 0 differs from -1: the run failed, but with a code such as DQDAG's (3, 9) that has no number
    // of its own.
    int failureNumber;  // -1: the run does not count as failed
  };
  const Case cases[] = {
      {Routine::DZBREN, kFatal, 1, 1},    {Routine::DZBREN, kTerminal, 1, -1},
      {Routine::DZBREN, kWarning, 1, -1}, {Routine::DZREAL, kWarning, 1, 1},
      {Routine::DZREAL, kFatal, 1, -1},   {Routine::DQDAG, kFatal, 1, 1},
      {Routine::DQDAG, kWarning, 2, 2},   {Routine::DQDAG, kWarning, 3, 3},
      {Routine::DQDAG, kWarning, 4, 0},   {Routine::DQDAG, kWarning, 9, 0},
      {Routine::DQDAG, kFatal, 5, -1},    {Routine::DQDAGP, kFatal, 1, 1},
      {Routine::DQDAGP, kWarning, 2, 2},  {Routine::DQDAGP, kWarning, 3, 3},
      {Routine::DQDAGP, kWarning, 4, 4},  {Routine::DQDAGP, kFatal, 5, 5},
      {Routine::DQDAGP, kWarning, 8, 0},  {Routine::DQDAGP, kTerminal, 2, -1},
      {Routine::DQDAGP, kNote, 1, -1},    {Routine::DQDAGP, kNoError, 0, -1},
  };
  for (const Case& c : cases) {
    // RunFailureNumber is given only the routine and takes type and code from the recorded error,
    // so raising one stands in for a real run. The same pair can differ by routine: (4, 1) is
    // failure 1 for DZBREN and no failure for DZREAL.
    RaiseError("X", c.type, c.code, "");
    EXPECT_EQ(RunFailureNumber(c.routine), c.failureNumber)
        << static_cast<int>(c.routine) << " type " << c.type << " code " << c.code;
  }
}

}  // namespace
