// Tests of the ball evaluator: against the point evaluator on generated formulas (every value
// it returns inside the enclosure, no fault where the enclosure says DefinedContinuous), a
// table of decorations and enclosures at every rule's edge, and the operators' rounding.
#include "interpreter/ball_evaluator.h"

#include <arb.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "interpreter/ball_kernels.h"
#include "interpreter/compiled_formula.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "tests/interpreter/formula_generator.h"

namespace interpreter {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kUnchecked = std::numeric_limits<double>::quiet_NaN();
constexpr Decoration kContinuous = Decoration::DefinedContinuous;
constexpr Decoration kDefined = Decoration::Defined;
constexpr Decoration kUndefined = Decoration::PossiblyUndefined;

const char* Name(Decoration d) {
  switch (d) {
    case Decoration::PossiblyUndefined:
      return "PossiblyUndefined";
    case Decoration::Defined:
      return "Defined";
    case Decoration::DefinedContinuous:
      return "DefinedContinuous";
  }
  return "?";
}

struct Interval {
  double lo, hi;
};

struct Point {
  double value;
  std::int32_t status;
};

Point EvaluateAt(double x) {
  SetVariable('x', x);
  ProgramStatus = 0;
  const double value = EvaluateFormula();
  return {value, ProgramStatus};
}

// Abscissas of [lo, hi]: both ends, the middle and `inner` more drawn at random.
std::vector<double> Samples(double lo, double hi, int inner, std::mt19937_64& random) {
  std::vector<double> xs = {lo, hi, lo + (hi - lo) / 2};
  std::uniform_real_distribution<double> fraction(0, 1);
  for (int i = 0; i < inner; ++i)
    xs.push_back(std::clamp(lo + (hi - lo) * fraction(random), lo, hi));
  return xs;
}

// What the point evaluator does at each sample must agree with what the ball evaluator said of
// the interval. Returns how many samples faulted.
int ExpectAgreement(const Enclosure& e, const std::vector<double>& xs, const std::string& what) {
  int faults = 0;
  for (const double x : xs) {
    const Point point = EvaluateAt(x);
    if (point.status != 0) {
      ++faults;
      EXPECT_EQ(e.decoration, kUndefined)
          << what << ": the point evaluator faults (" << point.status << ") at x = " << x;
    } else {
      EXPECT_TRUE(e.lo <= point.value && point.value <= e.hi)
          << what << ": f(" << x << ") = " << point.value << " outside [" << e.lo << ", " << e.hi
          << "]";
    }
  }
  return faults;
}

std::string Describe(const std::string& formula, double lo, double hi) {
  char text[160];
  std::snprintf(text, sizeof text, " on [%.17g, %.17g]", lo, hi);
  return formula + text;
}

class BallEvaluatorTest : public ::testing::Test {
 protected:
  void SetUp() override { InitInterpreter(); }

  BallEvaluator evaluator;
};

// Intervals around ordinary and extreme abscissas, from a single double to a wide one.
TEST_F(BallEvaluatorTest, EnclosesThePointEvaluatorOnGeneratedFormulas) {
  FormulaGenerator generator(1788);
  std::mt19937_64 random(53);
  std::uniform_real_distribution<double> centre(-4, 4);
  const double specials[] = {0, 1, -1, 0.5, 1e-300, 1e155, -1e155, 1e300, 710, 1e17, 1e-160};
  const double widths[] = {0, 0x1p-52, 0x1p-30, 1e-3, 0.5};
  int formulas = 0, continuous = 0, undefined = 0, faults = 0;
  for (int k = 0; k < 3000; ++k) {
    const std::string formula = generator.Formula();
    PrepareFormulaText(formula, "xp");
    if (ProgramStatus != 0) continue;
    ++formulas;
    SetVariable('p', k % 2 == 0 ? 2.0 : -1.5);
    for (int c = 0; c < 6; ++c) {
      const double x = c < 2 ? specials[random() % std::size(specials)] : centre(random);
      const double width = widths[random() % std::size(widths)] * std::max(1.0, std::fabs(x));
      const double lo = x - width, hi = x + width;
      const std::vector<double> xs = Samples(lo, hi, 6, random);
      const Enclosure e = evaluator.Evaluate(lo, hi);
      faults += ExpectAgreement(e, xs, Describe(formula, lo, hi));
      // sin, cos and exp bounded from one end of their operands, as a zero proof's first try
      // evaluates them: as rigorous.
      ExpectAgreement(evaluator.EvaluateFromOneEnd(lo, hi), xs,
                      Describe(formula, lo, hi) + " from one end");
      if (HasFailure()) return;
      continuous += e.decoration == kContinuous;
      undefined += e.decoration == kUndefined;
    }
    // And one wide interval, sampled more densely.
    const Enclosure e = evaluator.Evaluate(-3, 3);
    faults += ExpectAgreement(e, Samples(-3, 3, 60, random), Describe(formula, -3, 3));
    if (HasFailure()) return;
  }
  EXPECT_GT(formulas, 2000);
  // Both sides were exercised: intervals proven, and faults met where they were not.
  EXPECT_GT(continuous, 4000);
  EXPECT_GT(undefined, 2000);
  EXPECT_GT(faults, 8000);
}

struct Case {
  const char* formula;
  double lo, hi;
  double p;
  Decoration decoration;
  double outerLo = kUnchecked, outerHi = kUnchecked;  // the enclosure must lie within these
  double holds = kUnchecked;  // a value it must hold: f's there, or the point evaluator's
};

TEST_F(BallEvaluatorTest, DecorationsAndEnclosures) {
  const Case cases[] = {
      // Quotients: a divisor that may be 0, the log10 rule of quotients.
      {"1/x", -1, 1, 0, kUndefined},
      {"1/x", 1, 2, 0, kContinuous, 0.5, 1, 1 / 1.5},
      {"1/x", 0, 1, 0, kUndefined},
      {"0/x", -1, 1, 0, kUndefined, 0, 0},
      {"x/1d-200", 1e100, 1e105, 0, kContinuous},
      {"x/1d-200", 1e100, 1e107, 0, kUndefined},
      {"1/(x-x)", 0, 1, 0, kUndefined},
      // The real divisor is 1d-20, the computed one 0: the point evaluator's doubles decide.
      {"1/((x+1d-20)-x)", 1, 1, 0, kUndefined},
      // Products and sums past their limits.
      {"x*x", 1e152, 9.9e152, 0, kContinuous},
      {"x*x", 1e153, 1.01e153, 0, kUndefined},
      {"x*1d300", -1e5, 1e5, 0, kContinuous},
      {"x*1d300", -1e6, 1, 0, kUndefined},
      {"x+1d308", 0, 1e307, 0, kContinuous},
      {"x+1d308", 0, 1e308, 0, kUndefined},
      {"-x-1d308", 0, 1e308, 0, kUndefined},
      // Rounding: the enclosure holds the real value and the point evaluator's.
      {"(x+1d10)-1d10", 0.1, 0.1, 0, kContinuous, 0.0999, 0.1001, 0.1},
      {"x-x", 0, 1, 0, kContinuous, -1, 1, 0},
      // Domains, at their edges.
      {"sqrt(x)", -1, 1, 0, kUndefined},
      {"sqrt(x)", 0, 1, 0, kContinuous, 0, 1, 0.5},
      {"sqrt(x)", 0, 0.7, 0, kContinuous, 0, 0.837},
      {"sqrt(x-1)", 1, 2, 0, kContinuous, 0, 1},
      {"sqrt(sin(x))", 0, 3, 0, kContinuous, 0, 1},
      {"sqrt(1-cos(x))", 0, 1, 0, kContinuous, 0, 0.679},
      {"ln(x)", 0, 1, 0, kUndefined, -kInfinity, 0},
      {"ln(x)", 1e-300, 1, 0, kContinuous, -690.78, 0, -690.7755},
      {"ln(x)", -2, -1, 0, kUndefined},
      {"log10(x)", 0, 10, 0, kUndefined},
      {"log10(x)", 1, 1000, 0, kContinuous, 0, 3.0000001, 2},
      {"asin(x)", -1, 1, 0, kContinuous, -1.5708, 1.5708, M_PI / 2},
      {"asin(x)", -1, 1.0000001, 0, kUndefined},
      {"acos(x)", -1, 1, 0, kContinuous, 0, 3.1416, M_PI},
      {"acos(x)", 0.5, 2, 0, kUndefined, 0, 1.0472},
      // Poles and the phase limit of the periodic functions.
      {"tan(x)", 1.5, 1.6, 0, kUndefined},
      {"tan(x)", 0, 1, 0, kContinuous, 0, 1.5575, 1.5574077246549023},
      {"tan(x)", -1.57, 1.57, 0, kContinuous},
      {"tan(x)", 1.5707963267948966, 1.5707963267948966, 0, kContinuous, 1.6e16, 1.7e16},
      // pi/2 between two neighbouring doubles: too close for the doubles' quick answer.
      {"tan(x)", 1.5707963267948966, 1.5707963267948968, 0, kUndefined},
      {"sin(x)", 1.5707963267948966, 1.5707963267948968, 0, kContinuous, 0.99, 1, 1},
      {"cos(x)", 1.5707963267948966, 1.5707963267948968, 0, kContinuous, -1e-15, 1e-15},
      {"cotan(x)", -0.5, 0.5, 0, kUndefined},
      {"cotan(x)", 0.5, 3, 0, kContinuous},
      {"cotan(x)", 3, 3.2, 0, kUndefined},
      {"cotan(x)", 1e-310, 2e-310, 0, kUndefined},
      {"sin(x)", 0, 3, 0, kContinuous, 0, 1, 1},
      {"sin(x)", -1e16, 1e16, 0, kContinuous, -1, 1},
      {"sin(x)", 1e16, 1.5e16, 0, kUndefined},
      {"cos(x)", 0, 1e-3, 0, kContinuous, 0.9999995, 1, 1},
      {"cos(x)", 3, 3.3, 0, kContinuous, -1, -0.98, -1},
      {"atan(1/x)", -1, 1, 0, kUndefined, -1.5708, 1.5708},
      {"atan(x)", -1e300, 1e300, 0, kContinuous, -1.5708, 1.5708},
      // Overflow and underflow of the functions.
      {"exp(x)", 0, 800, 0, kUndefined},
      {"exp(x)", 0, 700, 0, kContinuous, 0.9999, 1.02e304, 1},
      {"exp(x)", -800, -700, 0, kContinuous, 0, 1e-304, 0},    // the point evaluator's 0.0
      {"exp(x)", -720, -710, 0, kContinuous, 0, 4.5e-309, 0},  // for subnormal results too
      {"cosh(x)", -1, 1, 0, kContinuous, 1, 1.5431, 1},
      {"cosh(x)", 700, 720, 0, kUndefined},
      {"sinh(x)", -720, 0, 0, kUndefined},
      {"tanh(x)", -1e300, 1e300, 0, kContinuous, -1, 1},
      {"abs(x)", -2, 1, 0, kContinuous, 0, 2, 0},
      // Powers: the square, integer exponents, negative bases, 0^e.
      {"x^2", 1e-170, 1e-160, 0, kContinuous, 0, 1e-319, 0},
      {"x^2", 1e154, 1e155, 0, kUndefined},
      {"x^3", -2, 2, 0, kContinuous, -8.0001, 8.0001, 0},
      {"x^4", -2, 1, 0, kContinuous, 0, 16.0001, 0},
      {"x^0", -5, 5, 0, kContinuous, 1, 1, 1},
      {"x^(-1)", -1, 1, 0, kUndefined},
      {"x^(-1)", 1, 2, 0, kContinuous, 0.4999, 1.0001},
      {"x^(-2)", -2, -1, 0, kContinuous, 0.2499, 1.0001},
      {"x^0.5", 0, 4, 0, kContinuous, 0, 2.0001, 1},
      {"x^0.5", -1, 4, 0, kUndefined},
      {"x^(-0.5)", 0, 1, 0, kUndefined},
      {"(-2)^x", 2, 2, 0, kContinuous, 4, 4},
      {"(-2)^x", 3, 3, 0, kContinuous, -8.0001, -7.9999},
      {"(-2)^x", 1.9, 2.1, 0, kUndefined},
      {"2^x", 0, 1100, 0, kUndefined},
      {"2^x", -1, 10, 0, kContinuous, 0.4999, 1024.001},
      {"0^x", 0, 1, 0, kDefined, 0, 1.0001, 1},
      {"0^x", -1, 1, 0, kUndefined},
      {"0^x", 0.5, 1, 0, kContinuous, 0, 0},
      {"x^x", 0, 1, 0, kDefined, 0, 1.0001},
      // The corners of the box of base and exponent: 0.5^2 is below the least value e^(-1/e).
      {"x^x", 0.5, 2, 0, kContinuous, 0.2499, 4.0001, 4},
      {"x^x", -1, 1, 0, kUndefined},
      // Families.
      {"p*x", 1, 2, 2, kContinuous, 2, 4},
      {"sqrt(x-p)", 1, 2, 1, kContinuous, 0, 1},
      {"sqrt(x-p)", 1, 2, 1.5, kUndefined},
      {"1/(x-p)", 1, 2, 3, kContinuous, -1, -0.5},
      {"1/(x-p)", 1, 2, 1.5, kUndefined},
      {"ln(p*x)", 1, 2, -1, kUndefined},
      {"x^p", 0, 1, -1, kUndefined},
      {"x^p", 0, 1, 0.5, kContinuous, 0, 1.0001},
  };
  std::mt19937_64 random(1);
  for (const Case& c : cases) {
    const std::string what = Describe(c.formula, c.lo, c.hi) + " at p = " + std::to_string(c.p);
    PrepareFormulaText(c.formula, "xp");
    ASSERT_EQ(ProgramStatus, 0) << c.formula;
    SetVariable('p', c.p);
    const Enclosure e = evaluator.Evaluate(c.lo, c.hi);
    EXPECT_STREQ(Name(e.decoration), Name(c.decoration)) << what;
    EXPECT_LE(e.lo, e.hi) << what;
    if (!std::isnan(c.outerLo)) {
      EXPECT_GE(e.lo, c.outerLo) << what;
      EXPECT_LE(e.hi, c.outerHi) << what;
    }
    if (!std::isnan(c.holds)) {
      EXPECT_TRUE(e.lo <= c.holds && c.holds <= e.hi)
          << what << ": " << c.holds << " outside [" << e.lo << ", " << e.hi << "]";
    }
    ExpectAgreement(e, Samples(c.lo, c.hi, 200, random), what);
  }
}

// The ends of an interval are taken exactly: a single double gives a tight enclosure, and its
// neighbours outside are not part of it.
TEST_F(BallEvaluatorTest, EndsAreExact) {
  PrepareFormulaText("x", "x");
  const double xs[] = {0.1, -1e-310, 1e300, 0};
  for (const double x : xs) {
    const Enclosure e = evaluator.Evaluate(x, x);
    EXPECT_EQ(e.lo, x);
    EXPECT_EQ(e.hi, x);
    EXPECT_EQ(e.decoration, kContinuous);
  }
  // ln's domain ends at the smallest positive double.
  PrepareFormulaText("ln(x)", "x");
  EXPECT_EQ(evaluator.Evaluate(DBL_TRUE_MIN, 1).decoration, kContinuous);
  EXPECT_EQ(evaluator.Evaluate(-DBL_TRUE_MIN, 1).decoration, kUndefined);
  // The phase limit is the point kernels' own constant.
  PrepareFormulaText("sin(x)", "x");
  const double limit = 3.14159265358979323846 * 4503599627370496.0;
  EXPECT_EQ(evaluator.Evaluate(0, limit).decoration, kContinuous);
  EXPECT_EQ(evaluator.Evaluate(0, std::nextafter(limit, kInfinity)).decoration, kUndefined);
}

// The operators' ends, rounded in doubles from their exact errors, are Arb's exact results
// rounded outward, across the binades from the subnormals to past the doubles; and Arb's
// values become the same doubles as arf_get_d gives.
TEST_F(BallEvaluatorTest, OperatorsRoundAsArbDoes) {
  struct Row {
    const char* formula;
    void (*exact)(arf_t, const arf_t, const arf_t, arf_rnd_t);
  };
  const Row rows[] = {
      {"x+p", [](arf_t r, const arf_t a, const arf_t b, arf_rnd_t d) { arf_add(r, a, b, 53, d); }},
      {"x-p", [](arf_t r, const arf_t a, const arf_t b, arf_rnd_t d) { arf_sub(r, a, b, 53, d); }},
      {"x*p", [](arf_t r, const arf_t a, const arf_t b, arf_rnd_t d) { arf_mul(r, a, b, 53, d); }},
      {"x/p", [](arf_t r, const arf_t a, const arf_t b, arf_rnd_t d) { arf_div(r, a, b, 53, d); }},
  };
  std::mt19937_64 random(2027);
  std::uniform_int_distribution<int> binade(-1074, 1023);
  std::uniform_real_distribution<double> mantissa(1, 2);
  const auto Draw = [&] {
    const double v =
        std::ldexp(mantissa(random), random() % 3 ? binade(random) / 4 : binade(random));
    return random() % 2 ? -v : v;
  };
  arf_t a, b, r;
  arf_init(a);
  arf_init(b);
  arf_init(r);
  for (const Row& row : rows) {
    PrepareFormulaText(row.formula, "xp");
    for (int i = 0; i < 4000; ++i) {
      const double x = i % 50 == 0 ? 0 : Draw(), p = Draw();
      SetVariable('p', p);
      const Enclosure e = evaluator.Evaluate(x, x);
      arf_set_d(a, x);
      arf_set_d(b, p);
      row.exact(r, a, b, ARF_RND_FLOOR);
      const double lo = arf_get_d(r, ARF_RND_FLOOR);
      row.exact(r, a, b, ARF_RND_CEIL);
      const double hi = arf_get_d(r, ARF_RND_CEIL);
      if (!std::isfinite(lo) || !std::isfinite(hi)) continue;  // past the doubles: refused
      EXPECT_EQ(e.lo, lo) << row.formula << " at x = " << x << ", p = " << p;
      EXPECT_EQ(e.hi, hi) << row.formula << " at x = " << x << ", p = " << p;
    }
  }
  // Values of 64 and 128 bits, normal doubles, subnormal ones and past the doubles, as doubles.
  for (int i = 0; i < 4000; ++i) {
    arf_set_d(a, Draw());
    arf_set_d(b, std::ldexp(mantissa(random), -60 - static_cast<int>(random() % 80)));
    arf_add(r, a, b, i % 2 ? 64 : 128, ARF_RND_DOWN);
    if (i % 7 == 0) {  // far from 1, past the doubles or among the subnormals
      arf_set_d(b, std::ldexp(1.0, static_cast<int>(random() % 2000) - 1000));
      arf_mul(r, r, b, ARF_PREC_EXACT, ARF_RND_DOWN);
    }
    for (const arf_rnd_t direction : {ARF_RND_FLOOR, ARF_RND_CEIL}) {
      EXPECT_EQ(ball::ToDouble(r, direction), arf_get_d(r, direction))
          << arf_get_d(r, ARF_RND_NEAR);
    }
  }
  // Balls of those values, their radius from far below a unit of the 53rd bit to far above.
  arb_t ball;
  arb_init(ball);
  arf_t lower, upper;
  arf_init(lower);
  arf_init(upper);
  for (int i = 0; i < 8000; ++i) {
    const double v = Draw();
    arf_set_d(a, v);
    arf_set_d(b, std::ldexp(mantissa(random), -50 - static_cast<int>(random() % 40)) * v);
    arf_add(r, a, b, i % 2 ? 64 : 128, ARF_RND_DOWN);
    arb_set_arf(ball, r);
    if (i % 5) {
      arf_set_d(b, std::fabs(std::ldexp(v, -40 - static_cast<int>(random() % 40))));
      arb_add_error_arf(ball, b);
    }
    arb_get_lbound_arf(lower, ball, 64);
    arb_get_ubound_arf(upper, ball, 64);
    const ball::Interval bounds = ball::BallBounds(ball, a, b);
    EXPECT_EQ(bounds.lo, arf_get_d(lower, ARF_RND_FLOOR)) << v;
    EXPECT_EQ(bounds.hi, arf_get_d(upper, ARF_RND_CEIL)) << v;
  }
  arb_clear(ball);
  arf_clear(lower);
  arf_clear(upper);
  arf_clear(a);
  arf_clear(b);
  arf_clear(r);
}

// What the point evaluator cannot run at all, and what the interval cannot be.
TEST_F(BallEvaluatorTest, NothingKnown) {
  struct Unknown {
    const char* code;  // raw code, or a formula when it starts with '='
    double lo, hi, p;
  };
  const Unknown cases[] = {
      {"Vx+", 0, 1, 0},              // stack underflow
      {"VxQ", 0, 1, 0},              // corrupt code
      {"=x", 1, 0, 0},               // an empty interval
      {"=x", 0, kInfinity, 0},       // an unbounded one
      {"=x", std::nan(""), 1, 0},    // NaN
      {"=x+p", 0, 1, kInfinity},     // a variable past the doubles
      {"=x*p", 0, 1, std::nan("")},  // or not a number
  };
  for (const Unknown& c : cases) {
    if (c.code[0] == '=') {
      PrepareFormulaText(c.code + 1, "xp");
      ASSERT_EQ(ProgramStatus, 0) << c.code;
    } else {
      std::memcpy(CompiledFormula.code, c.code, std::strlen(c.code));
      CompiledFormula.codeLength = static_cast<std::int32_t>(std::strlen(c.code));
    }
    SetVariable('p', c.p);
    const Enclosure e = evaluator.Evaluate(c.lo, c.hi);
    EXPECT_EQ(e.decoration, kUndefined) << c.code;
    EXPECT_EQ(e.lo, -kInfinity) << c.code;
    EXPECT_EQ(e.hi, kInfinity) << c.code;
  }
}

// Code that leaves more than one value: the result is the bottom one, and a fault in the code
// after it still stops the point evaluator.
TEST_F(BallEvaluatorTest, ResultIsTheBottomValue) {
  struct Leftover {
    const char* code;
    double p;
    Interval expected;
    Decoration decoration;
  };
  using namespace std::string_literals;
  const std::string lnOfP = "VxVpF"s + char(kLn - 1);
  const Leftover cases[] = {
      {"VxVp", 9, {1, 2}, kContinuous},
      {lnOfP.c_str(), 2, {1, 2}, kContinuous},
      {lnOfP.c_str(), -1, {1, 2}, kUndefined},
  };
  for (const Leftover& c : cases) {
    std::memcpy(CompiledFormula.code, c.code, std::strlen(c.code));
    CompiledFormula.codeLength = static_cast<std::int32_t>(std::strlen(c.code));
    SetVariable('p', c.p);
    const Enclosure e = evaluator.Evaluate(1, 2);
    EXPECT_EQ(e.lo, c.expected.lo) << c.code << " at p = " << c.p;
    EXPECT_EQ(e.hi, c.expected.hi) << c.code << " at p = " << c.p;
    EXPECT_EQ(e.decoration, c.decoration) << c.code << " at p = " << c.p;
    SetVariable('x', 1.5);
    ProgramStatus = 0;
    EvaluateFormula();
    EXPECT_EQ(ProgramStatus != 0, c.decoration == kUndefined) << c.code << " at p = " << c.p;
  }
}

// The ball evaluator reads the point evaluator's state and changes none of it.
TEST_F(BallEvaluatorTest, LeavesThePointEvaluatorsStateAlone) {
  PrepareFormulaText("ln(x)*p", "xp");
  SetVariable('x', 7);
  SetVariable('p', 3);
  ProgramStatus = -5;
  const Enclosure e = evaluator.Evaluate(-1, 1);
  EXPECT_EQ(e.decoration, kUndefined);
  EXPECT_EQ(ProgramStatus, -5);
  EXPECT_EQ(CompiledFormula.variables['x' - 'a'], 7);
  EXPECT_EQ(CompiledFormula.variables['p' - 'a'], 3);
  // A second evaluator and a later formula see no leftovers.
  BallEvaluator other;
  PrepareFormulaText("x+p", "xp");
  EXPECT_EQ(other.Evaluate(1, 2).lo, 4);
  EXPECT_EQ(evaluator.Evaluate(1, 2).hi, 5);
}

}  // namespace
}  // namespace interpreter
