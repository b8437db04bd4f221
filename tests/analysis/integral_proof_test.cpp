// The integral proof: the verdict expected for each kind of integral, the mended outcome of a
// success proven wrong or over an interval where F is undefined in part, and on the whole
// battery every proven enclosure holding the exact integral.
#include "analysis/integral_proof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/integral_receipts.h"
#include "analysis/method_checks.h"
#include "analysis/result_texts.h"
#include "integral_battery.h"
#include "method_fixture.h"
#include "numerics/quadrature.h"

namespace {

using analysis::IntegralProof;
using analysis::IntegralVerdict;
using analysis::IntegrationMethod;
using analysis::MethodResults;
using analysistest::MethodTest;

constexpr double kPi = 3.14159265358979323846;

// DQDAGP when `points` are given; DQDAG with IRULE 2 otherwise. Returns ProgramStatus.
std::int32_t Integrate(double a, double b, std::vector<double> points, double tolerance) {
  const IntegrationMethod method =
      points.empty() ? IntegrationMethod::DQDAG : IntegrationMethod::DQDAGP;
  if (!points.empty()) {
    const std::vector<analysis::FieldValue> fields(points.begin(), points.end());
    EXPECT_EQ(analysis::DeclareSingularPoints(fields), 0);
  }
  EXPECT_EQ(analysis::ReadIntegralParameters(method, tolerance, tolerance, 2, a, b), 0);
  return analysis::RunIntegration(method);
}

struct KindCase {
  const char* kind;
  const char* formula;
  double a, b;
  std::vector<double> points;
  IntegralVerdict verdict;
  double exact = std::nan("");  // where known, inside every proven enclosure
  double tolerance = 1e-4;
};

TEST_F(MethodTest, IntegralVerdictsByKind) {
  const double e = std::exp(1.0);
  const KindCase cases[] = {
      {"smooth", "exp(x)", 0, 1, {}, IntegralVerdict::Agrees, e - 1},
      {"smooth", "exp(x)", 0, 1, {}, IntegralVerdict::Agrees, e - 1, 1e-12},
      {"smooth, break point", "x^5-3*x^2+1", -1, 2, {0.5}, IntegralVerdict::Agrees, 4.5},
      {"oscillatory", "sin(50*x)", 0, 1, {}, IntegralVerdict::Agrees, (1 - std::cos(50.0)) / 50},
      {"oscillatory", "x*sin(30*x)", 0, 2 * kPi, {}, IntegralVerdict::Agrees, -kPi / 15},
      {"peaked", "1/((x-0.5)^2+1d-6)", 0, 1, {}, IntegralVerdict::Agrees, 2000 * std::atan(500.0)},
      // The silently wrong ones: the run misses the peak or the tail entirely.
      {"peaked",
       "1d4*exp(-1d4*abs(x-0.61))",
       0,
       1,
       {},
       IntegralVerdict::Wrong,
       2 - std::exp(-6100.0) - std::exp(-3900.0)},
      {"peaked", "1d3*exp(-1d6*(x-0.37)^2)", 0, 1, {}, IntegralVerdict::Wrong, std::sqrt(kPi)},
      {"huge interval", "exp(-x)", 0, 1e6, {}, IntegralVerdict::Wrong, 1},
      // A bounded endpoint singularity is proven; an unbounded one is beyond the proof.
      {"endpoint", "sqrt(x)", 0, 1, {}, IntegralVerdict::Agrees, 2.0 / 3},
      {"endpoint", "asin(x)", 0, 1, {}, IntegralVerdict::Agrees, kPi / 2 - 1},
      {"endpoint", "1/sqrt(x)", 0, 1, {}, IntegralVerdict::NotProven},
      {"endpoint", "ln(x)", 0, 1, {}, IntegralVerdict::NotProven},
      {"interior kink", "abs(x-0.3)", 0, 1, {}, IntegralVerdict::Agrees, 0.29},
      {"interior kink, break point", "abs(x-0.3)", 0, 1, {0.3}, IntegralVerdict::Agrees, 0.29},
      {"interior singularity, break point", "ln(abs(x-1))", 0, 3, {1}, IntegralVerdict::NotProven},
      // A jump and a removable point: f has no finite enclosure at them.
      {"jump", "abs(x-1/3)/(x-1/3)", 0, 1, {}, IntegralVerdict::NotProven},
      {"jump, break point", "abs(x-1/3)/(x-1/3)", 0, 1, {1.0 / 3}, IntegralVerdict::NotProven},
      {"removable", "sin(x)/x", -1, 2, {}, IntegralVerdict::NotProven},
      {"divergent", "1/x", 0, 1, {0.5}, IntegralVerdict::NotProven},
      {"pole", "tan(x)", 0, 2, {}, IntegralVerdict::NotProven},
      {"near-cancelling",
       "sin(x)-x+x^3/6",
       0,
       0.01,
       {},
       IntegralVerdict::Agrees,
       (1 - std::cos(0.01)) - 0.01 * 0.01 / 2 + std::pow(0.01, 4) / 24},
      {"huge magnitude", "1d300*exp(x)", 0, 1, {}, IntegralVerdict::Agrees, 1e300 * (e - 1)},
      {"tiny magnitude", "1d-300*exp(x)", 0, 1, {}, IntegralVerdict::Agrees, 1e-300 * (e - 1)},
      // Undefined on a part: the square root left of 0, exp past the doubles.
      {"undefined part", "sqrt(x)", -1e-10, 1, {}, IntegralVerdict::UndefinedOnPart},
      {"undefined part", "ln(x)", -1, 1, {}, IntegralVerdict::UndefinedOnPart},
      {"undefined part", "exp(x)", 0, 710, {}, IntegralVerdict::UndefinedOnPart},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + ": " + c.formula);
    Compile(c.formula);
    Integrate(c.a, c.b, c.points, c.tolerance);
    EXPECT_EQ(IntegralProof.verdict, c.verdict);
    const analysis::IntegralEnclosure& enclosure = IntegralProof.enclosure;
    if (enclosure.proven && !std::isnan(c.exact)) {
      EXPECT_LE(enclosure.lo, c.exact);
      EXPECT_GE(enclosure.hi, c.exact);
    }
    // The receipt's verdict is the proof's wherever the proof has one, and it comes first.
    const analysis::Receipt receipt = analysis::IntegralReceipt(
        c.points.empty() ? IntegrationMethod::DQDAG : IntegrationMethod::DQDAGP);
    ASSERT_FALSE(receipt.items.empty());
    EXPECT_EQ(receipt.items.front().first, "proof");
    const std::string verdict = receipt.verdict;
    if (c.verdict == IntegralVerdict::Agrees) {
      EXPECT_EQ(verdict, analysis::TextString(analysis::ProductText::VerdictAgreesProven));
    }
    if (c.verdict == IntegralVerdict::Wrong) {
      EXPECT_EQ(verdict.rfind(analysis::TextString(analysis::ProductText::VerdictWrong), 0), 0u)
          << verdict;
    }
    if (c.verdict == IntegralVerdict::UndefinedOnPart) {
      EXPECT_EQ(verdict, analysis::TextString(analysis::ProductText::UndefinedOnPart));
    }
    if (c.verdict == IntegralVerdict::NotProven) {
      EXPECT_EQ(verdict.find("proven"), verdict.npos) << verdict;
    }
  }
}

// A success proven wrong is a failed run whose best estimate is the proven value; one over an
// interval where F is undefined in part is a failed run too; a failed run keeps its lines.
TEST_F(MethodTest, IntegralSuccessesTheProofOverturns) {
  Compile("1d3*exp(-1d6*(x-0.37)^2)");
  EXPECT_EQ(Integrate(0, 1, {}, 1e-4), interpreter::status::kLibraryFailure);
  EXPECT_TRUE(IntegralProof.overturned);
  EXPECT_LT(IntegralProof.runIntegral, 1e-50);  // the run's own, kept for the receipt
  EXPECT_NEAR(MethodResults.integral, std::sqrt(kPi), 1e-5);
  analysis::ResultLines lines = analysis::IntegrationResultLines();
  EXPECT_EQ(lines.line1, "Result is wrong: the proven integral is");
  EXPECT_EQ(lines.line2.rfind("1.77245", 0), 0u) << lines.line2;
  EXPECT_NE(lines.line2.find(" +- "), std::string::npos) << lines.line2;

  Compile("sqrt(x)");
  EXPECT_EQ(Integrate(-1e-10, 1, {}, 1e-4), interpreter::status::kLibraryFailure);
  EXPECT_TRUE(IntegralProof.overturned);
  lines = analysis::IntegrationResultLines();
  EXPECT_EQ(lines.line1, "F is undefined on part of the interval");
  EXPECT_EQ(lines.line2.rfind("F fails at every x in [-1.000D-10, ", 0), 0u) << lines.line2;
  const analysis::UndefinedPart part = IntegralProof.undefinedPart;
  EXPECT_TRUE(part.lo >= -1e-10 && part.hi < 0);

  // Failed by the library before any proof: its lines stay, the proven value is its estimate.
  Compile("x^2");
  ASSERT_EQ(analysis::ReadIntegralParameters(IntegrationMethod::DQDAG, 1e-15, 1e-15, 1, 0, 1e10),
            0);
  analysis::RunIntegration(IntegrationMethod::DQDAG);
  if (interpreter::ProgramStatus != 0) {
    EXPECT_FALSE(IntegralProof.overturned);
    EXPECT_NE(analysis::IntegrationResultLines().line1, "Result is wrong: the proven integral is");
    if (IntegralProof.verdict == IntegralVerdict::FailedProven) {
      EXPECT_NEAR(MethodResults.integral, 1e30 / 3, 1e30 * 1e-10);
    }
  }
}

// Over the battery, every enclosure the proof gives holds the exact integral, a run it calls
// wrong is wrong by more than its error estimate, and one it agrees with is within tolerance.
TEST_F(MethodTest, ProvenEnclosuresHoldTheBatteryIntegrals) {
  int proven = 0;
  for (const testbattery::BatteryCase& c : testbattery::Battery()) {
    if (!c.exact) continue;
    Compile(c.formula);
    for (const double tolerance : c.tolerances) {
      Integrate(c.a, c.b, c.points, tolerance);
      const analysis::IntegralEnclosure& e = IntegralProof.enclosure;
      SCOPED_TRACE(std::string(c.formula) + " tol " + std::to_string(tolerance));
      if (!e.proven) continue;
      ++proven;
      // The exact values are doubles themselves, within a few units of the last place.
      const double slack = 4e-16 * std::fabs(*c.exact);
      EXPECT_LE(e.lo, *c.exact + slack) << std::hexfloat << e.lo << " " << *c.exact;
      EXPECT_GE(e.hi, *c.exact - slack) << std::hexfloat << e.hi << " " << *c.exact;
      const double runError = std::fabs(IntegralProof.runIntegral - *c.exact);
      if (IntegralProof.verdict == IntegralVerdict::Wrong) {
        EXPECT_GT(runError, IntegralProof.runError)
            << IntegralProof.runIntegral << " " << e.lo << " " << e.hi;
      }
      if (IntegralProof.verdict == IntegralVerdict::Agrees) {
        EXPECT_LE(runError, IntegralProof.runError + 2 * e.Radius());
      }
    }
  }
  EXPECT_GT(proven, 20);
}

// Where the proof agrees it changes nothing: the smooth and oscillatory integrals of the
// battery keep the library's own integral, error estimate, count and lines.
TEST_F(MethodTest, AnAgreeingProofLeavesTheRunAsItWas) {
  int agreed = 0;
  for (const testbattery::BatteryCase& c : testbattery::Battery()) {
    const std::string kind = c.kind;
    if (kind != "smooth" && kind != "oscillatory") continue;
    Compile(c.formula);
    for (const double tolerance : c.tolerances) {
      SCOPED_TRACE(std::string(c.formula) + " tol " + std::to_string(tolerance));
      double integral = 0, error = 0;
      numerics::DQDAG(analysis::MethodFunction, c.a, c.b, tolerance, tolerance, 2, integral, error);
      Integrate(c.a, c.b, {}, tolerance);
      ASSERT_EQ(interpreter::ProgramStatus, 0);
      EXPECT_EQ(IntegralProof.verdict, IntegralVerdict::Agrees);
      agreed += IntegralProof.verdict == IntegralVerdict::Agrees;
      EXPECT_FALSE(IntegralProof.overturned);
      EXPECT_EQ(MethodResults.integral, integral);
      EXPECT_EQ(MethodResults.errorEstimate, error);
      EXPECT_EQ(analysis::IntegrationResultLines().line1,
                "Integral = " + interpreter::FormatNumber(integral, interpreter::SCI15_8));
    }
  }
  EXPECT_GE(agreed, 20);
}

}  // namespace
