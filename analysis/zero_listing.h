// Every zero and every extremum of F in an interval, found over balls: bisection down to pieces
// where F (or F') is proven to keep its sign, interval Newton where F' (or F'') proves a zero of
// F (or F') unique, and what could not be resolved said as such.
//
// What is proven: a listed "unique" zero is the one zero of F in its interval (F continuous, its
// ends of opposite signs, F' excluding 0); a minimum or maximum is a point where F is least or
// greatest on its interval, which lies inside it (F continuous, F' of opposite signs at the
// ends). A unique minimum is moreover the one point of its interval where F has a local minimum
// on [from, to], and a strict one: F'' > 0 there (F strictly convex, F' strictly rising, so F'
// has at most one zero in it), and F' changes sign inside it or is exactly 0 at a point entry;
// a unique maximum the same with F'' < 0. The ends of [from, to] are listed only as critical
// points: an end where F' is exactly 0, or not proven nonzero, with F'' keeping its sign next
// to it is a unique entry "at the end" (the end itself, or a critical point so close to it
// that the balls do not tell them apart, is then F's one local extremum of that kind on the
// entry); an end where F' is proven nonzero, although F is least or greatest there on a
// stretch next to it, is not a critical point and is not listed. Where F'' may vanish with F'
// (x^3 and x^4 at 0) uniqueness is not claimed: a sign change of F' still proves a minimum or
// maximum, without one the entry stays possible. Everywhere else in [from, to] that is neither
// listed nor unresolved, F (or F') is proven not to vanish. A "possible" entry and an
// unresolved piece claim nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "interpreter/ball_evaluator.h"

namespace analysis {

enum class ListedKind : std::uint8_t {
  UniqueZero,        // exactly one zero of F in [lo, hi]
  PossibleZero,      // F may vanish in [lo, hi]: a multiple zero, or none, or several
  Minimum,           // F is least on [lo, hi] at a point inside it
  Maximum,           // F is greatest on [lo, hi] at a point inside it
  PossibleExtremum,  // F' may vanish in [lo, hi] without a sign change shown
  UniqueMinimum,     // F's one local minimum in [lo, hi], a strict one: F'' > 0 there
  UniqueMaximum,     // F's one local maximum in [lo, hi], a strict one: F'' < 0 there
};

struct ListedPoint {
  double lo, hi;
  ListedKind kind;
  bool signChange;               // F (zeros) or F' (extrema) has opposite signs at lo and hi
  interpreter::Enclosure value;  // F over [lo, hi]
  // A unique extremum touching an end of [from, to] without a sign change of F': F' vanishes
  // at that end or is not proven nonzero there, and the extremum is the end or just inside.
  bool atEnd = false;
};

enum class UnresolvedCause : std::uint8_t {
  NotContinuous,  // F not proven defined and continuous there: a pole, a jump or a domain edge
  Undefined,      // F is proven undefined at every x there, so it has no zero or extremum there
  BudgetSpent,    // not examined: the ball evaluations allowed were used up
};

struct UnresolvedPiece {
  double lo, hi;
  UnresolvedCause cause;
};

struct Listing {
  std::vector<ListedPoint> points;          // from left to right
  std::vector<UnresolvedPiece> unresolved;  // from left to right, touching pieces joined
  bool budgetSpent = false;
  std::int64_t ballEvaluations = 0;  // of F, F' and F'' together
};

// Enough for a few hundred zeros; a formula that vanishes on a whole piece spends it.
inline constexpr std::int64_t kListingBudget = 100000;

// The zeros of the current formula in [from, to] (from < to, both finite) at the current values
// of the other variables (p). Changes neither ProgramStatus nor any variable.
Listing ListZeros(double from, double to, std::int64_t budget = kListingBudget);
// The minima and maxima: the zeros of F' where F is continuous, unique where F'' keeps its
// sign; at an end of [from, to] only where F' vanishes or is not proven nonzero there.
Listing ListExtrema(double from, double to, std::int64_t budget = kListingBudget);

// "unique", "possible (multiple or not proven)", "minimum", "maximum",
// "possible (multiple or not proven)", "unique", "unique".
const char* ListedVerdictText(ListedKind kind);
// "zero", "zero", "minimum", "maximum", "extremum", "minimum", "maximum".
const char* ListedKindName(ListedKind kind);
// "not proven", "undefined", "budget spent".
const char* UnresolvedCauseName(UnresolvedCause cause);

// What the graph window says of a listed point: "zero at x = 1.0005, proven unique",
// "zero at x = 0, possible (multiple or not proven)", "minimum at x = 3.1415927, f = -1",
// "minimum at x = 3.1415927, f = -1, proven unique",
// "maximum at the end x = 0, f = 1, proven unique", "possible extremum at x = 0, f = 0", the
// numbers as short as the intervals allow.
std::string ListedPointText(const ListedPoint& point);

}  // namespace analysis
