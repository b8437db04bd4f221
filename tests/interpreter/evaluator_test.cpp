// Tests of the point evaluator, the magnitude rules of products and quotients, the checked math
// layer and MathErrorHook.
#include "interpreter/evaluator.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "interpreter/compiled_formula.h"
#include "interpreter/compiler.h"
#include "interpreter/math_layer.h"
#include "interpreter/status_table.h"

namespace interpreter {
namespace {

// The status is copied out beside the value because ProgramStatus is global and the next
// compilation or evaluation overwrites it.
struct Outcome {
  double value;
  std::int32_t status;
};

// Compiles with "xp" and evaluates at (x, p).
Outcome Evaluate(const std::string& formula, double x, double p = 0) {
  // The compiler reports through the same ProgramStatus as the evaluator, so its outcome is
  // checked here, before the reset below wipes it. A formula that does not compile would otherwise
  // look like an evaluation result.
  PrepareFormulaText(formula, "xp");
  EXPECT_EQ(ProgramStatus, 0) << formula;
  SetVariable('x', x);
  SetVariable('p', p);
  ProgramStatus = 0;
  // The value is taken before the return statement reads ProgramStatus, so the pair describes one
  // and the same evaluation.
  const double value = EvaluateFormula();
  return {value, ProgramStatus};
}

class EvaluatorTest : public ::testing::Test {
 protected:
  void SetUp() override { InitInterpreter(); }
};

// One row of the table: a formula, the x it is evaluated at, and what must come back. The value of
// p is not part of the row; the loop supplies it.
struct Case {
  const char* formula;
  double x;
  double value;  // ignored unless status is 0
  std::int32_t status;
};

TEST_F(EvaluatorTest, ValuesAndFaults) {
  // The faults of products and quotients follow the magnitude rule, not the range of a double.
  // "x*x" at 1e160 has a log sum of 320 and faults with -9, at 1e150 it has 300 and passes; "1/x"
  // at 1e-307 has a difference of 307 and faults with -10. Powers group from the left, so "2^3^2"
  // is (2^3)^2 = 64 and not 2^9 = 512, and the leading minus of "-x^2" applies after the power,
  // giving -9 at 3.
  const Case cases[] = {
      {"x*x-1", 3, 8, 0},
      {"x", 4.5, 4.5, 0},
      {"x*x", 1e160, 0, -9},
      {"x*x", 1e150, 1e150 * 1e150, 0},
      {"x/0", 1, 0, -10},
      {"0/x", 5, 0, 0},
      {"1/x", 1e-307, 0, -10},
      {"x/x", 1e200, 1, 0},
      {"ln(0)", 0, 0, -17},
      {"ln(-1)", 0, 0, -16},
      {"sqrt(-1)", 0, 0, -16},
      {"exp(1000)", 0, 0, -18},
      {"exp(-800)", 0, 0, 0},
      {"exp(-800)+x", 2, 2, 0},  // underflow is forgiven as 0.0
      {"cotan(0)", 0, 0, -16},
      {"(-8)^(1/3)", 0, 0, -16},
      {"2^0.5", 0, std::sqrt(2.0), 0},
      {"2^3^2", 0, 64, 0},
      {"8/2/2", 0, 2, 0},
      {"x-1-1", 5, 3, 0},
      {"-x^2", 3, -9, 0},
      {"-x*2", 3, -6, 0},
      {"2^(-1)", 0, 0.5, 0},
      {"p*x", 3, 6, 0},
      {"0^(-1)", 0, 0, -17},
      {"0^0", 0, 1, 0},
      {"x^2", 1e200, 0, -18},
      {"x^2", 1e-200, 0, 0},  // underflow: 0.0
      {"(-2)^3", 0, -8, 0},
      {"log10(x)", 1000, 3, 0},
      {"log10(0)", 0, 0, -17},
      {"acos(x)", 1.5, 0, -16},
      {"asin(x)", -1.0000001, 0, -16},
      {"acos(-1)", 0, M_PI, 0},
      {"cosh(x)", 711, 0, -18},
      {"sinh(x)", -711, 0, -18},
      {"tanh(x)", 1e300, 1, 0},
      {"atan(x)", 1e300, M_PI / 2, 0},
      {"abs(x)", -2, 2, 0},
      {"sin(x)", 1e17, 0, -20},
      {"cos(x)", -1e17, 0, -20},
      {"tan(x)", 1e300, 0, -20},
      {"cotan(x)", 1e17, 0, -20},
      {"sin(x)", 1e15, std::sin(1e15), 0},
      {"cotan(x)", 1e-310, 0, -18},
      // Sums are reported as overflows instead of yielding infinities.
      {"x+x", 1.7e308, 0, -9},
      {"x-1.7d308-1.7d308", 0, 0, -9},
      {"-x-x", 1.7e308, 0, -9},
  };
  for (const Case& c : cases) {
    // p is 2 for every row, which is why "p*x" at x = 3 expects 6.
    const Outcome o = Evaluate(c.formula, c.x, 2);
    EXPECT_EQ(o.status, c.status) << c.formula << " at " << c.x;
    if (c.status == 0) {
      EXPECT_DOUBLE_EQ(o.value, c.value) << c.formula << " at " << c.x;
    } else {
      // A fault must yield exactly 0.0, not a partial result or an infinity.
      EXPECT_EQ(o.value, 0.0) << c.formula;
    }
  }
}

// Each name reaches its own routine, through the compiled code and through CheckedFunction.
TEST_F(EvaluatorTest, EachFunctionComputesWhatItsNameSays) {
  const std::pair<const char*, double (*)(double)> references[] = {
      {"abs", [](double x) { return std::fabs(x); }},
      {"cos", [](double x) { return std::cos(x); }},
      {"ln", [](double x) { return std::log(x); }},
      {"log10", [](double x) { return std::log10(x); }},
      {"cosh", [](double x) { return std::cosh(x); }},
      {"sin", [](double x) { return std::sin(x); }},
      {"sinh", [](double x) { return std::sinh(x); }},
      {"sqrt", [](double x) { return std::sqrt(x); }},
      {"tan", [](double x) { return std::tan(x); }},
      {"tanh", [](double x) { return std::tanh(x); }},
      {"acos", [](double x) { return std::acos(x); }},
      {"asin", [](double x) { return std::asin(x); }},
      {"atan", [](double x) { return std::atan(x); }},
      {"cotan", [](double x) { return 1.0 / std::tan(x); }},
      {"exp", [](double x) { return std::exp(x); }},
  };
  for (const auto& [name, reference] : references) {
    // Both points lie inside the domain of every function listed: positive for ln, log10 and sqrt,
    // at most 1 for acos and asin, and away from the pole of cotan.
    for (const double x : {0.3, 0.8}) {
      const Outcome o = Evaluate(std::string(name) + "(x)", x);
      EXPECT_EQ(o.status, 0) << name;
      // The comparison is exact, without the tolerance of EXPECT_DOUBLE_EQ, so the evaluator has
      // to return the same double as the reference, with cotan computed as 1 / tan.
      EXPECT_EQ(o.value, reference(x)) << name << " at " << x;
      // This reads the global code left by the Evaluate call above. 'V', 'x' and 'F' fill indexes
      // 0 to 2, so index 3 holds the function, counted from 0 there and from 1 by CheckedFunction.
      const int number = CompiledFormula.code[3] + 1;  // the code is "VxF" and the number less one
      ProgramStatus = 0;
      EXPECT_EQ(CheckedFunction(number, x), reference(x)) << name << " at " << x;
    }
  }
}

// The rule as written: integer part of the log sum (difference) above 305.
bool ProductRule(double a, double b) {
  // Zero factors are excluded first because their logarithm is minus infinity. Truncation means
  // that a sum of 305.9996 counts as 305 and passes, while 306 is the first to fault.
  return a != 0 && b != 0 && std::trunc(std::log10(std::fabs(a)) + std::log10(std::fabs(b))) > 305;
}
// A zero divisor faults whatever the numerator, 0/0 included. A zero numerator over anything else
// passes without a logarithm being taken.
bool QuotientRule(double a, double b) {
  return b == 0 ||
         (a != 0 && std::trunc(std::log10(std::fabs(a)) - std::log10(std::fabs(b))) > 305);
}

// Evaluates one operation on two exact doubles by writing the compiled code by hand, so no numeral
// has to pass through the text reader. It overwrites the global CompiledFormula, and whatever was
// compiled before is lost.
Outcome Binary(char op, double a, double b) {
  CompiledFormula.constants[0] = a;
  CompiledFormula.constants[1] = b;
  // Each 'D' is followed by the index of a constant, and the operator comes after both operands:
  // Binary('/', 1, 4) computes constants[0] / constants[1] = 0.25.
  const char code[] = {'D', 0, 'D', 1, op};
  std::copy(code, code + 5, CompiledFormula.code);
  CompiledFormula.codeLength = 5;
  CompiledFormula.constantCount = 2;
  ProgramStatus = 0;
  const double value = EvaluateFormula();
  return {value, ProgramStatus};
}

TEST_F(EvaluatorTest, MagnitudeRuleAtItsBoundary) {
  struct Pair {
    double a, b;
    bool productFaults;  // by the rule
  };
  const Pair pairs[] = {
      {1e152, 9.9e152, false},                      // log sum 304.99
      {1e153, 2e152, false},                        // 305.30
      {1e153, 5e152, false},                        // 305.70, past the fast bound
      {1e153, 9.99e152, false},                     // 305.9996
      {1e153, 1e153, true},                         // 306: refused though 1e306 is representable
      {1e153, 1.01e153, true},                      // 306.004
      {-3e200, 4e105, true},    {1e307, 10, true},  // 308
  };
  for (const Pair& p : pairs) {
    const Outcome product = Binary('*', p.a, p.b);
    EXPECT_EQ(product.status != 0, p.productFaults) << p.a << " * " << p.b;
    // The rule helper is itself held against the hand-written column, since the random test
    // further down takes it as the reference.
    EXPECT_EQ(ProductRule(p.a, p.b), p.productFaults) << p.a << " * " << p.b;
    if (!p.productFaults) {
      EXPECT_EQ(product.value, p.a * p.b);
    }
    // Dividing by 1/b gives the same logarithm as multiplying by b: 1e153 / 1e-153 has 153 + 153 =
    // 306. The reciprocal is rounded, though, so the expected decision comes from QuotientRule on
    // the actual divisor and not from the table.
    const double divisor = 1 / p.b;
    const Outcome quotient = Binary('/', p.a, divisor);
    EXPECT_EQ(quotient.status != 0, QuotientRule(p.a, divisor)) << p.a << " / " << divisor;
    if (quotient.status == 0) {
      EXPECT_EQ(quotient.value, p.a / divisor);
    }
  }
}

// Products and quotients drawn around the limit take exactly the rule's decision.
TEST_F(EvaluatorTest, MagnitudeRuleMatchesTheLogarithms) {
  std::mt19937_64 random(12345);
  // The exponents run past the range of a double, so a can become 0 or infinite, and so can the b
  // derived from it; such operands go through both rules as well.
  std::uniform_real_distribution<double> exponent(-330, 330);
  std::uniform_real_distribution<double> near(-2, 2);
  int faults = 0;
  for (int i = 0; i < 20000; ++i) {
    const double ea = exponent(random);
    const double a = std::pow(10.0, ea) * (i % 2 ? -1 : 1);
    // b is chosen so that the log sum lands near 306, where the decision flips. When i is not a
    // multiple of 3 the offset shrinks to at most 0.002: with near = -1.5 the sum is 305.9985 and
    // passes, with +1.5 it is 306.0015 and faults.
    const double b = std::pow(10.0, 306 - ea + near(random) * (i % 3 ? 1e-3 : 1));
    const Outcome product = Binary('*', a, b);
    ASSERT_EQ(product.status == -9, ProductRule(a, b)) << a << " * " << b;
    const Outcome quotient = Binary('/', a, 1 / b);
    ASSERT_EQ(quotient.status == -10, QuotientRule(a, 1 / b)) << a << " / " << 1 / b;
    faults += product.status != 0;
  }
  EXPECT_GT(faults, 1000);  // both sides of the boundary were met
  EXPECT_LT(faults, 19000);
}

TEST_F(EvaluatorTest, CorruptCode) {
  struct Corrupt {
    std::string code;
    std::int32_t status;
  };
  using namespace std::string_literals;
  // The byte after 'F' is the function number less one, so kFunctionCount is the smallest value
  // beyond the list.
  const std::string pastTheLastFunction = "VxF" + std::string(1, char(kFunctionCount));
  // Operators or functions without enough operands, and code that leaves no result, give -7. An
  // unknown instruction, a missing or unusable constant index and a bad variable letter give -8.
  // The s suffix keeps the zero byte in "F\0", which a plain literal would drop.
  const Corrupt cases[] = {
      {"Vx+", -7}, {"+", -7}, {"M", -7},     {"F\0"s, -7}, {pastTheLastFunction, -2},
      {"VxQ", -8}, {"D", -8}, {"D\24"s, -8}, {"V{", -8},   {"VA", -8},
      {"", -7},
  };
  for (const Corrupt& c : cases) {
    std::copy(c.code.begin(), c.code.end(), CompiledFormula.code);
    CompiledFormula.codeLength = static_cast<std::int32_t>(c.code.size());
    ProgramStatus = 0;
    EXPECT_EQ(EvaluateFormula(), 0.0) << c.code;
    EXPECT_EQ(ProgramStatus, c.status) << c.code;
  }
  // A fault before the corrupt place comes first.
  PrepareFormulaText("ln(0)", "x");
  // The '?' is an invalid instruction placed after a complete formula, so -17 shows that ln(0) was
  // reached and reported first.
  CompiledFormula.code[CompiledFormula.codeLength++] = '?';
  ProgramStatus = 0;
  EvaluateFormula();
  EXPECT_EQ(ProgramStatus, -17);
}

TEST_F(EvaluatorTest, ResultIsTheBottomValue) {
  // Two pushes and no operator leave two values behind. The result is the first one, x = 7, not p
  // = 9 on top.
  const char code[] = {'V', 'x', 'V', 'p'};
  std::copy(code, code + 4, CompiledFormula.code);
  CompiledFormula.codeLength = 4;
  SetVariable('x', 7);
  SetVariable('p', 9);
  ProgramStatus = 0;
  EXPECT_EQ(EvaluateFormula(), 7);
  EXPECT_EQ(ProgramStatus, 0);
}

TEST_F(EvaluatorTest, StatusAlreadySetStopsAtTheFirstFunctionOrPower) {
  PrepareFormulaText("x*2+sin(x)*100", "x");
  SetVariable('x', 1);
  ProgramStatus = -16;
  EvaluateFormula();
  EXPECT_EQ(ProgramStatus, -16);
  PrepareFormulaText("x*2", "x");  // no function or power: runs through
  ProgramStatus = -16;
  // x still holds 1 from the SetVariable call above, since compiling again does not reset it, and
  // the product comes out although a status is set.
  EXPECT_EQ(EvaluateFormula(), 2);
}

TEST_F(EvaluatorTest, CodeChangedInPlaceIsEvaluatedAsItIsNow) {
  PrepareFormulaText("x+1", "x");
  SetVariable('x', 1);
  ProgramStatus = 0;
  EXPECT_EQ(EvaluateFormula(), 2);
  // The operator is the last byte of the code for "x+1", and the numeral is constants[0]. After
  // both edits the same code means 1 - 5 = -4, so nothing may be cached from the first evaluation.
  CompiledFormula.code[CompiledFormula.codeLength - 1] = '-';
  CompiledFormula.constants[0] = 5;
  EXPECT_EQ(EvaluateFormula(), -4);
}

TEST(MathErrorHook, KindsToStatus) {
  // Kinds 1 to 6 have statuses of their own, and kind 4 sets 0, which is no fault. The values 0
  // and 7 lie on either side of that range and fall to -22.
  const std::pair<int, std::int32_t> kinds[] = {{1, -16}, {2, -17}, {3, -18}, {4, 0},
                                                {5, -20}, {6, -21}, {0, -22}, {7, -22}};
  for (const auto& [kind, status] : kinds) {
    // Starting from -3 shows that kind 4 really writes 0. The 42 in the fault likewise shows that
    // the hook replaces the result.
    ProgramStatus = -3;
    MathFault fault{kind, kSin, 1, 0, 42};
    EXPECT_TRUE(MathErrorHook(fault));
    EXPECT_EQ(ProgramStatus, status) << kind;
    EXPECT_EQ(fault.result, 0.0);
  }
}

TEST(CheckedMath, NumberOutsideTheListIsAnUnknownFunction) {
  // Valid numbers run from 1 to kFunctionCount, so these lie just below the list, further below
  // and just above it.
  for (int number : {0, -1, kFunctionCount + 1}) {
    ProgramStatus = 0;
    EXPECT_EQ(CheckedFunction(number, 2), 0.0) << number;
    EXPECT_EQ(ProgramStatus, status::kUnknownFunction) << number;
  }
}

TEST(CheckedMath, NeverLetsANonFiniteValueOut) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double arguments[] = {0,    -0.0,  1,      -1,  0.5,  1e-310, -1e-310, 710,
                              -710, 1e300, -1e300, inf, -inf, nan,    DBL_MAX, -DBL_MAX};
  for (int number = 1; number <= kFunctionCount; ++number) {
    for (double x : arguments) {
      ProgramStatus = 0;
      const double r = CheckedFunction(number, x);
      EXPECT_TRUE(std::isfinite(r)) << number << " of " << x;
      if (ProgramStatus != 0) {
        EXPECT_EQ(r, 0.0);
      }
    }
  }
  // All 256 ordered pairs are tried, so each argument serves both as base and as exponent.
  for (double x : arguments) {
    for (double y : arguments) {
      ProgramStatus = 0;
      const double r = CheckedPower(x, y);
      EXPECT_TRUE(std::isfinite(r)) << x << " ^ " << y;
      if (ProgramStatus != 0) {
        EXPECT_EQ(r, 0.0);
      }
    }
  }
}

}  // namespace
}  // namespace interpreter
