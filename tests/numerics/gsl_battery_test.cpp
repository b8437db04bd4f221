// Cross-check of DQDAG and DQDAGP against GSL's adaptive Gauss-Kronrod routines on a battery of
// integrals written in the formula language: values, error estimates, failure codes and
// evaluation counts.
#include <gsl/gsl_errno.h>
#include <gsl/gsl_integration.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "integral_battery.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "numerics/error_state.h"
#include "numerics/quadrature.h"
#include "numerics/zero_finders.h"

namespace {

using numerics::Function;

using testbattery::Battery;
using testbattery::BatteryCase;
using testbattery::kPi;

// F as the method runs build it: "x", then the compiled formula. Every sample starts from a
// clean status, so that GSL and our routines see the same function whatever their order.
double EvaluateAt(double x) {
  interpreter::SetVariable('x', x);
  interpreter::ProgramStatus = 0;
  return interpreter::EvaluateFormula();
}

struct Run {
  double result = 0, error = 0;
  int code = 0;  // GSL's error number; ours mapped to it
  long evaluations = 0;
};

// Our (type, code) in GSL's terms; (3, 4) is GSL's roundoff too.
int GslEquivalent(std::int32_t type, std::int32_t code) {
  if (type == 0) return GSL_SUCCESS;
  if (type == 4 && code == 1) return GSL_EMAXITER;
  if (type == 3 && (code == 2 || code == 4)) return GSL_EROUND;
  if (type == 3 && code == 3) return GSL_ESING;
  if (type == 4 && code == 5) return GSL_EDIVERGE;
  return -1000 - 10 * type - code;
}

double GslTrampoline(double x, void* counter) {
  ++*static_cast<long*>(counter);
  return EvaluateAt(x);
}

// The interior break points in ascending order, with the ends around them (GSL's layout).
std::vector<double> GslPoints(const BatteryCase& c) {
  std::vector<double> pts{c.a};
  for (const double p : c.points) {
    if (p > c.a && p < c.b) pts.push_back(p);
  }
  pts.push_back(c.b);
  std::sort(pts.begin(), pts.end());
  return pts;
}

Run RunGsl(const BatteryCase& c, double tol, std::optional<int> irule) {
  Run run;
  gsl_function f{GslTrampoline, &run.evaluations};
  gsl_integration_workspace* w = gsl_integration_workspace_alloc(numerics::kQuadratureLimit);
  if (irule) {
    run.code = gsl_integration_qag(&f, c.a, c.b, tol, tol, numerics::kQuadratureLimit, *irule, w,
                                   &run.result, &run.error);
  } else {
    std::vector<double> pts = GslPoints(c);
    run.code = gsl_integration_qagp(&f, pts.data(), pts.size(), tol, tol,
                                    numerics::kBreakPointLimit, w, &run.result, &run.error);
  }
  gsl_integration_workspace_free(w);
  return run;
}

Run RunOurs(const BatteryCase& c, double tol, std::optional<int> irule) {
  Run run;
  const Function f = [&run](double x) {
    ++run.evaluations;
    return EvaluateAt(x);
  };
  if (irule) {
    numerics::DQDAG(f, c.a, c.b, tol, tol, *irule, run.result, run.error);
  } else {
    numerics::DQDAGP(f, c.a, c.b, static_cast<std::int32_t>(c.points.size()), c.points.data(), tol,
                     tol, run.result, run.error);
  }
  run.code = GslEquivalent(numerics::N1RTY(1), numerics::N1RCD(1));
  return run;
}

// The battery's figures, for the summary printed at the end.
struct Tally {
  int runs = 0, codesAgree = 0, valuesWithin1e12 = 0, valuesIdentical = 0, countsEqual = 0;
  int accurateRuns = 0, gslAccurate = 0, oursAccurate = 0;
  int convergedWithExact = 0, oursEstimateHolds = 0, gslEstimateHolds = 0;
  double worstCountRatio = 0, worstErrorRatio = 0, bestErrorRatio = 1e300;
};

bool Within(double value, double exact, double tol) {
  return std::fabs(value - exact) <= std::fmax(tol, tol * std::fabs(exact));
}

// The error estimate bounds the true error (up to the rounding of the exact value itself).
bool EstimateHolds(const Run& run, double exact) {
  return run.error >= std::fabs(run.result - exact) - 4 * DBL_EPSILON * std::fabs(exact);
}

void Compare(const BatteryCase& c, double tol, std::optional<int> irule, Tally& tally) {
  const Run gsl = RunGsl(c, tol, irule);
  const Run ours = RunOurs(c, tol, irule);
  const std::string label =
      std::string(c.formula) + " on [" + std::to_string(c.a) + ", " + std::to_string(c.b) + "] " +
      (irule ? "DQDAG IRULE " + std::to_string(*irule) : "DQDAGP") + " tol " + std::to_string(tol);
  SCOPED_TRACE(label);
  ++tally.runs;
  EXPECT_EQ(ours.code, gsl.code);
  tally.codesAgree += ours.code == gsl.code;
  const double ratio = static_cast<double>(ours.evaluations) / static_cast<double>(gsl.evaluations);
  EXPECT_LE(ratio, 1.1) << ours.evaluations << " against " << gsl.evaluations;
  tally.countsEqual += ours.evaluations == gsl.evaluations;
  tally.worstCountRatio = std::fmax(tally.worstCountRatio, ratio);
  tally.valuesIdentical += ours.result == gsl.result;
  tally.valuesWithin1e12 +=
      std::fabs(ours.result - gsl.result) <= 1e-12 * std::fmax(1.0, std::fabs(gsl.result));
  if (std::isfinite(gsl.error) && gsl.error > 0 && ours.error > 0) {
    tally.worstErrorRatio = std::fmax(tally.worstErrorRatio, ours.error / gsl.error);
    tally.bestErrorRatio = std::fmin(tally.bestErrorRatio, ours.error / gsl.error);
  }
  if (!c.exact) return;
  const double exact = *c.exact;
  ++tally.accurateRuns;
  const bool gslWithin = Within(gsl.result, exact, tol),
             oursWithin = Within(ours.result, exact, tol);
  tally.gslAccurate += gslWithin;
  tally.oursAccurate += oursWithin;
  if (gslWithin) {
    EXPECT_TRUE(oursWithin) << ours.result << " against " << exact;
  }
  // Where GSL's converged estimate bounds the true error, ours must too.
  if (ours.code == GSL_SUCCESS) {
    ++tally.convergedWithExact;
    const bool oursHolds = EstimateHolds(ours, exact);
    const bool gslHolds = gsl.code == GSL_SUCCESS && EstimateHolds(gsl, exact);
    if (gslHolds) {
      EXPECT_TRUE(oursHolds) << "estimate " << ours.error << ", true error "
                             << std::fabs(ours.result - exact);
    }
    tally.oursEstimateHolds += oursHolds;
    tally.gslEstimateHolds += gslHolds;
  }
}

// One line of the summary table.
void PrintTally(const std::string& kind, int integrals, const Tally& t) {
  std::printf("%-12s %9d %5d %6d %7d/%-5d %6d %7.4f %5d/%d of %-5d %5d/%d of %-5d %.3g..%.3g\n",
              kind.c_str(), integrals, t.runs, t.codesAgree, t.valuesIdentical, t.valuesWithin1e12,
              t.countsEqual, t.worstCountRatio, t.oursAccurate, t.gslAccurate, t.accurateRuns,
              t.oursEstimateHolds, t.gslEstimateHolds, t.convergedWithExact, t.bestErrorRatio,
              t.worstErrorRatio);
}

void Add(Tally& total, const Tally& t) {
  total.runs += t.runs;
  total.codesAgree += t.codesAgree;
  total.valuesIdentical += t.valuesIdentical;
  total.valuesWithin1e12 += t.valuesWithin1e12;
  total.countsEqual += t.countsEqual;
  total.accurateRuns += t.accurateRuns;
  total.gslAccurate += t.gslAccurate;
  total.oursAccurate += t.oursAccurate;
  total.convergedWithExact += t.convergedWithExact;
  total.oursEstimateHolds += t.oursEstimateHolds;
  total.gslEstimateHolds += t.gslEstimateHolds;
  total.worstCountRatio = std::fmax(total.worstCountRatio, t.worstCountRatio);
  total.worstErrorRatio = std::fmax(total.worstErrorRatio, t.worstErrorRatio);
  total.bestErrorRatio = std::fmin(total.bestErrorRatio, t.bestErrorRatio);
}

TEST(GslBattery, QuadratureAgreesWithGsl) {
  gsl_set_error_handler_off();
  numerics::ResetLibraryState();
  numerics::DisconnectUnit(numerics::kDefaultOutputUnit);
  const std::vector<BatteryCase> battery = Battery();
  ASSERT_GE(battery.size(), 30u);
  std::vector<std::string> kinds;
  std::map<std::string, Tally> tallies;
  std::map<std::string, int> integrals;
  for (const BatteryCase& c : battery) {
    if (!tallies.count(c.kind)) kinds.push_back(c.kind);
    Tally& tally = tallies[c.kind];
    ++integrals[c.kind];
    interpreter::InitInterpreter();
    interpreter::PrepareFormulaText(c.formula, "x");
    ASSERT_EQ(interpreter::ProgramStatus, 0) << c.formula;
    for (const double tol : c.tolerances) {
      for (int irule = 1; irule <= 6; ++irule) Compare(c, tol, irule, tally);
      Compare(c, tol, std::nullopt, tally);
    }
  }
  // Columns: runs (6 rules and DQDAGP per tolerance), codes equal to GSL's, values identical /
  // within 1e-12, evaluation counts equal, worst count ratio ours/GSL, runs within the tolerance
  // of the true value (ours/GSL), converged runs whose estimate bounds the true error
  // (ours/GSL), range of the error-estimate ratio ours/GSL.
  std::printf("%-12s %9s %5s %6s %13s %6s %7s %18s %18s %s\n", "kind", "integrals", "runs", "codes",
              "values", "counts", "ratio", "accurate", "estimates", "estimate ratio");
  Tally total;
  for (const std::string& kind : kinds) {
    PrintTally(kind, integrals[kind], tallies[kind]);
    Add(total, tallies[kind]);
  }
  PrintTally("all", static_cast<int>(battery.size()), total);
  numerics::ResetLibraryState();
}

// Zero problems in the formula language with known zeros, for both finders; NaN marks a
// method that does not apply (no sign change for Brent, a pole for Muller).
struct ZeroProblem {
  const char* formula;
  double a, b, x0, zero;
};

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

const ZeroProblem kZeroProblems[] = {
    {"x^2-2", 0, 2, 1, std::numbers::sqrt2},
    {"cos(x)-x", 0, 1, 0.5, 0.7390851332151607},
    {"sin(3.14*x)", 0.5, 1.5, 0.9, kPi / 3.14},
    {"exp(x)-10", 0, 5, 2, std::log(10.0)},
    {"x^3-x-1", 1, 2, 1.5, 1.324717957244746},
    {"ln(x)-1", 1, 5, 2, std::numbers::e},
    {"tan(x)", 1, 2, kNone, kPi / 2},       // the sign change is a pole
    {"x-1", 1, 0, 1, 1},                    // F(A) = 0; Muller starts on the zero
    {"(x-1)^2*(x+3)", kNone, kNone, 0, 1},  // double root: no sign change
    {"atan(x-0.3)", -1, 2, 0, 0.3},
    {"tanh(5*x-2)", 0, 1, 0.3, 0.4},
    {"x^5-0.5", 0, 1, 0.7, 0.8705505632961241},
    {"sqrt(x)-0.5", 0, 1, 0.5, 0.25},
    {"cosh(x)-2", 0, 3, 1, 1.3169578969248166},
    {"1/x-3", 0.1, 1, 0.5, 1.0 / 3},
    {"exp(-x)-x", 0, 1, 0.5, 0.5671432904097838},
    {"sin(x)-0.5", 0, 1, 0.2, kPi / 6},
};

void CompileFormula(const char* formula) {
  interpreter::InitInterpreter();
  interpreter::PrepareFormulaText(formula, "x");
  ASSERT_EQ(interpreter::ProgramStatus, 0) << formula;
}

// F as in a method run: ProgramStatus is reset once before the run, not per sample.
double RunFunction(double x) {
  interpreter::SetVariable('x', x);
  return interpreter::EvaluateFormula();
}

TEST(ZeroBattery, BothFindersReachKnownZeros) {
  numerics::ResetLibraryState();
  numerics::DisconnectUnit(numerics::kDefaultOutputUnit);
  ASSERT_GE(std::size(kZeroProblems), 15u);
  for (const ZeroProblem& z : kZeroProblems) {
    CompileFormula(z.formula);
    for (const double tol : {1e-4, 1e-10}) {
      SCOPED_TRACE(testing::Message() << z.formula << " tol " << tol);
      const double allowed = 100 * tol * std::fmax(1.0, std::fabs(z.zero));
      if (!std::isnan(z.a)) {
        double a = z.a, b = z.b;
        std::int32_t maxFn = 500;
        interpreter::ProgramStatus = 0;
        numerics::DZBREN(RunFunction, tol, tol, a, b, maxFn);
        EXPECT_EQ(numerics::N1RTY(1), 0) << "Brent";
        EXPECT_EQ(interpreter::ProgramStatus, 0) << "Brent";
        EXPECT_NEAR(b, z.zero, allowed) << "Brent, " << maxFn << " evaluations";
      }
      if (!std::isnan(z.x0)) {
        double zero = kNone;
        std::int32_t iterations = 0;
        interpreter::ProgramStatus = 0;
        numerics::DZREAL(RunFunction, tol, tol, tol, 0.01, 1, 500, &z.x0, &zero, &iterations);
        EXPECT_EQ(numerics::N1RTY(1), 0) << "Muller";
        EXPECT_EQ(interpreter::ProgramStatus, 0) << "Muller";
        // A double root is only as sharp as the square root of the tolerance on |F|.
        const double muller = std::isnan(z.a) ? 10 * std::sqrt(tol) : allowed;
        EXPECT_NEAR(zero, z.zero, muller) << "Muller, " << iterations << " iterations";
      }
    }
  }
}

TEST(ZeroBattery, ExhaustedLimitsGiveTheirTypeAndCode) {
  numerics::ResetLibraryState();
  numerics::DisconnectUnit(numerics::kDefaultOutputUnit);
  CompileFormula("cos(x)-x");
  double a = 0, b = 1;
  std::int32_t maxFn = 3;
  numerics::DZBREN(RunFunction, 1e-12, 1e-12, a, b, maxFn);
  EXPECT_EQ(numerics::N1RTY(1), 4);
  EXPECT_EQ(numerics::N1RCD(1), 1);
  EXPECT_EQ(maxFn, 3);

  CompileFormula("x^2+1");
  const double guess = 0.3;
  double zero = kNone;
  std::int32_t iterations = 0;
  numerics::DZREAL(RunFunction, 1e-4, 1e-4, 1e-4, 0.01, 1, 10, &guess, &zero, &iterations);
  EXPECT_EQ(numerics::N1RTY(1), 3);
  EXPECT_EQ(numerics::N1RCD(1), 1);
  EXPECT_TRUE(std::isfinite(zero));
  numerics::ResetLibraryState();
}

}  // namespace
