// Tests of the derivative at a point: exact values, the ball derivative's enclosures over
// [x, x] on a table and on generated formulas, the point evaluator's values and faults, and NaN
// where a step is not differentiable.
#include "interpreter/point_derivative.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "interpreter/ball_derivative.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/function_list.h"
#include "interpreter/status_table.h"
#include "tests/interpreter/formula_generator.h"

namespace interpreter {
namespace {

class PointDerivativeTest : public ::testing::Test {
 protected:
  void SetUp() override { InitInterpreter(); }

  void Compile(const std::string& formula) {
    PrepareFormulaText(formula, "xp");
    ASSERT_EQ(ProgramStatus, 0) << formula;
  }

  PointSlope At(double x) {
    SetVariable('x', x);
    ProgramStatus = 0;
    return EvaluateDerivative();
  }

  // The point evaluator's value and status at x, which the derivative must repeat.
  void ExpectSameValueAndStatus(double x, const PointSlope& s) {
    const std::int32_t status = ProgramStatus;
    SetVariable('x', x);
    ProgramStatus = 0;
    const double value = EvaluateFormula();
    EXPECT_EQ(status, ProgramStatus);
    EXPECT_EQ(s.value, value);
  }

  // f'(x) within the ball derivative's enclosure over [x, x], give or take the rounding of
  // doubles.
  void ExpectInsideEnclosure(double x, const PointSlope& s, double relative) {
    const SlopeEnclosure e = ball.Evaluate(x, x);
    const double slack = relative * std::max(1.0, std::fabs(s.slope));
    EXPECT_TRUE(e.lo - slack <= s.slope && s.slope <= e.hi + slack)
        << CompiledFormula.text << ": f' = " << s.slope << " at " << x << " outside [" << e.lo
        << ", " << e.hi << "]";
  }

  BallDerivative ball;
};

TEST_F(PointDerivativeTest, ExactValues) {
  struct Case {
    const char* formula;
    double x;
    double value, slope;
  };
  const Case cases[] = {
      {"x^3", 2, 8, 12},           {"x^3", -1, -1, 3},    {"x*x-3*x", 1, -2, -1},
      {"1/x", 2, 0.5, -0.25},      {"sin(x)", 0, 0, 1},   {"exp(x)", 0, 1, 1},
      {"sqrt(x)", 4, 2, 0.25},     {"abs(x)", -3, 3, -1}, {"ln(x)", 1, 0, 1},
      {"2^x", 1, 2, 2 * M_LN2},    {"x^x", 1, 1, 1},      {"atan(x)", 1, M_PI_4, 0.5},
      {"(x+1)/(x-1)", 3, 2, -0.5}, {"x^0+p", 5, 1, 0},    {"-x", 7, -7, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    Compile(c.formula);
    const PointSlope s = At(c.x);
    EXPECT_EQ(ProgramStatus, 0);
    EXPECT_DOUBLE_EQ(s.value, c.value);
    EXPECT_DOUBLE_EQ(s.slope, c.slope);
  }
}

// One row per function of the list and per operator, inside their domains.
TEST_F(PointDerivativeTest, EveryRuleLiesInTheBallEnclosure) {
  std::vector<std::string> formulas = {"x+2*x", "3-x",    "x*x*x", "1/x",    "(x+1)/(x*x+1)",
                                       "x^3",   "x^(-2)", "x^0.5", "2^x",    "x^x",
                                       "-x^2",  "x^p",    "p^x",   "x^1.5*p"};
  for (const FunctionRow& row : kFunctionRows) {
    formulas.push_back(std::string(row.name) + "(x)");
    formulas.push_back(std::string(row.name) + "(0.5*x-0.1)*x");
  }
  for (const std::string& formula : formulas) {
    Compile(formula);
    SetVariable('p', 1.5);
    for (const double x : {0.3, 0.7}) {
      SCOPED_TRACE(formula + " at " + std::to_string(x));
      const PointSlope s = At(x);
      ASSERT_EQ(ProgramStatus, 0);
      ASSERT_TRUE(std::isfinite(s.slope));
      ExpectSameValueAndStatus(x, s);
      ExpectInsideEnclosure(x, s, 1e-13);
    }
  }
}

// Generated formulas: the point evaluator's value and fault everywhere, and a finite slope
// inside the enclosure wherever the ball derivative bounds it.
TEST_F(PointDerivativeTest, GeneratedFormulasAgreeWithBothEvaluators) {
  FormulaGenerator generator(31);
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> abscissa(-3, 3);
  int compared = 0;
  for (int k = 0; k < 3000; ++k) {
    // With numerals of 10^16 and past (or their reciprocals) sums in doubles cancel the digits
    // of x that the balls keep.
    const std::string formula = generator.Formula();
    if (std::regex_search(formula, std::regex("d-?[1-9][0-9]"))) continue;
    PrepareFormulaText(formula, "xp");
    if (ProgramStatus != 0) continue;
    SetVariable('p', 1.5);
    for (int i = 0; i < 3; ++i) {
      const double x = abscissa(random);
      const PointSlope s = At(x);
      ExpectSameValueAndStatus(x, s);
      if (ProgramStatus != 0 || std::isnan(s.slope)) continue;
      // Cancellation in doubles can cost digits the balls keep; 1e-6 leaves room for it.
      ExpectInsideEnclosure(x, s, 1e-6);
      ++compared;
    }
    if (HasFailure()) return;
  }
  EXPECT_GT(compared, 2500);
}

TEST_F(PointDerivativeTest, NotDifferentiableAndFaults) {
  struct Case {
    const char* formula;
    double x;
    std::int32_t status;  // 0: a value, with a NaN slope
  };
  const Case cases[] = {
      {"abs(x)", 0, 0},
      {"sqrt(x)", 0, 0},
      {"asin(x)", 1, 0},
      {"acos(x)", -1, 0},
      {"x^0.5", 0, 0},
      {"abs(x)^2", 0, 0},
      {"1/x", 0, status::kDivideProblem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    Compile(c.formula);
    const PointSlope s = At(c.x);
    ExpectSameValueAndStatus(c.x, s);
    EXPECT_EQ(ProgramStatus, c.status);
    EXPECT_TRUE(std::isnan(s.slope)) << s.slope;
  }
  Compile("ln(x)");
  At(-1);
  EXPECT_NE(ProgramStatus, 0);
}

}  // namespace
}  // namespace interpreter
