// DQDAGP through the method run: a sum over break points whose pieces have no integral is a
// failure, and every integral that exists keeps exactly the routine's own result.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "analysis/method_checks.h"
#include "analysis/result_texts.h"
#include "method_fixture.h"
#include "numerics/quadrature.h"
#include "numerics/run_failure.h"

namespace {

using analysis::IntegrationMethod;
using analysis::MethodResults;
using analysistest::MethodTest;

struct BreakPointCase {
  const char* formula;
  double a, b;
  std::vector<double> points;
};

// Declares the points, checks the parameters and runs DQDAGP. Returns ProgramStatus.
std::int32_t RunBreakPoints(const BreakPointCase& c, double tolerance) {
  std::vector<analysis::FieldValue> typed(c.points.begin(), c.points.end());
  EXPECT_EQ(analysis::ReadSingularPoints(typed), 0);
  EXPECT_EQ(analysis::ReadIntegralParameters(IntegrationMethod::DQDAGP, tolerance, tolerance,
                                             std::nullopt, c.a, c.b),
            0);
  return analysis::RunIntegration(IntegrationMethod::DQDAGP);
}

// Sums that came out finite, even 0 with error 0, from pieces that diverge on either side.
TEST_F(MethodTest, PiecesWithoutAnIntegralMakeTheRunDivergent) {
  const BreakPointCase cases[] = {
      {"1/x", -1, 2, {0}},   {"1/(x-1)", 0, 2.5, {1}}, {"tan(x)", 0, 3, {std::numbers::pi / 2}},
      {"1/x^3", -1, 1, {0}}, {"1/x", -1, 1, {0, 0.5}},  // the piece beyond the second point is
                                                        // fine, the others not
  };
  for (const BreakPointCase& c : cases) {
    for (const double tolerance : {1e-4, 1e-10}) {
      Compile(c.formula);
      SCOPED_TRACE(testing::Message() << c.formula << " tol " << tolerance);
      EXPECT_EQ(RunBreakPoints(c, tolerance), 23);
      EXPECT_EQ(MethodResults.failureNumber, 5);
      const analysis::ResultLines lines = analysis::IntegrationResultLines();
      EXPECT_EQ(lines.line1, "Critical error...");
      EXPECT_EQ(lines.line2, "Integral is probably divergent or slowly convergent");
    }
  }
}

// The method run of `c` gives the routine's own result, error, failure and evaluation count.
void ExpectTheRoutinesResult(const BreakPointCase& c, double tolerance) {
  SCOPED_TRACE(testing::Message() << c.formula << " tol " << tolerance);
  long alone = 0;
  const numerics::Function f = [&alone](double x) {
    ++alone;
    return analysis::MethodFunction(x);
  };
  interpreter::ProgramStatus = 0;
  double integral = 0, error = 0;
  numerics::DQDAGP(f, c.a, c.b, static_cast<std::int32_t>(c.points.size()), c.points.data(),
                   tolerance, tolerance, integral, error);
  const int failure = numerics::RunFailureNumber(numerics::Routine::DQDAGP);
  const std::int32_t status = failure >= 0 ? 23 : interpreter::ProgramStatus;

  EXPECT_EQ(RunBreakPoints(c, tolerance), status);
  EXPECT_EQ(MethodResults.failureNumber, failure);
  EXPECT_EQ(MethodResults.integral, integral);
  EXPECT_EQ(MethodResults.errorEstimate, error);
  EXPECT_EQ(MethodResults.evaluations, alone);
}

// The integrals of the quadrature battery that exist, with their break points (or the middle of
// the interval where they have none).
TEST_F(MethodTest, IntegralsThatExistKeepTheRoutinesResult) {
  const double pi = std::numbers::pi;
  const BreakPointCase cases[] = {
      {"exp(x)", 0, 1, {}},
      {"x^5-3*x^2+1", -1, 2, {}},
      {"1/(1+x*x)", 0, 1, {}},
      {"cos(x)", 0, pi / 2, {}},
      {"x*exp(-x)", 0, 10, {}},
      {"cosh(x)", -1, 1, {}},
      {"ln(1+x)", 0, 1, {}},
      {"atan(x)", 0, 1, {}},
      {"tanh(x)", 0, 2, {}},
      {"exp(-x^2)", -3, 3, {}},
      {"x^2*sin(x)", 0, pi, {}},
      {"1/x", 1, 2, {}},
      {"log10(x)", 1, 10, {}},
      {"sinh(x)/1.5d+1", 0, 3, {}},
      {"sin(50*x)", 0, 1, {}},
      {"cos(100*x)", 0, 1, {}},
      {"x*sin(30*x)", 0, 2 * pi, {}},
      {"exp(-x)*sin(20*x)", 0, 5, {}},
      {"1/((x-0.3)^2+0.01)", 0, 1, {}},
      {"1/((x-0.5)^2+1d-6)", 0, 1, {}},
      {"exp(-100*(x-0.5)^2)", 0, 1, {}},
      {"ln(x)", 0, 1, {}},
      {"1/sqrt(x)", 0, 1, {}},
      {"sqrt(x)", 0, 1, {}},
      {"x^(-0.9)", 0, 1, {}},
      {"ln(x)/sqrt(x)", 0, 1, {}},
      {"sqrt(1-x^2)", -1, 1, {}},
      {"asin(x)", 0, 1, {}},
      {"ln(abs(x-1))", 0, 3, {1}},
      {"abs(x-0.3)", 0, 1, {0.3}},
      {"1/sqrt(abs(x-0.2))+1/sqrt(abs(x-0.7))", 0, 1, {0.7, 0.2}},
      {"ln(abs(x^2-1))", 0, 2, {1}},
      {"abs(x-0.5)/(x-0.5)", 0, 1, {0.5}},
      {"abs(x-0.3)", 0, 1, {0.3, -2, 1, 4}},
      {"sin(1/x)", 0, 1, {}},
      {"abs(x)^(-0.5)", -1, 1, {0}},
      {"x/abs(x)^1.5", -1, 2, {0}},
  };
  for (BreakPointCase c : cases) {
    if (c.points.empty()) c.points = {0.5 * (c.a + c.b)};
    Compile(c.formula);
    for (const double tolerance : {1e-4, 1e-10}) ExpectTheRoutinesResult(c, tolerance);
  }
}

// At a tolerance near the rounding of the sum, a piece alone may stop on roundoff while the whole
// run converges: the piece still has an integral, and the run stays a success.
TEST_F(MethodTest, RoundoffInAPieceIsNoDivergence) {
  const BreakPointCase cases[] = {
      {"x^(-0.9)", 0, 1, {0.001}},
      {"abs(x-0.3)^(-0.9)", 0, 2, {0.3}},
      {"ln(abs(x-0.5))/sqrt(abs(x-0.5))", 0, 2, {0.5}},
  };
  for (const BreakPointCase& c : cases) {
    Compile(c.formula);
    const double tolerance = 1e-12;
    ExpectTheRoutinesResult(c, tolerance);
    EXPECT_EQ(interpreter::ProgramStatus, 0) << c.formula;
  }
}

}  // namespace
