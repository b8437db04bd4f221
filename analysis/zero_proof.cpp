// The proof of a zero run's result: first the mean value form from one end, then the interval
// around it, its ends as point balls, the bisection down to a trouble from both sides, and F'
// for uniqueness.
#include "analysis/zero_proof.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "analysis/ball_proofs.h"
#include "analysis/method_runs.h"
#include "interpreter/compiled_formula.h"
#include "interpreter/status_table.h"

namespace analysis {
namespace {

using interpreter::Decoration;
using interpreter::Enclosure;

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr int kPieceDepth = 4;     // |F| bounded on up to 16 pieces of the interval
constexpr double kSettled = 1e-6;  // relative change of F beside a trouble that counts as none
constexpr double kPoleGrowth = 2;  // |F| next to the trouble against the far end (or 1)
constexpr std::array<double, 2> kApproach = {1e-3, 1e-6};  // of the room, towards the trouble

double Middle(const Enclosure& e) {
  return e.lo + (e.hi - e.lo) / 2;
}

// One step of the doubles past a result rounded to nearest passes its exact value (by the
// bits of a finite double, which count its place among the doubles of its sign).
double Down(double v) {
  if (v == 0) return -std::numeric_limits<double>::denorm_min();
  if (!std::isfinite(v)) return v;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  return std::bit_cast<double>(v > 0 ? bits - 1 : bits + 1);
}

double Up(double v) {
  return -Down(-v);
}

// F(end) - F(from) lies in (end - from) times the hull of F' between them (the mean value
// theorem; for F continuous with one-sided derivatives, as abs has, the mean value inequality,
// and the slope enclosure holds those too): an enclosure of the real F at `end` alone, not of
// what the point evaluator returns there. Every operation is rounded outward.
Enclosure MeanValue(const Enclosure& atFrom, interpreter::SlopeEnclosure slope, double from,
                    double end) {
  if (end == from) return atFrom;
  const double step = end - from;  // never rounded to 0: the doubles are distinct
  double changeLo = INFINITY, changeHi = -INFINITY;
  for (const double s : {slope.lo, slope.hi}) {
    for (const double t : {Down(step), Up(step)}) {
      changeLo = std::min(changeLo, Down(s * t));
      changeHi = std::max(changeHi, Up(s * t));
    }
  }
  return {Down(atFrom.lo + changeLo), Up(atFrom.hi + changeHi), Decoration::DefinedContinuous};
}

// Where |F| is bounded away from 0 on every piece: the sign all pieces share (0 if mixed).
struct Bounds {
  bool excludesZero = false;
  int sign = 0;
  double least = 0;
};

enum class Direction : std::uint8_t { FromLeft, FromRight };

class ZeroProver {
 public:
  ZeroProver(double width, std::int64_t budget) : width(width), budget(budget) {}

  // The interval examined first; a trouble, a sign change or bounds inside it decide.
  void Examine(ProofRange range, double zero) {
    proof.interval = range;
    // Continuity the first try showed is shown; where it did not, the full evaluation judges,
    // and the general examination goes on as without the first try.
    const FirstTry first = MeanValueZero(range, zero);
    if (first == FirstTry::Continuous ||
        (first == FirstTry::Unknown && Continuous(range.lo, range.hi))) {
      ExamineContinuous(range, zero);
    } else if (first == FirstTry::Unknown) {
      ExamineTrouble(range, zero);
    }
    if (spent && proof.verdict == ZeroProofVerdict::NotProven)
      proof.gap = ZeroProofGap::BudgetSpent;
    if (proof.verdict == ZeroProofVerdict::Zero) ProveUnique();
  }

  ZeroProof proof;

 private:
  Enclosure Ball(double lo, double hi, bool fromOneEnd = false) {
    if (proof.ballEvaluations >= budget) {
      spent = true;
      return {-INFINITY, INFINITY, Decoration::PossiblyUndefined};
    }
    ++proof.ballEvaluations;
    return fromOneEnd ? ball.EvaluateFromOneEnd(lo, hi) : ball.Evaluate(lo, hi);
  }

  // The last points evaluated, which the general examination and the trouble's naming may ask
  // for again.
  Enclosure At(double x) {
    for (const auto& [at, value] : lastPoints) {
      if (at == x) return value;
    }
    const Enclosure value = Ball(x, x);
    lastPoints[nextPoint++ % lastPoints.size()] = {x, value};
    return value;
  }

  interpreter::SlopeEnclosure Slope(ProofRange range) {
    if (!lastSlope || lastSlope->first.lo != range.lo || lastSlope->first.hi != range.hi) {
      ++proof.ballEvaluations;
      lastSlope = {range, derivative.Evaluate(range.lo, range.hi)};
    }
    return lastSlope->second;
  }

  // What the mean value proof showed: the zero, or that F is continuous on the range.
  enum class FirstTry : std::uint8_t { Proven, Continuous, Unknown };

  // The cheap proof, tried first: F signed at one end of the range (the result when it is
  // one, where |F| is least and the mean value form widest), continuous on the range, and F'
  // never 0 on it. The mean value theorem then encloses F at the other end, and where the two
  // have opposite signs the zero is proven and unique (F strictly monotone) with three ball
  // evaluations instead of four. Both evaluations of F bound sin, cos and exp from one value
  // each, and the range's takes the one the end's has just computed.
  FirstTry MeanValueZero(ProofRange range, double zero) {
    const double anchor = zero == range.hi ? range.hi : range.lo;
    const double other = anchor == range.lo ? range.hi : range.lo;
    Enclosure at = Ball(anchor, anchor, true);
    if (Sign(at) == 0) at = At(anchor);  // the full evaluation, tighter beside a zero
    if (Sign(at) == 0) return FirstTry::Unknown;
    if (Ball(range.lo, range.hi, true).decoration != Decoration::DefinedContinuous) {
      return FirstTry::Unknown;
    }
    if (proof.ballEvaluations >= budget) return FirstTry::Continuous;
    const interpreter::SlopeEnclosure slope = Slope(range);
    if (!std::isfinite(slope.lo) || !std::isfinite(slope.hi) || !(slope.lo > 0 || slope.hi < 0)) {
      return FirstTry::Continuous;
    }
    const Enclosure beyond = MeanValue(at, slope, anchor, other);
    if (!Opposite(at, beyond)) return FirstTry::Continuous;
    if (anchor == range.lo) {
      ProvenZero(range, at, beyond);
    } else {
      ProvenZero(range, beyond, at);
    }
    return FirstTry::Proven;
  }

  bool Continuous(double lo, double hi) {
    return Ball(lo, hi).decoration == Decoration::DefinedContinuous;
  }

  bool Tiny(double lo, double hi) const {
    const double mid = lo + (hi - lo) / 2;
    if (mid <= lo || mid >= hi) return true;
    const double scale = std::max(std::fabs(lo), std::fabs(hi));
    return hi - lo <= std::max(4 * kEpsilon * scale, kEpsilon * width);
  }

  void ProvenZero(ProofRange range, const Enclosure& atLo, const Enclosure& atHi) {
    proof.verdict = ZeroProofVerdict::Zero;
    proof.interval = range;
    proof.atLo = atLo;
    proof.atHi = atHi;
  }

  // F continuous on the whole range: a sign change between its ends or beside the result, an
  // exact 0, or |F| bounded away from 0.
  void ExamineContinuous(ProofRange range, double zero) {
    const Enclosure lo = At(range.lo), hi = At(range.hi);
    proof.atLo = lo;
    proof.atHi = hi;
    if (Opposite(lo, hi) || ExactlyZero(lo) || ExactlyZero(hi)) {
      ProvenZero(range, lo, hi);
      return;
    }
    if (range.lo < zero && zero < range.hi) {
      const Enclosure at = At(zero);
      if (ExactlyZero(at) || Opposite(lo, at) || Opposite(at, hi)) {
        // F(zero) = 0 is a zero of the whole range; a sign change, one of its half.
        if (ExactlyZero(at)) {
          ProvenZero(range, lo, hi);
        } else if (Opposite(lo, at)) {
          ProvenZero({range.lo, zero}, lo, at);
        } else {
          ProvenZero({zero, range.hi}, at, hi);
        }
        return;
      }
    }
    const Bounds bounds = BoundsOn(range.lo, range.hi, kPieceDepth);
    if (bounds.excludesZero) {
      proof.verdict = ZeroProofVerdict::NoZero;
      proof.least = bounds.least;
      return;
    }
    proof.gap = ZeroProofGap::NoSignChange;
  }

  // |F| bounded away from 0 on [lo, hi], whole or by halves down to `depth`.
  Bounds BoundsOn(double lo, double hi, int depth) {
    const Enclosure e = Ball(lo, hi);
    if (Sign(e) != 0) return {true, Sign(e), Least(e)};
    if (depth == 0 || Tiny(lo, hi) || spent) return {};
    const double mid = lo + (hi - lo) / 2;
    const Bounds left = BoundsOn(lo, mid, depth - 1);
    if (!left.excludesZero) return {};
    const Bounds right = BoundsOn(mid, hi, depth - 1);
    if (!right.excludesZero) return {};
    return {true, left.sign == right.sign ? left.sign : 0, std::min(left.least, right.least)};
  }

  // The trouble nearest `direction`'s end of [from, to], which is known not to be continuous:
  // afterwards [from, trouble.lo] (from the left) or [trouble.hi, to] is proven continuous.
  // Nothing when the scan proves the whole range after all or the budget ends it.
  std::optional<ProofRange> FirstTrouble(double from, double to, Direction direction) {
    while (!spent) {
      double lo = from, hi = to;
      while (!Tiny(lo, hi) && !spent) {
        const double mid = lo + (hi - lo) / 2;
        const bool fromLeft = direction == Direction::FromLeft;
        const bool nearProven = fromLeft ? Continuous(lo, mid) : Continuous(mid, hi);
        if (fromLeft) {
          (nearProven ? lo : hi) = mid;
        } else {
          (nearProven ? hi : lo) = mid;
        }
      }
      // The halves went by inference: the tiny interval itself may still be provable, and then
      // the scan goes on behind it.
      if (spent) return std::nullopt;
      if (!Continuous(lo, hi)) return ProofRange{lo, hi};
      if (direction == Direction::FromLeft) {
        if (hi >= to) return std::nullopt;
        from = hi;
        if (Continuous(from, to)) return std::nullopt;
      } else {
        if (lo <= from) return std::nullopt;
        to = lo;
        if (Continuous(from, to)) return std::nullopt;
      }
    }
    return std::nullopt;
  }

  // F not proven continuous on the range: one tiny trouble with both sides continuous, or
  // nothing to claim.
  void ExamineTrouble(ProofRange range, double zero) {
    const std::optional<ProofRange> left = FirstTrouble(range.lo, range.hi, Direction::FromLeft);
    if (!left) {
      if (!spent) ExamineContinuous(range, zero);  // continuous after all, by pieces
      return;
    }
    ProofRange trouble = *left;
    if (trouble.hi < range.hi && !Continuous(trouble.hi, range.hi)) {
      const std::optional<ProofRange> right =
          FirstTrouble(range.lo, range.hi, Direction::FromRight);
      if (!right || right->lo > trouble.hi) {
        proof.gap = ZeroProofGap::NotContinuous;
        return;
      }
      trouble = {trouble.lo, right->hi};
    }
    proof.trouble = trouble;
    NameTrouble(range, trouble);
  }

  // What F does on each side of the trouble of `range`.
  struct Side {
    Enclosure far, near;  // at the range's end and next to the trouble
    Bounds bounds;        // on the whole side
    bool settled = false, growing = false;
  };

  Side Approach(double farEnd, double edge) {
    Side side;
    side.far = At(farEnd);
    side.near = At(edge);
    if (farEnd == edge) return side;
    side.bounds = BoundsOn(std::min(farEnd, edge), std::max(farEnd, edge), kPieceDepth);
    if (!side.bounds.excludesZero || side.bounds.sign == 0) return side;
    // Proven values at distances shrinking geometrically towards the trouble.
    std::array<double, kApproach.size() + 2> magnitude{}, value{};
    magnitude.front() = Least(side.far);
    value.front() = Middle(side.far);
    for (std::size_t k = 0; k < kApproach.size(); ++k) {
      const Enclosure e = At(edge + (farEnd - edge) * kApproach[k]);
      magnitude[k + 1] = Least(e);
      value[k + 1] = Middle(e);
    }
    magnitude.back() = Least(side.near);
    value.back() = Middle(side.near);
    const std::size_t last = magnitude.size() - 1;
    const double scale = std::max(std::fabs(value[last]), std::fabs(value[last - 1]));
    side.settled = std::fabs(value[last] - value[last - 1]) <= kSettled * scale;
    bool rising = true;
    for (std::size_t k = 0; k < last; ++k) rising = rising && magnitude[k + 1] > magnitude[k];
    const double farMagnitude = std::max(std::fabs(side.far.lo), std::fabs(side.far.hi));
    side.growing =
        !side.settled && rising && magnitude[last] > kPoleGrowth * std::max(1.0, farMagnitude);
    return side;
  }

  void NameTrouble(ProofRange range, ProofRange trouble) {
    // A trouble at an end of the range (Brent's bracket ends next to a pole) is looked at from
    // beyond too, as far as the range reaches on its other side.
    if (trouble.hi >= range.hi && trouble.lo > range.lo) {
      const double reach = trouble.lo - range.lo;
      if (Continuous(trouble.hi, trouble.hi + reach)) range.hi = trouble.hi + reach;
    } else if (trouble.lo <= range.lo && trouble.hi < range.hi) {
      const double reach = range.hi - trouble.hi;
      if (Continuous(trouble.lo - reach, trouble.lo)) range.lo = trouble.lo - reach;
    }
    proof.interval = range;
    const Side left = Approach(range.lo, trouble.lo);
    const Side right = Approach(range.hi, trouble.hi);
    if (spent) return;
    proof.atLo = left.far;
    proof.atHi = right.far;
    proof.besideLo = left.near;
    proof.besideHi = right.near;
    // A sign change on a continuous side is a zero beside the trouble.
    if (range.lo < trouble.lo && Opposite(left.far, left.near)) {
      ProvenZero({range.lo, trouble.lo}, left.far, left.near);
      return;
    }
    if (trouble.hi < range.hi && Opposite(right.near, right.far)) {
      ProvenZero({trouble.hi, range.hi}, right.near, right.far);
      return;
    }
    const int leftSign = left.bounds.excludesZero ? left.bounds.sign : 0;
    const int rightSign = right.bounds.excludesZero ? right.bounds.sign : 0;
    if (leftSign == 0 || rightSign == 0) {
      proof.gap = ZeroProofGap::NotNamed;
      return;
    }
    if (leftSign == rightSign) {
      proof.gap = ZeroProofGap::SameSignAcross;
      return;
    }
    if (left.growing || right.growing) {
      proof.verdict = ZeroProofVerdict::Pole;
    } else if (left.settled && right.settled) {
      proof.verdict = ZeroProofVerdict::Jump;
    } else {
      proof.gap = ZeroProofGap::NotNamed;
    }
  }

  // F' on the proven interval, counted with the ball evaluations.
  void ProveUnique() {
    if (proof.ballEvaluations >= budget) return;
    proof.slope = Slope(proof.interval);
    proof.slopeKnown = std::isfinite(proof.slope.lo) && std::isfinite(proof.slope.hi);
    proof.unique = proof.slope.lo > 0 || proof.slope.hi < 0;
  }

  const double width;  // of the interval examined first, for the resolution of the bisection
  const std::int64_t budget;
  bool spent = false;
  std::array<std::pair<double, Enclosure>, 2> lastPoints{
      {{NAN, {}}, {NAN, {}}}};  // NaN: meets no point
  unsigned nextPoint = 0;
  std::optional<std::pair<ProofRange, interpreter::SlopeEnclosure>> lastSlope;
  interpreter::BallEvaluator& ball = SharedBallEvaluators().ball;
  interpreter::BallDerivative& derivative = SharedBallEvaluators().derivative;
};

// The run's tolerance at `zero` with the rounding Brent's step allows.
double Tolerance(const MethodParametersRecord& p, double zero) {
  return std::max(p.errAbs, p.errRel * std::fabs(zero)) + 4 * kEpsilon * std::fabs(zero);
}

}  // namespace

ZeroProof ProveZero(ZeroMethod method, std::int64_t budget) {
  const double zero = MethodResults.zero;
  const double tolerance = Tolerance(MethodParameters, zero);
  if (!std::isfinite(zero) || !std::isfinite(tolerance)) {
    ZeroProof proof;
    proof.gap = ZeroProofGap::NoResult;
    return proof;
  }
  // Every proof pays for its own values, as the first after a run does.
  SharedBallEvaluators().ball.Forget();
  const ProofRange centred{zero - tolerance / 2, zero + tolerance / 2};
  const numerics::ZeroRunRecord& run = LastZeroRunRecord();
  std::optional<ProofRange> bracket;
  if (method == ZeroMethod::DZBREN && run.count >= 2 && run.points[0] == zero) {
    bracket = {std::min(run.points[0], run.points[1]), std::max(run.points[0], run.points[1])};
    if (bracket->hi - bracket->lo > tolerance) bracket.reset();
  }
  // Brent's bracket first; where it shows nothing (shrunk to doubles around the zero, F below
  // the rounding there), the whole tolerance around the result.
  ZeroProof proof;
  std::int64_t used = 0;
  for (const ProofRange range : {bracket.value_or(centred), centred}) {
    ZeroProver prover(range.hi - range.lo, budget - used);
    prover.Examine(range, zero);
    used += prover.proof.ballEvaluations;
    proof = prover.proof;
    proof.ballEvaluations = used;
    if (proof.verdict != ZeroProofVerdict::NotProven || !bracket) break;
  }
  proof.acceptedBySmallF = MethodResults.acceptedBySmallF;
  return proof;
}

const char* ZeroProofVerdictName(ZeroProofVerdict verdict) {
  switch (verdict) {
    case ZeroProofVerdict::Zero:
      return "zero";
    case ZeroProofVerdict::Pole:
      return "pole";
    case ZeroProofVerdict::Jump:
      return "jump";
    case ZeroProofVerdict::NoZero:
      return "no zero";
    case ZeroProofVerdict::NotProven:
      return "not proven";
  }
  return "?";
}

}  // namespace analysis
