// The proof of an integral: one Gauss-Legendre rule with a proven error on each piece, or else
// Arb's acb_calc_integrate on each piece over the complex ball evaluator, stopped by an
// evaluation and time budget; and the bisection that looks for a part of the interval where F
// is defined nowhere.
#include "analysis/integral_proof.h"

#include <acb_calc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <limits>

#include "analysis/gauss_legendre_piece.h"
#include "analysis/node_intervals.h"
#include "interpreter/ball_evaluator.h"
#include "interpreter/complex_ball_evaluator.h"
#include "interpreter/status_table.h"
#include "numerics/quadrature.h"

namespace analysis {

namespace {

constexpr slong kPrecision = 64;           // the doubles' 53 bits and room for rounding
constexpr slong kEvaluationLimit = 40000;  // over all pieces
constexpr std::chrono::milliseconds kTimeLimit{200};
constexpr std::int64_t kClockInterval = 64;  // evaluations between two looks at the clock
constexpr int kUndefinedSearchLimit = 400;   // ball evaluations of the search for a bad part
constexpr double kGoalShare = 8;             // of the tolerance, for the proof's own goal
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// What the integrand callback shares with the proof.
struct Integrand {
  interpreter::ComplexBallEvaluator evaluator;
  interpreter::BallEvaluator realEvaluator;
  double pieceLo = 0, pieceHi = 0;  // the piece being integrated
  std::int64_t evaluations = 0;
  std::chrono::steady_clock::time_point deadline;
  bool budgetSpent = false;
};

// The doubles at or outside the ends of the ball.
void OuterBounds(const arb_t ball, double& lo, double& hi) {
  arf_t bound;
  arf_init(bound);
  arb_get_lbound_arf(bound, ball, kPrecision);
  lo = arf_get_d(bound, ARF_RND_FLOOR);
  arb_get_ubound_arf(bound, ball, kPrecision);
  hi = arf_get_d(bound, ARF_RND_CEIL);
  arf_clear(bound);
}

// f over the part of the real ball x that lies on the current piece, by the ball evaluator,
// whose intervals have exact ends: a ball around an end of a domain reaches past it by the
// rounding of its radius ([0, h] held as a ball also holds -1e-30).
void OnThePiece(acb_ptr out, const acb_t x, Integrand& integrand) {
  double lo = 0, hi = 0;
  OuterBounds(acb_realref(x), lo, hi);
  lo = std::fmax(lo, integrand.pieceLo);
  hi = std::fmin(hi, integrand.pieceHi);
  const interpreter::Enclosure e = integrand.realEvaluator.Evaluate(lo, hi);
  if (e.decoration == interpreter::Decoration::PossiblyUndefined) {
    acb_indeterminate(out);
    return;
  }
  arf_t low, high;
  arf_init(low);
  arf_init(high);
  arf_set_d(low, e.lo);
  arf_set_d(high, e.hi);
  arb_set_interval_arf(acb_realref(out), low, high, kPrecision);
  arb_zero(acb_imagref(out));
  arf_clear(low);
  arf_clear(high);
}

// acb_calc_integrate's integrand: order 0 evaluates f on the path, order 1 on a domain around
// a piece of it, where f must be holomorphic. Once the budget is spent every value is not
// finite, which ends the routine's subdivision quickly.
int Evaluate(acb_ptr out, const acb_t x, void* param, slong order, slong precision) {
  Integrand& integrand = *static_cast<Integrand*>(param);
  if (integrand.budgetSpent || order > 1) {
    acb_indeterminate(out);
    return 0;
  }
  if (++integrand.evaluations % kClockInterval == 0 &&
      (integrand.evaluations >= kEvaluationLimit ||
       std::chrono::steady_clock::now() > integrand.deadline)) {
    integrand.budgetSpent = true;
    acb_indeterminate(out);
    return 0;
  }
  const bool analytic = order == 1;
  if (integrand.evaluator.Evaluate(out, x, analytic, precision) || analytic) return 0;
  if (arb_is_zero(acb_imagref(x))) OnThePiece(out, x, integrand);
  return 0;
}

}  // namespace

double IntegralEnclosure::Radius() const {
  const double middle = Middle();
  return std::nextafter(std::fmax(hi - middle, middle - lo), kInfinity);
}

namespace {

// The Gauss-Legendre route on every piece, or nothing once one piece misses its goal.
std::optional<IntegralEnclosure> GaussRule(const std::vector<double>& ends,
                                           const mag_t absoluteGoal, slong relativeGoal) {
  // Set up once, as its working values cost as much as a few evaluations; the proofs run on the
  // program's one thread.
  static interpreter::ComplexBallEvaluator evaluator;
  IntegralEnclosure enclosure;
  arb_t sum, piece, end;
  arb_init(sum);
  arb_init(piece);
  arb_init(end);
  bool proven = true;
  // The sum in doubles rounded outward while every piece has its bounds in doubles (Arb's
  // conversions would cost a tenth of a proof), in balls from the first that has not.
  bool inDoubles = true;
  double lo = 0, hi = 0;
  for (std::size_t i = 0; i + 1 < ends.size() && proven; ++i) {
    const GaussPiece rule =
        GaussLegendrePiece(piece, evaluator, ends[i], ends[i + 1], absoluteGoal, relativeGoal);
    enclosure.evaluations += rule.evaluations;
    proven = rule.proven;
    if (inDoubles && rule.inDoubles) {
      lo = i == 0 ? rule.lo : OneDown(lo + rule.lo);
      hi = i == 0 ? rule.hi : OneUp(hi + rule.hi);
      continue;
    }
    if (inDoubles && i > 0) {  // the pieces so far as the ball that holds [lo, hi]
      arb_set_d(sum, lo);
      arb_set_d(end, hi);
      arb_union(sum, sum, end, kPrecision);
    }
    inDoubles = false;
    arb_add(sum, sum, piece, kPrecision);
  }
  if (proven && inDoubles) {
    enclosure.lo = lo;
    enclosure.hi = hi;
  } else if (proven) {
    OuterBounds(sum, enclosure.lo, enclosure.hi);
  }
  proven = proven && std::isfinite(enclosure.lo) && std::isfinite(enclosure.hi);
  arb_clear(sum);
  arb_clear(piece);
  arb_clear(end);
  if (!proven) return std::nullopt;
  enclosure.proven = true;
  enclosure.byRule = true;
  return enclosure;
}

// Arb's adaptive integration on every piece, within the budget.
IntegralEnclosure Adaptive(const std::vector<double>& ends, const mag_t absoluteGoal,
                           slong relativeGoal) {
  Integrand integrand;
  integrand.deadline = std::chrono::steady_clock::now() + kTimeLimit;
  acb_t sum, piece, a, b;
  acb_init(sum);
  acb_init(piece);
  acb_init(a);
  acb_init(b);
  acb_calc_integrate_opt_t options;
  acb_calc_integrate_opt_init(options);
  options->eval_limit = kEvaluationLimit;
  for (std::size_t i = 0; i + 1 < ends.size() && !integrand.budgetSpent; ++i) {
    acb_set_d(a, ends[i]);
    acb_set_d(b, ends[i + 1]);
    integrand.pieceLo = ends[i];
    integrand.pieceHi = ends[i + 1];
    acb_calc_integrate(piece, Evaluate, &integrand, a, b, relativeGoal, absoluteGoal, options,
                       kPrecision);
    acb_add(sum, sum, piece, kPrecision);
  }
  IntegralEnclosure enclosure;
  enclosure.evaluations = integrand.evaluations;
  if (acb_is_finite(sum) && !integrand.budgetSpent) {
    OuterBounds(acb_realref(sum), enclosure.lo, enclosure.hi);
    enclosure.proven = std::isfinite(enclosure.lo) && std::isfinite(enclosure.hi);
  }
  if (!enclosure.proven) {
    enclosure.stop = integrand.budgetSpent ? ProofStop::Budget : ProofStop::NotAnalytic;
  }
  acb_clear(sum);
  acb_clear(piece);
  acb_clear(a);
  acb_clear(b);
  return enclosure;
}

}  // namespace

IntegralEnclosure EncloseIntegral(const std::vector<double>& ends, double errAbs, double errRel,
                                  IntegralRoute route) {
  // Each piece aims at a share of the tolerances: accuracy beyond what the run was asked for
  // would only cost time, and a share well inside them keeps the check of the run's own error
  // sharp. Both routes aim alike.
  const double pieces = static_cast<double>(ends.size() - 1);
  mag_t absoluteGoal;
  mag_init(absoluteGoal);
  mag_set_d(absoluteGoal, errAbs / (kGoalShare * pieces));
  const slong relativeGoal = std::clamp<slong>(
      static_cast<slong>(std::ceil(-std::log2(errRel / (kGoalShare * pieces)))), 1, kPrecision);
  std::optional<IntegralEnclosure> enclosure;
  if (route == IntegralRoute::GaussFirst) enclosure = GaussRule(ends, absoluteGoal, relativeGoal);
  if (!enclosure) enclosure = Adaptive(ends, absoluteGoal, relativeGoal);
  mag_clear(absoluteGoal);
  return *enclosure;
}

std::optional<UndefinedPart> FindUndefinedPart(double a, double b) {
  interpreter::BallEvaluator ball;
  // Widest first, each piece halved while the ball evaluator cannot show it defined: a search
  // in depth would follow the edge of a domain down for ever (exp up to ln(DBL_MAX)).
  std::deque<UndefinedPart> pending = {{a, b}};
  for (int evaluations = 0; !pending.empty() && evaluations < kUndefinedSearchLimit;
       ++evaluations) {
    const UndefinedPart part = pending.front();
    pending.pop_front();
    const interpreter::Enclosure e = ball.Evaluate(part.lo, part.hi);
    if (e.nowhereDefined) return part;
    if (e.decoration != interpreter::Decoration::PossiblyUndefined) continue;
    const double middle = part.lo + (part.hi - part.lo) / 2;
    if (middle <= part.lo || middle >= part.hi) continue;  // a single double or two
    pending.push_back({part.lo, middle});
    pending.push_back({middle, part.hi});
  }
  return std::nullopt;
}

IntegralProofRecord IntegralProof;

double RequestedTolerance(double integral) {
  return std::fmax(MethodParameters.errAbs, MethodParameters.errRel * std::fabs(integral));
}

namespace {

// What an enclosure shows of the run's result (MethodResults), before any mend.
IntegralVerdict Judge(const IntegralEnclosure& e, bool succeeded) {
  if (!e.proven) return IntegralVerdict::NotProven;
  if (!succeeded) return IntegralVerdict::FailedProven;
  // The run's claim: the integral lies within its error of its result.
  const MethodResultsRecord& r = MethodResults;
  const double low = std::nextafter(e.lo - r.errorEstimate, -kInfinity);
  const double high = std::nextafter(e.hi + r.errorEstimate, kInfinity);
  if (!(low <= r.integral && r.integral <= high)) return IntegralVerdict::Wrong;
  if (e.Radius() <= RequestedTolerance(e.Middle())) return IntegralVerdict::Agrees;
  return IntegralVerdict::NotProven;
}

}  // namespace

void ProveIntegration(IntegrationMethod method) {
  const MethodParametersRecord& p = MethodParameters;
  MethodResultsRecord& r = MethodResults;
  IntegralProofRecord& proof = IntegralProof;
  proof = IntegralProofRecord{};
  proof.runIntegral = r.integral;
  proof.runError = r.errorEstimate;
  if (r.stoppedByUser) return;  // the user wants no more waiting
  const bool succeeded = interpreter::ProgramStatus == 0;
  // The run's result stands against the proof; a failed run's gives way to the proven value.
  const auto mend = [&](IntegralVerdict verdict) {
    proof.verdict = verdict;
    if (succeeded &&
        (verdict == IntegralVerdict::Wrong || verdict == IntegralVerdict::UndefinedOnPart)) {
      proof.overturned = true;
      interpreter::ProgramStatus = interpreter::status::kLibraryFailure;
    }
    if (verdict == IntegralVerdict::Wrong || verdict == IntegralVerdict::FailedProven) {
      r.integral = proof.enclosure.Middle();
      r.errorEstimate = proof.enclosure.Radius();
    }
  };
  if (const std::optional<UndefinedPart> part = FindUndefinedPart(p.a, p.b)) {
    proof.undefinedPart = *part;
    mend(IntegralVerdict::UndefinedOnPart);
    return;
  }
  const std::int32_t points = method == IntegrationMethod::DQDAGP ? p.singularCount : 0;
  const std::vector<double> ends = numerics::PieceEnds(p.a, p.b, points, p.singularPoints.data());
  proof.enclosure = EncloseIntegral(ends, p.errAbs, p.errRel);
  // The quick rule's enclosure stands only where the run agrees: every other verdict shows the
  // enclosure's figures, and those stay the adaptive proof's.
  if (proof.enclosure.byRule && Judge(proof.enclosure, succeeded) != IntegralVerdict::Agrees) {
    proof.enclosure = EncloseIntegral(ends, p.errAbs, p.errRel, IntegralRoute::Adaptive);
  }
  const IntegralVerdict verdict = Judge(proof.enclosure, succeeded);
  if (verdict == IntegralVerdict::Agrees || verdict == IntegralVerdict::NotProven) {
    proof.verdict = verdict;
  } else {
    mend(verdict);
  }
}

}  // namespace analysis
