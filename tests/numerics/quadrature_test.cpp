// Tests of DQDAG and DQDAGP on integrals with closed forms, their failure codes, break points
// outside the interval, and integrands that are not finite.
#include "numerics/quadrature.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "numerics/error_state.h"

namespace {

using namespace numerics;

// Runs DQDAG and DQDAGP on integrands whose integral or failure is known beforehand, and checks
// the result, the error estimate, the outcome and often the number of samples. The outcome does
// not come back from the call: N1RTY(1) and N1RCD(1) give the type and code of the latest run, so
// they have to be read before the next one. Outputs mostly start as NaN, so one that a routine
// never writes fails the comparisons that follow. Tables hold integrands as plain function
// pointers, and a counting wrapper is put around them where the cost of a run matters.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The error type and code live in the library, not in the fixture, so the state is reset on both
// sides of a test. A failure provoked on purpose in one test then cannot show up as the outcome of
// another.
class QuadratureTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetLibraryState();
    DisconnectUnit(kDefaultOutputUnit);
  }
  void TearDown() override { ResetLibraryState(); }
};

// F with a count of its evaluations.
struct Counted {
  std::function<double(double)> f;
  long calls = 0;
  // The returned function holds a pointer to this object, so the object must outlive the run and
  // stay where it is. Copies of the function all add to the same count, which is never reset; a
  // separate count needs a fresh Counted.
  Function AsFunction() {
    return [this](double x) {
      ++calls;
      return f(x);
    };
  }
};

// The function pointer accepts only lambdas without captures, which keeps the table free of state.
struct Integral {
  const char* name;
  double (*f)(double);
  double a, b, exact;
};

// The exact values follow from antiderivatives. For the quintic, 63/6 - 9 + 3 = 4.5; for the peak,
// 10*atan(10*(x-0.3)) runs from -10*atan(3) to 10*atan(7). The integrands ln(x) and 1/sqrt(x) are
// infinite at 0, which works because the rules' nodes lie strictly inside an interval. The
// reversed row expects the sign to flip with the ends.
const Integral kClosedForms[] = {
    {"exp", [](double x) { return std::exp(x); }, 0, 1, std::numbers::e - 1},
    {"quintic", [](double x) { return std::pow(x, 5) - 3 * x * x + 1; }, -1, 2, 4.5},
    {"1/(1+x^2)", [](double x) { return 1 / (1 + x * x); }, 0, 1, std::numbers::pi / 4},
    {"sin(50x)", [](double x) { return std::sin(50 * x); }, 0, 1, (1 - std::cos(50.0)) / 50},
    {"peak", [](double x) { return 1 / ((x - 0.3) * (x - 0.3) + 0.01); }, 0, 1,
     10 * (std::atan(7.0) + std::atan(3.0))},
    {"ln(x)", [](double x) { return std::log(x); }, 0, 1, -1},
    {"1/sqrt(x)", [](double x) { return 1 / std::sqrt(x); }, 0, 1, 2},
    {"reversed", [](double x) { return x * x; }, 1, 0, -1.0 / 3},
};

TEST_F(QuadratureTest, DqdagMeetsTheToleranceWithEveryRule) {
  // Samples per rule for IRULE 1 to 6: a pair built on n Gauss points takes 2n + 1, so 7 gives 15
  // and 30 gives 61.
  const int points[] = {15, 21, 31, 41, 51, 61};
  for (const double tol : {1e-4, 1e-10}) {
    for (int irule = 1; irule <= 6; ++irule) {
      for (const Integral& c : kClosedForms) {
        Counted counted{c.f};
        double integral = kNaN, error = kNaN;
        DQDAG(counted.AsFunction(), c.a, c.b, tol, tol, irule, integral, error);
        SCOPED_TRACE(testing::Message() << c.name << " IRULE " << irule << " tol " << tol);
        EXPECT_EQ(N1RTY(1), 0);
        const double trueError = std::fabs(integral - c.exact);
        // The looser of the absolute and relative demands decides: at tol 1e-4 an integral of 2
        // may be off by 2e-4, while one of -1/3 may still be off by 1e-4.
        EXPECT_LE(trueError, std::fmax(tol, tol * std::fabs(c.exact)));
        // The estimate has to bound the true error. The few epsilons of slack cover rounding in
        // the closed form itself, which matters when the computed result is right to the last
        // digits.
        EXPECT_GE(error, trueError - 4 * DBL_EPSILON * std::fabs(c.exact));
        // One rule on the whole interval, then two per bisection.
        const long rule = points[irule - 1];
        EXPECT_EQ(counted.calls % rule, 0);
        // After k bisections the count is 2k + 1 rules, hence odd: three bisections with 15 points
        // make 105 calls, and 105 / 15 = 7. An even quotient would mean a rule was skipped or run
        // twice.
        EXPECT_EQ(counted.calls / rule % 2, 1);
      }
    }
  }
}

TEST_F(QuadratureTest, EmptyIntervalIntegratesToZero) {
  // The break point coincides with both ends, so it is not interior and must not create a piece.
  // The zeros below are compared exactly, not within a tolerance.
  const double point = 2;
  for (int routine = 0; routine < 2; ++routine) {
    double integral = kNaN, error = kNaN;
    if (routine == 0) {
      DQDAG([](double x) { return x; }, 2, 2, 1e-4, 1e-4, 2, integral, error);
    } else {
      DQDAGP([](double x) { return x; }, 2, 2, 1, &point, 1e-4, 1e-4, integral, error);
    }
    EXPECT_EQ(N1RTY(1), 0) << routine;
    EXPECT_EQ(integral, 0) << routine;
    EXPECT_EQ(error, 0) << routine;
  }
}

// The one tolerance serves as both the absolute and the relative demand; type and code are the
// expected N1RTY(1) and N1RCD(1).
struct FailureCase {
  const char* name;
  double (*f)(double);
  double a, b, tol;
  std::int32_t type, code;
};

// One case for every way DQDAG stops short, each with the best estimate still finite.
TEST_F(QuadratureTest, DqdagFailureCodes) {
  // The tolerance helps choose the failure. The integral of exp is smooth, but 1e-16 is below the
  // double epsilon of about 2.2e-16, so roundoff stops it. Bisecting [0, 1] never lands on 1/3, so
  // the jump always stays inside some piece, and 1e-300 keeps the run from settling for a small
  // error there.
  const FailureCase cases[] = {
      {"1/x diverges: limit", [](double x) { return 1 / x; }, 0, 1, 1e-4, 4, 1},
      {"exp beyond precision: roundoff", [](double x) { return std::exp(x); }, 0, 1, 1e-16, 3, 2},
      {"pole of tan: too fine", [](double x) { return std::tan(x); }, 0, 2, 1e-4, 3, 3},
      {"jump at 1/3: too fine", [](double x) { return x < 1.0 / 3 ? 0.0 : 1.0; }, 0, 1, 1e-300, 3,
       3},
      // Errors near 1e165 cancelled in the running sum to below 0, which passed for convergence.
      {"pole of tan^20: too fine", [](double x) { return std::pow(std::tan(x), 20); }, 0, 3, 1e-4,
       3, 3},
  };
  for (const FailureCase& c : cases) {
    double integral = kNaN, error = kNaN;
    DQDAG(c.f, c.a, c.b, c.tol, c.tol, 2, integral, error);
    EXPECT_EQ(N1RTY(1), c.type) << c.name;
    EXPECT_EQ(N1RCD(1), c.code) << c.name;
    EXPECT_TRUE(std::isfinite(integral) && std::isfinite(error)) << c.name;
    EXPECT_GE(error, 0) << c.name;
  }
}

// Arguments are checked before the first sample, so the count stays 0, and the integral is still
// overwritten with 0 rather than left as NaN. The code tells which argument was refused: 1 for the
// rule, 2 for the tolerances, 3 for the number of points.
TEST_F(QuadratureTest, InvalidArgumentsRunNothing) {
  struct Case {
    const char* name;
    std::int32_t irule, nPoints;
    double errAbs, errRel;
    // Selects the routine: DQDAGP takes nPoints and ignores irule, DQDAG the reverse.
    bool breakPoints;
    std::int32_t code;
  };
  // NaN needs its own row because it compares false with everything, so a plain test for a
  // negative tolerance would let it through.
  const Case cases[] = {
      {"IRULE 0", 0, 0, 1e-4, 1e-4, false, 1},       {"IRULE 7", 7, 0, 1e-4, 1e-4, false, 1},
      {"negative ERRABS", 2, 0, -1, 1e-4, false, 2}, {"both zero", 2, 0, 0, 0, true, 2},
      {"NaN ERRREL", 2, 0, 1e-4, kNaN, true, 2},     {"NPTS -1", 2, -1, 1e-4, 1e-4, true, 3},
  };
  for (const Case& c : cases) {
    Counted counted{[](double x) { return x; }};
    double integral = kNaN, error = kNaN;
    const double point = 0.5;
    if (c.breakPoints) {
      DQDAGP(counted.AsFunction(), 0, 1, c.nPoints, &point, c.errAbs, c.errRel, integral, error);
    } else {
      DQDAG(counted.AsFunction(), 0, 1, c.errAbs, c.errRel, c.irule, integral, error);
    }
    EXPECT_EQ(N1RTY(1), 5) << c.name;
    EXPECT_EQ(N1RCD(1), c.code) << c.name;
    EXPECT_EQ(counted.calls, 0) << c.name;
    EXPECT_EQ(integral, 0) << c.name;
  }
}

struct BreakPointCase {
  const char* name;
  double (*f)(double);
  double a, b;
  std::vector<double> points;
  double exact;
};

TEST_F(QuadratureTest, DqdagpIntegratesAcrossInteriorSingularities) {
  // The exact values add up the pieces on both sides of each point. For ln|x-1| they are -1 on [0,
  // 1] and 2 ln 2 - 2 on [1, 3]; for |x-0.3| they are 0.045 + 0.245 = 0.29.
  const BreakPointCase cases[] = {
      {"ln|x-1|",
       [](double x) { return std::log(std::fabs(x - 1)); },
       0,
       3,
       {1},
       2 * std::log(2.0) - 3},
      {"|x-0.3|", [](double x) { return std::fabs(x - 0.3); }, 0, 1, {0.3}, 0.29},
      {"two cusps, points unsorted",
       [](double x) {
         return 1 / std::sqrt(std::fabs(x - 0.2)) + 1 / std::sqrt(std::fabs(x - 0.7));
       },
       0,
       1,
       {0.7, 0.2},
       2 * (std::sqrt(0.2) + std::sqrt(0.8)) + 2 * (std::sqrt(0.7) + std::sqrt(0.3))},
      {"reversed ends", [](double x) { return std::fabs(x - 0.3); }, 1, 0, {0.3}, -0.29},
      {"no point", [](double x) { return std::log(x); }, 0, 1, {}, -1},
  };
  for (const double tol : {1e-4, 1e-10}) {
    for (const BreakPointCase& c : cases) {
      double integral = kNaN, error = kNaN;
      // For the row without points the count is 0 and data() may be null, so the pointer must not
      // be read then.
      DQDAGP(c.f, c.a, c.b, static_cast<std::int32_t>(c.points.size()), c.points.data(), tol, tol,
             integral, error);
      SCOPED_TRACE(testing::Message() << c.name << " tol " << tol);
      EXPECT_EQ(N1RTY(1), 0);
      EXPECT_NEAR(integral, c.exact, std::fmax(tol, tol * std::fabs(c.exact)));
      EXPECT_GE(error, std::fabs(integral - c.exact) - 4 * DBL_EPSILON * std::fabs(c.exact));
    }
  }
}

// Points outside (A, B), at A or B, or not finite cannot change the integral: they are dropped,
// and the run is the one with the interior points alone.
TEST_F(QuadratureTest, DqdagpDropsBreakPointsOutsideTheOpenInterval) {
  const auto f = [](double x) { return std::fabs(x - 0.3); };
  const double inside[] = {0.3};
  // Of these seven only 0.3 lies strictly between 0 and 1; the ends themselves, NaN and infinity
  // must go as well.
  const double mixed[] = {-1, 0, 0.3, 1, 5, kNaN, std::numeric_limits<double>::infinity()};
  const double outside[] = {-2, 1, 7};
  Counted alone{f}, withOutsiders{f}, onlyOutsiders{f}, none{f};
  double r1, e1, r2, e2, r3, e3, r4, e4;
  DQDAGP(alone.AsFunction(), 0, 1, 1, inside, 1e-10, 1e-10, r1, e1);
  DQDAGP(withOutsiders.AsFunction(), 0, 1, 7, mixed, 1e-10, 1e-10, r2, e2);
  EXPECT_EQ(N1RTY(1), 0);
  DQDAGP(onlyOutsiders.AsFunction(), 0, 1, 3, outside, 1e-10, 1e-10, r3, e3);
  DQDAGP(none.AsFunction(), 0, 1, 0, nullptr, 1e-10, 1e-10, r4, e4);
  EXPECT_NEAR(r1, 0.29, 1e-10);
  // Equality is exact on purpose: the same pieces give the same samples in the same order, so even
  // the last bit must agree. An outsider that left an additional piece behind would also change
  // the call count.
  EXPECT_EQ(r2, r1);
  EXPECT_EQ(e2, e1);
  EXPECT_EQ(withOutsiders.calls, alone.calls);
  EXPECT_EQ(r3, r4);
  EXPECT_EQ(onlyOutsiders.calls, none.calls);
  EXPECT_NEAR(r3, 0.29, 1e-10);
}

// A singular point typed more than once is one point: no empty piece samples F on the
// singularity itself, and the run is the one with the point given once.
TEST_F(QuadratureTest, DqdagpTakesARepeatedBreakPointOnce) {
  // NaN at 0.2 itself exposes an empty piece [0.2, 0.2], where every node falls on that point and
  // the run would end in failure.
  const auto f = [](double x) { return x == 0.2 ? kNaN : 1 / std::sqrt(std::fabs(x - 0.2)); };
  const double once[] = {0.2};
  // The duplicates are not all adjacent, and 0.6 is a real second point, so the run must match the
  // one with the pair, not the one with 0.2 alone.
  const double repeated[] = {0.2, 0.6, 0.2, 0.2};
  const double pairOnce[] = {0.2, 0.6};
  Counted single{f}, several{f}, pair{f};
  double r1, e1, r2, e2, r3, e3;
  DQDAGP(single.AsFunction(), 0, 1, 1, once, 1e-10, 1e-10, r1, e1);
  ASSERT_EQ(N1RTY(1), 0);
  DQDAGP(several.AsFunction(), 0, 1, 4, repeated, 1e-10, 1e-10, r2, e2);
  EXPECT_EQ(N1RTY(1), 0);
  DQDAGP(pair.AsFunction(), 0, 1, 2, pairOnce, 1e-10, 1e-10, r3, e3);
  // The integral is about 2.68, so the relative demand of 1e-10 allows about 2.7e-10; 1e-9 leaves
  // room above that.
  EXPECT_NEAR(r1, 2 * (std::sqrt(0.2) + std::sqrt(0.8)), 1e-9);
  EXPECT_EQ(r2, r3);
  EXPECT_EQ(e2, e3);
  EXPECT_EQ(several.calls, pair.calls);
}

// The pieces that DQDAGP runs over, which the method run's piece check and the receipts take:
// ascending whichever way A and B are given, each end once.
TEST(PieceEndsTest, AscendingDistinctEndsOfTheKeptPoints) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double a, b;
    std::vector<double> points, ends;
  };
  // The last row is an empty interval: both ends are -2 and merge into one, and 0 lies outside.
  const Case cases[] = {
      {0, 1, {}, {0, 1}},
      {0, 1, {0.7, 0.2, 0.7, 0.2}, {0, 0.2, 0.7, 1}},
      {0, 1, {-1, 0, 1, 5, kNaN, inf, -inf, 0.5}, {0, 0.5, 1}},
      {1, 0, {0.7, 0.2, 2}, {0, 0.2, 0.7, 1}},
      {-2, -2, {-2, 0}, {-2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "[" << c.a << ", " << c.b << "] with " << c.points.size() << " points");
    // The vectors are compared exactly, so the ends must be the given numbers unchanged, not
    // recomputed ones.
    EXPECT_EQ(PieceEnds(c.a, c.b, static_cast<std::int32_t>(c.points.size()), c.points.data()),
              c.ends);
  }
}

TEST_F(QuadratureTest, DqdagpFailureCodes) {
  struct Case {
    const char* name;
    double (*f)(double);
    double point, tol;
    std::int32_t type, code;
  };
  // Each point misses the trouble spot, so the singularity stays at an end or inside a piece. The
  // pole of tan(3x) is at pi/6, about 0.524, just past the point 0.5. The jump with tolerance
  // 1e-300 ends in (3, 4) here but in (3, 3) under DQDAG, so the codes of the two routines are not
  // interchangeable.
  const Case cases[] = {
      {"x^-1.5 diverges", [](double x) { return std::pow(x, -1.5); }, 0.5, 1e-4, 4, 5},
      {"1/x: limit", [](double x) { return 1 / x; }, 0.5, 1e-4, 4, 1},
      {"exp beyond precision: roundoff", [](double x) { return std::exp(x); }, 0.5, 1e-16, 3, 2},
      {"pole at 1/3 off the point: too fine", [](double x) { return 1 / std::fabs(x - 1.0 / 3); },
       0.9, 1e-4, 3, 3},
      {"jump at 1/3: roundoff in the table", [](double x) { return x < 1.0 / 3 ? 0.0 : 1.0; }, 0.5,
       1e-300, 3, 4},
      {"pole of tan(3x)^20 off the point: too fine, not a cancelled sum",
       [](double x) { return std::pow(std::tan(3 * x), 20); }, 0.5, 1e-4, 3, 3},
  };
  for (const Case& c : cases) {
    double integral = kNaN, error = kNaN;
    DQDAGP(c.f, 0, 1, 1, &c.point, c.tol, c.tol, integral, error);
    EXPECT_EQ(N1RTY(1), c.type) << c.name;
    EXPECT_EQ(N1RCD(1), c.code) << c.name;
    EXPECT_TRUE(std::isfinite(integral) && std::isfinite(error)) << c.name;
    EXPECT_GE(error, 0) << c.name;
  }
}

// F not finite somewhere: neither routine loops or reports convergence; both stop with (3, 3)
// and keep the last finite estimate.
TEST_F(QuadratureTest, NonFiniteIntegrandStopsWithBadIntegrandBehaviour) {
  struct Case {
    const char* name;
    double (*f)(double);
    bool firstRuleFails;  // no finite estimate yet: integral 0, error the largest double
  };
  // Whether the first rule fails depends on its outermost node. With IRULE 1 on [0, 1] that node
  // is (1 + 0.99146) / 2 = 0.9957, past 0.9 but short of 0.999. Halving towards 1 moves it to
  // 0.9979, 0.9989 and then 0.9995, so the last row meets NaN only at the third halving, when a
  // finite estimate already exists.
  const Case cases[] = {
      {"pole on the centre", [](double x) { return 1 / (x - 0.5); }, true},
      {"NaN everywhere", [](double) { return kNaN; }, true},
      {"NaN past 0.9", [](double x) { return x > 0.9 ? kNaN : x; }, true},
      {"NaN met only after bisections",
       [](double x) { return x > 0.999 ? kNaN : 1 / std::sqrt(1 - x); }, false},
  };
  for (const Case& c : cases) {
    for (int routine = 0; routine < 2; ++routine) {
      Counted counted{c.f};
      double integral = kNaN, error = kNaN;
      const double point = 1.5;  // dropped: one piece, [0, 1]
      if (routine == 0) {
        DQDAG(counted.AsFunction(), 0, 1, 1e-6, 1e-6, 1, integral, error);
      } else {
        DQDAGP(counted.AsFunction(), 0, 1, 1, &point, 1e-6, 1e-6, integral, error);
      }
      SCOPED_TRACE(testing::Message() << c.name << (routine == 0 ? " DQDAG" : " DQDAGP"));
      EXPECT_EQ(N1RTY(1), 3);
      EXPECT_EQ(N1RCD(1), 3);
      EXPECT_TRUE(std::isfinite(integral));
      EXPECT_TRUE(std::isfinite(error));
      // DBL_MAX is itself finite, so the checks above pass even when no estimate was ever
      // obtained.
      if (c.firstRuleFails) {
        EXPECT_EQ(integral, 0);
        EXPECT_EQ(error, DBL_MAX);
      }
      // With 15 points per rule this allows at most 66 rules, so a run that kept bisecting around
      // the bad samples would be caught.
      EXPECT_LT(counted.calls, 1000);
    }
  }
}

}  // namespace
