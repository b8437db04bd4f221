// Listings of all zeros and extrema: the entries and verdicts for each kind of function (simple
// and double zeros, poles, pieces where F is undefined, extrema unique or not, at an end or
// inside), every proven entry checked against the function at its ends, and a budget that runs
// out.
#include "analysis/zero_listing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"

namespace {

using analysis::ListedKind;
using analysis::Listing;
using analysis::UnresolvedCause;

void Compile(const char* formula) {
  interpreter::InitInterpreter();
  interpreter::PrepareFormulaText(formula, "x");
  ASSERT_EQ(interpreter::ProgramStatus, 0) << formula;
}

double F(double x) {
  interpreter::SetVariable('x', x);
  interpreter::ProgramStatus = 0;
  return interpreter::EvaluateFormula();
}

// h(x) = (F(x + step) - F(x - step)) / 2 step, the slope the extrema are checked against.
double Slope(double x) {
  const double step = 1e-7 * std::max(1.0, std::fabs(x));
  return (F(x + step) - F(x - step)) / (2 * step);
}

struct Expected {
  double x;  // inside the entry's interval
  ListedKind kind;
  bool atEnd = false;
  double width = 1e-8;  // the entry's interval at most this wide
};

// One row per kind of function: the entries expected, and the unresolved pieces' causes.
TEST(ZeroListing, EachKindOfFunctionGetsItsEntries) {
  struct Case {
    const char* formula;
    bool extrema;
    double from, to;
    std::vector<Expected> points;
    std::vector<UnresolvedCause> unresolved;
  };
  constexpr double kRoot = 1.0005072145190423;  // pi / 3.14
  const Case cases[] = {
      {"sin(3.14*x)",
       false,
       -2,
       2,
       {{-kRoot, ListedKind::UniqueZero},
        {0, ListedKind::UniqueZero},
        {kRoot, ListedKind::UniqueZero}},
       {}},
      // A double zero has no sign change: F' vanishes with it.
      {"x^2", false, -1, 1, {{0, ListedKind::PossibleZero}}, {}},
      {"x^3-2*x-5", false, -10, 10, {{2.0945514815423265, ListedKind::UniqueZero}}, {}},
      // The pole of tan is not a zero; the piece holding it stays unresolved.
      {"tan(x)", false, 1, 2, {}, {UnresolvedCause::NotContinuous}},
      // Undefined left of 0: no zero there, and none proven at the domain's edge.
      {"sqrt(x)", false, -1, 1, {}, {UnresolvedCause::Undefined, UnresolvedCause::NotContinuous}},
      // ln is negative wherever it is defined left of 1, so nothing is left there to resolve.
      {"ln(x)", false, -1, 3, {{1, ListedKind::UniqueZero}}, {}},
      // A zero at an end of the interval and one at a round number.
      {"sin(x)", false, 0, 4, {{0, ListedKind::UniqueZero}, {M_PI, ListedKind::UniqueZero}}, {}},
      {"x-1", false, -3, 5, {{1, ListedKind::UniqueZero}}, {}},
      {"exp(x)", false, -5, 5, {}, {}},
      // F'' keeps its sign at each zero of F', so each is the one extremum of its interval;
      // at the left end F' = 0 with F'' < 0 next to it: a maximum there.
      {"cos(x)",
       true,
       0,
       10,
       {{0, ListedKind::UniqueMaximum, true},
        {M_PI, ListedKind::UniqueMinimum},
        {2 * M_PI, ListedKind::UniqueMaximum},
        {3 * M_PI, ListedKind::UniqueMinimum}},
       {}},
      {"(x-0.3)^2+1", true, -1, 1, {{0.3, ListedKind::UniqueMinimum}}, {}},
      {"x^2", true, -1, 2, {{0, ListedKind::UniqueMinimum}}, {}},
      {"sin(x)",
       true,
       0,
       7,
       {{M_PI / 2, ListedKind::UniqueMaximum}, {3 * M_PI / 2, ListedKind::UniqueMinimum}},
       {}},
      {"cos(10*x)",
       true,
       -1,
       1,
       {{-0.3 * M_PI, ListedKind::UniqueMinimum},
        {-0.2 * M_PI, ListedKind::UniqueMaximum},
        {-0.1 * M_PI, ListedKind::UniqueMinimum},
        {0, ListedKind::UniqueMaximum},
        {0.1 * M_PI, ListedKind::UniqueMinimum},
        {0.2 * M_PI, ListedKind::UniqueMaximum},
        {0.3 * M_PI, ListedKind::UniqueMinimum}},
       {}},
      // An inflection where F' only touches 0, F'' with it: no extremum, nothing proven.
      {"x^3", true, -1, 1, {{0, ListedKind::PossibleExtremum}}, {}},
      // Flat: F' changes sign, so a minimum, but F'' vanishes there too, so not unique.
      {"x^4", true, -1, 1, {{0, ListedKind::Minimum}}, {}},
      // abs has no derivative at 0, but its minimum is still shown by the signs around it.
      {"abs(x-0.25)", true, -1, 1, {{0.25, ListedKind::Minimum}}, {}},
      // Critical points at an end: F' = 0 exactly at the right end, F'' > 0.
      {"(x-2)^2", true, 0, 2, {{2, ListedKind::UniqueMinimum, true}}, {}},
      {"x^2", true, 0, 1, {{0, ListedKind::UniqueMinimum, true}}, {}},
      // F' not proven nonzero at the left end (it rounds 1d20*x away), F'' = 1: F rises from it.
      {"x^2/2-x+1d20*x-1d20*x", true, 1.5, 100, {{1.5, ListedKind::UniqueMinimum, true, 100}}, {}},
      // The critical point pi lies just beyond the double that ends the interval: F' < 0
      // there, proven, so the end is no critical point and is not listed.
      {"cos(x)", true, -1, M_PI, {{0, ListedKind::UniqueMaximum}}, {}},
      // F' nonzero at both ends and inside: nothing, though F is least at -1.
      {"x", true, -1, 1, {}, {}},
      // A pole between the extrema: each still unique, the pole's piece unresolved.
      {"x+1/x",
       true,
       -2,
       2,
       {{-1, ListedKind::UniqueMaximum}, {1, ListedKind::UniqueMinimum}},
       {UnresolvedCause::NotContinuous}},
      // tan' = 1 + tan^2 stays proven positive right up to the pole.
      {"tan(x)", true, 1, 2, {}, {UnresolvedCause::NotContinuous}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    Compile(c.formula);
    const Listing listing =
        c.extrema ? analysis::ListExtrema(c.from, c.to) : analysis::ListZeros(c.from, c.to);
    EXPECT_FALSE(listing.budgetSpent);
    ASSERT_EQ(listing.points.size(), c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      const analysis::ListedPoint& point = listing.points[i];
      SCOPED_TRACE(i);
      EXPECT_EQ(point.kind, c.points[i].kind);
      EXPECT_EQ(point.atEnd, c.points[i].atEnd);
      const double rounding = 1e-14 * std::max(1.0, std::fabs(c.points[i].x));
      EXPECT_LE(point.lo, c.points[i].x + rounding);
      EXPECT_GE(point.hi, c.points[i].x - rounding);
      EXPECT_LE(point.hi - point.lo, c.points[i].width);
      // The value is F over the entry.
      EXPECT_LE(point.value.lo, F(c.points[i].x));
      EXPECT_GE(point.value.hi, F(c.points[i].x));
    }
    ASSERT_EQ(listing.unresolved.size(), c.unresolved.size());
    for (std::size_t i = 0; i < c.unresolved.size(); ++i) {
      EXPECT_EQ(listing.unresolved[i].cause, c.unresolved[i]);
    }
    EXPECT_EQ(interpreter::ProgramStatus, 0);
  }
}

// Oracles independent of the bisection: at the ends of every proven entry the point evaluator
// shows the sign change (of F, or of the slope for extrema, from - to + at a minimum), and
// between entries the sampled function never changes sign, so no zero was left out. Every
// extremum of these is simple, so each is proven unique.
TEST(ZeroListing, ProvenEntriesHoldSignChangesAndNoneIsMissed) {
  struct Case {
    const char* formula;
    bool extrema;
    double from, to;
    std::size_t count;
  };
  const Case cases[] = {
      {"sin(10*x)", false, -10, 10, 63}, {"cos(x)*exp(-x/5)-0.1", false, 0, 30, 3},
      {"sin(x^2)", false, 0.5, 6, 11},   {"sin(10*x)", true, -10, 10, 64},
      {"cos(10*x)", true, -1, 1, 7},     {"sin(x^2)", true, 0.5, 6, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    Compile(c.formula);
    const Listing listing =
        c.extrema ? analysis::ListExtrema(c.from, c.to) : analysis::ListZeros(c.from, c.to);
    EXPECT_TRUE(listing.unresolved.empty());
    ASSERT_EQ(listing.points.size(), c.count);
    const auto g = [&c](double x) { return c.extrema ? Slope(x) : F(x); };
    double left = c.from;
    for (const analysis::ListedPoint& point : listing.points) {
      EXPECT_NE(point.kind, c.extrema ? ListedKind::PossibleExtremum : ListedKind::PossibleZero);
      // The slope is sampled a little outside: its difference quotient needs room.
      const double out = c.extrema ? 1e-4 : 0;
      EXPECT_LE(g(point.lo - out) * g(point.hi + out), 0) << point.lo;
      if (c.extrema) {
        const bool minimum = point.kind == ListedKind::UniqueMinimum;
        EXPECT_TRUE(minimum || point.kind == ListedKind::UniqueMaximum) << point.lo;
        EXPECT_EQ(g(point.lo - out) < 0, minimum) << point.lo;
        EXPECT_FALSE(point.atEnd);
      }
      // No sign change sampled between the last entry and this one.
      const double right = point.lo - 1e-6;
      for (int k = 1; k < 200; ++k) {
        const double x0 = left + (right - left) * (k - 1) / 199;
        const double x1 = left + (right - left) * k / 199;
        EXPECT_GT(g(x0) * g(x1), 0) << x0;
      }
      left = point.hi + 1e-6;
    }
  }
}

// A listing cut short says so: what it did not examine is a budget-spent piece, and the zeros
// it lists before that are still proven.
TEST(ZeroListing, ASpentBudgetLeavesTheRestUnresolved) {
  Compile("sin(10*x)");
  const Listing listing = analysis::ListZeros(-10, 10, 300);
  EXPECT_TRUE(listing.budgetSpent);
  EXPECT_LE(listing.ballEvaluations, 300);
  ASSERT_FALSE(listing.unresolved.empty());
  EXPECT_EQ(listing.unresolved.back().cause, UnresolvedCause::BudgetSpent);
  EXPECT_EQ(listing.unresolved.back().hi, 10);
  EXPECT_LT(listing.points.size(), 63u);
  for (const analysis::ListedPoint& point : listing.points) {
    EXPECT_EQ(point.kind, ListedKind::UniqueZero);
    EXPECT_LT(point.hi, listing.unresolved.front().lo);
  }
  // A function that vanishes on a whole piece can only spend it.
  Compile("x-x");
  EXPECT_TRUE(analysis::ListZeros(0, 1, 2000).budgetSpent);
}

TEST(ZeroListing, TheTextsNameEachEntry) {
  Compile("sin(3.14*x)");
  const Listing zeros = analysis::ListZeros(-2, 2);
  ASSERT_EQ(zeros.points.size(), 3u);
  EXPECT_EQ(analysis::ListedPointText(zeros.points[2]), "zero at x = 1.0005072, proven unique");
  Compile("x^2");
  EXPECT_EQ(analysis::ListedPointText(analysis::ListZeros(-1, 1).points.at(0)),
            "zero at x = 0, possible (multiple or not proven)");
  Compile("cos(x)");
  const Listing extrema = analysis::ListExtrema(0, 10);
  ASSERT_EQ(extrema.points.size(), 4u);
  EXPECT_EQ(analysis::ListedPointText(extrema.points[0]),
            "maximum at the end x = 0, f = 1, proven unique");
  EXPECT_EQ(analysis::ListedPointText(extrema.points[1]),
            "minimum at x = 3.1415927, f = -1, proven unique");
  EXPECT_EQ(analysis::ListedPointText(extrema.points[2]),
            "maximum at x = 6.2831853, f = 1, proven unique");
  Compile("x^4");
  EXPECT_EQ(analysis::ListedPointText(analysis::ListExtrema(-1, 1).points.at(0)),
            "minimum at x = 0, f = 0");
  Compile("x^3");
  EXPECT_EQ(analysis::ListedPointText(analysis::ListExtrema(-1, 1).points.at(0)),
            "possible extremum at x = 0, f = 0");
}

}  // namespace
