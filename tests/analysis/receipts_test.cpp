// Receipts: the verdicts on zeros, poles and double roots, on the integral battery, the state
// that a receipt must leave as the run left it, and their numbers in a German locale.
#include "analysis/receipts.h"
#include "analysis/result_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "analysis/integral_proof.h"
#include "analysis/integral_receipts.h"
#include "analysis/method_checks.h"
#include "analysis/method_runs.h"
#include "analysis/zero_receipts.h"
#include "german_locale.h"
#include "integral_battery.h"
#include "interpreter/compiled_formula.h"
#include "interpreter/status_table.h"
#include "method_fixture.h"
#include "numerics/error_state.h"

namespace {

using analysis::IntegrationMethod;
using analysis::MethodResults;
using analysis::ZeroMethod;
using analysistest::MethodTest;

void RunZero(ZeroMethod method, double a, double b, double tolerance = 1e-4) {
  ASSERT_EQ(analysis::ReadZeroParameters(method, tolerance, tolerance, 500, a, b), 0);
  analysis::RunZeroFinder(method);
}

// DQDAGP takes `points`; with none it gets one beyond B, which it drops (the field must hold one).
void RunIntegral(IntegrationMethod method, double a, double b, std::int32_t irule,
                 std::vector<double> points, double tolerance) {
  if (points.empty()) points.push_back(b + 1);
  const std::vector<analysis::FieldValue> fields(points.begin(), points.end());
  ASSERT_EQ(analysis::DeclareSingularPoints(fields), 0);
  ASSERT_EQ(analysis::ReadIntegralParameters(method, tolerance, tolerance, irule, a, b), 0);
  analysis::RunIntegration(method);
}

struct ZeroCase {
  const char* formula;
  ZeroMethod method;
  double a, b;  // Muller starts from A
  std::string verdict;
};

// The proof's verdict where it decides, the run's own judgement only where it does not; the
// proof comes first in the items, the run's figures after it.
TEST_F(MethodTest, ZeroVerdictsTellZerosFromPolesAndTouchingMinima) {
  const std::string unique = analysis::TextString(analysis::ProductText::VerdictZeroProvenUnique),
                    proven = analysis::TextString(analysis::ProductText::VerdictZeroProven),
                    pole = analysis::TextString(analysis::ProductText::VerdictPole),
                    jump = analysis::TextString(analysis::ProductText::VerdictJump),
                    none = analysis::TextString(analysis::ProductText::VerdictNoZeroHere),
                    unseen = analysis::TextString(analysis::ProductText::VerdictNoSignChange);
  const ZeroCase cases[] = {
      {"cos(x)-x", ZeroMethod::DZBREN, 0, 1, unique},
      {"cos(x)-x", ZeroMethod::DZREAL, 0.5, 0, unique},
      {"atan(1d+6*(x-0.3))", ZeroMethod::DZBREN, -1, 2, unique},  // steep
      {"x^3", ZeroMethod::DZBREN, -1, 2, proven},                 // flat
      {"tan(x)", ZeroMethod::DZBREN, 1, 2, pole},
      {"1/(x-0.5)+x", ZeroMethod::DZBREN, 0, 1, pole},
      {"1/(x-0.5)", ZeroMethod::DZBREN, 0.2, 1, pole},
      {"abs(x-0.3)/(x-0.3)", ZeroMethod::DZBREN, 0, 1, jump},
      {"(x-1)^2*(x+3)", ZeroMethod::DZREAL, 0, 0, none},  // |F| < ERRABS beside the double root
      {"(x-0.2)^2+1d-5", ZeroMethod::DZREAL, 0.3, 0, none},
      {"sin(3.14*x)", ZeroMethod::DZREAL, 0.9, 0, unique},
      {"x^2", ZeroMethod::DZREAL, 0.5, 0, unseen},  // not proven: the run's own judgement
  };
  for (const ZeroCase& c : cases) {
    SCOPED_TRACE(c.formula);
    Compile(c.formula);
    RunZero(c.method, c.a, c.b);
    const analysis::Receipt receipt = analysis::ZeroReceipt(c.method);
    EXPECT_EQ(receipt.verdict, c.verdict) << receipt.Text();
    EXPECT_EQ(receipt.Text().rfind("Verdict: " + receipt.verdict + "\nproof: ", 0), 0u)
        << receipt.Text();
    const std::string count = c.method == ZeroMethod::DZBREN ? "evaluations" : "iterations";
    EXPECT_NE(receipt.Text().find("\n" + count + ": "), std::string::npos) << receipt.Text();
  }
}

// Without a proof the run's judgement never calls a failed run's result a zero, nor a
// success's a pole or a jump.
TEST_F(MethodTest, UnprovenVerdictsNeverContradictTheResultLines) {
  const std::string zero = analysis::TextString(analysis::ProductText::VerdictZero);
  // Brent hits the hole of (x-0.3)^2/(x-0.3): a fault, so a failed run, never "zero".
  Compile("(x-0.3)^2/(x-0.3)");
  RunZero(ZeroMethod::DZBREN, 0, 1);
  ASSERT_NE(interpreter::ProgramStatus, 0);
  EXPECT_NE(analysis::ZeroReceipt(ZeroMethod::DZBREN).verdict, zero);
  // Nor a pole: a hole is no pole, and the proof beside the verdict says "not proven".
  const analysis::Receipt hole = analysis::ZeroReceipt(ZeroMethod::DZBREN);
  ASSERT_NE(hole.Text().find("\nproof: not proven: "), std::string::npos) << hole.Text();
  EXPECT_EQ(hole.verdict, analysis::TextString(analysis::ProductText::VerdictZeroNotProven));
  // MAXFN 2 on x^2-1 stops at once; the bisections would meet F(1) = 0.
  Compile("x^2-1");
  ASSERT_EQ(analysis::ReadZeroParameters(ZeroMethod::DZBREN, 1e-4, 1e-4, 2, 0, 2), 0);
  analysis::RunZeroFinder(ZeroMethod::DZBREN);
  ASSERT_EQ(interpreter::ProgramStatus, 23);
  EXPECT_EQ(analysis::ZeroReceipt(ZeroMethod::DZBREN).verdict,
            analysis::TextString(analysis::ProductText::VerdictNoZeroHere));
}

// Everything a run leaves for the dialog, the readouts, the result lines and the log file.
struct RunTrace {
  std::int32_t status, errorType, errorCode;
  analysis::MethodResultsRecord results;
  double x;
  std::size_t logLines;

  bool operator==(const RunTrace& o) const {
    return status == o.status && errorType == o.errorType && errorCode == o.errorCode &&
           std::memcmp(&results, &o.results, sizeof results) == 0 &&
           std::memcmp(&x, &o.x, sizeof x) == 0 && logLines == o.logLines;
  }
};

TEST_F(MethodTest, ReceiptsLeaveTheRunsStateAndLogAlone) {
  const auto trace = [this] {
    return RunTrace{interpreter::ProgramStatus,
                    numerics::N1RTY(1),
                    numerics::N1RCD(1),
                    MethodResults,
                    interpreter::CompiledFormula.variables['x' - 'a'],
                    logLines.size()};
  };
  // A pole found by Brent, a touching minimum by Muller, a divergent and a faulting integral.
  Compile("tan(x)");
  RunZero(ZeroMethod::DZBREN, 1, 2);
  RunTrace before = trace();
  analysis::ZeroReceipt(ZeroMethod::DZBREN);
  EXPECT_TRUE(before == trace());

  Compile("(x-1)^2*(x+3)");
  RunZero(ZeroMethod::DZREAL, 0, 0);
  before = trace();
  analysis::ZeroReceipt(ZeroMethod::DZREAL);
  EXPECT_TRUE(before == trace());

  Compile("x^(-1.5)");
  RunIntegral(IntegrationMethod::DQDAG, 0, 1, 2, {}, 1e-4);
  ASSERT_FALSE(logLines.empty());  // the run said something, the receipt must not add to it
  before = trace();
  analysis::IntegralReceipt(IntegrationMethod::DQDAG);
  EXPECT_TRUE(before == trace());

  Compile("1/x");  // "succeeds" with 0 through the break point
  RunIntegral(IntegrationMethod::DQDAGP, -1, 2, 2, {0}, 1e-4);
  before = trace();
  EXPECT_EQ(analysis::IntegralReceipt(IntegrationMethod::DQDAGP).verdict,
            analysis::TextString(analysis::ProductText::VerdictUnboundedNear) + "0");
  EXPECT_TRUE(before == trace());

  Compile("ln(x-0.5)");  // faults on half of the interval
  RunIntegral(IntegrationMethod::DQDAG, 0, 1, 2, {}, 1e-4);
  before = trace();
  analysis::IntegralReceipt(IntegrationMethod::DQDAG);
  EXPECT_TRUE(before == trace());
}

// In a German locale, as the toolkit leaves the C library when the desktop program starts from
// a German environment, every item reads as in "C": results, intervals, iterates, estimates.
TEST_F(MethodTest, ReceiptsReadTheSameInAGermanLocale) {
  ASSERT_TRUE(testsupport::MakeGermanLocale(CURVIMO_TEST_OUTPUT));
  const auto inBothLocales = [](const std::function<analysis::Receipt()>& receipt) {
    const std::string inC = receipt().Text();
    EXPECT_NE(inC.find('.'), std::string::npos) << "no fraction to show: " << inC;
    testsupport::GermanLocaleScope german;
    EXPECT_EQ(receipt().Text(), inC);
  };
  const ZeroCase zeros[] = {
      {"cos(x)-x", ZeroMethod::DZBREN, 0, 1, ""},
      {"cos(x)-x", ZeroMethod::DZREAL, 0.5, 0, ""},
      {"tan(x)", ZeroMethod::DZBREN, 1, 2, ""},  // a pole: F beside it
  };
  for (const ZeroCase& c : zeros) {
    SCOPED_TRACE(c.formula);
    Compile(c.formula);
    RunZero(c.method, c.a, c.b);
    inBothLocales([&] { return analysis::ZeroReceipt(c.method); });
  }
  struct IntegralCase {
    const char* formula;
    IntegrationMethod method;
    double a, b;
    std::vector<double> points;
  };
  const IntegralCase integrals[] = {
      {"exp(x)", IntegrationMethod::DQDAG, 0, 1, {}},
      {"ln(abs(x-1))", IntegrationMethod::DQDAGP, 0, 3, {1}},
      {"1/abs(x-1/3)", IntegrationMethod::DQDAG, 0, 1, {}},  // unbounded near 0.333...
      {"ln(x-0.5)", IntegrationMethod::DQDAG, 0, 1, {}},     // F failed first at x
  };
  for (const IntegralCase& c : integrals) {
    SCOPED_TRACE(c.formula);
    Compile(c.formula);
    RunIntegral(c.method, c.a, c.b, 2, c.points, 1e-4);
    inBothLocales([&] { return analysis::IntegralReceipt(c.method); });
  }
}

// A run in which F faulted: where F grows towards the fault it is a pole; where F fails on a
// whole stretch the proof shows it undefined there; a lone failed point leaves a failed run.
TEST_F(MethodTest, IntegralsWhereFFailedAreJudgedByWhereItFailed) {
  struct Case {
    const char* formula;
    std::string verdict;
  };
  const std::vector<Case> cases = {
      {"1/(x-0.5)", analysis::TextString(analysis::ProductText::VerdictUnboundedNear) +
                        "0.5"},  // a node hits it
      {"sqrt(x-0.5)", analysis::TextString(analysis::ProductText::UndefinedOnPart)},
      {"ln(x-0.5)", analysis::TextString(analysis::ProductText::UndefinedOnPart)},
      // 0/0 at the middle node alone: the run failed, so nothing agrees with it.
      {"abs(x-0.5)/(x-0.5)", analysis::TextString(analysis::ProductText::VerdictNotProven)},
  };
  for (const Case& c : cases) {
    Compile(c.formula);
    RunIntegral(IntegrationMethod::DQDAG, 0, 1, 2, {}, 1e-4);
    ASSERT_NE(interpreter::ProgramStatus, 0) << c.formula;
    EXPECT_EQ(analysis::IntegralReceipt(IntegrationMethod::DQDAG).verdict, c.verdict) << c.formula;
  }
}

// The verdicts on the battery's hard cases, for every rule of DQDAG and for DQDAGP with the
// case's break points. Every other case must agree.
struct HardCase {
  const char* formula;
  std::string dqdag, dqdagp;
};

std::string Unbounded(const char* x) {
  return analysis::TextString(analysis::ProductText::VerdictUnboundedNear) + std::string(x);
}

const std::vector<HardCase>& HardCases() {
  const std::string agrees = analysis::TextString(analysis::ProductText::VerdictAgrees),
                    divergent = analysis::TextString(analysis::ProductText::VerdictDivergent);
  static const std::vector<HardCase> cases = {
      {"ln(abs(x-1))", agrees, agrees},
      {"abs(x-0.3)", agrees, agrees},
      {"1/sqrt(abs(x-0.2))+1/sqrt(abs(x-0.7))", agrees, agrees},
      // ln(0) faults at the middle of [0, 2], where DQDAG samples first: no integral shown.
      {"ln(abs(x^2-1))", analysis::TextString(analysis::ProductText::VerdictOptimistic), agrees},
      {"abs(x-0.5)/(x-0.5)", agrees, agrees},
      {"sin(1/x)", agrees, agrees},
      {"1/x", Unbounded("0"), Unbounded("0")},
      {"x^(-1.5)", Unbounded("0"), divergent},
      {"1/x^2", Unbounded("0"), divergent},
      {"exp(x)", agrees, agrees},  // at 1e-16: roundoff, and an honest estimate
      {"ln(x)^4", agrees, agrees},
      {"tan(x)", Unbounded("1.57079632679"), Unbounded("1.57079632679")},
      {"1/abs(x-1/3)", Unbounded("0.333333333333"), Unbounded("0.333333333333")},
      {"abs(x-1/3)/(x-1/3)", agrees, agrees},
  };
  return cases;
}

// The verdict a decided proof gives, from its record.
std::string ProofVerdictOf() {
  const analysis::IntegralEnclosure& e = analysis::IntegralProof.enclosure;
  const std::string value = analysis::ProvenIntegralText(e.Middle(), e.Radius()) +
                            analysis::TextString(analysis::ProductText::ProvenMark);
  switch (analysis::IntegralProof.verdict) {
    case analysis::IntegralVerdict::Wrong:
      return analysis::TextString(analysis::ProductText::VerdictWrong) + value;
    case analysis::IntegralVerdict::FailedProven:
      return analysis::TextString(analysis::ProductText::VerdictFailedProven) + value;
    default:
      return analysis::TextString(analysis::ProductText::UndefinedOnPart);
  }
}

// The verdicts accepted: an "agrees" of the table turns into "estimate optimistic" where the
// run's true error is more than twice its estimate; between once and twice (sin(1/x) by 4%) a
// cross-check of its own honest but larger error may see either.
std::vector<std::string> ExpectedVerdicts(const testbattery::BatteryCase& c,
                                          IntegrationMethod method) {
  // Where the proof decided, its verdict stands (its soundness is integral_proof_test's).
  switch (analysis::IntegralProof.verdict) {
    case analysis::IntegralVerdict::Agrees:
      return {analysis::TextString(analysis::ProductText::VerdictAgreesProven)};
    case analysis::IntegralVerdict::Wrong:
    case analysis::IntegralVerdict::FailedProven:
    case analysis::IntegralVerdict::UndefinedOnPart:
      return {ProofVerdictOf()};
    case analysis::IntegralVerdict::NotProven:
      break;
  }
  const std::string kind = c.kind;
  const bool hard =
      kind != "smooth" && kind != "oscillatory" && kind != "peak" && kind != "endpoint";
  std::string verdict = analysis::TextString(analysis::ProductText::VerdictAgrees);
  for (const HardCase& h : HardCases()) {
    if (hard && h.formula == std::string(c.formula)) {
      verdict = method == IntegrationMethod::DQDAG ? h.dqdag : h.dqdagp;
    }
  }
  // A failed run agrees with nothing.
  if (verdict == analysis::TextString(analysis::ProductText::VerdictAgrees) &&
      interpreter::ProgramStatus != 0) {
    return {analysis::TextString(analysis::ProductText::VerdictNotProven),
            analysis::TextString(analysis::ProductText::VerdictOptimistic)};
  }
  // A cross-check that misses the tolerance itself says "not proven": no alarm either.
  const std::string notProven = analysis::TextString(analysis::ProductText::VerdictNotProven);
  if (verdict != analysis::TextString(analysis::ProductText::VerdictAgrees)) return {verdict};
  if (!c.exact) return {verdict, notProven};
  const double trueError = std::fabs(MethodResults.integral - *c.exact);
  const double estimate = MethodResults.errorEstimate + 1e-15 * std::fabs(*c.exact);
  if (trueError <= estimate) return {verdict, notProven};
  if (trueError > 2 * estimate)
    return {analysis::TextString(analysis::ProductText::VerdictOptimistic), notProven};
  return {verdict, analysis::TextString(analysis::ProductText::VerdictOptimistic), notProven};
}

TEST_F(MethodTest, BatteryVerdictsRaiseNoFalseAlarm) {
  int optimistic = 0;
  for (const testbattery::BatteryCase& c : testbattery::Battery()) {
    Compile(c.formula);
    for (const double tolerance : c.tolerances) {
      for (std::int32_t irule = 0; irule <= 6; ++irule) {
        const IntegrationMethod method =
            irule == 0 ? IntegrationMethod::DQDAGP : IntegrationMethod::DQDAG;
        RunIntegral(method, c.a, c.b, irule == 0 ? 2 : irule, c.points, tolerance);
        const std::vector<std::string> expected = ExpectedVerdicts(c, method);
        const analysis::Receipt receipt = analysis::IntegralReceipt(method);
        optimistic +=
            receipt.verdict == analysis::TextString(analysis::ProductText::VerdictOptimistic) ||
            analysis::IntegralProof.verdict == analysis::IntegralVerdict::Wrong;
        EXPECT_NE(std::find(expected.begin(), expected.end(), receipt.verdict), expected.end())
            << c.formula << " on [" << c.a << ", " << c.b << "] rule " << irule << " tol "
            << tolerance << "\n"
            << receipt.Text();
      }
    }
  }
  // The battery has runs whose estimate is wrong (the two peaks at 1e-10 with the 15-31 and
  // 30-61 pairs), so the proof or the cross-check is put to the test too.
  EXPECT_GE(optimistic, 2);
}

}  // namespace
