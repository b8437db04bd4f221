// The method runs on formulas: known zeros and integrals, the library's set-up, every failure
// the library reports through the formula language with the lines shown for it, and faults.
#include "analysis/method_runs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "analysis/method_checks.h"
#include "analysis/result_texts.h"
#include "interpreter/numeric_text.h"
#include "method_fixture.h"
#include "numerics/zero_finders.h"

namespace {

using analysis::FieldValue;
using analysis::IntegrationMethod;
using analysis::MethodResults;
using analysis::ZeroMethod;
using analysistest::MethodTest;

// A zero run as "Start" makes it: the checks, then the run. Returns ProgramStatus.
std::int32_t StartZero(ZeroMethod method, double a, double b, std::int32_t limit = 500,
                       double errAbs = 1e-4, double errRel = 1e-4) {
  const std::int32_t code = analysis::ReadZeroParameters(method, errAbs, errRel, limit, a, b);
  EXPECT_EQ(code, 0) << "refused";
  return code != 0 ? code : analysis::RunZeroFinder(method);
}

// An integration run as "Start" makes it; `points` declared first for DQDAGP.
std::int32_t StartIntegration(IntegrationMethod method, double a, double b, std::int32_t irule,
                              const std::vector<FieldValue>& points = {}, double errAbs = 1e-4,
                              double errRel = 1e-4) {
  EXPECT_EQ(analysis::ReadSingularPoints(points), 0);
  const std::int32_t code = analysis::ReadIntegralParameters(method, errAbs, errRel, irule, a, b);
  EXPECT_EQ(code, 0) << "refused";
  return code != 0 ? code : analysis::RunIntegration(method);
}

// The value in a result line after `prefix`, read back as the number reader reads it.
double ValueAfter(const std::string& line, const std::string& prefix, int width) {
  EXPECT_EQ(line.substr(0, prefix.size()), prefix) << line;
  double value = std::nan("");
  EXPECT_TRUE(interpreter::ReadRealText(line.substr(prefix.size(), width), value)) << line;
  return value;
}

TEST_F(MethodTest, ZerosAtKnownPlaces) {
  Compile("sin(3.14*x)");
  const double exact = std::numbers::pi / 3.14;
  ASSERT_EQ(StartZero(ZeroMethod::DZBREN, 0.5, 1.5), 0);
  EXPECT_NEAR(MethodResults.zero, 1.000507, 1e-6);
  EXPECT_NEAR(MethodResults.zero, exact, 1e-4);
  EXPECT_NEAR(MethodResults.fAtZero, 0, 1e-6);
  EXPECT_EQ(MethodResults.countUsed, MethodResults.evaluations);  // DZBREN counts evaluations
  EXPECT_EQ(MethodResults.failureNumber, -1);

  // The result lines: the zero, F there and the count, each in its field's width.
  const analysis::ResultLines lines = analysis::ZeroResultLines();
  EXPECT_EQ(lines.line2.size(), 50u);
  EXPECT_NEAR(ValueAfter(lines.line2, "Xzero = ", 15), MethodResults.zero, 1e-8);
  EXPECT_NEAR(ValueAfter(lines.line2.substr(23), " Y(Xzero) = ", 15), MethodResults.fAtZero, 1e-15);
  EXPECT_EQ(lines.line1.size(), 33u);
  EXPECT_EQ(ValueAfter(lines.line1, "Number of iterations used = ", 5), MethodResults.countUsed);

  ASSERT_EQ(StartZero(ZeroMethod::DZREAL, 0.9, 1e300), 0);  // Muller: B plays no part
  EXPECT_NEAR(MethodResults.zero, exact, 1e-3);
  EXPECT_LE(std::fabs(MethodResults.fAtZero), 1e-4);

  Compile("x-1");  // F(A) = 0 and F(B) < 0: the bracket is accepted and A is the zero
  ASSERT_EQ(StartZero(ZeroMethod::DZBREN, 1, 0), 0);
  EXPECT_EQ(MethodResults.zero, 1);
}

TEST_F(MethodTest, IntegralsOfKnownValue) {
  struct Case {
    const char* formula;
    IntegrationMethod method;
    std::int32_t irule;
    double a, b;
    std::vector<FieldValue> points;
    double exact;
    std::int64_t evaluations;  // 0: not checked
  };
  const double e1 = std::numbers::e - 1, ln2 = std::numbers::ln2;
  const Case cases[] = {
      {"exp(x)", IntegrationMethod::DQDAG, 1, 0, 1, {}, e1, 15},
      {"exp(x)", IntegrationMethod::DQDAG, 6, 0, 1, {}, e1, 61},
      {"ln(abs(x-1))", IntegrationMethod::DQDAGP, 0, 0, 3, {1.0}, 2 * ln2 - 3, 0},
      {"abs(x-0.3)", IntegrationMethod::DQDAGP, 0, 0, 1, {0.3, -2.0, 1.0, 4.0}, 0.29, 0},
  };
  for (const Case& c : cases) {
    Compile(c.formula);
    SCOPED_TRACE(c.formula);
    ASSERT_EQ(StartIntegration(c.method, c.a, c.b, c.irule, c.points), 0);
    EXPECT_NEAR(MethodResults.integral, c.exact, 1e-12);
    EXPECT_LE(std::fabs(MethodResults.integral - c.exact), MethodResults.errorEstimate + 1e-15);
    if (c.evaluations != 0) {
      EXPECT_EQ(MethodResults.evaluations, c.evaluations);
    }
    const analysis::ResultLines lines = analysis::IntegrationResultLines();
    EXPECT_EQ(lines.line1.size(), 26u);
    EXPECT_NEAR(ValueAfter(lines.line1, "Integral = ", 15), c.exact, 1e-7);
    EXPECT_EQ(lines.line2.size(), 34u);
    EXPECT_NEAR(ValueAfter(lines.line2, "Error estimation = ", 15), MethodResults.errorEstimate,
                1e-7 * MethodResults.errorEstimate);
  }
}

// Before every run the library is set up afresh: messages to the log file's unit, every error
// printing, whatever an earlier caller changed.
TEST_F(MethodTest, EveryRunSendsTheLibrarysMessagesToTheLogUnit) {
  std::int32_t screen = numerics::kDefaultOutputUnit;
  numerics::UMACH(-3, screen);
  numerics::ERSET(0, 0, 0);
  Compile("1/x");
  EXPECT_EQ(StartIntegration(IntegrationMethod::DQDAG, 0, 1, 2), 23);
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_EQ(logLines[0].rfind("DQDAG: error type 4, code 1: ", 0), 0u) << logLines[0];
  std::int32_t output = 0, messages = 0;
  numerics::UMACH(2, output);
  numerics::UMACH(3, messages);
  EXPECT_EQ(output, analysis::kLogUnit);
  EXPECT_EQ(messages, analysis::kLogUnit);
}

// Every failure the library reports through a formula, with the status, failure number and the
// two lines the group shows; a fault inside F shows its message.
TEST_F(MethodTest, FailuresAndFaultsWithTheirLines) {
  struct Case {
    const char* formula;
    bool zero;
    int method;  // 1 or 2, as the method list numbers them
    double a, b;
    std::int32_t limit;  // MAXFN or ITMAX; IRULE for DQDAG
    std::vector<FieldValue> points;
    double tolerance;
    std::int32_t status;
    int failureNumber;
    const char* line1;
    const char* line2;
  };
  const char* noConvergence = "Failure to converge within ITMAX iterations";
  const Case cases[] = {
      {"cos(x)-x",
       true,
       1,
       0,
       1,
       3,
       {},
       1e-12,
       23,
       1,
       "Problem in function evaluation",
       noConvergence},
      {"x^2+1",
       true,
       2,
       0.3,
       0,
       20,
       {},
       1e-4,
       23,
       1,
       "Problem in function evaluation",
       noConvergence},
      {"1/(x-1)",
       true,
       1,
       0,
       2,
       500,
       {},
       1e-4,
       -10,
       -1,
       "Floating-Point Exception - divide problems...",
       "Select other initial point(s), please... "},
      {"1/x",
       false,
       1,
       0,
       1,
       2,
       {},
       1e-4,
       23,
       1,
       "The maximum number of subintervals allowed",
       "has been reached"},
      {"exp(x)",
       false,
       1,
       0,
       1,
       2,
       {},
       1e-16,
       23,
       2,
       "Roundoff error, preventing the requested tolerance",
       "from being achieved, has been detected"},
      {"tan(x)",
       false,
       1,
       0,
       2,
       2,
       {},
       1e-4,
       23,
       3,
       "Critical error...",
       "A degradation in precision has been detected"},
      {"1/abs(x-1/3)",
       false,
       2,
       0,
       1,
       0,
       {0.9},
       1e-4,
       23,
       3,
       "Critical error...",
       "A degradation in precision has been detected"},
      {"abs(x-1/3)/(x-1/3)",
       false,
       2,
       0,
       1,
       0,
       {0.5},
       1e-300,
       23,
       4,
       "Roundoff error in the extrapolation table, preventing",
       "the requested tolerance from being achieved..."},
      {"x^(-1.5)",
       false,
       2,
       0,
       1,
       0,
       {0.5},
       1e-4,
       23,
       5,
       "Critical error...",
       "Integral is probably divergent or slowly convergent"},
      {"ln(x-0.5)",
       false,
       1,
       0,
       1,
       2,
       {},
       1e-4,
       -16,
       -1,
       "Math Exception - argument domain error...",
       "   "},
      // F faults at 0.5, the centre every rule samples, and the library fails too: the library's
      // failure is the one shown.
      {"1/x+1/(x-0.5)",
       false,
       1,
       0,
       1,
       2,
       {},
       1e-4,
       23,
       3,
       "Critical error...",
       "A degradation in precision has been detected"},
  };
  for (const Case& c : cases) {
    Compile(c.formula);
    SCOPED_TRACE(c.formula);
    analysis::ResultLines lines;
    if (c.zero) {
      EXPECT_EQ(
          StartZero(static_cast<ZeroMethod>(c.method), c.a, c.b, c.limit, c.tolerance, c.tolerance),
          c.status);
      lines = analysis::ZeroResultLines();
    } else {
      EXPECT_EQ(StartIntegration(static_cast<IntegrationMethod>(c.method), c.a, c.b, c.limit,
                                 c.points, c.tolerance, c.tolerance),
                c.status);
      lines = analysis::IntegrationResultLines();
    }
    EXPECT_EQ(interpreter::ProgramStatus, c.status);
    EXPECT_EQ(MethodResults.failureNumber, c.failureNumber);
    EXPECT_EQ(lines.line1, c.line1);
    EXPECT_EQ(lines.line2, c.line2);
  }
}

// Muller's steps can die out at the bottom of a valley: without |F| within ERRABS or a sign
// change around it, that is no zero but the library's failure.
TEST_F(MethodTest, MullerReportsOnlyRealZeros) {
  struct Case {
    const char* formula;
    double x0;
    std::int32_t itmax;
  };
  const Case valleys[] = {
      {"sin(x)+2", 1, 500},
      {"cos(x)+1.5", 1, 500},
      {"x^4+1", 1, 500},
      {"x^2+1", 1, 10002},
  };
  for (const Case& c : valleys) {
    Compile(c.formula);
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(StartZero(ZeroMethod::DZREAL, c.x0, 0, c.itmax), 23);
    EXPECT_EQ(MethodResults.failureNumber, 1);
    const analysis::ResultLines lines = analysis::ZeroResultLines();
    EXPECT_EQ(lines.line1, "Problem in function evaluation");
    EXPECT_EQ(lines.line2, "Failure to converge within ITMAX iterations");
  }
}

// Zeros that Muller really finds stay exactly what the routine alone gives, also where |F| is
// above ERRABS but changes sign close by (steep functions) and at a double root.
TEST_F(MethodTest, MullerZerosStandAsTheRoutineFindsThem) {
  struct Case {
    const char* formula;
    double x0;
  };
  const Case cases[] = {
      {"1d6*(x^3-2)", 1},   {"1d3*tanh(50*(x-0.4))", 1},
      {"(x-1)^2*(x+3)", 0}, {"x^2-2", 1},
      {"cos(x)-x", 0.5},    {"sin(3.14*x)", 0.9},
      {"exp(x)-10", 2},     {"x^3-x-1", 1.5},
      {"ln(x)-1", 2},       {"x-1", 1},
      {"atan(x-0.3)", 0},   {"tanh(5*x-2)", 0.3},
      {"x^5-0.5", 0.7},     {"sqrt(x)-0.5", 0.5},
      {"cosh(x)-2", 1},     {"1/x-3", 0.5},
      {"exp(-x)-x", 0.5},   {"sin(x)-0.5", 0.2},
  };
  for (const Case& c : cases) {
    Compile(c.formula);
    for (const double tol : {1e-4, 1e-10}) {
      SCOPED_TRACE(testing::Message() << c.formula << " tol " << tol);
      double zero = 0;
      std::int32_t iterations = 0;
      interpreter::ProgramStatus = 0;
      numerics::DZREAL(analysis::MethodFunction, tol, tol, tol, 0.01, 1, 500, &c.x0, &zero,
                       &iterations);
      ASSERT_EQ(numerics::N1RTY(1), 0);
      EXPECT_EQ(StartZero(ZeroMethod::DZREAL, c.x0, 0, 500, tol, tol), 0);
      EXPECT_EQ(MethodResults.zero, zero);
      EXPECT_EQ(MethodResults.countUsed, iterations);
    }
  }
}

// A count that five characters cannot hold still reads as the count, in all its digits.
TEST_F(MethodTest, CountsOfAnySizeReadAsCounts) {
  struct Case {
    std::int32_t count;
    const char* line1;
  };
  const Case cases[] = {
      {7, "Number of iterations used =     7"},
      {99999, "Number of iterations used = 99999"},
      {100000, "Number of iterations used = 100000"},
      {2147483647, "Number of iterations used = 2147483647"},
  };
  for (const Case& c : cases) {
    interpreter::ProgramStatus = 0;
    MethodResults.countUsed = c.count;
    EXPECT_EQ(analysis::ZeroResultLines().line1, c.line1);
  }
}

// Failure 0 (and any status without a text) leaves the lines as the start of the run set them.
TEST_F(MethodTest, IntegrationFailureWithoutTextKeepsTheStartLines) {
  interpreter::ProgramStatus = 23;
  MethodResults.failureNumber = 0;
  const analysis::ResultLines lines = analysis::IntegrationResultLines();
  EXPECT_EQ(lines.line1, analysis::RunStartLines().line1);
  EXPECT_EQ(lines.line2, analysis::RunStartLines().line2);
  interpreter::ProgramStatus = 99;
  MethodResults.failureNumber = 2;
  EXPECT_EQ(analysis::IntegrationResultLines().line1, analysis::RunStartLines().line1);
  for (const int number : {-1, 0, 6}) {
    EXPECT_TRUE(analysis::IntegrationFailureLines(number).line1.empty()) << number;
    EXPECT_TRUE(analysis::IntegrationFailureLines(number).line2.empty()) << number;
  }
}

}  // namespace
