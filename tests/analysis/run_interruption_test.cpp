// The stop request of the method runs: asked between evaluations of F, it ends any run, even
// one that would not end, as a run that did not converge; unasked-for, it changes nothing.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/integral_receipts.h"
#include "analysis/method_checks.h"
#include "analysis/result_texts.h"
#include "analysis/zero_receipts.h"
#include "method_fixture.h"

namespace {

using analysis::IntegrationMethod;
using analysis::MethodResults;
using analysis::ZeroMethod;
using analysistest::MethodTest;

struct RunCase {
  const char* formula;
  bool zero;
  int method;  // as the method list numbers them
  double a, b;
  std::vector<analysis::FieldValue> points;
};

// Checks the parameters of `c` (the largest iteration limit for a zero) and runs it.
std::int32_t Start(const RunCase& c) {
  if (c.zero) {
    const ZeroMethod method = static_cast<ZeroMethod>(c.method);
    EXPECT_EQ(analysis::ReadZeroParameters(method, 1e-4, 1e-4, 2147483647, c.a, c.b), 0);
    return analysis::RunZeroFinder(method);
  }
  const IntegrationMethod method = static_cast<IntegrationMethod>(c.method);
  EXPECT_EQ(analysis::ReadSingularPoints(c.points), 0);
  EXPECT_EQ(analysis::ReadIntegralParameters(method, 1e-4, 1e-4, 1, c.a, c.b), 0);
  return analysis::RunIntegration(method);
}

TEST_F(MethodTest, AStopRequestEndsTheRunAsNotConverged) {
  const RunCase cases[] = {
      {"abs(x)+1", true, 2, 1, 0, {}},  // Muller without end: no zero, the largest ITMAX
      {"1/x", false, 1, 0, 1, {}},      // up to the subinterval limit
      {"1/x", false, 2, 0, 1, {0.5}},
      {"1/x", false, 2, -1, 2, {0.0}},  // stopped in the checks of the pieces
  };
  for (const RunCase& c : cases) {
    for (const int stopAt : {1, 3}) {
      Compile(c.formula);
      SCOPED_TRACE(testing::Message() << c.formula << " stopped at poll " << stopAt);
      int polls = 0;
      analysis::SetRunInterruption([&polls, stopAt] { return ++polls >= stopAt; });
      logLines.clear();
      EXPECT_EQ(Start(c), 23);
      EXPECT_EQ(MethodResults.failureNumber, 1);
      EXPECT_EQ(polls, stopAt);  // not asked again once it said stop
      // A routine ends at its first value that is not finite, or once the rule under way is done.
      EXPECT_LE(MethodResults.evaluations, stopAt * analysis::kStopPollInterval + 2 * 21);
      EXPECT_TRUE(logLines.empty()) << testing::PrintToString(logLines);
      const analysis::ResultLines lines =
          c.zero ? analysis::ZeroResultLines() : analysis::IntegrationResultLines();
      // Not the method's failure: the lines say who stopped it, and after how much work.
      EXPECT_TRUE(MethodResults.stoppedByUser);
      EXPECT_EQ(lines.line1,
                "Stopped at your request after " +
                    (c.zero ? std::to_string(MethodResults.countUsed) + " iterations"
                            : std::to_string(MethodResults.evaluations) + " evaluations"));
      EXPECT_EQ(lines.line2, "   ");
      const analysis::Receipt receipt =
          c.zero ? analysis::ZeroReceipt(static_cast<analysis::ZeroMethod>(c.method))
                 : analysis::IntegralReceipt(static_cast<analysis::IntegrationMethod>(c.method));
      EXPECT_EQ(receipt.verdict, "stopped at your request");
    }
  }
  // The next run starts afresh.
  analysis::SetRunInterruption(nullptr);
  Compile("exp(x)");
  EXPECT_EQ(Start({"exp(x)", false, 1, 0, 1, {}}), 0);
}

// Asked and never saying stop, the request leaves every result as it was, and is asked once
// for every kStopPollInterval evaluations.
TEST_F(MethodTest, AStopRequestThatNeverStopsChangesNothing) {
  const RunCase cases[] = {
      {"1/x", false, 1, 0, 1, {}},
      {"1/x", false, 2, 0, 1, {0.5}},
      {"ln(abs(x-1))", false, 2, 0, 3, {1.0}},
      {"sin(x)+2", true, 2, 1, 0, {}},
      {"cos(x)-x", true, 1, 0, 1, {}},
  };
  for (const RunCase& c : cases) {
    Compile(c.formula);
    SCOPED_TRACE(c.formula);
    Start(c);
    const analysis::MethodResultsRecord plain = MethodResults;
    const std::int32_t plainStatus = interpreter::ProgramStatus;
    long polls = 0;
    analysis::SetRunInterruption([&polls] {
      ++polls;
      return false;
    });
    EXPECT_EQ(Start(c), plainStatus);
    EXPECT_EQ(MethodResults.failureNumber, plain.failureNumber);
    EXPECT_EQ(MethodResults.zero, plain.zero);
    EXPECT_EQ(MethodResults.countUsed, plain.countUsed);
    EXPECT_EQ(MethodResults.integral, plain.integral);
    EXPECT_EQ(MethodResults.errorEstimate, plain.errorEstimate);
    EXPECT_EQ(MethodResults.evaluations, plain.evaluations);
    if (c.points.empty()) {  // the checks of the pieces are asked too, but not counted
      EXPECT_EQ(polls, plain.evaluations / analysis::kStopPollInterval);
    }
    analysis::SetRunInterruption(nullptr);
  }
}

}  // namespace
