// The integral of f over one piece by a single Gauss-Legendre rule whose error is bounded by f's
// bound on a Bernstein ellipse around the piece: a few ball evaluations where f is smooth,
// against the fixed cost of the adaptive rigorous routine.
#pragma once

#include <arb.h>

#include <cstdint>

namespace interpreter {
class ComplexBallEvaluator;
}

namespace analysis {

struct GaussPiece {
  bool proven = false;
  std::int64_t evaluations = 0;  // of f over balls, the ellipse's bounds and the nodes
  // Where the sum in doubles proved it: the enclosure's bounds as doubles too, rounded outward.
  bool inDoubles = false;
  double lo = 0, hi = 0;
};

// Encloses the integral of f over [a, b] (a < b, finite doubles) into `integral` when f is shown
// holomorphic and bounded on a Bernstein ellipse around the piece and the rule's proven error
// with the width of its sum stays within max(absGoal, 2^-relGoal |integral|). Otherwise not
// proven, and `integral` means nothing. Uses `evaluator` for CompiledFormula's f.
GaussPiece GaussLegendrePiece(arb_t integral, interpreter::ComplexBallEvaluator& evaluator,
                              double a, double b, const mag_t absGoal, slong relGoal);

}  // namespace analysis
