// The proof of a picture's steps over samples taken as the picture takes them: located troubles
// against their known points, and every proven piece cross-checked with the point evaluator at
// abscissas the proof never looked at.
#include "analysis/picture_proof.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"

namespace {

using analysis::PictureProof;
using analysis::StepCause;
using analysis::StepProof;

constexpr std::int64_t kSamples = 439 * 10;
constexpr double kPi = std::numbers::pi;

// N abscissas from a to b, spread as the tracers spread them.
plot::CurveSamples Sample(double a, double b, std::int64_t count = kSamples) {
  plot::CurveSamples s;
  const double dx = (b - a) / double(count - 1);
  for (std::int64_t i = 0; i < count; ++i) s.x.push_back(double(i) * dx + a);
  s.y.resize(s.x.size());
  s.status.resize(s.x.size());
  interpreter::EvaluateBlock(s.x.data(), s.x.size(), s.y.data(), s.status.data());
  return s;
}

bool ValidAt(double x) {
  interpreter::SetVariable('x', x);
  interpreter::ProgramStatus = 0;
  interpreter::EvaluateFormula();
  return interpreter::ProgramStatus == 0;
}

// Every piece the proof calls proven must be valid for the point evaluator at random abscissas.
void ExpectProvenPiecesHold(const plot::CurveSamples& s, const PictureProof& proof) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> fraction(0, 1);
  auto expectValidOn = [&](double lo, double hi, std::size_t step) {
    if (!(lo < hi)) return;
    for (int k = 0; k < 3; ++k) {
      const double at = lo + (hi - lo) * fraction(random);
      EXPECT_TRUE(ValidAt(at)) << "step " << step << " claims [" << lo << ", " << hi
                               << "] proven, but x = " << at << " faults";
    }
  };
  ASSERT_EQ(proof.steps.size(), s.x.size() - 1);
  for (std::size_t i = 0; i < proof.steps.size(); ++i) {
    const StepProof& step = proof.steps[i];
    const bool leftValid = s.status[i] == 0, rightValid = s.status[i + 1] == 0;
    switch (step.cause) {
      case StepCause::Continuous:
        EXPECT_TRUE(leftValid && rightValid) << "step " << i;
        expectValidOn(s.x[i], s.x[i + 1], i);
        break;
      case StepCause::Faulted:
        EXPECT_FALSE(leftValid || rightValid) << "step " << i;
        break;
      case StepCause::NotProven:
        break;
      case StepCause::Pole:
      case StepCause::Jump:
      case StepCause::Hole:
      case StepCause::DomainEdge:
        EXPECT_LE(s.x[i], step.first.lo);
        EXPECT_LT(step.first.lo, step.first.hi);
        EXPECT_LE(step.first.hi, step.last.hi);
        EXPECT_LE(step.last.hi, s.x[i + 1]);
        if (leftValid) expectValidOn(s.x[i], step.first.lo, i);
        if (rightValid) expectValidOn(step.last.hi, s.x[i + 1], i);
        break;
    }
  }
}

struct Trouble {
  StepCause cause;
  double at;
  double lastAt = at;  // the right edge of a gap inside one step
};

struct Case {
  const char* formula;
  double a, b;
  std::vector<Trouble> troubles;  // every step not Continuous, in ascending x
};

std::vector<Trouble> PolesOfTan(double a, double b, double period, double first) {
  std::vector<Trouble> poles;
  for (double k = std::ceil((a - first) / period); first + k * period < b; ++k)
    poles.push_back({StepCause::Pole, first + k * period});
  return poles;
}

class PictureProofTest : public ::testing::Test {
 protected:
  void SetUp() override { interpreter::InitInterpreter(); }

  plot::CurveSamples Compile(const char* formula, double a, double b) {
    interpreter::PrepareFormulaText(formula, "x");
    EXPECT_EQ(interpreter::ProgramStatus, 0) << formula;
    return Sample(a, b);
  }
};

// Each trouble lies in a tiny interval within 1e-9 of the known point, named as judged; the other
// steps between valid samples are proven continuous.
TEST_F(PictureProofTest, LocatesEachTrouble) {
  const double overflowEdge = 1 / std::log(DBL_MAX);  // exp(1/x) overflows left of it
  const Case cases[] = {
      {"tan(x)", -5, 5, PolesOfTan(-5, 5, kPi, kPi / 2)},
      {"tan(x)^2", -5, 5, PolesOfTan(-5, 5, kPi, kPi / 2)},
      {"1/x", -5, 5, {{StepCause::Pole, 0}}},
      // Poles through which the values keep their sign.
      {"1/x^2", -5, 5, {{StepCause::Pole, 0}}},
      {"ln(abs(x))", -2, 2, {{StepCause::Pole, 0}}},
      // 0 is a sample here and faults: the steps beside it end at a domain edge.
      {"1/x", -1, 2, {{StepCause::DomainEdge, 0}, {StepCause::DomainEdge, 0}}},
      {"1/(x-1d-9)", -1, 1, {{StepCause::Pole, 1e-9}}},
      // Where the values overflow, the point evaluator's domain ends as at any edge.
      {"exp(1/x)", -5, 5, {{StepCause::DomainEdge, 0}, {StepCause::DomainEdge, overflowEdge}}},
      {"atan(1/x)", -5, 5, {{StepCause::Jump, 0}}},
      {"abs(x-0.3)/(x-0.3)", -5, 5, {{StepCause::Jump, 0.3}}},
      {"sin(x)/x", -5, 5, {{StepCause::Hole, 0}}},
      {"(x^2-1)/(x-1)", -5, 5, {{StepCause::Hole, 1}}},
      {"sqrt(x)", -2, 2, {{StepCause::DomainEdge, 0}}},
      {"ln(x)", -2, 2, {{StepCause::DomainEdge, 0}}},
      {"sqrt(1-x^2)", -1.5, 1.5, {{StepCause::DomainEdge, -1}, {StepCause::DomainEdge, 1}}},
      // Gaps between two valid samples: both edges located.
      {"sqrt(x^2-1d-12)", -1, 1, {{StepCause::DomainEdge, -1e-6, 1e-6}}},
      {"exp(1/x)", -10, 10, {{StepCause::DomainEdge, 0, overflowEdge}}},
      // Two poles in one step: both located, neither named.
      {"1/((x-0.1)*(x-0.1000001))", -5, 5, {{StepCause::NotProven, 0.1, 0.1000001}}},
      {"sin(3.14*x)", -5, 5, {}},
      {"exp(x)", -5, 5, {}},
      {"x^3-2*x-5", -5, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.formula << " on [" << c.a << ", " << c.b << "]");
    const plot::CurveSamples s = Compile(c.formula, c.a, c.b);
    const PictureProof proof = analysis::ProvePictureSteps(s);
    ExpectProvenPiecesHold(s, proof);
    EXPECT_FALSE(proof.budgetSpent);
    std::vector<std::size_t> named;
    for (std::size_t i = 0; i < proof.steps.size(); ++i) {
      const StepCause cause = proof.steps[i].cause;
      if (cause != StepCause::Continuous && cause != StepCause::Faulted) named.push_back(i);
    }
    ASSERT_EQ(named.size(), c.troubles.size());
    for (std::size_t t = 0; t < named.size(); ++t) {
      const StepProof& step = proof.steps[named[t]];
      const Trouble& expected = c.troubles[t];
      EXPECT_STREQ(analysis::StepCauseName(step.cause), analysis::StepCauseName(expected.cause))
          << "at " << expected.at;
      EXPECT_LE(step.first.hi - step.first.lo, 1e-9) << "at " << expected.at;
      EXPECT_LE(step.last.hi - step.last.lo, 1e-9) << "at " << expected.lastAt;
      EXPECT_NEAR(step.first.lo, expected.at, 1e-9);
      EXPECT_NEAR(step.last.hi, expected.lastAt, 1e-9);
    }
    if (c.troubles.empty()) {
      EXPECT_LT(proof.ballEvaluations, 50);
    }
  }
}

// A pole through which the values keep their sign is guessed at the peak of their magnitude, as
// one where they change sign is at the change: a few ball evaluations confirm it where a ball
// bisection from each side would take about fifty.
TEST_F(PictureProofTest, PolesAreGuessedWhereTheValuesPeak) {
  const struct {
    const char* formula;
    double a, b;
    std::int64_t poles;
  } cases[] = {{"tan(x)^2", -5, 5, 4}, {"1/x^2", -5, 5, 1}, {"ln(abs(x))", -2, 2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    const PictureProof proof = analysis::ProvePictureSteps(Compile(c.formula, c.a, c.b));
    EXPECT_LE(proof.ballEvaluations, 30 * c.poles);
  }
}

// More troubles than the budget can name (190 poles): the smooth pieces are proven first, the
// poles not reached stay not proven, the budget is kept, and what was named is still right. The
// budget runs out about half way through naming the poles, each of which takes at least three
// evaluations (the side up to it, its tiny interval, the rest of its step).
TEST_F(PictureProofTest, BudgetIsKept) {
  const plot::CurveSamples s = Compile("tan(60*x)", -5, 5);
  const PictureProof unlimited = analysis::ProvePictureSteps(s, 1 << 30);
  ASSERT_FALSE(unlimited.budgetSpent);
  EXPECT_EQ(std::count_if(unlimited.steps.begin(), unlimited.steps.end(),
                          [](const StepProof& step) { return step.cause == StepCause::Pole; }),
            190);
  const std::int64_t budget = unlimited.ballEvaluations - 3 * 190 / 2;
  const PictureProof proof = analysis::ProvePictureSteps(s, budget);
  EXPECT_TRUE(proof.budgetSpent);
  EXPECT_LE(proof.ballEvaluations, budget);
  ExpectProvenPiecesHold(s, proof);
  int notProven = 0, poles = 0;
  for (const StepProof& step : proof.steps) {
    if (step.cause == StepCause::NotProven) ++notProven;
    if (step.cause != StepCause::Pole) continue;
    ++poles;
    const double k = std::round((step.first.lo - kPi / 120) / (kPi / 60));
    EXPECT_NEAR(step.first.lo, kPi / 120 + k * kPi / 60, 1e-9);
  }
  EXPECT_GT(poles, 0);
  EXPECT_GT(notProven, 0);
}

// Defined everywhere, but near 1 the balls of x^2-2*x+1 reach below 0: the steps there stay
// unproven, and none is called a hole, as f is defined at every point of them.
TEST_F(PictureProofTest, UnprovableButDefinedIsNeverAHole) {
  const plot::CurveSamples s = Compile("sqrt(x^2-2*x+1)", -5, 5);
  const PictureProof proof = analysis::ProvePictureSteps(s);
  ExpectProvenPiecesHold(s, proof);
  int unproven = 0;
  for (const StepProof& step : proof.steps) {
    EXPECT_NE(step.cause, StepCause::Hole);
    EXPECT_NE(step.cause, StepCause::DomainEdge);
    if (step.cause != StepCause::Continuous) {
      ++unproven;
      EXPECT_LT(std::fabs(step.first.lo - 1), 0.2);
    }
  }
  EXPECT_GT(unproven, 0);
}

// Oscillation without a limit: whatever is named, the step holding 0 is never called continuous.
TEST_F(PictureProofTest, OscillationIsNeverContinuous) {
  for (const char* formula : {"sin(1/x)", "x*sin(1/x)", "1/x*sin(1/x)"}) {
    SCOPED_TRACE(formula);
    const plot::CurveSamples s = Compile(formula, -1, 1);
    const PictureProof proof = analysis::ProvePictureSteps(s);
    ExpectProvenPiecesHold(s, proof);
    EXPECT_LE(proof.ballEvaluations, analysis::kPictureProofBudget);
    for (std::size_t i = 0; i < proof.steps.size(); ++i) {
      if (s.x[i] < 0 && s.x[i + 1] > 0) {
        const StepProof& step = proof.steps[i];
        EXPECT_NE(step.cause, StepCause::Continuous);
        // A gap is named only where the point evaluator was seen to fault.
        if (step.cause == StepCause::DomainEdge) {
          EXPECT_FALSE(ValidAt(step.first.hi + (step.last.lo - step.first.hi) / 2));
        }
      }
    }
  }
}

}  // namespace
