// The proof of a zero run's result over balls: on an interval around the result no wider than
// the run's tolerance, F is proven to change sign continuously (a zero, unique when F' keeps
// its sign), to be bounded away from 0 (no zero), or to change sign only across a tiny
// interval where it is not continuous (a pole or a jump); otherwise nothing is claimed.
//
// What is proven and what is judged: a zero and "no zero here" are facts about the real F
// (the intermediate value theorem on a DefinedContinuous interval, with the sign at one end
// from the mean value theorem where F' excludes 0; an enclosure that excludes 0). For a pole or a
// jump it is proven that F has no zero in the interval outside the trouble interval and changes
// sign across it; the name is a judgement on proven values approaching it (rising without bound:
// pole; settled on both sides: jump).
#pragma once

#include <cstdint>

#include "analysis/method_parameters.h"
#include "interpreter/ball_derivative.h"
#include "interpreter/ball_evaluator.h"

namespace analysis {

enum class ZeroProofVerdict : std::uint8_t {
  Zero,       // F continuous on `interval` with ends of opposite signs (or F exactly 0 there)
  Pole,       // no zero outside `trouble`, the sign change across it, |F| rising towards it
  Jump,       // the same with F settled on both sides of `trouble`
  NoZero,     // |F| >= `least` > 0 on `interval`
  NotProven,  // none of these shown; `reason` says what stopped it
};

enum class ZeroProofGap : std::uint8_t {
  None,
  NoResult,        // the result is not a finite number
  NoSignChange,    // continuous, but no sign change shown and |F| not bounded away from 0
  NotContinuous,   // F not proven continuous on more than one tiny part of the interval
  NotNamed,        // one trouble with the sign change across it, neither pole nor jump shown
  SameSignAcross,  // one trouble, the same sign on both sides, |F| not bounded away from 0
  BudgetSpent,     // the ball evaluations allowed were used up
};

struct ProofRange {
  double lo, hi;
};

struct ZeroProof {
  ZeroProofVerdict verdict = ZeroProofVerdict::NotProven;
  ZeroProofGap gap = ZeroProofGap::None;
  ProofRange interval{0, 0};  // Zero: where the sign change is proven; else the one examined
  // F at the ends of `interval`. When the mean value form proved the zero, one end is
  // evaluated and the other holds the real F implied there (F' on the interval times its
  // width), not necessarily what the point evaluator returns.
  interpreter::Enclosure atLo{0, 0, interpreter::Decoration::PossiblyUndefined};  // F(lo)
  interpreter::Enclosure atHi{0, 0, interpreter::Decoration::PossiblyUndefined};  // F(hi)
  bool slopeKnown = false;  // Zero: F' was enclosed on `interval`
  interpreter::SlopeEnclosure slope{0, 0};
  bool unique = false;       // Zero: F' excludes 0 there, so F is strictly monotone
  ProofRange trouble{0, 0};  // Pole, Jump: where F is not proven continuous
  interpreter::Enclosure besideLo{0, 0, interpreter::Decoration::PossiblyUndefined};  // F there
  interpreter::Enclosure besideHi{0, 0, interpreter::Decoration::PossiblyUndefined};  // at each end
  double least = 0;                                                                   // NoZero: m
  bool acceptedBySmallF = false;     // the run's result stood by |F| < ERRABS alone (Muller)
  std::int64_t ballEvaluations = 0;  // of F and F' together
};

// A few hundred ball evaluations: the bisections down to a trouble from both sides.
inline constexpr std::int64_t kZeroProofBudget = 400;

// The proof after RunZeroFinder(method) on MethodResults.zero, for the current formula and
// MethodParameters: around Brent's last bracket when it is no wider than the tolerance, else
// centred on the result. Leaves ProgramStatus and every variable as they were.
ZeroProof ProveZero(ZeroMethod method, std::int64_t budget = kZeroProofBudget);

// "zero", "pole", "jump", "no zero", "not proven": for tests, benchmarks and traces.
const char* ZeroProofVerdictName(ZeroProofVerdict verdict);

}  // namespace analysis
