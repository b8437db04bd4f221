// The ball routines: Arb encloses each real operation, the enclosure is rounded outward to
// doubles and widened by the double routine's error, and each point kernel's fault rule is
// tested on the interval's ends.
#include "interpreter/ball_kernels.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "interpreter/math_inline.h"

namespace interpreter::ball {
namespace {

constexpr slong kPrecision = 64;        // the doubles' 53 bits and room for rounding
constexpr slong kPhasePrecision = 128;  // x / pi for |x| up to pi * 2^52, to a fraction
constexpr slong kMostPrecision = 1024;  // a value still less accurate is rounded as it is
constexpr slong kAccuracyBits = 60;     // enough for a double and its rounding
constexpr slong kDoublePrecision = 53;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Arguments beyond this take exp, sinh and cosh past the doubles (or to 0.0 for exp); the
// routines evaluate there, where the rounded bounds are those of any larger argument.
constexpr double kSaturation = 1000;
// Beyond ln(DBL_MAX) = 709.7827...
constexpr double kExpPastTheDoubles = 709.79;
// The power goes through glibc's pow, whose known error its manual lists as 1 ulp.
constexpr int kPowerUlps = 4;
// The smallest magnitude of a product or quotient that the log10 rule of the point kernels
// may refuse: 10^306, less far more than the error of the rule's two logarithms and their sum
// (below 10^-12 relative).
constexpr double kMagnitudeRuleFloor = 1e306 * (1 - 1e-9);

// An interval at most this many doubles wide is one ball for Arb in EvaluateFromOneEnd.
constexpr int kFewDoubles = 8;

constexpr Decoration kContinuous = Decoration::DefinedContinuous;
constexpr Decoration kUndefined = Decoration::PossiblyUndefined;

bool IsFinite(Interval v) {
  return v.lo > -kInfinity && v.hi < kInfinity;
}

bool IsPoint(Interval v) {
  return v.lo == v.hi;
}

bool Contains(Interval v, double t) {
  return v.lo <= t && t <= v.hi;
}

Interval Hull(Interval a, Interval b) {
  return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
}

// The largest magnitude in v.
double Magnitude(Interval v) {
  return std::max(-v.lo, v.hi);
}

// The point kernels never let a value past the doubles out: there they have faulted, or the
// real value has a pole.
Step Finish(Interval v, Decoration decoration) {
  return {v, IsFinite(v) ? decoration : kUndefined};
}

}  // namespace

// The common case by hand, a normal double: the top 53 bits of the mantissa, one more where
// bits below them are set and the rounding leads away from 0.
double ToDouble(const arf_t x, arf_rnd_t direction) {
  static_assert(FLINT_BITS == 64);
  if (ARF_IS_SPECIAL(x) || !ARF_IS_LAGOM(x) || ARF_EXP(x) < -960 || ARF_EXP(x) > 1000 ||
      (direction != ARF_RND_FLOOR && direction != ARF_RND_CEIL)) {
    return arf_get_d(x, direction);
  }
  mp_srcptr limbs;
  mp_size_t size;
  ARF_GET_MPN_READONLY(limbs, size, x);
  const mp_limb_t top = limbs[size - 1];  // its highest bit set: x = 0.top... 2^ARF_EXP(x)
  std::uint64_t mantissa = top >> 11;
  bool below = (top & 0x7ff) != 0;
  for (mp_size_t i = 0; i + 1 < size && !below; ++i) below = limbs[i] != 0;
  const bool negative = ARF_SGNBIT(x);
  if (below && (negative ? direction == ARF_RND_FLOOR : direction == ARF_RND_CEIL)) ++mantissa;
  const double scale = std::bit_cast<double>(std::uint64_t(ARF_EXP(x) - 53 + 1023) << 52);
  const double v = static_cast<double>(mantissa) * scale;  // exact: a normal double
  return negative ? -v : v;
}

// A double 2^e for e in the normal range.
double PowerOfTwo(slong e) {
  return std::bit_cast<double>(std::uint64_t(e + 1023) << 52);
}

// By hand where the radius is below what separates the midpoint from the doubles beside it
// (a value to a double's accuracy): the midpoint's magnitude is t + f with t its top 53 bits
// and 0 <= f < one unit u of t's last bit, so the doubles around [m - r, m + r] are t and
// t + u (for |m| = t + f, floor(|m| - r) = t when r <= f, and ceil(|m| + r) = t + u when f + r
// <= u). Arb's bounds elsewhere.
Interval BallBounds(const arb_t ball, arf_t lower, arf_t upper) {
  const arf_struct* mid = arb_midref(ball);
  const mag_struct* rad = arb_radref(ball);
  if (mag_is_zero(rad)) return {ToDouble(mid, ARF_RND_FLOOR), ToDouble(mid, ARF_RND_CEIL)};
  if (!ARF_IS_SPECIAL(mid) && ARF_IS_LAGOM(mid) && ARF_EXP(mid) >= -900 && ARF_EXP(mid) <= 1000 &&
      !COEFF_IS_MPZ(MAG_EXP(rad)) && MAG_EXP(rad) >= -900 && MAG_EXP(rad) <= 1000) {
    mp_srcptr limbs;
    mp_size_t size;
    ARF_GET_MPN_READONLY(limbs, size, mid);
    const mp_limb_t top = limbs[size - 1];
    bool lowerBits = false;  // set bits below the top limb
    for (mp_size_t i = 0; i + 1 < size && !lowerBits; ++i) lowerBits = limbs[i] != 0;
    const slong exponent = ARF_EXP(mid);           // |m| = 0.top... 2^exponent
    const double bit = PowerOfTwo(exponent - 64);  // of the top limb's lowest bit
    const double unit = 2048 * bit;                // of the 53rd bit
    const double fLeast = static_cast<double>(top & 0x7ff) * bit;
    const double fMost = static_cast<double>((top & 0x7ff) + (lowerBits ? 1 : 0)) * bit;
    const double r = static_cast<double>(MAG_MAN(rad)) * PowerOfTwo(MAG_EXP(rad) - MAG_BITS);
    if (r <= fLeast && r <= unit - fMost) {  // exact comparisons: the sides are doubles
      const double t = static_cast<double>(top >> 11) * unit;
      const double next = static_cast<double>((top >> 11) + 1) * unit;
      if (ARF_SGNBIT(mid)) return {-next, -t};
      return {t, next};
    }
  }
  arb_get_lbound_arf(lower, ball, 64);
  arb_get_ubound_arf(upper, ball, 64);
  return {ToDouble(lower, ARF_RND_FLOOR), ToDouble(upper, ARF_RND_CEIL)};
}

namespace {

// The doubles enclosing a ball; the whole line when Arb could not bound it.
Interval Bounds(const arb_t ball, Workspace& w) {
  if (!arb_is_finite(ball)) return kWholeLine;
  return BallBounds(ball, w.lower, w.upper);
}

// Runs compute(precision), which sets w.result, again with more precision where the first try
// falls short of a double's accuracy (near a zero or a pole).
template <typename Compute>
void ToDoubleAccuracy(Compute compute, Workspace& w, slong start = kPrecision) {
  for (slong precision = start;; precision *= 2) {
    compute(precision);
    if (!arb_is_finite(w.result) || precision >= kMostPrecision ||
        arb_rel_accuracy_bits(w.result) >= kAccuracyBits)
      return;
  }
}

bool Same(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The value `function` (a power when none) gave at (argument, exponent) before, or compute(),
// remembered. A slot never used holds no power of 0, which PowerAt does not ask for.
template <typename Compute>
Interval Remember(ArbFunction function, Interval argument, double exponent, Compute compute,
                  Workspace& w) {
  for (const Remembered& r : w.remembered) {
    if (r.function == function && Same(r.argument.lo, argument.lo) &&
        Same(r.argument.hi, argument.hi) && Same(r.exponent, exponent)) {
      return r.value;
    }
  }
  const Interval value = compute();
  w.remembered[w.nextRemembered++ % w.remembered.size()] = {function, argument, exponent, value};
  return value;
}

// A value of f remembered over part of x, if any.
const Remembered* RememberedWithin(ArbFunction f, Interval x, const Workspace& w) {
  for (const Remembered& r : w.remembered) {
    if (r.function == f && x.lo <= r.argument.lo && r.argument.hi <= x.hi) return &r;
  }
  return nullptr;
}

// f of one double (infinities give f's limits where Arb knows them), from `start` bits on.
Interval AtPoint(ArbFunction f, double v, Workspace& w, slong start = kPrecision) {
  return Remember(
      f, {v, v}, 0,
      [&] {
        arb_set_d(w.argument, v);
        ToDoubleAccuracy([&](slong precision) { f(w.result, w.argument, precision); }, w, start);
        return Bounds(w.result, w);
      },
      w);
}

// A function increasing on x, from its ends.
Interval Increasing(ArbFunction f, Interval x, Workspace& w) {
  const Interval lower = AtPoint(f, x.lo, w);
  return IsPoint(x) ? lower : Interval{lower.lo, AtPoint(f, x.hi, w).hi};
}

// A function decreasing on x, from its ends.
Interval Decreasing(ArbFunction f, Interval x, Workspace& w) {
  const Interval upper = AtPoint(f, x.lo, w);
  return IsPoint(x) ? upper : Interval{AtPoint(f, x.hi, w).lo, upper.hi};
}

// A bound moved `steps` doubles down, keeping its sign (a routine's result has the sign of the
// exact value): the bits of a positive double count its place among the doubles.
double StepDown(double v, int steps) {
  if (!std::isfinite(v) || v == 0) return v;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(std::fabs(v));
  if (v > 0) return std::bit_cast<double>(bits > std::uint64_t(steps) ? bits - steps : 0);
  const std::uint64_t infinity = std::bit_cast<std::uint64_t>(kInfinity);
  return -std::bit_cast<double>(std::min(bits + steps, infinity));
}

double StepUp(double v, int steps) {
  return -StepDown(-v, steps);
}

// Widens the correctly rounded values to those of a routine within `ulps` of them. An ulp of a
// value is at most two steps of the doubles at a bound below it (one binade down they are half
// as wide).
Interval Widen(Interval v, int ulps) {
  if (ulps == 0) return v;
  return {StepDown(v.lo, 2 * ulps), StepUp(v.hi, 2 * ulps)};
}

Interval Clamp(Interval v, double lo, double hi) {
  return {std::clamp(v.lo, lo, hi), std::clamp(v.hi, lo, hi)};
}

// Whether x may hold a point (offset + period * k) * pi / 2 for an integer k: the extrema of
// sin and cos, the poles of tan and cotan. (v * 2 / pi - offset) / period rises with v, so x
// holds one exactly when that line holds an integer between the images of its ends. `period`
// is 2 or 4, a power of 2.
bool MayMeet(Interval x, int offset, int period, Workspace& w) {
  // Mostly the doubles decide: below 2^40 the images computed in double are within 2^-50 of
  // their size (and of 4) of the exact ones, far inside the margin.
  if (std::fabs(x.lo) < 0x1p40 && std::fabs(x.hi) < 0x1p40) {
    constexpr double kTwoOverPi = 0.63661977236758134;
    const double a = (x.lo * kTwoOverPi - offset) / period;
    const double b = (x.hi * kTwoOverPi - offset) / period;
    const double margin = 0x1p-45 * std::max({4.0, std::fabs(a), std::fabs(b)});
    if (std::ceil(a - margin) > std::floor(b + margin)) return false;
    if (std::ceil(a + margin) <= std::floor(b - margin)) return true;
  }
  const auto image = [&](double v) {
    arb_set_d(w.argument, v);
    arb_mul(w.result, w.argument, w.twoOverPi, kPhasePrecision);
    arb_sub_si(w.result, w.result, offset, kPhasePrecision);
    arb_mul_2exp_si(w.result, w.result, period == 2 ? -1 : -2);
  };
  image(x.lo);
  arb_get_lbound_arf(w.term, w.result, kPhasePrecision);
  arf_ceil(w.term, w.term);
  image(x.hi);
  arb_get_ubound_arf(w.factor, w.result, kPhasePrecision);
  return arf_cmp(w.term, w.factor) <= 0;
}

// Whether sin, cos, tan and cotan keep the phase of every argument in x (math::KeepsPhase).
bool KeepsPhase(Interval x) {
  return math::KeepsPhase(x.lo) && math::KeepsPhase(x.hi);
}

// The double at or below (above) the exact a op b, for op one of arf's correctly rounded ones.
template <auto operation>
double Rounded(double a, double b, arf_rnd_t direction, Workspace& w) {
  arf_set_d(w.term, a);
  arf_set_d(w.factor, b);
  operation(w.term, w.term, w.factor, kDoublePrecision, direction);
  return arf_get_d(w.term, direction);
}

// Below this the exact error of a nearest product or quotient may not be a double.
constexpr double kExactErrorFloor = 0x1p-900;
constexpr double kExactErrorCeiling = 0x1p900;

// The double at or below (above) an exact value: its nearest double and the sign of the exact
// value less it. Arb's exact 0 has no sign, and neither has this one.
double Toward(double nearest, double error, arf_rnd_t direction) {
  if (nearest == 0 && error == 0) return 0.0;
  if (direction == ARF_RND_FLOOR) return error < 0 ? StepDown(nearest, 1) : nearest;
  return error > 0 ? StepUp(nearest, 1) : nearest;
}

// a + b rounded as Rounded<arf_add> would: the nearest sum and its exact error (Knuth's
// two-sum), Arb where the sum leaves the doubles.
double RoundedSum(double a, double b, arf_rnd_t direction, Workspace& w) {
  const double sum = a + b;
  if (!std::isfinite(sum)) return Rounded<arf_add>(a, b, direction, w);
  const double t = sum - a;
  return Toward(sum, (a - (sum - t)) + (b - t), direction);
}

// a / b, b not 0, rounded as Rounded<arf_div> would: the sign of the exact remainder of the
// nearest quotient decides, Arb where the remainder may not be a double.
double RoundedQuotient(double a, double b, arf_rnd_t direction, Workspace& w) {
  if (a == 0) return 0.0;
  const double quotient = a / b;
  for (const double v : {quotient, a, b}) {
    if (!(std::fabs(v) >= kExactErrorFloor && std::fabs(v) <= kExactErrorCeiling)) {
      return Rounded<arf_div>(a, b, direction, w);
    }
  }
  const double remainder = std::fma(-quotient, b, a);  // a - quotient b, exactly
  return Toward(quotient, b > 0 ? remainder : -remainder, direction);
}

// The exact products of the corners of a and b, their least and greatest: the nearest products
// and their exact errors by fma, ordered as pairs, since rounding to nearest keeps the order of
// the exact values; Arb where an error may not be a double.
Interval CornerProducts(Interval a, Interval b, Workspace& w);

Interval ArbCornerProducts(Interval a, Interval b, Workspace& w) {
  bool first = true;
  for (const double left : {a.lo, a.hi}) {
    for (const double right : {b.lo, b.hi}) {
      arf_set_d(w.term, left);
      arf_set_d(w.factor, right);
      arf_mul(w.term, w.term, w.factor, ARF_PREC_EXACT, ARF_RND_DOWN);
      if (first || arf_cmp(w.term, w.lower) < 0) arf_set(w.lower, w.term);
      if (first || arf_cmp(w.term, w.upper) > 0) arf_set(w.upper, w.term);
      first = false;
    }
  }
  return {arf_get_d(w.lower, ARF_RND_FLOOR), arf_get_d(w.upper, ARF_RND_CEIL)};
}

Interval CornerProducts(Interval a, Interval b, Workspace& w) {
  double lo = kInfinity, loError = 0, hi = -kInfinity, hiError = 0;
  for (const double left : {a.lo, a.hi}) {
    for (const double right : {b.lo, b.hi}) {
      const double product = left * right;
      const double size = std::fabs(product);
      const bool exact =
          std::isfinite(product) &&
          (left == 0 || right == 0 || (size >= kExactErrorFloor && size <= kExactErrorCeiling));
      if (!exact) return ArbCornerProducts(a, b, w);
      const double error = std::fma(left, right, -product);
      if (product < lo || (product == lo && error < loError)) {
        lo = product;
        loError = error;
      }
      if (product > hi || (product == hi && error > hiError)) {
        hi = product;
        hiError = error;
      }
    }
  }
  return {Toward(lo, loError, ARF_RND_FLOOR), Toward(hi, hiError, ARF_RND_CEIL)};
}

// b^e at one corner, b >= 0; at b = 0, the limits of b^e.
Interval PowerAt(double b, double e, Workspace& w);

// Integer exponents up to this are powers by exact products (at most 53 * 16 bits).
constexpr double kExactPowerLimit = 16;

Interval ComputePowerAt(double b, double e, Workspace& w) {
  if (e == std::trunc(e) && std::fabs(e) <= kExactPowerLimit) {
    // b^n exactly, and 1 / b^n rounded each way: the doubles around it.
    arf_set_d(w.term, b);
    arf_one(w.factor);
    for (double n = std::fabs(e); n > 0; --n) {
      arf_mul(w.factor, w.factor, w.term, ARF_PREC_EXACT, ARF_RND_DOWN);
    }
    if (e > 0) return {ToDouble(w.factor, ARF_RND_FLOOR), ToDouble(w.factor, ARF_RND_CEIL)};
    arf_one(w.lower);
    arf_div(w.lower, w.lower, w.factor, kPrecision, ARF_RND_FLOOR);
    arf_one(w.upper);
    arf_div(w.upper, w.upper, w.factor, kPrecision, ARF_RND_CEIL);
    return {ToDouble(w.lower, ARF_RND_FLOOR), ToDouble(w.upper, ARF_RND_CEIL)};
  }
  arb_set_d(w.argument, b);
  arb_set_d(w.exponent, e);
  ToDoubleAccuracy([&](slong precision) { arb_pow(w.result, w.argument, w.exponent, precision); },
                   w);
  if (!arb_is_finite(w.result)) {
    // Arb gives up on the largest exponents; there the power is far past the doubles or far
    // below them.
    const double logarithm = e * std::log(b);
    if (logarithm > kSaturation) return {DBL_MAX, kInfinity};
    if (logarithm < -kSaturation) return {0, DBL_TRUE_MIN};
    return kWholeLine;
  }
  const Interval v = Bounds(w.result, w);
  return {std::max(v.lo, 0.0), v.hi};  // a positive base has positive powers
}

Interval PowerAt(double b, double e, Workspace& w) {
  if (b == 0) {
    if (e > 0) return {0, 0};
    if (e == 0) return {1, 1};
    return {DBL_MAX, kInfinity};
  }
  return Remember(
      nullptr, {b, b}, e, [&] { return ComputePowerAt(b, e, w); }, w);
}

// b^n for an integer n, of either sign of b.
Interval SignedPower(double b, double n, Workspace& w) {
  const Interval magnitude = PowerAt(std::fabs(b), n, w);
  const bool odd = std::fabs(n) < 0x1p53 && (static_cast<std::int64_t>(n) & 1) != 0;
  return b < 0 && odd ? Negate(magnitude) : magnitude;
}

// b^n over b for an integer n; 0 is not in b when n < 0. b^n is monotone on each side of 0.
Interval IntegerPower(Interval b, double n, Workspace& w) {
  Interval v = Hull(SignedPower(b.lo, n, w), SignedPower(b.hi, n, w));
  if (n > 0 && b.lo < 0 && b.hi > 0) v.lo = std::min(v.lo, 0.0);  // an even power's minimum
  return v;
}

// b^e over a box of bases b >= 0 and exponents: e ln b is bilinear, so its extremes, and those
// of b^e, are at the corners (with b^e's limits where b is 0).
Interval NonnegativePower(Interval b, Interval e, Workspace& w) {
  Interval v = Hull(PowerAt(b.lo, e.lo, w), PowerAt(b.lo, e.hi, w));
  return Hull(v, Hull(PowerAt(b.hi, e.lo, w), PowerAt(b.hi, e.hi, w)));
}

// The point kernel takes a power below the normal range as 0.0, and refuses one past the
// doubles.
Step FinishPower(Interval v, Decoration decoration, int ulps) {
  v = Widen(v, ulps);
  if (v.lo < DBL_MIN && v.hi > -DBL_MIN) v = Hull(v, {0, 0});
  return Finish(v, decoration);
}

// The point kernel's square, b * b, correctly rounded.
Step Square(Interval b, Workspace& w) {
  Interval v = CornerProducts(b, b, w);
  if (Contains(b, 0)) v.lo = 0;
  v.lo = std::max(v.lo, 0.0);
  return FinishPower(v, kContinuous, 0);
}

}  // namespace

Workspace::Workspace() {
  arb_init(argument);
  arb_init(exponent);
  arb_init(result);
  arb_init(twoOverPi);
  arb_const_pi(twoOverPi, kPhasePrecision);
  arb_ui_div(twoOverPi, 2, twoOverPi, kPhasePrecision);
  arf_init(lower);
  arf_init(upper);
  arf_init(term);
  arf_init(factor);
}

Workspace::~Workspace() {
  arb_clear(argument);
  arb_clear(exponent);
  arb_clear(result);
  arb_clear(twoOverPi);
  arf_clear(lower);
  arf_clear(upper);
  arf_clear(term);
  arf_clear(factor);
}

// Sums: refused past the doubles, which Finish sees.
Step Add(Interval a, Interval b, Workspace& w) {
  return Finish({RoundedSum(a.lo, b.lo, ARF_RND_FLOOR, w), RoundedSum(a.hi, b.hi, ARF_RND_CEIL, w)},
                kContinuous);
}

Step Subtract(Interval a, Interval b, Workspace& w) {
  return Finish(
      {RoundedSum(a.lo, -b.hi, ARF_RND_FLOOR, w), RoundedSum(a.hi, -b.lo, ARF_RND_CEIL, w)},
      kContinuous);
}

// Products: refused by the log10 rule from 10^306 up.
Step Multiply(Interval a, Interval b, Workspace& w) {
  if (!IsFinite(a) || !IsFinite(b)) return {kWholeLine, kUndefined};
  const Interval v = CornerProducts(a, b, w);
  return Finish(v, Magnitude(v) >= kMagnitudeRuleFloor ? kUndefined : kContinuous);
}

// Quotients: refused where the divisor is 0 and by the log10 rule from 10^306 up.
Step Divide(Interval a, Interval b, Workspace& w) {
  if (!IsFinite(a) || !IsFinite(b)) return {kWholeLine, kUndefined};
  // Beside a zero divisor a zero dividend still gives 0.0.
  if (Contains(b, 0)) {
    return {a.lo == 0 && a.hi == 0 ? Interval{0, 0} : kWholeLine, kUndefined, IsPoint(b)};
  }
  if (b.hi < 0) {
    a = Negate(a);
    b = Negate(b);
  }
  // For a positive divisor the least quotient has the least dividend, the greatest the
  // greatest.
  const Interval v = {RoundedQuotient(a.lo, a.lo >= 0 ? b.hi : b.lo, ARF_RND_FLOOR, w),
                      RoundedQuotient(a.hi, a.hi >= 0 ? b.lo : b.hi, ARF_RND_CEIL, w)};
  return Finish(v, Magnitude(v) >= kMagnitudeRuleFloor ? kUndefined : kContinuous);
}

// math::Power: an exponent of exactly 2 is the square; an integer exponent takes any base but
// 0 with a negative one; any other exponent needs a base >= 0, and a base of 0 a positive
// exponent. 0^e jumps at e = 0 from 1 to 0.
Step Power(Interval base, Interval exponent, Workspace& w) {
  if (!IsFinite(base) || !IsFinite(exponent)) return {kWholeLine, kUndefined};
  if (IsPoint(exponent) && exponent.lo == 2) return Square(base, w);
  if (IsPoint(exponent) && exponent.lo == 0) return {{1, 1}, kContinuous};  // pow(b, 0) is 1
  if (IsPoint(exponent) && exponent.lo == std::trunc(exponent.lo)) {
    const double n = exponent.lo;
    if (n < 0 && Contains(base, 0)) return {kWholeLine, kUndefined, base.lo == 0 && base.hi == 0};
    return FinishPower(IntegerPower(base, n, w), kContinuous, kPowerUlps);
  }
  Decoration decoration = kContinuous;
  bool defined = false;  // whether some value of the box is defined
  Interval v{kInfinity, -kInfinity};
  if (base.lo < 0) {
    decoration = kUndefined;
    // A negative base is defined for the integer exponents alone.
    const double first = std::ceil(exponent.lo), last = std::floor(exponent.hi);
    if (first < last) return {kWholeLine, kUndefined};
    if (first == last) {
      const Interval negative{base.lo, std::min(base.hi, 0.0)};
      if (first < 0 && negative.hi == 0) return {kWholeLine, kUndefined};
      v = IntegerPower(negative, first, w);
      defined = true;
    }
  }
  if (base.hi >= 0) {
    const Interval nonnegative{std::max(base.lo, 0.0), base.hi};
    if (nonnegative.lo == 0) {
      if (exponent.lo < 0) {
        decoration = kUndefined;  // 0 to a negative power is a singularity
      } else if (exponent.lo == 0) {
        decoration = Worse(decoration, Decoration::Defined);  // 0^0 = 1 beside 0^e = 0
      }
    }
    v = Hull(v, NonnegativePower(nonnegative, exponent, w));
    defined = true;
  }
  if (!defined) return {kWholeLine, kUndefined, true};  // negative bases, no integer exponent
  return FinishPower(v, decoration, kPowerUlps);
}

Step Abs(Interval x, int ulps, Workspace&) {
  Interval v = x;
  if (x.hi <= 0) {
    v = Negate(x);
  } else if (x.lo < 0) {
    v = {0, Magnitude(x)};
  }
  return Finish(Widen(v, ulps), kContinuous);
}

// Near a zero of sin or cos other than 0, Arb's error at a precision p is about |v| 2^-p, and
// below |v| 2^-12 the value at 64 bits falls short of a double's accuracy: the precision the
// doubling would end at, picked from the double routine's value, saves the tries before it.
slong SinusoidPrecision(double (*routine)(double), double v) {
  const double value = std::fabs(routine(v)), scale = std::fabs(v);
  slong precision = kPrecision;
  while (precision < kMostPrecision && value < scale * std::ldexp(1.0, 52 - precision)) {
    precision *= 2;
  }
  return precision;
}

// f over the ball of x, at one precision: for a narrow x, about the hull of its ends' values
// from one evaluation.
Interval OverBall(ArbFunction f, Interval x, slong precision, Workspace& w) {
  return Remember(
      f, x, 0,
      [&] {
        arf_set_d(w.lower, x.lo);
        arf_set_d(w.upper, x.hi);
        arb_set_interval_arf(w.argument, w.lower, w.upper, precision);
        f(w.result, w.argument, precision);
        return Bounds(w.result, w);
      },
      w);
}

// sin and cos are monotone between their maxima at (maxima + 4 k) pi / 2 and their minima at
// (minima + 4 k) pi / 2.
Step Sinusoid(ArbFunction f, double (*routine)(double), int maxima, int minima, Interval x,
              int ulps, Workspace& w) {
  if (!KeepsPhase(x)) return {{-1, 1}, kUndefined};
  const auto At = [&](double v) { return AtPoint(f, v, w, SinusoidPrecision(routine, v)); };
  // At one double the value is the enclosure: an extremum there is its own value.
  if (IsPoint(x)) return {Clamp(Widen(At(x.lo), ulps), -1, 1), kContinuous};
  if (w.fromOneEnd) {
    // |f(t) - f(s)| <= |t - s|: sin and cos change no faster than their argument, so a value
    // known over part of x bounds f over x. A few doubles wide, x is one ball for Arb.
    const Remembered* known = RememberedWithin(f, x, w);
    Interval at;
    if (known && known->argument.lo == x.lo && known->argument.hi == x.hi) {
      return {Clamp(Widen(known->value, ulps), -1, 1), kContinuous};
    } else if (known) {
      at = known->value;
    } else if (x.hi <= StepUp(x.lo, kFewDoubles)) {
      const Interval v = OverBall(f, x, SinusoidPrecision(routine, x.lo), w);
      return {Clamp(Widen(v, ulps), -1, 1), kContinuous};
    } else {
      at = At(x.lo);
    }
    const double width = RoundedSum(x.hi, -x.lo, ARF_RND_CEIL, w);
    const Interval v = {RoundedSum(at.lo, -width, ARF_RND_FLOOR, w),
                        RoundedSum(at.hi, width, ARF_RND_CEIL, w)};
    return {Clamp(Widen(v, ulps), -1, 1), kContinuous};
  }
  Interval v = Hull(At(x.lo), At(x.hi));
  if (MayMeet(x, maxima, 4, w)) v.hi = 1;
  if (MayMeet(x, minima, 4, w)) v.lo = -1;
  return {Clamp(Widen(v, ulps), -1, 1), kContinuous};
}

Step Sin(Interval x, int ulps, Workspace& w) {
  return Sinusoid(
      arb_sin, [](double v) { return std::sin(v); }, 1, 3, x, ulps, w);
}

Step Cos(Interval x, int ulps, Workspace& w) {
  return Sinusoid(
      arb_cos, [](double v) { return std::cos(v); }, 0, 2, x, ulps, w);
}

// tan rises between its poles at pi/2 + k pi. No double is a pole, so the point kernel does not
// fault there, but f is undefined.
Step Tan(Interval x, int ulps, Workspace& w) {
  if (!KeepsPhase(x) || MayMeet(x, 1, 2, w)) return {kWholeLine, kUndefined};
  return Finish(Widen(Increasing(arb_tan, x, w), ulps), kContinuous);
}

// cotan falls between its poles at k pi; the point kernel refuses 0 and overflows beside it.
Step Cotan(Interval x, int ulps, Workspace& w) {
  if (!KeepsPhase(x) || MayMeet(x, 0, 2, w)) return {kWholeLine, kUndefined};
  return Finish(Widen(Decreasing(arb_cot, x, w), ulps), kContinuous);
}

// A logarithm: math::InLogarithmDomain at both ends; where x reaches 0 the real logarithm is
// unbounded below.
Step Logarithm(ArbFunction f, Interval x, int ulps, Workspace& w) {
  if (!(x.hi > 0)) return {kWholeLine, kUndefined, true};
  const bool defined = math::InLogarithmDomain(x.lo) && math::InLogarithmDomain(x.hi);
  const Interval v = {x.lo > 0 ? AtPoint(f, x.lo, w).lo : -kInfinity, AtPoint(f, x.hi, w).hi};
  return Finish(Widen(v, ulps), defined ? kContinuous : kUndefined);
}

Step Ln(Interval x, int ulps, Workspace& w) {
  return Logarithm(arb_log, x, ulps, w);
}

Step Log10(Interval x, int ulps, Workspace& w) {
  return Logarithm(
      [](arb_t r, const arb_t v, slong precision) { arb_log_base_ui(r, v, 10, precision); }, x,
      ulps, w);
}

// cosh falls to its minimum 1 at 0, then rises; refused past the doubles.
Step Cosh(Interval x, int ulps, Workspace& w) {
  x = Clamp(x, -kSaturation, kSaturation);
  Interval v = Hull(AtPoint(arb_cosh, x.lo, w), AtPoint(arb_cosh, x.hi, w));
  if (Contains(x, 0)) v.lo = 1;
  v = Widen(v, ulps);
  v.lo = std::max(v.lo, 1.0);
  return Finish(v, kContinuous);
}

Step Sinh(Interval x, int ulps, Workspace& w) {
  return Finish(Widen(Increasing(arb_sinh, Clamp(x, -kSaturation, kSaturation), w), ulps),
                kContinuous);
}

// math::InSquareRootDomain at both ends.
Step Sqrt(Interval x, int ulps, Workspace& w) {
  if (x.hi < 0) return {kWholeLine, kUndefined, true};
  const bool defined = math::InSquareRootDomain(x.lo) && math::InSquareRootDomain(x.hi);
  const Interval v = Increasing(arb_sqrt, {std::max(x.lo, 0.0), x.hi}, w);
  return Finish(Widen(v, ulps), defined ? kContinuous : kUndefined);
}

Step Tanh(Interval x, int ulps, Workspace& w) {
  return {Clamp(Widen(Increasing(arb_tanh, x, w), ulps), -1, 1), kContinuous};
}

// acos and asin: math::InArcDomain at both ends. `Monotone` is Increasing or Decreasing.
template <Interval (*Monotone)(ArbFunction, Interval, Workspace&)>
Step Arc(ArbFunction f, Interval x, int ulps, Workspace& w) {
  if (x.lo > 1 || x.hi < -1) return {kWholeLine, kUndefined, true};
  const bool defined = math::InArcDomain(x.lo) && math::InArcDomain(x.hi);
  return Finish(Widen(Monotone(f, Clamp(x, -1, 1), w), ulps), defined ? kContinuous : kUndefined);
}

Step Acos(Interval x, int ulps, Workspace& w) {
  return Arc<Decreasing>(arb_acos, x, ulps, w);
}

Step Asin(Interval x, int ulps, Workspace& w) {
  return Arc<Increasing>(arb_asin, x, ulps, w);
}

Step Atan(Interval x, int ulps, Workspace& w) {
  return {Widen(Increasing(arb_atan, x, w), ulps), kContinuous};
}

// math::Exp refuses a result past the doubles and takes one below the normal range as 0.0.
Step Exp(Interval x, int ulps, Workspace& w) {
  // e^x exceeds DBL_MAX by 0.7 % here, far more than the routine's error: it overflows.
  if (x.lo > kExpPastTheDoubles) return {{DBL_MAX, kInfinity}, kUndefined, true};
  x = Clamp(x, -kSaturation, kSaturation);
  Interval v;
  const double width = RoundedSum(x.hi, -x.lo, ARF_RND_CEIL, w);
  if (w.fromOneEnd && width <= 1) {
    // Known over [a, b] within x: with 0 <= d <= 1, e^d lies below its chord 1 + 2 d and e^-d
    // above its tangent 1 - d, so e^t <= e^b (1 + 2 (t - b)) and e^t >= e^a (1 - (a - t)), each
    // exact where [a, b] reaches that end of x. Positive products: one step of the doubles
    // covers the rounding.
    const Remembered* known = RememberedWithin(arb_exp, x, w);
    const Interval part = known ? known->argument : Interval{x.lo, x.lo};
    v = known ? known->value : AtPoint(arb_exp, x.lo, w);
    if (part.lo != x.lo) v.lo = StepDown(v.lo * StepDown(1 - width, 1), 1);
    if (part.hi != x.hi) v.hi = StepUp(v.hi * StepUp(1 + 2 * width, 1), 1);
  } else {
    v = Increasing(arb_exp, x, w);
  }
  v = Widen(v, ulps);
  if (v.lo < DBL_MIN) v.lo = 0;
  return Finish(v, kContinuous);
}

}  // namespace interpreter::ball
