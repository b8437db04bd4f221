// Tests of the derivative over balls, to first and second order: every function's and operator's
// rule against finite differences of the point evaluator (f') and of the point derivative (f''),
// enclosures over intervals holding the derivatives at points inside, and the whole line where f
// is not (twice) differentiable.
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
#include "interpreter/point_derivative.h"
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

// f' at x by the point derivative; NaN where it faults.
double PointSlopeAt(double x) {
  SetVariable('x', x);
  ProgramStatus = 0;
  const double slope = EvaluateDerivative().slope;
  return ProgramStatus == 0 ? slope : std::nan("");
}

// The derivative of g by Richardson's extrapolation of central differences, good to about 1e-9
// relative for the smooth formulas below; NaN when g faults nearby or rounding swallows the
// difference (x + 1d308). With `flat` equal values of g are a derivative of 0: the point
// derivative of a linear formula is one double everywhere.
template <typename G>
double FiniteDifference(G g, double x, bool flat = false) {
  const auto central = [x, g, flat](double h) {
    const double up = g(x + h);
    if (ProgramStatus != 0 || std::isnan(up)) return std::nan("");
    const double down = g(x - h);
    if (ProgramStatus != 0 || std::isnan(down)) return std::nan("");
    if (flat && up == down) return 0.0;
    const double scale = std::max(std::fabs(up), std::fabs(down));
    if (std::fabs(up - down) < 1e6 * std::numeric_limits<double>::epsilon() * scale) {
      return std::nan("");
    }
    return (up - down) / (2 * h);
  };
  const double h = 1e-4 * std::max(1.0, std::fabs(x));
  return (4 * central(h / 2) - central(h)) / 3;
}

double FiniteDifference(double x) {
  return FiniteDifference(F, x);
}

// f'' as the finite difference of the point derivative; `flat` as for FiniteDifference, only
// for formulas whose f' cancels no large terms.
double SecondFiniteDifference(double x, bool flat = false) {
  return FiniteDifference(PointSlopeAt, x, flat);
}

bool Finite(const SlopeEnclosure& s) {
  return std::isfinite(s.lo) && std::isfinite(s.hi);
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

struct RuleCase {
  std::string formula;
  std::vector<double> at;
};

// One row per function of the list and per operator, each at points inside its domain.
std::vector<RuleCase> EveryRule() {
  std::vector<RuleCase> cases = {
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
      {"(x*x)^(x-1)", {0.5, 1.7}},
      {"-x^2", {1.3}},
      {"x^0+x", {1.3}},
      {"x^1*x", {-1.3}},
      {"x-0.3", {0.3}},
  };
  const std::vector<double> inside = {0.3, 0.7};  // inside every function's domain
  for (const FunctionRow& row : kFunctionRows) {
    cases.push_back({std::string(row.name) + "(x)", inside});
    cases.push_back({std::string(row.name) + "(0.5*x-0.1)*x", inside});
  }
  cases.push_back({"abs(x)", {-2, 3}});
  return cases;
}

TEST_F(BallDerivativeTest, EveryRuleAgreesWithFiniteDifferences) {
  for (const RuleCase& c : EveryRule()) {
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

// The second order against the finite difference of the point derivative, and its f' against
// the first order's.
TEST_F(BallDerivativeTest, EverySecondOrderRuleAgreesWithFiniteDifferences) {
  for (const RuleCase& c : EveryRule()) {
    Compile(c.formula);
    for (const double x : c.at) {
      SCOPED_TRACE(c.formula + " at " + std::to_string(x));
      const SecondOrderEnclosure jet = derivative.EvaluateSecondOrder(x, x);
      const SlopeEnclosure first = derivative.Evaluate(x, x);
      EXPECT_NEAR(jet.slope.lo, first.lo, 1e-14 * std::max(1.0, std::fabs(first.lo)));
      EXPECT_NEAR(jet.slope.hi, first.hi, 1e-14 * std::max(1.0, std::fabs(first.hi)));
      const double expected = SecondFiniteDifference(x, true);
      ASSERT_TRUE(std::isfinite(expected));
      const SlopeEnclosure& s = jet.curvature;
      const double scale = std::max(1.0, std::fabs(expected));
      EXPECT_LE(s.hi - s.lo, 1e-12 * scale) << "[" << s.lo << ", " << s.hi << "]";
      EXPECT_NEAR(s.lo + (s.hi - s.lo) / 2, expected, 1e-7 * scale);
    }
  }
}

// For each of 1500 generated formulas that compile (p = 1.5), a random interval of width up to
// 0.01 in [-3, 3]; where `evaluate(lo, hi)` accepts it, `check(x)` at four random points of
// it, which says whether it could check there. Returns the count of checks made, or -1 after a
// failure.
template <typename Evaluate, typename Check>
int OverGeneratedIntervals(unsigned seed, Evaluate evaluate, Check check) {
  FormulaGenerator generator(seed);
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> centre(-3, 3), fraction(0, 1);
  int checked = 0;
  for (int k = 0; k < 1500; ++k) {
    PrepareFormulaText(generator.Formula(), "xp");
    if (ProgramStatus != 0) continue;
    SetVariable('p', 1.5);
    const double lo = centre(random), hi = lo + 0.01 * fraction(random);
    if (!evaluate(lo, hi)) continue;
    for (int i = 0; i < 4; ++i) {
      if (check(lo + (hi - lo) * fraction(random))) ++checked;
    }
    if (::testing::Test::HasFailure()) return -1;
  }
  return checked;
}

// Over an interval the enclosure holds the derivative at every point of it, on generated
// formulas wherever the finite difference is well behaved.
TEST_F(BallDerivativeTest, IntervalsHoldTheDerivativeAtTheirPoints) {
  SlopeEnclosure s{};
  const int checked = OverGeneratedIntervals(
      24,
      [&](double lo, double hi) {
        s = derivative.Evaluate(lo, hi);
        return Finite(s) && s.hi - s.lo <= 1e6;
      },
      [&](double x) {
        const double d = FiniteDifference(x);
        if (!std::isfinite(d) || std::fabs(d) > 1e6) return false;
        const double slack = 1e-5 * std::max(1.0, std::fabs(d));
        EXPECT_TRUE(s.lo - slack <= d && d <= s.hi + slack)
            << CompiledFormula.text << ": f' = " << d << " at " << x << " outside [" << s.lo << ", "
            << s.hi << "]";
        return true;
      });
  EXPECT_GT(checked, 1000);
}

// The same for f'' and the second order's f' on generated formulas. The oracle is the
// first-order ball derivative at points (tested above) and its finite differences: the point
// derivative of a formula such as cotan(x+1d16) is that of its rounded doubles, not of f.
TEST_F(BallDerivativeTest, SecondOrderIntervalsHoldBothDerivativesAtTheirPoints) {
  // f' at x where the ball pins it down (not where Arb's 64 bits round x + 1d16).
  const auto slopeAt = [this](double x) {
    const SlopeEnclosure s = derivative.Evaluate(x, x);
    const double mid = s.lo + (s.hi - s.lo) / 2;
    return Finite(s) && s.hi - s.lo <= 1e-12 * std::max(1.0, std::fabs(mid)) ? mid : std::nan("");
  };
  SecondOrderEnclosure jet{};
  const int checked = OverGeneratedIntervals(
      25,
      [&](double lo, double hi) {
        jet = derivative.EvaluateSecondOrder(lo, hi);
        return Finite(jet.curvature) && jet.curvature.hi - jet.curvature.lo <= 1e6;
      },
      [&](double x) {
        const double slope = slopeAt(x);
        if (std::isfinite(slope) && Finite(jet.slope)) {
          const double slack = 1e-9 * std::max(1.0, std::fabs(slope));
          EXPECT_TRUE(jet.slope.lo - slack <= slope && slope <= jet.slope.hi + slack)
              << CompiledFormula.text << ": f' = " << slope << " at " << x << " outside ["
              << jet.slope.lo << ", " << jet.slope.hi << "]";
        }
        ProgramStatus = 0;
        const double d = FiniteDifference(slopeAt, x);
        if (!std::isfinite(d) || std::fabs(d) > 1e6) return false;
        const double slack = 1e-5 * std::max(1.0, std::fabs(d));
        EXPECT_TRUE(jet.curvature.lo - slack <= d && d <= jet.curvature.hi + slack)
            << CompiledFormula.text << ": f'' = " << d << " at " << x << " outside ["
            << jet.curvature.lo << ", " << jet.curvature.hi << "]";
        return true;
      });
  EXPECT_GT(checked, 1000);
}

// Exact where the rules allow it, and a power's f'' keeping its sign beside 0, as x^4's must
// for its minimum to be proven strict from one side.
TEST_F(BallDerivativeTest, SecondOrderIsTightWhereTheRulesAllow) {
  struct Exact {
    const char* formula;
    double lo, hi;
    double least, most;  // f'' over [lo, hi] lies in [least, most] and reaches both
  };
  const Exact exact[] = {
      {"abs(x)", 0.5, 2, 0, 0}, {"3*x-1", -1, 1, 0, 0},        {"x^1", -1, 1, 0, 0},
      {"x^0", -1, 1, 0, 0},     {"x^2", -1, 1, 2, 2},          {"x^2+x^0", -2, 3, 2, 2},
      {"x^3", 0.5, 1, 3, 6},    {"x^4", -0.5, -0.25, 0.75, 3},
  };
  for (const Exact& e : exact) {
    SCOPED_TRACE(e.formula);
    Compile(e.formula);
    const SecondOrderEnclosure jet = derivative.EvaluateSecondOrder(e.lo, e.hi);
    EXPECT_LE(jet.curvature.lo, e.least);
    EXPECT_GE(jet.curvature.hi, e.most);
    EXPECT_NEAR(jet.curvature.lo, e.least, 1e-7);  // the ball of a union rounds its radius
    EXPECT_NEAR(jet.curvature.hi, e.most, 1e-7);
  }
}

// Where f is not differentiable on the interval nothing is known of f' or f''; a kink gives
// both one-sided derivatives but no f'', and so does a jump of f'' where f' is continuous
// (x*abs(x) at 0). A second order that is not known knows no f' either. f' is called continuous
// only where it is known and no step may kink: abs of something that varies and reaches 0 leaves
// f' possibly jumping, whatever the formula makes of it (x*abs(x), abs(x)^2).
TEST_F(BallDerivativeTest, NotDifferentiableGivesTheWholeLine) {
  struct Case {
    const char* formula;
    double lo, hi;
    bool slopeKnown, continuous, curvatureKnown;
  };
  const Case cases[] = {
      {"sqrt(x)", 0, 1, false, false, false},
      {"1/x", -1, 1, false, false, false},
      {"ln(x)", -1, 1, false, false, false},
      {"tan(x)", 1, 2, false, false, false},
      {"asin(x)", 0.5, 1, false, false, false},
      {"acos(x)", 0.5, 1, false, false, false},
      {"x^0.5", 0, 1, false, false, false},
      {"x^1.5", 0, 1, false, false, false},
      {"sqrt(abs(x))", -1, 1, false, false, false},
      {"abs(x)", -1, 1, true, false, false},
      {"x*abs(x)", -1, 1, true, false, false},
      {"abs(sin(x))", 3, 3.3, true, false, false},  // sin reaches 0 at pi
      {"abs(x)^2", -1, 1, true, false, false},      // f' is 2x, but the rules see abs alone
      {"abs(x-x)", 0, 1, true, true, false},        // abs of a constant does not kink
      {"abs(p-2)*x", -1, 1, true, true, false},
      {"sqrt(x)", 0.5, 1, true, true, true},
      {"tan(x)", 1, 1.5, true, true, true},
      {"abs(x)", 0.5, 1, true, true, true},
      {"x^3", -1, 1, true, true, true},
      {"x^1", -1, 1, true, true, true},
      {"p^x", 0, 1, true, true, true},
      {"atan(1d+6*(x-0.3))", 0.29996, 0.30005, true, true, true},  // u^2 stays at least 0
  };
  SetVariable('p', 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    Compile(c.formula);
    SetVariable('p', 2);
    const SlopeEnclosure s = derivative.Evaluate(c.lo, c.hi);
    EXPECT_EQ(Finite(s), c.slopeKnown) << "[" << s.lo << ", " << s.hi << "]";
    EXPECT_EQ(s.continuous, c.continuous);
    const SecondOrderEnclosure jet = derivative.EvaluateSecondOrder(c.lo, c.hi);
    EXPECT_EQ(Finite(jet.curvature), c.curvatureKnown)
        << "[" << jet.curvature.lo << ", " << jet.curvature.hi << "]";
    EXPECT_EQ(Finite(jet.slope), c.curvatureKnown);
  }
  Compile("abs(x)");
  const SlopeEnclosure kink = derivative.Evaluate(-1, 1);
  EXPECT_LE(kink.lo, -1);
  EXPECT_GE(kink.hi, 1);
  const SlopeEnclosure nan = derivative.Evaluate(std::nan(""), 1);
  EXPECT_EQ(nan.lo, -kInfinity);
  EXPECT_EQ(nan.hi, kInfinity);
  EXPECT_FALSE(nan.continuous);
  const SecondOrderEnclosure nanJet = derivative.EvaluateSecondOrder(1, std::nan(""));
  EXPECT_EQ(nanJet.curvature.lo, -kInfinity);
  EXPECT_EQ(nanJet.slope.hi, kInfinity);
}

TEST_F(BallDerivativeTest, LeavesStatusAndVariablesAlone) {
  Compile("sin(x)*p");
  SetVariable('x', 0.25);
  SetVariable('p', 2);
  ProgramStatus = -10;
  const SlopeEnclosure s = derivative.Evaluate(1, 1);
  EXPECT_NEAR(s.lo, 2 * std::cos(1), 1e-12);
  const SecondOrderEnclosure jet = derivative.EvaluateSecondOrder(1, 1);
  EXPECT_NEAR(jet.curvature.lo, -2 * std::sin(1), 1e-12);
  EXPECT_EQ(ProgramStatus, -10);
  EXPECT_EQ(CompiledFormula.variables['x' - 'a'], 0.25);
}

}  // namespace
}  // namespace interpreter
