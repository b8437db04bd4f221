// The double intervals of the Gauss-Legendre nodes: every enclosure holds f at the interval's
// ends (by complex balls at twice the precision), the steps that leave their domain or the
// doubles give up, and the outward steps and conversions they rest on.
#include "analysis/node_intervals.h"

#include <gtest/gtest.h>

#include <acb.h>

#include <cmath>
#include <limits>
#include <string>

#include "interpreter/complex_ball_evaluator.h"
#include "method_fixture.h"

namespace {

using analysistest::MethodTest;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLeast = std::numeric_limits<double>::denorm_min();
constexpr double kMax = std::numeric_limits<double>::max();

struct NodeCase {
  const char* formula;
  double lo, hi;
  bool known;  // whether the double intervals bound f there
};

TEST_F(MethodTest, NodeIntervalsHoldTheValuesOrGiveUp) {
  const NodeCase cases[] = {
      {"exp(x)", 0.3377, 0.3377, true},
      {"exp(x)", -700, -700 + 1e-13, true},
      {"x^5-3*x^2+1", -0.906179845938664, -0.9061798459386639, true},
      {"x^2", -1e-20, 1e-20, true},  // an even power over 0
      {"x^(-3)+x^2.5-x/7", 1.25, 1.2500000000000002, true},
      {"atan(x)+cos(x)*sin(x)", 0.5, 0.5, true},
      {"ln(x)+log10(x)+sqrt(x)", 2.5, 2.5000000000000004, true},
      {"cosh(x)-sinh(x)+tanh(x)", -3, -3, true},
      {"tan(x)+cotan(x)", 1.2, 1.2, true},
      {"asin(x)+acos(x)", 0.999, 0.999, true},
      {"abs(x-0.3)", 0.2999999999999999, 0.3000000000000001, true},
      {"1/(1+x*x)", 1e10, 1e10, true},
      {"ln(x)", -1, -0.9, false},
      {"sqrt(x)", -1e-300, 1, false},
      {"1/x", -1e-3, 1e-3, false},
      {"acos(x)", 1, 1, false},
      {"x^0.5", -2, -2, false},
      {"tan(x)", 1.5707963267948966, 1.5707963267948968, false},
      {"x*1d300*1d300", 1, 1, false},  // past the doubles
      {"exp(x)", 710, 710, false},
  };
  analysis::NodeIntervals nodes;
  interpreter::ComplexBallEvaluator reference;
  acb_t x, fx;
  acb_init(x);
  acb_init(fx);
  arb_t enclosure;
  arb_init(enclosure);
  for (const NodeCase& c : cases) {
    SCOPED_TRACE(std::string(c.formula) + " on [" + std::to_string(c.lo) + ", " +
                 std::to_string(c.hi) + "]");
    Compile(c.formula);
    analysis::NodeInterval value{};
    const bool known = nodes.Evaluate(value, {c.lo, c.hi}, 53);
    EXPECT_EQ(known, c.known);
    if (!known) continue;
    ASSERT_LE(value.lo, value.hi);
    arf_t lo, hi;
    arf_init(lo);
    arf_init(hi);
    arf_set_d(lo, value.lo);
    arf_set_d(hi, value.hi);
    arb_set_interval_arf(enclosure, lo, hi, 128);
    for (const double end : {c.lo, c.hi}) {
      acb_set_d(x, end);
      ASSERT_TRUE(reference.Evaluate(fx, x, false, 128));
      EXPECT_TRUE(arb_contains(enclosure, acb_realref(fx))) << end;
    }
    // Narrow where the argument is: a few units of the last place of the values.
    const double scale = std::fmax(std::fabs(value.lo), std::fabs(value.hi));
    if (c.hi - c.lo <= 1e-15 * std::fmax(1.0, std::fabs(c.lo)) && scale > 1e-3) {
      EXPECT_LE(value.hi - value.lo, 1e-13 * scale);
    }
    arf_clear(lo);
    arf_clear(hi);
  }
  arb_clear(enclosure);
  acb_clear(x);
  acb_clear(fx);
}

TEST(NodeIntervalSteps, OneStepOutwardAndTheNearestDouble) {
  const struct {
    double v, down, up;
  } steps[] = {
      {1, std::nextafter(1.0, 0.0), std::nextafter(1.0, 2.0)},
      {-1, std::nextafter(-1.0, -2.0), std::nextafter(-1.0, 0.0)},
      {0, -kLeast, kLeast},
      {kLeast, 0, 2 * kLeast},
      {-kMax, -kInfinity, std::nextafter(-kMax, 0.0)},
      {kInfinity, kMax, kInfinity},
      {-kInfinity, -kInfinity, -kMax},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.v);
    EXPECT_EQ(analysis::OneDown(s.v), s.down);
    EXPECT_EQ(analysis::OneUp(s.v), s.up);
  }
  EXPECT_TRUE(std::isnan(analysis::OneDown(std::nan(""))));
  EXPECT_TRUE(std::isnan(analysis::OneUp(std::nan(""))));

  // Balls of 100 bits far from any double, at several magnitudes and both signs.
  arb_t x, near;
  arb_init(x);
  arb_init(near);
  for (const slong exponent : {-1060L, -300L, -1L, 0L, 1L, 52L, 300L, 1000L}) {
    for (const int sign : {1, -1}) {
      SCOPED_TRACE(std::to_string(sign) + " * 2^" + std::to_string(exponent));
      arb_const_pi(x, 100);
      arb_mul_2exp_si(x, x, exponent);
      if (sign < 0) arb_neg(x, x);
      const double v = analysis::NearDouble(arb_midref(x));
      arb_set_d(near, v);
      arb_sub(near, near, x, 200);
      arb_abs(near, near);
      const double bound = 0x1p-52 * std::fabs(v) + kLeast;
      EXPECT_LE(arf_cmpabs_d(arb_midref(near), bound), 0) << v;
      EXPECT_EQ(std::signbit(v), sign < 0);
    }
  }
  arb_clear(x);
  arb_clear(near);
}

}  // namespace
