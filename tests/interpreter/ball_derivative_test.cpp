// Tests of the derivative over balls: every function's and operator's rule against finite
// differences of the point evaluator, enclosures over intervals holding the derivative at points
// inside, and the whole line where f is not differentiable.
#include "interpreter/ball_derivative.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/function_list.h"
#include "interpreter/status_table.h"
#include "tests/interpreter/formula_generator.h"

namespace interpreter {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

double F(double x) {
  SetVariable('x', x);
  ProgramStatus = 0;
  return EvaluateFormula();
}

// The derivative by Richardson's extrapolation of central differences, good to about 1e-9
// relative for the smooth formulas below; NaN when F faults nearby or rounding swallows the
// difference (x + 1d308).
double FiniteDifference(double x) {
  const auto central = [x](double h) {
    const double up = F(x + h);
    if (ProgramStatus != 0) return std::nan("");
    const double down = F(x - h);
    if (ProgramStatus != 0) return std::nan("");
    const double scale = std::max(std::fabs(up), std::fabs(down));
    if (std::fabs(up - down) < 1e6 * std::numeric_limits<double>::epsilon() * scale) {
      return std::nan("");
    }
    return (up - down) / (2 * h);
  };
  const double h = 1e-4 * std::max(1.0, std::fabs(x));
  return (4 * central(h / 2) - central(h)) / 3;
}

class BallDerivativeTest : public ::testing::Test {
 protected:
  void SetUp() override { InitInterpreter(); }

  void Compile(const std::string& formula) {
    PrepareFormulaText(formula, "xp");
    ASSERT_EQ(ProgramStatus, 0) << formula;
  }

  BallDerivative derivative;
};

// One row per function of the list and per operator, each at points inside its domain.
TEST_F(BallDerivativeTest, EveryRuleAgreesWithFiniteDifferences) {
  struct Case {
    std::string formula;
    std::vector<double> at;
  };
  std::vector<Case> cases = {
      {"x+2*x", {-1, 0.5}},
      {"3-x", {2}},
      {"x*x*x", {-2, 0.7}},
      {"1/x", {-3, 0.25}},
      {"(x+1)/(x*x+1)", {-0.4, 2}},
      {"x^3", {-1.5, 2}},
      {"x^(-2)", {-1.5, 0.5}},
      {"x^0.5", {0.3, 4}},
      {"2^x", {-1, 3}},
      {"x^x", {0.5, 1.7}},
      {"-x^2", {1.3}},
      {"x^0+x", {1.3}},
      {"x-0.3", {0.3}},
  };
  const std::vector<double> inside = {0.3, 0.7};  // inside every function's domain
  for (const FunctionRow& row : kFunctionRows) {
    cases.push_back({std::string(row.name) + "(x)", inside});
    cases.push_back({std::string(row.name) + "(0.5*x-0.1)*x", inside});
  }
  cases.push_back({"abs(x)", {-2, 3}});
  for (const Case& c : cases) {
    Compile(c.formula);
    for (const double x : c.at) {
      SCOPED_TRACE(c.formula + " at " + std::to_string(x));
      const SlopeEnclosure s = derivative.Evaluate(x, x);
      const double expected = FiniteDifference(x);
      ASSERT_TRUE(std::isfinite(expected));
      const double scale = std::max(1.0, std::fabs(expected));
      EXPECT_LE(s.hi - s.lo, 1e-12 * scale) << "[" << s.lo << ", " << s.hi << "]";
      EXPECT_NEAR(s.lo + (s.hi - s.lo) / 2, expected, 1e-7 * scale);
    }
  }
}

// Over an interval the enclosure holds the derivative at every point of it, on generated
// formulas wherever the finite difference is well behaved.
TEST_F(BallDerivativeTest, IntervalsHoldTheDerivativeAtTheirPoints) {
  FormulaGenerator generator(24);
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> centre(-3, 3), fraction(0, 1);
  int checked = 0;
  for (int k = 0; k < 1500; ++k) {
    PrepareFormulaText(generator.Formula(), "xp");
    if (ProgramStatus != 0) continue;
    SetVariable('p', 1.5);
    const double lo = centre(random), hi = lo + 0.01 * fraction(random);
    const SlopeEnclosure s = derivative.Evaluate(lo, hi);
    if (!std::isfinite(s.lo) || !std::isfinite(s.hi) || s.hi - s.lo > 1e6) continue;
    for (int i = 0; i < 4; ++i) {
      const double x = lo + (hi - lo) * fraction(random);
      const double d = FiniteDifference(x);
      if (!std::isfinite(d) || std::fabs(d) > 1e6) continue;
      const double slack = 1e-5 * std::max(1.0, std::fabs(d));
      EXPECT_TRUE(s.lo - slack <= d && d <= s.hi + slack)
          << CompiledFormula.text << ": f' = " << d << " at " << x << " outside [" << s.lo << ", "
          << s.hi << "]";
      ++checked;
    }
    if (HasFailure()) return;
  }
  EXPECT_GT(checked, 1000);
}

// Where f is not differentiable on the interval nothing is known; a kink gives both one-sided
// derivatives. f' is continuous only where it is known and no step may kink: abs of something
// that varies and reaches 0 leaves f' possibly jumping, whatever the formula makes of it.
TEST_F(BallDerivativeTest, NotDifferentiableGivesTheWholeLine) {
  struct Case {
    const char* formula;
    double lo, hi;
    bool known;
    bool continuous;
  };
  const Case cases[] = {
      {"sqrt(x)", 0, 1, false, false},
      {"1/x", -1, 1, false, false},
      {"ln(x)", -1, 1, false, false},
      {"tan(x)", 1, 2, false, false},
      {"asin(x)", 0.5, 1, false, false},
      {"x^0.5", 0, 1, false, false},
      {"sqrt(abs(x))", -1, 1, false, false},
      {"sqrt(x)", 0.5, 1, true, true},
      {"tan(x)", 1, 1.5, true, true},
      {"atan(1d+6*(x-0.3))", 0.29996, 0.30005, true, true},  // u^2 stays at least 0
      {"abs(x)", -1, 1, true, false},
      {"abs(sin(x))", 3, 3.3, true, false},  // sin reaches 0 at pi
      {"abs(x)^2", -1, 1, true, false},      // f' is 2x, but the rules see abs alone
      {"abs(x)", 0.5, 1, true, true},
      {"abs(p-1)*x", -1, 1, true, true},  // p = 1: abs of a constant 0 does not kink
  };
  SetVariable('p', 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    Compile(c.formula);
    const SlopeEnclosure s = derivative.Evaluate(c.lo, c.hi);
    EXPECT_EQ(std::isfinite(s.lo) && std::isfinite(s.hi), c.known)
        << "[" << s.lo << ", " << s.hi << "]";
    EXPECT_EQ(s.continuous, c.continuous);
  }
  Compile("abs(x)");
  const SlopeEnclosure kink = derivative.Evaluate(-1, 1);
  EXPECT_LE(kink.lo, -1);
  EXPECT_GE(kink.hi, 1);
  const SlopeEnclosure nan = derivative.Evaluate(std::nan(""), 1);
  EXPECT_EQ(nan.lo, -kInfinity);
  EXPECT_EQ(nan.hi, kInfinity);
  EXPECT_FALSE(nan.continuous);
}

TEST_F(BallDerivativeTest, LeavesStatusAndVariablesAlone) {
  Compile("sin(x)*p");
  SetVariable('x', 0.25);
  SetVariable('p', 2);
  ProgramStatus = -10;
  const SlopeEnclosure s = derivative.Evaluate(1, 1);
  EXPECT_NEAR(s.lo, 2 * std::cos(1), 1e-12);
  EXPECT_EQ(ProgramStatus, -10);
  EXPECT_EQ(CompiledFormula.variables['x' - 'a'], 0.25);
}

}  // namespace
}  // namespace interpreter
