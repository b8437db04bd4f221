// The routines' run records: asking for one changes no result, error or evaluation count, and
// what it holds is the end of the run (the last bracket, the last iterates, the subdivision).
#include "numerics/run_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "numerics/error_state.h"
#include "numerics/quadrature.h"
#include "numerics/zero_finders.h"

namespace {

using namespace numerics;

class RunRecordTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetLibraryState();
    DisconnectUnit(kDefaultOutputUnit);
  }
  void TearDown() override { ResetLibraryState(); }
};

struct Outcome {
  double value = 0, error = 0;
  std::int32_t type = 0, code = 0;
  long evaluations = 0;
  bool operator==(const Outcome&) const = default;
};

using Integrand = double (*)(double);

struct IntegralCase {
  Integrand f;
  double a, b;
  std::vector<double> points;  // DQDAGP's; none runs DQDAG with rule 2
  double tolerance;
};

Outcome Integrate(const IntegralCase& c, QuadratureRunRecord* record) {
  Outcome o;
  const Function f = [&](double x) {
    ++o.evaluations;
    return c.f(x);
  };
  if (c.points.empty()) {
    DQDAG(f, c.a, c.b, c.tolerance, c.tolerance, 2, o.value, o.error, record);
  } else {
    DQDAGP(f, c.a, c.b, static_cast<std::int32_t>(c.points.size()), c.points.data(), c.tolerance,
           c.tolerance, o.value, o.error, record);
  }
  o.type = N1RTY(1);
  o.code = N1RCD(1);
  return o;
}

TEST_F(RunRecordTest, QuadratureRecordsTheSubdivisionAndChangesNothing) {
  const IntegralCase cases[] = {
      {[](double x) { return std::exp(x); }, 0, 1, {}, 1e-10},  // one rule, no bisection
      {[](double x) { return 1 / std::sqrt(x); }, 0, 1, {}, 1e-10},
      {[](double x) { return std::log(std::fabs(x - 1)); }, 0, 3, {1}, 1e-10},
      {[](double x) { return 1 / x; }, 0, 1, {}, 1e-10},                // subinterval limit
      {[](double x) { return std::pow(x, -1.5); }, 0, 1, {0.5}, 1e-4},  // divergent
      {[](double x) { return std::sin(50 * x); }, 1, 0, {0.5}, 1e-8},   // B below A
  };
  for (const IntegralCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.a << ", " << c.b << "] " << c.points.size());
    const Outcome plain = Integrate(c, nullptr);
    QuadratureRunRecord record;
    EXPECT_EQ(Integrate(c, &record), plain);
    ASSERT_GE(record.subintervals, 1);
    ASSERT_EQ(record.largestCount, std::min(record.subintervals, QuadratureRunRecord::kLargest));
    const double low = std::fmin(c.a, c.b), high = std::fmax(c.a, c.b);
    double errorSum = 0;
    for (int i = 0; i < record.largestCount; ++i) {
      const Subinterval& s = record.largest[i];
      EXPECT_TRUE(low <= s.a && s.a < s.b && s.b <= high) << s.a << " " << s.b;
      EXPECT_LE(record.narrowest.b - record.narrowest.a, s.b - s.a);
      if (i > 0) {
        EXPECT_GE(record.largest[i - 1].error, s.error);
      }
      errorSum += s.error;
    }
    // DQDAG's estimate is the sum over the subdivision, the largest errors a part of it
    // (DQDAGP's may be the extrapolation's instead).
    if (plain.type == 0 && c.points.empty()) {
      EXPECT_LE(errorSum, plain.error * (1 + 1e-12) + 1e-300);
    }
  }
  QuadratureRunRecord whole;
  Integrate(cases[0], &whole);
  EXPECT_EQ(whole.subintervals, 1);
  EXPECT_EQ(whole.largest[0].a, 0);
  EXPECT_EQ(whole.largest[0].b, 1);
}

TEST_F(RunRecordTest, ZeroFindersRecordTheirEndAndChangeNothing) {
  const Function f = [](double x) { return std::cos(x) - x; };
  for (const std::int32_t limit : {500, 4}) {  // converged, and stopped by the limit
    double a = 0, b = 1, a2 = 0, b2 = 1;
    std::int32_t count = limit, count2 = limit;
    ZeroRunRecord record;
    DZBREN(f, 1e-10, 1e-10, a, b, count);
    const std::int32_t type = N1RTY(1);
    DZBREN(f, 1e-10, 1e-10, a2, b2, count2, &record);
    EXPECT_EQ(N1RTY(1), type);
    EXPECT_EQ(b2, b);
    EXPECT_EQ(count2, count);
    ASSERT_EQ(record.count, 2);
    EXPECT_EQ(record.points[0], b);  // the zero, then the other end of the last bracket
    EXPECT_EQ(record.points[1], a);
    EXPECT_EQ(record.values[0], f(b));
    EXPECT_LE(record.values[0] * record.values[1], 0);

    const double guess = 0.2;
    double zero = 0, zero2 = 0;
    std::int32_t iterations = 0, iterations2 = 0;
    DZREAL(f, 1e-10, 1e-10, 1e-10, 0.01, 1, limit, &guess, &zero, &iterations);
    DZREAL(f, 1e-10, 1e-10, 1e-10, 0.01, 1, limit, &guess, &zero2, &iterations2, &record);
    EXPECT_EQ(zero2, zero);
    EXPECT_EQ(iterations2, iterations);
    ASSERT_EQ(record.count, 3);
    EXPECT_EQ(record.points[0], zero);
    EXPECT_EQ(record.values[0], f(zero));
  }
  // Nothing run: the record says so.
  double a = 1, b = 2;
  std::int32_t count = 10;
  ZeroRunRecord record{{1, 2, 3}, {1, 2, 3}, 3};
  DZBREN([](double x) { return x; }, 1e-4, 1e-4, a, b, count, &record);
  EXPECT_EQ(record.count, 0);
}

}  // namespace
