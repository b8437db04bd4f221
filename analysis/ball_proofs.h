// What the proofs and listings over balls share: Arb's working values, set up once, and what an
// enclosure of F proves about its sign.
#pragma once

#include "interpreter/ball_derivative.h"
#include "interpreter/ball_evaluator.h"

namespace analysis {

struct BallEvaluators {
  interpreter::BallEvaluator ball;
  interpreter::BallDerivative derivative;
};

// The one pair for every proof: a run's proof costs a few of its runs, no set-up each time.
BallEvaluators& SharedBallEvaluators();

// +1 or -1 where the enclosure has that strict sign, else 0.
inline int Sign(const interpreter::Enclosure& e) {
  return e.lo > 0 ? 1 : e.hi < 0 ? -1 : 0;
}

inline bool Opposite(const interpreter::Enclosure& a, const interpreter::Enclosure& b) {
  return Sign(a) * Sign(b) < 0;
}

// F is 0 there and the point evaluator does not fault.
inline bool ExactlyZero(const interpreter::Enclosure& e) {
  return e.lo == 0 && e.hi == 0 && e.decoration != interpreter::Decoration::PossiblyUndefined;
}

// The least |F| the enclosure proves; 0 when it may hold 0.
inline double Least(const interpreter::Enclosure& e) {
  return e.lo > 0 ? e.lo : e.hi < 0 ? -e.hi : 0;
}

}  // namespace analysis
