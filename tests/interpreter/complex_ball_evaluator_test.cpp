// Tests of the complex ball evaluator: on the real line against the ball evaluator on generated
// formulas (both enclose f, so the two must meet), and a table of the cuts and domains where
// it must give up, with and without the analytic flag.
#include "interpreter/complex_ball_evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "interpreter/ball_evaluator.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "tests/interpreter/formula_generator.h"

namespace interpreter {
namespace {

constexpr slong kPrecision = 64;

// An acb ball set up once per use.
struct Ball {
  Ball() { acb_init(value); }
  ~Ball() { acb_clear(value); }
  Ball(const Ball&) = delete;
  Ball& operator=(const Ball&) = delete;
  acb_t value;
};

class ComplexBallEvaluatorTest : public ::testing::Test {
 protected:
  void SetUp() override { InitInterpreter(); }

  ComplexBallEvaluator evaluator;
  BallEvaluator real;
};

// At real points of ordinary and extreme size: where the point evaluator succeeds and the
// complex evaluator gives a value, that value is real and meets the ball evaluator's enclosure
// of the same point. The complex one gives up only rarely where the point evaluator succeeds.
TEST_F(ComplexBallEvaluatorTest, MeetsTheBallEvaluatorOnTheRealLine) {
  FormulaGenerator generator(2718);
  std::mt19937_64 random(31);
  std::uniform_real_distribution<double> centre(-4, 4);
  const double specials[] = {0, 1, -1, 0.5, 1e-300, 1e155, -1e155, 710, 1e-160, 3.14};
  Ball x, result;
  int compared = 0, defined = 0, gaveUp = 0;
  for (int k = 0; k < 3000; ++k) {
    const std::string formula = generator.Formula();
    PrepareFormulaText(formula, "xp");
    if (ProgramStatus != 0) continue;
    SetVariable('p', k % 2 == 0 ? 2.0 : -1.5);
    for (int c = 0; c < 4; ++c) {
      const double at = c == 0 ? specials[random() % std::size(specials)] : centre(random);
      SetVariable('x', at);
      ProgramStatus = 0;
      EvaluateFormula();
      if (ProgramStatus != 0) continue;
      ++defined;
      acb_set_d(x.value, at);
      if (!evaluator.Evaluate(result.value, x.value, false, kPrecision)) {
        ++gaveUp;
        continue;
      }
      const Enclosure e = real.Evaluate(at, at);
      ++compared;
      EXPECT_TRUE(arb_contains_zero(acb_imagref(result.value))) << formula << " at " << at;
      arb_t enclosure;
      arb_init(enclosure);
      if (std::isfinite(e.lo) && std::isfinite(e.hi)) {
        arf_t lo, hi;
        arf_init(lo);
        arf_init(hi);
        arf_set_d(lo, e.lo);
        arf_set_d(hi, e.hi);
        arb_set_interval_arf(enclosure, lo, hi, kPrecision);
        EXPECT_TRUE(arb_overlaps(enclosure, acb_realref(result.value)))
            << formula << " at " << at << ": [" << e.lo << ", " << e.hi << "] against "
            << arb_get_str(acb_realref(result.value), 20, 0);
        arf_clear(lo);
        arf_clear(hi);
      }
      arb_clear(enclosure);
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(compared, 4000);
  EXPECT_LT(gaveUp * 20, defined) << gaveUp << " of " << defined;
}

struct Case {
  const char* formula;
  double re, im, radius;  // the ball: a square of that half side around re + i im
  bool analytic;
  bool finite;
  double value = std::nan("");  // the real value the result must hold, to 2^-48
};

TEST_F(ComplexBallEvaluatorTest, CutsAndDomains) {
  const Case cases[] = {
      // abs is +z or -z: analytic only away from the imaginary axis.
      {"abs(x)", -2, 0, 0, false, true, 2},
      {"abs(x)", 0, 0, 0.5, false, true},
      {"abs(x)", 0, 0, 0.5, true, false},
      {"abs(x)", 1, 0, 0.5, true, true, 1},
      // sqrt: [0, inf) on the real line, the principal branch off it.
      {"sqrt(x)", 4, 0, 0, false, true, 2},
      {"sqrt(x)", -1, 0, 0, false, false},
      {"sqrt(x)", -1, 0, 0.5, true, false},
      {"sqrt(x)", 4, 0, 1, true, true, 2},
      {"sqrt(x)", 0, 0, 0, false, true, 0},
      {"x^0.5", 0.25, 0, 0, false, true, 0.5},
      {"x^0.5", -0.25, 0, 0, false, false},
      {"x^0.5", 0.25, 0, 0.5, true, false},
      // Integer powers take negative bases; a negative one has a pole at 0.
      {"x^3", -2, 0, 0, false, true, -8},
      {"x^3", -2, 0, 1, true, true, -8},
      {"x^(-1)", 0, 0, 0.1, true, false},
      {"x^2", -3, 0, 0, false, true, 9},
      // Logarithms: positive numbers on the line.
      {"ln(x)", 1, 0, 0, false, true, 0},
      {"ln(x)", 0, 0, 0, false, false},
      {"ln(x)", -1, 0, 0.5, true, false},
      {"log10(x)", 100, 0, 0, false, true, 2},
      // The arcs: [-1, 1] on the line, cut beyond it.
      {"asin(x)", 0.5, 0, 0.1, true, true},
      {"asin(x)", 1, 0, 0.1, true, false},
      {"acos(x)", 1.5, 0, 0, false, false},
      {"acos(x)", -1, 0, 0, false, true, M_PI},
      {"atan(x)", 0, 2, 0.1, true, false},
      {"atan(x)", 0, 0, 0.5, true, true, 0},
      // Poles.
      {"1/x", 0, 0, 0.1, false, false},
      {"tan(x)", 1.5707963267948966, 0, 0.01, true, false},
      {"tan(x)", 0, 0, 0.5, true, true, 0},
      {"cotan(x)", 0, 0, 0.1, true, false},
      // Entire functions far off the line.
      {"exp(x)+sin(x)*cosh(x)", 1, 3, 2, true, true},
      {"1d4*exp(-1d4*abs(x-0.61))", 0.61, 0, 1e-3, true, false},
  };
  Ball x, result;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    PrepareFormulaText(c.formula, "x");
    ASSERT_EQ(ProgramStatus, 0);
    acb_set_d_d(x.value, c.re, c.im);
    mag_set_d(arb_radref(acb_realref(x.value)), c.radius);
    mag_set_d(arb_radref(acb_imagref(x.value)), c.radius);
    const bool finite = evaluator.Evaluate(result.value, x.value, c.analytic, kPrecision);
    EXPECT_EQ(finite, c.finite) << "at " << c.re << " + " << c.im << "i, radius " << c.radius
                                << (c.analytic ? ", analytic" : "");
    EXPECT_EQ(finite, acb_is_finite(result.value) != 0);
    if (finite && !std::isnan(c.value)) {
      arb_t expected;
      arb_init(expected);
      arb_set_d(expected, c.value);
      arb_add_error_2exp_si(expected, -48);  // the double of the value, not the value
      EXPECT_TRUE(arb_overlaps(acb_realref(result.value), expected))
          << arb_get_str(acb_realref(result.value), 20, 0);
      arb_clear(expected);
    }
  }
}

}  // namespace
}  // namespace interpreter
