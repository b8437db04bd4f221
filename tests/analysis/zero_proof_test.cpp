// Zero proofs: the verdict expected for each kind of zero run (simple, multiple, tiny and huge,
// flat, poles, jumps, no root, failed runs), the smooth runs left exactly as the routine alone
// gives them, and the proof's budget and the state it leaves.
#include "analysis/zero_proof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "analysis/ball_proofs.h"
#include "analysis/method_checks.h"
#include "analysis/method_runs.h"
#include "analysis/result_texts.h"
#include "interpreter/compiled_formula.h"
#include "interpreter/status_table.h"
#include "method_fixture.h"
#include "numerics/zero_finders.h"

namespace {

using analysis::MethodResults;
using analysis::NotAZero;
using analysis::ZeroMethod;
using analysis::ZeroProofGap;
using analysis::ZeroProofVerdict;
using analysistest::MethodTest;

constexpr ZeroMethod kBrent = ZeroMethod::DZBREN;
constexpr ZeroMethod kMuller = ZeroMethod::DZREAL;

struct ZeroRun {
  const char* formula;
  ZeroMethod method;
  double a, b;  // Muller starts from A
  std::int32_t limit = 500;
  double tolerance = 1e-4;
};

void Start(const ZeroRun& r) {
  ASSERT_EQ(analysis::ReadZeroParameters(r.method, r.tolerance, r.tolerance, r.limit, r.a,
                                         r.method == kBrent ? std::optional(r.b) : std::nullopt),
            0);
  analysis::RunZeroFinder(r.method);
}

// One row per kind: the proof's verdict, whether the zero is unique, and how the run ends.
TEST_F(MethodTest, EachKindOfZeroRunGetsItsVerdict) {
  struct Case {
    ZeroRun run;
    ZeroProofVerdict verdict;
    bool unique;
    std::int32_t status;  // after the run and its proof
    NotAZero notAZero = NotAZero::No;
  };
  const Case cases[] = {
      // Simple zeros, also steep, tiny and huge.
      {{"cos(x)-x", kBrent, 0, 1}, ZeroProofVerdict::Zero, true, 0},
      {{"cos(x)-x", kMuller, 0.5, 0}, ZeroProofVerdict::Zero, true, 0},
      {{"atan(1d+6*(x-0.3))", kBrent, -1, 2}, ZeroProofVerdict::Zero, true, 0},
      {{"x-1d-8", kBrent, -1, 1}, ZeroProofVerdict::Zero, true, 0},
      {{"x-1d10", kBrent, 0, 2e10}, ZeroProofVerdict::Zero, true, 0},
      {{"x-1d10", kMuller, 9e9, 0}, ZeroProofVerdict::Zero, true, 0},
      {{"x-1", kBrent, 1, 0}, ZeroProofVerdict::Zero, true, 0},  // F(A) = 0 exactly
      // Multiple and flat zeros: a sign change without uniqueness, or none shown at all.
      {{"x^3", kBrent, -1, 2}, ZeroProofVerdict::Zero, false, 0},
      {{"x^9", kBrent, -1, 2}, ZeroProofVerdict::Zero, false, 0},
      {{"x^2", kMuller, 0.5, 0}, ZeroProofVerdict::NotProven, false, 0},
      // Accepted by |F| < ERRABS, where F keeps away from 0: the result stands.
      {{"x^9", kMuller, 0.5, 0}, ZeroProofVerdict::NoZero, false, 0},
      {{"(x-1)^2*(x+3)", kMuller, 0, 0}, ZeroProofVerdict::NoZero, false, 0},
      // Poles with a sign change: the run fails, or keeps the fault it met.
      {{"tan(x)", kBrent, 1, 2}, ZeroProofVerdict::Pole, false, 23, NotAZero::Pole},
      {{"1/(x-0.5)", kBrent, 0, 1.3}, ZeroProofVerdict::Pole, false, 23, NotAZero::Pole},
      {{"1/(x-0.5)+x", kBrent, 0, 1}, ZeroProofVerdict::Pole, false, 23, NotAZero::Pole},
      {{"1/(x-0.5)", kBrent, 0.2, 1}, ZeroProofVerdict::Pole, false, -10},  // hit at 0.5
      // Jumps.
      {{"abs(x-0.3)/(x-0.3)", kBrent, 0, 1}, ZeroProofVerdict::Jump, false, 23, NotAZero::Jump},
      // No root, and a run that failed before it got near one.
      {{"x^2+1", kMuller, 0.3, 0}, ZeroProofVerdict::NoZero, false, 23},
      {{"x^2-1", kBrent, 0, 2, 2}, ZeroProofVerdict::NoZero, false, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.run.formula) + (c.run.method == kBrent ? " brent" : " muller"));
    Compile(c.run.formula);
    Start(c.run);
    const analysis::ZeroProof& proof = analysis::LastZeroProof();
    EXPECT_EQ(analysis::ZeroProofVerdictName(proof.verdict),
              std::string(analysis::ZeroProofVerdictName(c.verdict)));
    EXPECT_EQ(proof.unique, c.unique);
    EXPECT_EQ(interpreter::ProgramStatus, c.status);
    EXPECT_EQ(MethodResults.notAZero, c.notAZero);
    EXPECT_LE(proof.ballEvaluations, analysis::kZeroProofBudget);
    const double width = proof.interval.hi - proof.interval.lo;
    if (proof.verdict == ZeroProofVerdict::Zero) {
      // Around the result and no wider than the run's tolerance with its rounding.
      const double tolerance = std::max(1e-4, 1e-4 * std::fabs(MethodResults.zero)) * (1 + 1e-9);
      EXPECT_LE(width, tolerance);
      EXPECT_TRUE(proof.interval.lo <= MethodResults.zero &&
                  MethodResults.zero <= proof.interval.hi);
    }
    if (proof.verdict == ZeroProofVerdict::Pole || proof.verdict == ZeroProofVerdict::Jump) {
      EXPECT_LT(proof.trouble.lo, proof.trouble.hi + 1);  // located
      EXPECT_LE(proof.trouble.hi - proof.trouble.lo, 1e-14);
      EXPECT_TRUE(proof.interval.lo < proof.trouble.lo && proof.trouble.hi < proof.interval.hi);
    }
    if (proof.verdict == ZeroProofVerdict::NoZero) {
      EXPECT_GT(proof.least, 0);
      EXPECT_LE(proof.least, std::fabs(MethodResults.fAtZero));
    }
  }
}

// A pole or a jump refuted: the result lines name it, in the failure's place.
TEST_F(MethodTest, ARefutedPointHasItsOwnResultLines) {
  Compile("tan(x)");
  Start({"tan(x)", kBrent, 1, 2});
  analysis::ResultLines lines = analysis::ZeroResultLines();
  EXPECT_EQ(lines.line1, "The point found is a pole of F, not a zero");
  EXPECT_EQ(lines.line2, "X =  1.57087829D+00 Y(X) = -1.22009860D+04");
  EXPECT_EQ(MethodResults.failureNumber, -1);
  Compile("abs(x-0.3)/(x-0.3)");
  Start({"abs(x-0.3)/(x-0.3)", kBrent, 0, 1});
  lines = analysis::ZeroResultLines();
  EXPECT_EQ(lines.line1, "The point found is a jump of F, not a zero");
  EXPECT_EQ(lines.line2.rfind("X =  2.99987793D-01 Y(X) = ", 0), 0u) << lines.line2;
}

// Only |F| < ERRABS accepted Muller's result, or a sign change beside it too.
TEST_F(MethodTest, TheProofTellsWhatAcceptedMullersResult) {
  Compile("(x-0.2)^2+1d-5");
  Start({"(x-0.2)^2+1d-5", kMuller, 0.3, 0});
  ASSERT_EQ(interpreter::ProgramStatus, 0);
  EXPECT_TRUE(analysis::LastZeroProof().acceptedBySmallF);
  Compile("cos(x)-x");
  Start({"cos(x)-x", kMuller, 0.5, 0});
  ASSERT_EQ(interpreter::ProgramStatus, 0);
  EXPECT_FALSE(analysis::LastZeroProof().acceptedBySmallF);
}

// Smooth zeros: the run is exactly the routine's alone (zero, count, status, lines), the proof
// adds only its verdict.
TEST_F(MethodTest, SmoothZeroRunsStayAsTheRoutineGivesThem) {
  const ZeroRun runs[] = {
      {"cos(x)-x", kBrent, 0, 1},
      {"cos(x)-x", kMuller, 0.5, 0},
      {"sin(3.14*x)", kBrent, 0.5, 1.5},
      {"sin(3.14*x)", kMuller, 0.9, 0},
      {"x^2-2", kBrent, 0, 2},
      {"x^2-2", kMuller, 1, 0},
      {"exp(x)-3", kBrent, 0, 2},
      {"exp(x)-3", kMuller, 1, 0},
      {"ln(x)-1", kBrent, 1, 4},
      {"x^3-x-1", kBrent, 1, 2, 500, 1e-12},
      {"x^3-x-1", kMuller, 1.5, 0, 500, 1e-12},
      {"atan(x)-0.5", kBrent, -1, 2},
      {"tanh(x-0.3)", kBrent, -1, 1},
      {"sinh(x)-1", kMuller, 0, 0},
      {"cosh(x)-2", kBrent, 0, 3},
      {"x-1d-8", kBrent, -1, 1},
      {"x-1d10", kBrent, 0, 2e10},
      {"sqrt(x)-1.5", kMuller, 1, 0},
      {"exp(-x)-x", kBrent, 0, 1, 500, 1e-10},
      {"cotan(x)-1", kBrent, 0.5, 1.2},
      {"asin(x)-0.3", kMuller, 0.1, 0},
      {"log10(x)-0.5", kBrent, 1, 10},
  };
  for (const ZeroRun& r : runs) {
    SCOPED_TRACE(std::string(r.formula) + (r.method == kBrent ? " brent" : " muller"));
    Compile(r.formula);
    Start(r);
    ASSERT_EQ(interpreter::ProgramStatus, 0);
    EXPECT_EQ(analysis::ZeroProofVerdictName(analysis::LastZeroProof().verdict),
              std::string("zero"));
    EXPECT_TRUE(analysis::LastZeroProof().unique);
    // The ends named, evaluated or implied by the mean value theorem, hold the real F there:
    // they meet its enclosure at that point.
    const analysis::ZeroProof& proof = analysis::LastZeroProof();
    const std::pair<double, interpreter::Enclosure> ends[] = {{proof.interval.lo, proof.atLo},
                                                              {proof.interval.hi, proof.atHi}};
    for (const auto& [x, named] : ends) {
      const interpreter::Enclosure at = analysis::SharedBallEvaluators().ball.Evaluate(x, x);
      EXPECT_TRUE(named.lo <= at.hi && at.lo <= named.hi)
          << "F(" << x << ") named [" << named.lo << ", " << named.hi << "], enclosed [" << at.lo
          << ", " << at.hi << "]";
    }
    // The routine alone on F, as the run calls it.
    const analysis::MethodParametersRecord& p = analysis::MethodParameters;
    double zero = 0;
    std::int32_t count = p.iterationLimit;
    interpreter::ProgramStatus = 0;
    if (r.method == kBrent) {
      double left = p.a;
      zero = p.b;
      numerics::DZBREN(analysis::MethodFunction, p.errAbs, p.errRel, left, zero, count);
    } else {
      numerics::DZREAL(analysis::MethodFunction, p.errAbs, p.errRel, std::max(p.errAbs, p.errRel),
                       0.01, 1, p.iterationLimit, &p.a, &zero, &count);
    }
    EXPECT_EQ(std::memcmp(&zero, &MethodResults.zero, sizeof zero), 0)
        << zero << " " << MethodResults.zero;
    EXPECT_EQ(count, MethodResults.countUsed);
    const analysis::ResultLines lines = analysis::ZeroResultLines();
    EXPECT_EQ(lines.line1.rfind("Number of iterations used = ", 0), 0u);
    EXPECT_EQ(lines.line2.rfind("Xzero = ", 0), 0u);
  }
}

// The budget ends the proof with nothing claimed; the proof touches no state of the run.
TEST_F(MethodTest, TheProofKeepsToItsBudgetAndLeavesTheRunAlone) {
  Compile("tan(x)");
  Start({"tan(x)", kBrent, 1, 2});
  interpreter::SetVariable('x', 0.25);
  const std::int32_t status = interpreter::ProgramStatus;
  const analysis::MethodResultsRecord results = MethodResults;
  const analysis::ZeroProof spent = analysis::ProveZero(kBrent, 5);
  EXPECT_EQ(analysis::ZeroProofVerdictName(spent.verdict), std::string("not proven"));
  EXPECT_EQ(spent.gap, ZeroProofGap::BudgetSpent);
  EXPECT_EQ(spent.ballEvaluations, 5);
  const analysis::ZeroProof whole = analysis::ProveZero(kBrent);
  EXPECT_EQ(analysis::ZeroProofVerdictName(whole.verdict), std::string("pole"));
  EXPECT_EQ(interpreter::ProgramStatus, status);
  EXPECT_EQ(interpreter::CompiledFormula.variables['x' - 'a'], 0.25);
  EXPECT_EQ(std::memcmp(&results, &MethodResults, sizeof results), 0);
}

}  // namespace
