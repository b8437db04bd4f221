// Tests of Brent's and Muller's zero finders on functions with known zeros, their limits and
// their behaviour when F is not finite.
#include "numerics/zero_finders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "numerics/error_state.h"

namespace {

using namespace numerics;

// Runs DZBREN and DZREAL on small functions whose zeros are known and compares what they return
// with those zeros. Each run's outcome comes from two places: the arguments the routine writes
// back, and the error type and code that N1RTY(1) and N1RCD(1) read from library state. The
// fixture resets that state around each test. DZBREN overwrites its ends and its evaluation limit,
// so every run starts from fresh copies.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class ZeroFinderTest : public testing::Test {
 protected:
  // The error type and code outlive the call that set them, so without the reset a test could read
  // its predecessor's error.
  void SetUp() override {
    ResetLibraryState();
    DisconnectUnit(kDefaultOutputUnit);  // keep the failure messages out of the test log
  }
  void TearDown() override { ResetLibraryState(); }
};

struct BrentCase {
  const char* name;
  double (*f)(double);
  double a, b, zero;
};

TEST_F(ZeroFinderTest, BrentFindsKnownZerosWithinTheTolerance) {
  const BrentCase cases[] = {
      {"x^2-2", [](double x) { return x * x - 2; }, 0, 2, std::numbers::sqrt2},
      {"cos(x)-x", [](double x) { return std::cos(x) - x; }, 0, 1, 0.7390851332151607},
      {"sin(3.14x)", [](double x) { return std::sin(3.14 * x); }, 0.5, 1.5,
       std::numbers::pi / 3.14},
      {"exp(x)-10", [](double x) { return std::exp(x) - 10; }, 0, 5, std::log(10.0)},
      {"x^3, triple", [](double x) { return x * x * x; }, -1, 2, 0},
      {"jump at 0.3", [](double x) { return x < 0.3 ? -1.0 : 1.0; }, 0, 1, 0.3},
      {"tan, pole", [](double x) { return std::tan(x); }, 1, 2, std::numbers::pi / 2},
      {"reversed ends", [](double x) { return x - 0.25; }, 1, 0, 0.25},
  };
  for (const double tol : {1e-4, 1e-10}) {
    for (const BrentCase& c : cases) {
      // DZBREN moves both ends and replaces the limit by the evaluations used, so the second
      // tolerance would start from a finished bracket if these were not copied per run.
      double a = c.a, b = c.b;
      std::int32_t maxFn = 500;
      DZBREN(c.f, tol, tol, a, b, maxFn);
      EXPECT_EQ(N1RTY(1), 0) << c.name;
      // The tolerance is passed as both the absolute and the relative one, so the larger bound
      // counts, doubled, with 1e-15 for rounding. For exp(x)-10 at 1e-4 the zero is 2.3026, which
      // allows about 4.6e-4; for the triple zero at 0 the absolute part gives 2e-4.
      EXPECT_NEAR(b, c.zero, 2 * std::fmax(tol, tol * std::fabs(c.zero)) + 1e-15)
          << c.name << " tol " << tol;
      EXPECT_GE(maxFn, 2) << c.name;
      // A and B still bracket the sign change.
      EXPECT_FALSE(c.f(a) * c.f(b) > 0) << c.name;
    }
  }
}

// The left end here is the argument A, although it is the larger number. F(1) is exactly 0, so B
// must take A's value without rounding, and the count of 2 covers the two ends alone.
TEST_F(ZeroFinderTest, BrentAcceptsAZeroAtTheLeftEndAtOnce) {
  double a = 1, b = 0;
  std::int32_t maxFn = 500;
  DZBREN([](double x) { return x - 1; }, 1e-4, 1e-4, a, b, maxFn);
  EXPECT_EQ(N1RTY(1), 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(maxFn, 2);
}

TEST_F(ZeroFinderTest, BrentStopsAtMaxfnWithTypeFourCodeOne) {
  // Limit 1 is below the two evaluations the ends need, so the expected count there is 2; the
  // other limits are expected back unchanged. The lambda keeps its own count to check the reported
  // one.
  for (const std::int32_t limit : {1, 2, 3, 6}) {
    double a = 0, b = 1;
    std::int32_t maxFn = limit;
    int calls = 0;
    DZBREN(
        [&](double x) {
          ++calls;
          return std::cos(x) - x;
        },
        1e-14, 1e-14, a, b, maxFn);
    EXPECT_EQ(N1RTY(1), 4) << limit;
    EXPECT_EQ(N1RCD(1), 1) << limit;
    EXPECT_EQ(maxFn, std::max(limit, 2)) << "both ends are always evaluated";
    EXPECT_EQ(calls, maxFn);
    EXPECT_TRUE(b >= 0 && b <= 1) << b;
  }
}

TEST_F(ZeroFinderTest, BrentRefusesEndsOfTheSameSign) {
  double a = 0, b = 1;
  std::int32_t maxFn = 500;
  // F is 1 at 0 and 2 at 1, so there is no sign change to follow; B must come back as it was
  // given.
  DZBREN([](double x) { return x + 1; }, 1e-4, 1e-4, a, b, maxFn);
  EXPECT_EQ(N1RTY(1), 5);
  EXPECT_EQ(b, 1);
}

// F not finite never counts as a zero: the run stops with the non-convergence error and B is
// a finite point where F was finite.
TEST_F(ZeroFinderTest, BrentStopsWhenFIsNotFinite) {
  struct Case {
    const char* name;
    double (*f)(double);
  };
  // The first case fails at B itself. The second has a valid sign change, -1 to 1, but is NaN from
  // 0.2 to 0.8. The third is -2 and 2 at the ends, so both the midpoint and a straight line
  // through them lead to 0.5, where F is infinite.
  const Case cases[] = {
      {"NaN at an end", [](double x) { return x < 0.9 ? x - 0.5 : kNaN; }},
      {"NaN inside", [](double x) { return x < 0.2   ? -1
                                           : x > 0.8 ? 1
                                                     : kNaN; }},
      {"pole hit exactly", [](double x) { return 1 / (x - 0.5); }},
  };
  for (const Case& c : cases) {
    double a = 0, b = 1;
    std::int32_t maxFn = 500;
    DZBREN(c.f, 1e-10, 1e-10, a, b, maxFn);
    EXPECT_EQ(N1RTY(1), 4) << c.name;
    EXPECT_EQ(N1RCD(1), 1) << c.name;
    EXPECT_TRUE(std::isfinite(b)) << c.name;
    // The error is the same as for an exhausted limit, so the low count is what shows that the run
    // stopped early instead of using all 500 evaluations.
    EXPECT_LT(maxFn, 10) << c.name;
  }
}

// The accuracy is set per case because a double root is poorly located by its function value: near
// 1 that F is about 4(x-1)^2, already down to 1e-4 at a distance of 0.005.
struct MullerCase {
  const char* name;
  double (*f)(double);
  double guess, zero, accuracy;
};

TEST_F(ZeroFinderTest, MullerFindsKnownZerosFromOneGuess) {
  const MullerCase cases[] = {
      {"x^2-2", [](double x) { return x * x - 2; }, 1, std::numbers::sqrt2, 1e-4},
      {"cos(x)-x", [](double x) { return std::cos(x) - x; }, 0, 0.7390851332151607, 1e-4},
      {"sin(3.14x)", [](double x) { return std::sin(3.14 * x); }, 0.9, std::numbers::pi / 3.14,
       1e-4},
      {"exp(x)-2", [](double x) { return std::exp(x) - 2; }, 5, std::log(2.0), 1e-4},
      {"double root", [](double x) { return (x - 1) * (x - 1) * (x + 3); }, 0, 1, 2e-2},
      {"x^3-x-1", [](double x) { return x * x * x - x - 1; }, 2, 1.324717957244746, 1e-4},
  };
  for (const MullerCase& c : cases) {
    // NaN and -1 cannot pass the checks below, so an output that DZREAL leaves unwritten shows up
    // as a failure.
    double guess = c.guess, zero = kNaN;
    std::int32_t count = -1;
    DZREAL(c.f, 1e-4, 1e-4, 1e-4, 0.01, 1, 100, &guess, &zero, &count);
    EXPECT_EQ(N1RTY(1), 0) << c.name;
    EXPECT_NEAR(zero, c.zero, c.accuracy) << c.name;
    // Either a small function value or a close point is enough here; the accuracy check above
    // still limits the distance.
    EXPECT_TRUE(std::fabs(c.f(zero)) < 1e-4 || std::fabs(zero - c.zero) < 1e-4) << c.name;
    EXPECT_GE(count, 1) << c.name;
    EXPECT_LE(count, 100) << c.name;
  }
}

TEST_F(ZeroFinderTest, MullerAcceptsAGuessThatIsAlreadyAZero) {
  double guess = 2, zero = 0;
  // The start of -1 lets the expected 0 prove that the count was written, with no iteration spent
  // on an exact guess.
  std::int32_t count = -1;
  DZREAL([](double x) { return x - 2; }, 1e-4, 1e-4, 1e-4, 0.01, 1, 100, &guess, &zero, &count);
  EXPECT_EQ(N1RTY(1), 0);
  EXPECT_EQ(zero, 2);
  EXPECT_EQ(count, 0);
}

TEST_F(ZeroFinderTest, MullerStopsAtItmaxWithTypeThreeCodeOne) {
  double guess = 3, zero = kNaN;
  std::int32_t count = -1;
  // One iteration from 3 cannot reach the zero near 0.739 to 1e-15, so the limit must end the
  // search.
  DZREAL([](double x) { return std::cos(x) - x; }, 1e-15, 1e-15, 1e-15, 0.01, 1, 1, &guess, &zero,
         &count);
  EXPECT_EQ(N1RTY(1), 3);
  EXPECT_EQ(N1RCD(1), 1);
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(std::isfinite(zero));
}

// Complex roots only, and F leaving its domain: never a NaN or infinite zero, never success.
TEST_F(ZeroFinderTest, MullerNeverReturnsANonFiniteZero) {
  struct Case {
    const char* name;
    double (*f)(double);
    double guess;
  };
  // The first F is at least 1 everywhere. The second falls towards its zero at 3 but turns NaN
  // past 2, so the search is drawn out of the domain. The third has no finite value at all.
  const Case cases[] = {
      {"x^2+1, no real zero", [](double x) { return x * x + 1; }, 0.3},
      {"zero outside the domain", [](double x) { return x > 2 ? kNaN : x - 3; }, 1},
      {"NaN at the guess", [](double) { return kNaN; }, 1},
  };
  for (const Case& c : cases) {
    double guess = c.guess, zero = kNaN;
    std::int32_t count = -1;
    DZREAL(c.f, 1e-4, 1e-4, 1e-4, 0.01, 1, 50, &guess, &zero, &count);
    EXPECT_EQ(N1RTY(1), 3) << c.name;
    EXPECT_EQ(N1RCD(1), 1) << c.name;
    // The variable started as NaN, so a finite value must have been stored even though the search
    // failed.
    EXPECT_TRUE(std::isfinite(zero)) << c.name;
    EXPECT_LE(count, 50) << c.name;
  }
}

// Several zeros: each later search runs on F deflated by the earlier zeros.
TEST_F(ZeroFinderTest, MullerFindsDistinctZerosFromTheSameGuess) {
  // Equal guesses mean that, without the deflation, each search would repeat the first and return
  // the same zero three times.
  const double guesses[] = {0, 0, 0};
  double zeros[3];
  std::int32_t counts[3];
  DZREAL([](double x) { return (x - 1) * (x - 2) * (x + 3); }, 1e-10, 1e-10, 1e-3, 0.01, 3, 100,
         guesses, zeros, counts);
  // The zeros array has no initial values, so an error must end the test before it is sorted and
  // read.
  ASSERT_EQ(N1RTY(1), 0);
  // The order in which the zeros are found is not part of the test, so they are sorted to match
  // -3, 1, 2.
  std::sort(zeros, zeros + 3);
  EXPECT_NEAR(zeros[0], -3, 1e-6);
  EXPECT_NEAR(zeros[1], 1, 1e-6);
  EXPECT_NEAR(zeros[2], 2, 1e-6);
}

}  // namespace
