// The proof of an integral: an enclosure of the integral of f over [A, B] over f's analytic
// extension (the complex ball evaluator), by one Gauss-Legendre rule with a proven error where
// that suffices and by Arb's rigorous integration within a budget otherwise; and where F is
// proven undefined on part of [A, B], by the ball evaluator.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/method_parameters.h"

namespace analysis {

// Why a proof did not come out.
enum class ProofStop {
  None,         // the enclosure was found
  Budget,       // the evaluations or the time allowed were spent
  NotAnalytic,  // f is not analytic or not bounded where the proof needs it
};

struct IntegralEnclosure {
  bool proven = false;
  double lo = 0, hi = 0;  // the integral lies in [lo, hi] (doubles rounded outward)
  ProofStop stop = ProofStop::None;
  std::int64_t evaluations = 0;  // of f over balls
  bool byRule = false;           // by one Gauss-Legendre rule per piece, not adaptively
  double Middle() const { return lo + (hi - lo) / 2; }
  double Radius() const;  // from Middle() to the farther end, rounded up
};

// How the integral of a piece is enclosed.
enum class IntegralRoute {
  GaussFirst,  // one Gauss-Legendre rule with a proven error on every piece, if all succeed
  Adaptive,    // Arb's adaptive rigorous integration on every piece
};

// The integral of f (CompiledFormula in x) over the pieces between consecutive `ends`
// (ascending), summed. The proof aims at a fraction of the tolerances the run was given; its
// enclosure may come out wider. GaussFirst falls back to Adaptive on all pieces when a rule's
// bound misses the goal on one (f not analytic or not bounded near it, or too wide an
// enclosure); `evaluations` then counts the adaptive proof's alone.
IntegralEnclosure EncloseIntegral(const std::vector<double>& ends, double errAbs, double errRel,
                                  IntegralRoute route = IntegralRoute::GaussFirst);

// A part of [a, b] on which the point evaluator faults at every x, when the ball evaluator finds
// one within its budget.
struct UndefinedPart {
  double lo, hi;
};
std::optional<UndefinedPart> FindUndefinedPart(double a, double b);

// What the proof of the last integration run showed of its result.
enum class IntegralVerdict {
  NotProven,        // no enclosure within the budget, or a run stopped by the user
  Agrees,           // the run succeeded and its result lies in the enclosure widened by its error
  Wrong,            // the enclosure, widened by the run's error, misses the run's result
  FailedProven,     // the run failed; the enclosure is its best estimate now
  UndefinedOnPart,  // F is proven undefined on part of [A, B]: no integral of F
};

struct IntegralProofRecord {
  IntegralVerdict verdict = IntegralVerdict::NotProven;
  IntegralEnclosure enclosure;
  UndefinedPart undefinedPart{0, 0};     // with UndefinedOnPart
  double runIntegral = 0, runError = 0;  // the run's own figures, before any mend
  bool overturned = false;               // the run had succeeded; the proof made it a failed run
};
extern IntegralProofRecord IntegralProof;

// After RunIntegration(method)'s library run on MethodParameters: proves its integral, judges
// the result into IntegralProof, and mends MethodResults and ProgramStatus: a success proven
// wrong, or over an interval where F is undefined in part, becomes a library failure (23) with
// `overturned`; a failed or overturned run whose integral is proven gets the enclosure's
// middle and radius as its integral and error estimate.
void ProveIntegration(IntegrationMethod method);

// The tolerance a run was asked for at its result: max(ERRABS, ERRREL * |integral|).
double RequestedTolerance(double integral);

}  // namespace analysis
