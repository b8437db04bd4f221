// The listing of zeros and extrema: a left-first bisection over balls, each piece dropped where
// its enclosure keeps one sign, narrowed by interval Newton where F' (for extrema F'') proves one
// zero, and kept as a possible entry or an unresolved piece once it is too narrow to split.
#include "analysis/zero_listing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "analysis/ball_proofs.h"
#include "analysis/result_texts.h"

namespace analysis {
namespace {

using interpreter::Decoration;
using interpreter::Enclosure;
using interpreter::SlopeEnclosure;

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// A piece that may hold a zero stops being split at 2^-32 of the interval: a double zero, a
// pole or an edge of the domain is then named within that.
constexpr double kResolution = 0x1p-32;
constexpr int kRefineSteps = 64;  // Newton or sign bisection steps on one entry
// Where a piece is split: its middle, unless F is not proven nonzero there (a zero at a round
// number would sit on the boundary of two pieces).
constexpr std::array<double, 4> kSplitAt = {0.5, 0.46875, 0.53125, 0.4375};
constexpr Enclosure kUnknown{-INFINITY, INFINITY, Decoration::PossiblyUndefined};

enum class Target : std::uint8_t { Zeros, Extrema };

// A piece still to examine, with its function (F or F') at both ends.
struct Piece {
  double lo, hi;
  Enclosure atLo, atHi;
};

bool ExcludesZero(const SlopeEnclosure& d) {
  return d.lo > 0 || d.hi < 0;
}

class Lister {
 public:
  Lister(Target target, double from, double to, std::int64_t budget)
      : target(target), from(from), to(to), budget(budget), resolution((to - from) * kResolution) {
    stack.push_back({from, to, At(from), At(to)});
  }

  Listing Run() {
    while (!stack.empty()) {
      const Piece piece = stack.back();
      stack.pop_back();
      if (spent) {
        Unresolved(piece.lo, piece.hi, UnresolvedCause::BudgetSpent);
      } else {
        Examine(piece);
      }
    }
    listing.budgetSpent = spent;
    return listing;
  }

 private:
  bool Spend(std::int64_t evaluations) {
    if (listing.ballEvaluations + evaluations > budget) spent = true;
    if (spent) return false;
    listing.ballEvaluations += evaluations;
    return true;
  }

  // F over [lo, hi], or for extrema F' with F's decoration: where F is continuous, F' keeping
  // its sign proves F strictly monotone.
  Enclosure Over(double lo, double hi) {
    if (target == Target::Zeros) return Spend(1) ? evaluators.ball.Evaluate(lo, hi) : kUnknown;
    if (!Spend(2)) return kUnknown;
    const Enclosure f = evaluators.ball.Evaluate(lo, hi);
    const SlopeEnclosure d = evaluators.derivative.Evaluate(lo, hi);
    return {d.lo, d.hi, f.decoration, f.nowhereDefined};
  }

  // F or F' at one point; the sign is all that is read of it.
  Enclosure At(double x) {
    if (target == Target::Zeros) return Spend(1) ? evaluators.ball.Evaluate(x, x) : kUnknown;
    if (!Spend(1)) return kUnknown;
    const SlopeEnclosure d = evaluators.derivative.Evaluate(x, x);
    return {d.lo, d.hi, Decoration::Defined};
  }

  // The derivative of the function the listing looks for zeros of: F', or F''.
  SlopeEnclosure Slope(double lo, double hi) {
    if (!Spend(1)) return {-INFINITY, INFINITY};
    if (target == Target::Zeros) return evaluators.derivative.Evaluate(lo, hi);
    return evaluators.derivative.EvaluateSecondOrder(lo, hi).curvature;
  }

  // The entry of the one zero of a piece where `d` excludes 0; for extrema F'' = d gives the kind.
  ListedKind UniqueKind(const SlopeEnclosure& d) const {
    if (target == Target::Zeros) return ListedKind::UniqueZero;
    return d.lo > 0 ? ListedKind::UniqueMinimum : ListedKind::UniqueMaximum;
  }

  // No double strictly inside, or as narrow as the rounding of its ends.
  static bool Tiny(double lo, double hi) {
    const double mid = lo + (hi - lo) / 2;
    if (mid <= lo || mid >= hi) return true;
    return hi - lo <= 4 * kEpsilon * std::max(std::fabs(lo), std::fabs(hi));
  }

  void Examine(const Piece& p) {
    const Enclosure e = Over(p.lo, p.hi);
    if (spent) {
      Unresolved(p.lo, p.hi, UnresolvedCause::BudgetSpent);
      return;
    }
    if (e.nowhereDefined) {
      Unresolved(p.lo, p.hi, UnresolvedCause::Undefined);
      return;
    }
    if (Sign(e) != 0) return;
    const bool narrow = p.hi - p.lo <= resolution || Tiny(p.lo, p.hi);
    if (e.decoration != Decoration::DefinedContinuous) {
      if (narrow) {
        Unresolved(p.lo, p.hi, UnresolvedCause::NotContinuous);
      } else {
        Split(p);
      }
      return;
    }
    if (MonotoneDecides(p)) return;
    if (spent) {
      Unresolved(p.lo, p.hi, UnresolvedCause::BudgetSpent);
    } else if (narrow) {
      Settle(p);
    } else {
      Split(p);
    }
  }

  // F continuous on the piece: where F' keeps its sign there is at most one zero, and the
  // signs at the ends say whether there is one. False when they cannot (an end where F is
  // too near 0 for its sign), or F' may vanish. For extrema the same with F' and F''; a finite
  // F'' makes F' analytic a little beyond the piece, so F' = 0 exactly at an end with F''
  // keeping its sign is a strict extremum there, its kind that of F''.
  bool MonotoneDecides(const Piece& p) {
    const SlopeEnclosure d = Slope(p.lo, p.hi);
    if (spent || !ExcludesZero(d)) return false;
    const int product = Sign(p.atLo) * Sign(p.atHi);
    if (product > 0) return true;
    if (product < 0) {
      NarrowUnique(p, d);
    } else if (ExactlyZero(p.atLo)) {
      AddPoint(p.lo, p.lo, UniqueKind(d), false);
    } else if (ExactlyZero(p.atHi)) {
      AddPoint(p.hi, p.hi, UniqueKind(d), false);
    } else {
      return target == Target::Extrema && UnknownEndDecides(p, d);
    }
    return true;
  }

  // F' strictly monotone on the piece, its sign proven at one end only. Where F' moves away
  // from 0 towards the other end it keeps its sign there, and the piece holds no critical
  // point. Otherwise, for a piece at an end of [from, to], bisection looks for a sign change
  // inside (then interval Newton); without one, F' has at most one zero in the narrowed piece
  // and F one local extremum there, of the kind F'' gives: the end itself, or that zero. An
  // interior piece gives false and is split further.
  bool UnknownEndDecides(Piece p, const SlopeEnclosure& d) {
    const bool loUnknown = Sign(p.atLo) == 0;
    const int known = loUnknown ? Sign(p.atHi) : Sign(p.atLo);
    if (known == 0) return false;
    const int rising = d.lo > 0 ? 1 : -1;
    if (known == (loUnknown ? -rising : rising)) return true;
    if (loUnknown ? p.lo != from : p.hi != to) return false;
    for (int step = 0; step < kRefineSteps && !Tiny(p.lo, p.hi); ++step) {
      const double mid = p.lo + (p.hi - p.lo) / 2;
      const Enclosure at = At(mid);
      if (spent || Sign(at) == 0) break;
      if (Sign(at) != known) {
        // F' changes sign between mid and the known end, and keeps the sign of mid beyond it.
        NarrowUnique(loUnknown ? Piece{mid, p.hi, at, p.atHi} : Piece{p.lo, mid, p.atLo, at}, d);
        return true;
      }
      (loUnknown ? p.hi : p.lo) = mid;
      (loUnknown ? p.atHi : p.atLo) = at;
    }
    AddPoint(p.lo, p.hi, UniqueKind(d), false);
    return true;
  }

  // Splits where the function is proven nonzero if one of the places tried allows it.
  void Split(const Piece& p) {
    double mid = p.lo + (p.hi - p.lo) / 2;
    Enclosure atMid = kUnknown;
    for (const double fraction : kSplitAt) {
      const double m = p.lo + (p.hi - p.lo) * fraction;
      if (m <= p.lo || m >= p.hi) continue;
      mid = m;
      atMid = At(m);
      if (spent || Sign(atMid) != 0) break;
    }
    stack.push_back({mid, p.hi, atMid, p.atHi});
    stack.push_back({p.lo, mid, p.atLo, atMid});
  }

  // A narrow continuous piece whose enclosure holds 0: with a sign change at its ends an odd
  // number of zeros (of F or F'), narrowed by halving; otherwise only a possible entry.
  void Settle(Piece p) {
    if (!Opposite(p.atLo, p.atHi)) {
      AddPoint(p.lo, p.hi,
               target == Target::Zeros ? ListedKind::PossibleZero : ListedKind::PossibleExtremum,
               false);
      return;
    }
    const int signAtLo = Sign(p.atLo);
    for (int step = 0; step < kRefineSteps && !Tiny(p.lo, p.hi); ++step) {
      const double mid = p.lo + (p.hi - p.lo) / 2;
      const Enclosure at = At(mid);
      if (spent || Sign(at) == 0) break;
      (Sign(at) == signAtLo ? p.lo : p.hi) = mid;
    }
    const ListedKind kind = target == Target::Zeros ? ListedKind::PossibleZero
                            : signAtLo < 0          ? ListedKind::Minimum
                                                    : ListedKind::Maximum;
    AddPoint(p.lo, p.hi, kind, true);
  }

  // One zero in the piece, F' in `d` excluding 0: each step halves the bracket at its middle
  // and moves its ends to the interval Newton step from there, each move kept only when F at
  // the new end has the sign of the end it replaces.
  void NarrowUnique(Piece p, SlopeEnclosure d) {
    for (int step = 0; step < kRefineSteps && !Tiny(p.lo, p.hi); ++step) {
      const double mid = p.lo + (p.hi - p.lo) / 2;
      const Enclosure at = At(mid);
      if (spent) break;
      if (ExactlyZero(at)) {
        p.lo = p.hi = mid;
        break;
      }
      if (Sign(at) == 0) break;  // F within its rounding of 0 at mid
      if (Sign(at) == Sign(p.atLo)) {
        p.lo = mid;
        p.atLo = at;
      } else {
        p.hi = mid;
        p.atHi = at;
      }
      const SlopeEnclosure narrower = Slope(p.lo, p.hi);
      if (ExcludesZero(narrower) && std::isfinite(narrower.lo) && std::isfinite(narrower.hi)) {
        d = narrower;
      }
      NewtonStep(p, mid, at, d);
    }
    AddPoint(p.lo, p.hi, UniqueKind(d), true);
  }

  // The zero lies in mid - F(mid) / F'(piece); the doubles computed for its ends are widened
  // by its own width, and only a proven sign at a new end makes it one.
  void NewtonStep(Piece& p, double mid, const Enclosure& at, const SlopeEnclosure& d) {
    if (!std::isfinite(d.lo) || !std::isfinite(d.hi) || !std::isfinite(at.lo) ||
        !std::isfinite(at.hi)) {
      return;
    }
    const std::array<double, 4> quotients = {at.lo / d.lo, at.lo / d.hi, at.hi / d.lo,
                                             at.hi / d.hi};
    const auto [least, most] = std::minmax_element(quotients.begin(), quotients.end());
    const double margin = std::max(*most - *least, 4 * kEpsilon * std::fabs(mid));
    const double lo = mid - *most - margin, hi = mid - *least + margin;
    if (p.lo < lo && lo < p.hi) {
      const Enclosure atNew = At(lo);
      if (!spent && Sign(atNew) != 0 && Sign(atNew) == Sign(p.atLo)) {
        p.lo = lo;
        p.atLo = atNew;
      }
    }
    if (p.lo < hi && hi < p.hi) {
      const Enclosure atNew = At(hi);
      if (!spent && Sign(atNew) != 0 && Sign(atNew) == Sign(p.atHi)) {
        p.hi = hi;
        p.atHi = atNew;
      }
    }
  }

  // F over the entry, for its value; an entry touching the last one of its kind joins it (a
  // zero found again from the next piece, a double zero split at its middle).
  void AddPoint(double lo, double hi, ListedKind kind, bool signChange) {
    std::vector<ListedPoint>& points = listing.points;
    if (!points.empty() && points.back().kind == kind && points.back().hi >= lo) {
      ListedPoint& last = points.back();
      if (last.lo == lo && last.hi == hi) return;
      lo = std::min(lo, last.lo);
      hi = std::max(hi, last.hi);
      signChange = false;
      points.pop_back();
    }
    const bool unique = kind == ListedKind::UniqueMinimum || kind == ListedKind::UniqueMaximum;
    const bool atEnd = unique && !signChange && (lo == from || hi == to);
    const Enclosure value = Spend(1) ? evaluators.ball.Evaluate(lo, hi) : kUnknown;
    points.push_back({lo, hi, kind, signChange, value, atEnd});
  }

  void Unresolved(double lo, double hi, UnresolvedCause cause) {
    std::vector<UnresolvedPiece>& pieces = listing.unresolved;
    if (!pieces.empty() && pieces.back().cause == cause && pieces.back().hi >= lo) {
      pieces.back().hi = std::max(pieces.back().hi, hi);
      return;
    }
    pieces.push_back({lo, hi, cause});
  }

  const Target target;
  const double from, to;
  const std::int64_t budget;
  const double resolution;
  bool spent = false;
  std::vector<Piece> stack;  // the left piece on top
  Listing listing;
  BallEvaluators& evaluators = SharedBallEvaluators();
};

}  // namespace

Listing ListZeros(double from, double to, std::int64_t budget) {
  return Lister(Target::Zeros, from, to, budget).Run();
}

Listing ListExtrema(double from, double to, std::int64_t budget) {
  return Lister(Target::Extrema, from, to, budget).Run();
}

const char* ListedVerdictText(ListedKind kind) {
  switch (kind) {
    case ListedKind::UniqueZero:
      return "unique";
    case ListedKind::PossibleZero:
    case ListedKind::PossibleExtremum:
      return "possible (multiple or not proven)";
    case ListedKind::Minimum:
      return "minimum";
    case ListedKind::Maximum:
      return "maximum";
    case ListedKind::UniqueMinimum:
    case ListedKind::UniqueMaximum:
      return "unique";
  }
  return "?";
}

const char* ListedKindName(ListedKind kind) {
  switch (kind) {
    case ListedKind::UniqueZero:
    case ListedKind::PossibleZero:
      return "zero";
    case ListedKind::Minimum:
    case ListedKind::UniqueMinimum:
      return "minimum";
    case ListedKind::Maximum:
    case ListedKind::UniqueMaximum:
      return "maximum";
    case ListedKind::PossibleExtremum:
      return "extremum";
  }
  return "?";
}

const char* UnresolvedCauseName(UnresolvedCause cause) {
  switch (cause) {
    case UnresolvedCause::NotContinuous:
      return "not proven";
    case UnresolvedCause::Undefined:
      return "undefined";
    case UnresolvedCause::BudgetSpent:
      return "budget spent";
  }
  return "?";
}

std::string ListedPointText(const ListedPoint& point) {
  const std::string at = NumberInInterval(point.lo, point.hi);
  std::string text;
  switch (point.kind) {
    case ListedKind::UniqueZero:
      return text.append("zero at x = ").append(at).append(", proven unique");
    case ListedKind::PossibleZero:
      return text.append("zero at x = ").append(at).append(", possible (multiple or not proven)");
    case ListedKind::Minimum:
    case ListedKind::Maximum:
    case ListedKind::UniqueMinimum:
    case ListedKind::UniqueMaximum:
      text.append(ListedKindName(point.kind));
      break;
    case ListedKind::PossibleExtremum:
      text.append("possible extremum");
      break;
  }
  text.append(point.atEnd ? " at the end x = " : " at x = ").append(at).append(", f = ");
  if (std::isfinite(point.value.lo) && std::isfinite(point.value.hi)) {
    text.append(NumberInInterval(point.value.lo, point.value.hi));
  } else {
    text.append("not enclosed");
  }
  if (point.kind == ListedKind::UniqueMinimum || point.kind == ListedKind::UniqueMaximum) {
    text.append(", proven unique");
  }
  return text;
}

}  // namespace analysis
