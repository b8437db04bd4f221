// The proof of a picture's steps: every step between two samples is proven continuous by the
// ball evaluator, or the trouble in it is located in a tiny interval and named.
//
// What is proven: a step called Continuous is DefinedContinuous on [x_i, x_{i+1}]; for any other
// cause, f is DefinedContinuous on the parts of the step outside [first.lo, last.hi] (each side
// that starts at a valid sample) and the ball evaluator could not show that for the trouble
// intervals. The point evaluator's fault at a failed sample, or at a point found in a gap, is a
// fact too. What is judged: the names Pole, Jump and Hole come from the point values seen when
// approaching the trouble from both sides (growth without settling: pole; settled limits that
// differ: jump; that agree: hole). A tiny interval the ball evaluator cannot prove may still
// hold a point where f is continuous; the name is a judgement, the location is not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "plot/curve_breaks.h"
#include "plot/tracing.h"

namespace analysis {

enum class StepCause : std::uint8_t {
  Continuous,  // proven: DefinedContinuous on the whole step
  Pole,        // judged: f grows without bound towards the trouble (from one side or both)
  Jump,        // judged: both sides settle to different limits
  Hole,        // judged: both sides settle to one limit; f is undefined or unproven between
  DomainEdge,  // f's domain ends in the trouble interval (a failed sample or fault lies beyond)
  NotProven,   // the budget was spent, or the trouble was located but not named
  Faulted,     // both samples failed: nothing examined
};

struct Interval {
  double lo, hi;
};

struct StepProof {
  StepCause cause;
  // Continuous, NotProven by budget, Faulted: the whole step. Otherwise the trouble nearest the
  // left end of the step (for a step from a failed sample: nearest the right end) ...
  Interval first;
  // ... and the one nearest the right end; the same as `first` for a single point. For a gap
  // inside a step between valid samples, the left and the right edge of the gap.
  Interval last;
  // Hole: the value both sides meet at. DomainEdge beside a valid sample: f at the end of the
  // proven side. Otherwise NaN.
  double value;
};

struct PictureProof {
  std::vector<StepProof> steps;      // steps[i] is the step from sample i to i + 1
  std::int64_t ballEvaluations = 0;  // never more than the budget
  std::int64_t pointEvaluations = 0;
  bool budgetSpent = false;
};

// A few thousand ball evaluations: a picture with a few dozen troubles.
inline constexpr std::int64_t kPictureProofBudget = 6000;

// For the current compiled formula (x ascending in `samples`, status 0 for a valid sample, as
// plot::SampleCurve gives them) at the current value of "p". Leaves ProgramStatus and "x" as
// they were.
PictureProof ProvePictureSteps(const plot::CurveSamples& samples,
                               std::int64_t budget = kPictureProofBudget);
PictureProof ProvePictureSteps(std::span<const double> x, std::span<const std::int32_t> status,
                               std::int64_t budget = kPictureProofBudget);

// The breaks the proof makes in a picture (plot::CurveProver): every step between valid samples
// not proven continuous, and every domain edge located beside a failed sample.
std::vector<plot::CurveBreak> ProveCurveBreaks(std::span<const double> x,
                                               std::span<const std::int32_t> status);

// The same breaks for the curve of f' (plot::CurveProofRecord::derivativeProver): samples of the
// point derivative (status 0 where it gives a double), proven with f' over balls. f' counts as
// continuous on an interval only where f is proven defined and continuous there, f''s enclosure
// is finite and no step's derivative may jump (abs at 0): a kink of f is a jump of f', sqrt at 0
// a pole or a domain edge of f'.
std::vector<plot::CurveBreak> ProveDerivativeBreaks(std::span<const double> x,
                                                    std::span<const std::int32_t> status);

const char* StepCauseName(StepCause cause);

}  // namespace analysis
