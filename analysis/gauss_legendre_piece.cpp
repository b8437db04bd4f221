// The integral of f over one piece by one Gauss-Legendre rule: nodes and weights as Arb balls,
// computed once per order; f's bound on a box around a Bernstein ellipse gives the rule's error.
#include "analysis/gauss_legendre_piece.h"

#include <arb_hypgeom.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "analysis/box_bound.h"
#include "analysis/node_intervals.h"
#include "interpreter/complex_ball_evaluator.h"

namespace analysis {

namespace {

constexpr slong kPrecision = 64;  // the doubles' 53 bits and room for rounding
constexpr int kMaxPoints = 24;    // beyond, the adaptive routine's fixed cost is the lesser one
// The ellipses tried, widest first: an entire f needs fewest nodes on a wide one, a singularity
// near the piece leaves only a narrow one. Each try costs one evaluation over a box.
constexpr std::array<double, 3> kRhos = {16, 4, 2};
constexpr slong kLeastPrecision = 24;
constexpr double kSpareBits = 12;     // beyond log2(M / goal), for the rounding of the sum
constexpr double kBoundShare = 0.75;  // of the goal, for the rule's error; the rest for rounding
constexpr double kUnit = 0x1p-53;     // the doubles' unit roundoff
constexpr double kLeast = std::numeric_limits<double>::denorm_min();  // an underflow's error
// Covers the rounding of the error bounds' own sums of nonnegative doubles (a relative error
// under 2 (kMaxPoints + 8) kUnit).
constexpr double kErrorMargin = 1 + 0x1p-40;

// The nodes of the n-point rule with x >= 0: the others are their negatives, of equal weight.
constexpr int Pairs(int n) {
  return (n + 1) / 2;
}

// The double nearest to the ball x; raises `error` to an upper bound of its distance from every
// point of x.
double Nearest(const arb_t x, double& error, arb_t scratch) {
  const double nearest = arf_get_d(arb_midref(x), ARF_RND_NEAR);
  arb_set_d(scratch, nearest);
  arb_sub(scratch, x, scratch, kPrecision);
  mag_t distance;
  mag_init(distance);
  arb_get_mag(distance, scratch);
  error = std::fmax(error, mag_get_d(distance));
  mag_clear(distance);
  return nearest;
}

// The n-point rule on [-1, 1], and for each ellipse an upper bound of the factor of the rule's
// error bound.
//
// The bound, after Trefethen (Is Gauss quadrature better than Clenshaw-Curtis? SIAM Review 50,
// 2008, Theorem 4.5) in the form Arb's manual gives it for its own Gauss-Legendre step: if g is
// holomorphic with |g| <= M inside the ellipse with foci -1 and 1 whose semi-axes add up to
// rho > 1, the n-point rule errs on the integral of g over [-1, 1] by at most
//   64 M / (15 (rho - 1) rho^(2n - 1)).
// (The theorem's own form, for n + 1 points, is smaller by the factor rho / (rho + 1).)
struct Rule {
  arb_ptr nodes = nullptr, weights = nullptr;   // x_k >= 0 and w_k for k < (n + 1) / 2
  std::array<double, kRhos.size()> factorUp{};  // 64 / (15 (rho - 1) rho^(2n - 1)), rounded up
  // The same nodes and weights as the nearest doubles, and upper bounds of their distance from
  // the exact ones, for the sum in doubles.
  std::array<double, Pairs(kMaxPoints)> node{}, weight{};
  double nodeError = 0, weightError = 0;
};

class Rules {
 public:
  ~Rules() {
    for (int n = 1; n <= kMaxPoints; ++n) {
      if (rules_[n].nodes == nullptr) continue;
      _arb_vec_clear(rules_[n].nodes, Pairs(n));
      _arb_vec_clear(rules_[n].weights, Pairs(n));
    }
  }
  // Made on first use; the proofs run on the program's one thread.
  const Rule& Get(int n) {
    if (rules_[n].nodes == nullptr) Make(n);
    return rules_[n];
  }

 private:
  void Make(int n) {
    Rule& rule = rules_[n];
    rule.nodes = _arb_vec_init(Pairs(n));
    rule.weights = _arb_vec_init(Pairs(n));
    arb_t rho, term;
    arb_init(rho);
    arb_init(term);
    for (int k = 0; k < Pairs(n); ++k) {
      arb_hypgeom_legendre_p_ui_root(rule.nodes + k, rule.weights + k, n, k, kPrecision);
      rule.node[k] = Nearest(rule.nodes + k, rule.nodeError, term);
      rule.weight[k] = Nearest(rule.weights + k, rule.weightError, term);
    }
    for (std::size_t i = 0; i < kRhos.size(); ++i) {
      arb_set_d(rho, kRhos[i]);
      arb_pow_ui(term, rho, 2 * n - 1, kPrecision);
      arb_sub_ui(rho, rho, 1, kPrecision);
      arb_mul(term, term, rho, kPrecision);
      arb_mul_ui(term, term, 15, kPrecision);
      arb_ui_div(term, 64, term, kPrecision);
      mag_t factor;
      mag_init(factor);
      arb_get_mag(factor, term);
      rule.factorUp[i] = mag_get_d(factor);  // a mag's 30 bits convert exactly, or up
      mag_clear(factor);
    }
    arb_clear(rho);
    arb_clear(term);
  }
  std::array<Rule, kMaxPoints + 1> rules_;
};

Rules& CachedRules() {
  static Rules rules;
  return rules;
}

// Upper bounds of each ellipse's semi-axes, as doubles, X = (rho + 1/rho) / 2 and Y = (rho - 1/rho)
// / 2.
class SemiAxes {
 public:
  SemiAxes() {
    arb_t r, inverse, axis;
    mag_t bound;
    mag_init(bound);
    arb_init(r);
    arb_init(inverse);
    arb_init(axis);
    for (std::size_t i = 0; i < kRhos.size(); ++i) {
      arb_set_d(r, kRhos[i]);
      arb_inv(inverse, r, kPrecision);
      arb_add(axis, r, inverse, kPrecision);
      arb_mul_2exp_si(axis, axis, -1);
      x_[i] = UpperDouble(axis, bound);
      arb_sub(axis, r, inverse, kPrecision);
      arb_mul_2exp_si(axis, axis, -1);
      y_[i] = UpperDouble(axis, bound);
      rhoLog2_[i] = std::log2(kRhos[i]);
      factorLog2_[i] = std::log2(64.0 / 15 / (kRhos[i] - 1));
    }
    mag_clear(bound);
    arb_clear(r);
    arb_clear(inverse);
    arb_clear(axis);
  }
  double XUp(std::size_t i) const { return x_[i]; }
  double YUp(std::size_t i) const { return y_[i]; }
  // log2 rho and log2(64 / (15 (rho - 1))), for the choice of the number of nodes.
  double RhoLog2(std::size_t i) const { return rhoLog2_[i]; }
  double FactorLog2(std::size_t i) const { return factorLog2_[i]; }

 private:
  static double UpperDouble(const arb_t x, mag_t scratch) {
    arb_get_mag(scratch, x);
    return mag_get_d(scratch);
  }
  std::array<double, kRhos.size()> x_{}, y_{}, rhoLog2_{}, factorLog2_{};
};

// The proofs run on the program's one thread.
NodeIntervals& NodeValues() {
  static NodeIntervals values;
  return values;
}

const SemiAxes& Axes() {
  static const SemiAxes axes;
  return axes;
}

// The fewest nodes whose error bound with `factorLog2` (log2 of 64 D M / (15 (rho - 1))) stays
// under `goalLog2`, or kMaxPoints + 1 when none does. Only a choice: the bound is checked again
// in balls.
int PointsFor(double factorLog2, double goalLog2, double rhoLog2) {
  const double exponent = (factorLog2 - goalLog2) / rhoLog2;  // 2n - 1 at least this
  if (!(exponent < 2 * kMaxPoints)) return kMaxPoints + 1;
  if (exponent <= 1) return 1;
  return std::max(1, static_cast<int>(std::ceil((exponent + 1) / 2)));
}

// The working precision for a sum of values that may exceed its goal by 2^bitsAboveGoal.
slong PrecisionFor(double bitsAboveGoal) {
  const double bits = bitsAboveGoal + kSpareBits;
  if (!(bits < kPrecision)) return kPrecision;
  if (!(bits > kLeastPrecision)) return kLeastPrecision;
  return static_cast<slong>(std::ceil(bits));
}

// Working values of one piece, set up once: the proofs run on the program's one thread.
struct Piece {
  Piece() {
    arb_init(middle);
    arb_init(half);
    arb_init(sum);
    arb_init(node);
    acb_init(z);
    acb_init(value);
    mag_init(bound);
    mag_init(error);
    mag_init(goal);
  }
  ~Piece() {
    arb_clear(middle);
    arb_clear(half);
    arb_clear(sum);
    arb_clear(node);
    if (values != nullptr) _arb_vec_clear(values, Pairs(kMaxPoints));
    acb_clear(z);
    acb_clear(value);
    mag_clear(bound);
    mag_clear(error);
    mag_clear(goal);
  }
  Piece(const Piece&) = delete;
  Piece& operator=(const Piece&) = delete;
  arb_t middle, half;        // (a + b) / 2 and D = (b - a) / 2, for the sum in balls
  arb_t sum, node;           // the weighted sum of the values, D x_k
  arb_ptr values = nullptr;  // f at each pair of nodes, added; made for the sum in balls only
  acb_t z, value;
  mag_t bound, error, goal;
};

Piece& Scratch() {
  static Piece piece;
  return piece;
}

// max(absGoal, 2^-relGoal |integral|) into `goal`.
void Goal(mag_t goal, const arb_t integral, const mag_t absGoal, slong relGoal) {
  arb_get_mag_lower(goal, integral);
  mag_mul_2exp_si(goal, goal, -relGoal);
  mag_max(goal, goal, absGoal);
}

// The rule's sum in doubles, with f over narrow intervals around the nodes: `value` gets h~ s~
// and `error` a bound of its distance from the exact rule h sum w_k f(x_k) (not the rule's
// error), for m~ = fl(a/2 + b/2) and h~ = fl(b/2 - a/2).
// Returns false where a value or a bound is not finite.
//
// Nodes: x = m + h t (m = (a + b) / 2, h = (b - a) / 2, t exact) lies within
// delta = 4u (|m~| + |h~|) + 2 |h~| e_t + 8 eta of the double x~ = fl(m~ + fl(h~ t~)) (u = 2^-53,
// eta the least subnormal, e_t the nodes' distance from their doubles), so f over x~ +- delta
// holds f(x): in double intervals (NodeIntervals), or where they give up over a complex ball.
//
// Sum: each value gives c~ with f(x) within e of it: the middle of an interval and its half
// width rounded up, or a ball's c +- r with c~ from NearDouble and e = r + 2u |c~| + eta.
// With the weights w~ within e_w of the exact ones, K pairs and s~ = fl(sum w~_k (c~_k+ + c~_k-))
// (K + 1 roundings a term),
//   |S - s~| <= E = sum (w~_k + e_w) (e_k+ + e_k-) + e_w sum (|c~_k+| + |c~_k-|)
//                   + (K + 2) u sum w~_k (|c~_k+| + |c~_k-|) + K eta
// (4K eta below, for the underflows of these terms' own products),
// and h S lies within (h~ (1 + u) + eta) E + (u h~ + 2 eta) |s~| + u |h~ s~| + eta of fl(h~ s~).
bool SumInDoubles(double& value, double& error, const Rule& rule, int n, double m, double h,
                  slong precision, Piece& p, interpreter::ComplexBallEvaluator& evaluator,
                  std::int64_t& evaluations) {
  const double delta = 4 * kUnit * (std::fabs(m) + h) + 2 * h * rule.nodeError + 8 * kLeast;
  // f at the node near x into c, with the bound e of its distance from c.
  const auto Value = [&](double x, double& c, double& e) {
    ++evaluations;
    NodeInterval v;
    const NodeInterval around{OneDown(x - delta), OneUp(x + delta)};
    if (NodeValues().Evaluate(v, around, precision)) {
      c = 0.5 * v.lo + 0.5 * v.hi;
      e = OneUp(std::fmax(v.hi - c, c - v.lo));
      return std::isfinite(c) && std::isfinite(e);
    }
    acb_set_d(p.z, x);
    mag_set_d(arb_radref(acb_realref(p.z)), delta);
    if (!evaluator.Evaluate(p.value, p.z, true, precision)) return false;
    c = NearDouble(arb_midref(acb_realref(p.value)));
    e = mag_get_d(arb_radref(acb_realref(p.value))) + 2 * kUnit * std::fabs(c) + kLeast;
    return std::isfinite(c) && std::isfinite(e);
  };
  const int pairs = Pairs(n);
  double sum = 0, weightedSpread = 0, magnitude = 0, weightedMagnitude = 0;
  for (int k = 0; k < pairs; ++k) {
    const double step = h * rule.node[k];
    double c = 0, e = 0, cOther = 0, eOther = 0;
    if (!Value(m + step, c, e)) return false;
    if (2 * k + 1 < n && !Value(m - step, cOther, eOther)) return false;
    sum += rule.weight[k] * (c + cOther);
    weightedSpread += (rule.weight[k] + rule.weightError) * (e + eOther);
    magnitude += std::fabs(c) + std::fabs(cOther);
    weightedMagnitude += rule.weight[k] * (std::fabs(c) + std::fabs(cOther));
  }
  const double sumError =
      kErrorMargin * (weightedSpread + rule.weightError * magnitude +
                      (pairs + 2) * kUnit * weightedMagnitude + 4 * pairs * kLeast);
  value = h * sum;
  error = kErrorMargin *
          ((h * (1 + kUnit) + kLeast) * sumError + (kUnit * h + 2 * kLeast) * std::fabs(sum) +
           kUnit * std::fabs(value) + kLeast);
  return std::isfinite(value) && std::isfinite(error);
}

}  // namespace

GaussPiece GaussLegendrePiece(arb_t integral, interpreter::ComplexBallEvaluator& evaluator,
                              double a, double b, const mag_t absGoal, slong relGoal) {
  GaussPiece result;
  Piece& p = Scratch();
  // In doubles: m~ and h~ as SumInDoubles forms them, each within u |v~| + 2 eta of the exact
  // middle and half length (the halves are exact but for an underflow).
  const double m = 0.5 * a + 0.5 * b, h = 0.5 * b - 0.5 * a;
  const double middleError = OneUp(kUnit * std::fabs(m) + 2 * kLeast);
  const double halfUp = OneUp(h + OneUp(kUnit * h + 2 * kLeast));
  // The goal as a double no larger than it: a mag's 30 bits convert exactly between 2^-1000
  // and 2^1000 (one step down to be safe), below that 0 leaves the relative goal alone.
  const double absGoalDown =
      mag_cmp_2exp_si(absGoal, -1000) < 0 ? 0.0 : std::fmax(0.0, OneDown(mag_get_d(absGoal)));
  const double goalLog2 = absGoalDown > 0 ? std::log2(absGoalDown * kBoundShare)
                                          : mag_get_d_log2_approx(absGoal) + std::log2(kBoundShare);
  const SemiAxes& axes = Axes();
  for (std::size_t i = 0; i < kRhos.size(); ++i) {
    // M: f over a box that holds the ellipse mapped onto the piece, middle +- D X +- i D Y; in
    // rectangles of doubles where f's steps allow, else over a complex ball.
    const double rx = OneUp(OneUp(axes.XUp(i) * halfUp) + middleError);
    const double ry = OneUp(axes.YUp(i) * halfUp);
    ++result.evaluations;
    double modulus = 0;
    if (!BoxBound(modulus, m, rx, ry)) {
      acb_zero(p.z);
      arb_set_d(acb_realref(p.z), m);
      mag_set_d(arb_radref(acb_realref(p.z)), rx);
      mag_set_d(arb_radref(acb_imagref(p.z)), ry);
      if (!evaluator.Evaluate(p.value, p.z, true, kPrecision)) continue;
      acb_get_mag(p.bound, p.value);
      modulus = mag_get_d(p.bound);
    }
    const double bound = OneUp(modulus * halfUp);  // of g(t) = D f(middle + D t)
    if (!(bound < std::numeric_limits<double>::infinity())) continue;
    // Aim at the absolute goal; where that needs too many nodes, at the relative one with the
    // size of the integral judged from f at the middle.
    const double boundLog2 = std::log2(bound);
    const double factorLog2 = boundLog2 + axes.FactorLog2(i);
    double aimLog2 = goalLog2;
    int n = PointsFor(factorLog2, aimLog2, axes.RhoLog2(i));
    if (n > kMaxPoints && relGoal < kPrecision) {
      arb_set_d(acb_realref(p.z), m);
      arb_zero(acb_imagref(p.z));
      ++result.evaluations;
      if (!evaluator.Evaluate(p.value, p.z, true, kPrecision)) return result;
      arb_get_mag_lower(p.goal, acb_realref(p.value));  // times h: half the integral, roughly
      const double relativeLog2 =
          mag_get_d_log2_approx(p.goal) + std::log2(h) - static_cast<double>(relGoal);
      aimLog2 = std::fmax(goalLog2, relativeLog2 + std::log2(kBoundShare));
      n = PointsFor(factorLog2, aimLog2, axes.RhoLog2(i));
    }
    if (n > kMaxPoints) continue;
    const Rule& rule = CachedRules().Get(n);
    // The sum at a working precision that leaves its rounding well inside the goal (an
    // integrand that cancels may need the full one).
    const slong precision = PrecisionFor(boundLog2 - aimLog2);
    // In doubles first: the rule's error added to the sum's, both rounded up, and the goal
    // max(absGoal, 2^-relGoal |integral|) from a lower bound of |integral|.
    double value = 0, error = 0;
    if (SumInDoubles(value, error, rule, n, m, h, precision, p, evaluator, result.evaluations)) {
      error = OneUp(error + OneUp(bound * rule.factorUp[i]));
      const double least = std::fmax(0.0, OneDown(std::fabs(value) - error));
      const double relative = std::fmax(
          0.0,
          OneDown(std::ldexp(least, -static_cast<int>(std::clamp<slong>(relGoal, -1000, 2000)))));
      if (error < std::numeric_limits<double>::infinity() &&
          error <= std::fmax(absGoalDown, relative)) {
        arb_set_d(integral, value);
        mag_set_d(arb_radref(integral), error);
        result.proven = result.inDoubles = true;
        result.lo = OneDown(value - error);
        result.hi = OneUp(value + error);
        return result;
      }
    }
    // Balls where the doubles' rounding misses the goal (an integrand that cancels). The nodes
    // lie in pairs +-x_k of one weight (and 0 in the middle for an odd n): each pair is mapped
    // and weighted once.
    arb_set_d(p.middle, a);
    arb_set_d(p.node, b);
    arb_sub(p.half, p.node, p.middle, kPrecision);
    arb_mul_2exp_si(p.half, p.half, -1);
    arb_add(p.middle, p.middle, p.node, kPrecision);
    arb_mul_2exp_si(p.middle, p.middle, -1);
    if (p.values == nullptr) p.values = _arb_vec_init(Pairs(kMaxPoints));
    for (int k = 0; k < Pairs(n); ++k) {
      const bool pair = 2 * k + 1 < n;
      arb_mul(p.node, rule.nodes + k, p.half, kPrecision);
      acb_zero(p.z);
      arb_add(acb_realref(p.z), p.middle, p.node, kPrecision);
      ++result.evaluations;
      if (!evaluator.Evaluate(p.value, p.z, true, kPrecision)) return result;
      arb_swap(p.values + k, acb_realref(p.value));
      if (!pair) continue;
      arb_sub(acb_realref(p.z), p.middle, p.node, kPrecision);
      ++result.evaluations;
      if (!evaluator.Evaluate(p.value, p.z, true, kPrecision)) return result;
      arb_add(p.values + k, p.values + k, acb_realref(p.value), kPrecision);
    }
    arb_dot(p.sum, nullptr, 0, rule.weights, 1, p.values, 1, Pairs(n), kPrecision);
    arb_mul(integral, p.sum, p.half, kPrecision);
    mag_set_d(p.error, OneUp(bound * rule.factorUp[i]));
    arb_add_error_mag(integral, p.error);
    Goal(p.goal, integral, absGoal, relGoal);
    result.proven = arb_is_finite(integral) && mag_cmp(arb_radref(integral), p.goal) <= 0;
    return result;
  }
  return result;
}

}  // namespace analysis
