// The single Gauss-Legendre rule with its proven error: which integrands it proves and which it
// leaves to the adaptive proof, every enclosure holding the exact integral within its goal, and
// the route the proof of a run takes.
#include "analysis/gauss_legendre_piece.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/integral_proof.h"
#include "analysis/method_checks.h"
#include "interpreter/complex_ball_evaluator.h"
#include "method_fixture.h"

namespace {

using analysistest::MethodTest;

constexpr double kPi = std::numbers::pi;

// The exact integral lies in the ball, and the ball's radius within the goal.
void ExpectHolds(const arb_t integral, double exact, double goal) {
  const double middle = arf_get_d(arb_midref(integral), ARF_RND_NEAR);
  const double radius = mag_get_d(arb_radref(integral));
  arb_t exactBall;
  arb_init(exactBall);
  arb_set_d(exactBall, exact);
  // The exact values are doubles themselves, within a few units of the last place.
  mag_set_d(arb_radref(exactBall), 4e-16 * std::fabs(exact));
  EXPECT_TRUE(arb_overlaps(integral, exactBall)) << middle << " +- " << radius;
  EXPECT_LE(radius, goal) << middle;
  arb_clear(exactBall);
}

struct PieceCase {
  const char* formula;
  double a, b;
  double absGoal;
  bool proven;
  double exact = std::nan("");
  slong relGoal = 64;  // bits; 64 asks for nothing beyond the absolute goal
};

TEST_F(MethodTest, OneRuleProvesAnalyticPiecesAndLeavesTheRest) {
  const double e = std::numbers::e;
  const PieceCase cases[] = {
      // Entire integrands, loose and tight goals.
      {"exp(x)", 0, 1, 1e-5, true, e - 1},
      {"exp(x)", 0, 1, 1e-14, true, e - 1},
      {"cos(x)", 0, kPi / 2, 1e-11, true, 1},
      {"x^5-3*x^2+1", -1, 2, 1e-5, true, 4.5},
      {"x^2*sin(x)", 0, kPi, 1e-11, true, kPi * kPi - 4},
      // Singularities off the line, near enough to leave only a narrow ellipse.
      {"atan(x)", 0, 1, 1e-11, true, kPi / 4 - std::numbers::ln2 / 2},
      {"1/(1+x*x)", 0, 1, 1e-11, true, kPi / 4},
      {"ln(x)", 1, 2, 1e-11, true, 2 * std::numbers::ln2 - 1},
      {"sqrt(x)", 1, 2, 1e-11, true, 2 * (2 * std::sqrt(2.0) - 1) / 3},
      // Huge and tiny magnitudes: the relative goal, and an absolute goal met by any node.
      {"1d300*exp(x)", 0, 1, 1e-4, true, 1e300 * (e - 1), 20},
      {"1d-300*exp(x)", 0, 1, 1e-4, true, 1e-300 * (e - 1)},
      // Beyond one rule: a kink, a branch point at an end, a pole inside or close by, a jump,
      // a peak, fast oscillation.
      {"abs(x-0.3)", 0, 1, 1e-5, false},
      {"sqrt(x)", 0, 1, 1e-5, false},
      {"ln(x)", 0, 1, 1e-5, false},
      {"tan(x)", 0, 1.5, 1e-5, false},
      {"1/x", -1, 1, 1e-5, false},
      {"abs(x-1/3)/(x-1/3)", 0, 1, 1e-5, false},
      {"1/((x-0.5)^2+1d-6)", 0, 1, 1e-5, false},
      {"1d3*exp(-1d6*(x-0.37)^2)", 0, 1, 1e-5, false},
      {"sin(100*x)", 0, 1, 1e-11, false},
  };
  interpreter::ComplexBallEvaluator evaluator;
  arb_t integral;
  arb_init(integral);
  mag_t goal;
  mag_init(goal);
  for (const PieceCase& c : cases) {
    SCOPED_TRACE(std::string(c.formula) + " goal " + std::to_string(c.absGoal));
    Compile(c.formula);
    mag_set_d(goal, c.absGoal);
    const analysis::GaussPiece piece =
        analysis::GaussLegendrePiece(integral, evaluator, c.a, c.b, goal, c.relGoal);
    EXPECT_EQ(piece.proven, c.proven);
    EXPECT_GT(piece.evaluations, 0);
    if (!piece.proven) continue;
    const double relative = std::ldexp(std::fabs(c.exact), -static_cast<int>(c.relGoal));
    ExpectHolds(integral, c.exact, std::fmax(c.absGoal, relative) * (1 + 1e-6));
  }
  mag_clear(goal);
  arb_clear(integral);
}

// A proof of a run takes the rule where it agrees and the adaptive proof for every other verdict,
// whose figures the texts show: a smooth success, a failed smooth run, a peaked run proven wrong.
TEST_F(MethodTest, TheRunsProofTakesTheRuleOnlyWhereItAgrees) {
  struct RouteCase {
    const char* formula;
    double a, b, tolerance;
    analysis::IntegralVerdict verdict;
    bool byRule;
  };
  const RouteCase cases[] = {
      {"exp(x)", 0, 1, 1e-4, analysis::IntegralVerdict::Agrees, true},
      {"cos(x)", 0, kPi / 2, 1e-10, analysis::IntegralVerdict::Agrees, true},
      // Roundoff stops the run short of 1e-16; the rule alone could prove its integral.
      {"exp(x)", 0, 1, 1e-16, analysis::IntegralVerdict::FailedProven, false},
      {"1d3*exp(-1d6*(x-0.37)^2)", 0, 1, 1e-4, analysis::IntegralVerdict::Wrong, false},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(c.formula);
    Compile(c.formula);
    ASSERT_EQ(analysis::ReadIntegralParameters(analysis::IntegrationMethod::DQDAG, c.tolerance,
                                               c.tolerance, 2, c.a, c.b),
              0);
    analysis::RunIntegration(analysis::IntegrationMethod::DQDAG);
    const analysis::IntegralProofRecord& proof = analysis::IntegralProof;
    EXPECT_EQ(proof.verdict, c.verdict);
    EXPECT_EQ(proof.enclosure.byRule, c.byRule);
    if (c.byRule) continue;
    const analysis::IntegralEnclosure adaptive = analysis::EncloseIntegral(
        {c.a, c.b}, c.tolerance, c.tolerance, analysis::IntegralRoute::Adaptive);
    EXPECT_EQ(proof.enclosure.lo, adaptive.lo);
    EXPECT_EQ(proof.enclosure.hi, adaptive.hi);
    EXPECT_EQ(proof.enclosure.evaluations, adaptive.evaluations);
  }
}

// Over several pieces the rule's enclosures add up to one that holds the integral: in doubles
// where every piece's sum is, in balls from a piece whose sum in doubles misses its goal (the
// cancellation of 1d6*x^2 past 0.01).
TEST_F(MethodTest, TheRulesPiecesAddUpToAnEnclosureOfTheIntegral) {
  struct SumCase {
    const char* formula;
    std::vector<double> ends;
    double exact, tolerance;
  };
  const SumCase cases[] = {
      {"exp(x)", {0, 0.25, 0.5, 1}, std::exp(1.0) - 1, 1e-10},
      {"x+1d6*x^2-1d6*x^2", {0, 0.01, 1}, 0.5, 1e-10},
      {"x+1d6*x^2-1d6*x^2", {0.5, 0.75, 1}, 0.375, 1e-10},
  };
  for (const SumCase& c : cases) {
    SCOPED_TRACE(c.formula);
    Compile(c.formula);
    const analysis::IntegralEnclosure e =
        analysis::EncloseIntegral(c.ends, c.tolerance, c.tolerance);
    EXPECT_TRUE(e.proven);
    EXPECT_TRUE(e.byRule);
    EXPECT_LE(e.lo, c.exact);
    EXPECT_GE(e.hi, c.exact);
    EXPECT_LE(e.hi - e.lo, 2 * c.tolerance);
  }
}

}  // namespace
