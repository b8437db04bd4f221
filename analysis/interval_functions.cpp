// exp, sin, cos and atan in double intervals: x = k c + r with c (ln(2)/64, pi/2) split into a head
// whose products with k are exact and a tail held as an interval, r's rounding kept by error-free
// sums, then a Taylor polynomial in interval Horner form plus a bound of its Lagrange remainder,
// and for exp a factor 2^(k/64) from a table; atan takes off the nearest atan(j/32) instead. The
// constants are taken from Arb's enclosures once, rounded outward, so none is typed by hand.
#include "analysis/interval_functions.h"

#include <arb.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace analysis {
namespace {

constexpr int kExpStepBits = 6;
constexpr int kExpSteps = 1 << kExpStepBits;  // x = k ln(2)/64 + r, exp(x) = 2^(k/64) exp(r)
constexpr int kExpDegree = 5;   // remainder below 1e-16 of exp(r) for |r| <= ln(2)/128
constexpr int kSinTerms = 8;    // sin(r) = r (c0 + c1 r^2 + ... + c7 r^14), degree 15
constexpr int kCosTerms = 9;    // cos(r) = c0 + c1 r^2 + ... + c8 r^16
constexpr int kAtanSteps = 32;  // atan(x) = atan(j/32) + atan(t), t = (x - j/32)/(1 + x j/32)
constexpr int kAtanTerms = 4;   // atan(t) = t (c0 + c1 t^2 + ... + c3 t^6), |t| <= 1/64
constexpr double kAtanReducedLargest = 0.02;
constexpr int kHeadBits = 36;        // k * head exact for |k| <= 2^17
constexpr double kExpLargest = 709;  // exp(709) < 2^1023 and exp(-708) > 2^-1022: both normal
constexpr double kExpLeast = -708;
constexpr double kExpReducedLargest = 0.02;  // past ln(2)/128 by an accepted interval's width
constexpr double kQuadrantLargest = 1e5;     // |k| < 2^16: the reduction stays tight
constexpr double kReducedLargest = 0.8;      // past pi/4 by the half width of an accepted interval
constexpr double kRoundingShift = 0x1.8p52;  // v + shift - shift is v rounded to an integer
constexpr slong kBits = 256;
constexpr double kLeast = std::numeric_limits<double>::denorm_min();

struct Constants {
  double stepsPerUnit, stepHead;  // 64/ln(2); ln(2)/64
  NodeInterval stepTail;
  NodeInterval powers[kExpSteps];  // 2^(j/64)
  double twoOverPi, halfPiHead, halfPiMiddle;
  NodeInterval halfPiTail;
  NodeInterval exp[kExpDegree + 1];                 // 1/j!
  NodeInterval sin[kSinTerms];                      // (-1)^j/(2j+1)!
  NodeInterval cos[kCosTerms];                      // (-1)^j/(2j)!
  double expRemainder, sinRemainder, cosRemainder;  // above 1/(n+1)! for each degree n
  NodeInterval atanSteps[kAtanSteps + 1];           // atan(j/32)
  NodeInterval atan[kAtanTerms];                    // (-1)^j/(2j+1)
  NodeInterval halfPi;
  double atanRemainder;  // above 1/(2n+3): the alternating series' next term over t^(2n+3)
};

// The doubles just outside Arb's enclosure of v.
NodeInterval Enclosing(const arb_t v) {
  arf_t bound;
  arf_init(bound);
  arb_get_lbound_arf(bound, v, kBits);
  const double lo = arf_get_d(bound, ARF_RND_FLOOR);
  arb_get_ubound_arf(bound, v, kBits);
  const double hi = arf_get_d(bound, ARF_RND_CEIL);
  arf_clear(bound);
  return {lo, hi};
}

// v's midpoint rounded to `bits` bits (an exact double), taken off v.
double SplitHead(arb_t v, slong bits) {
  arf_t head;
  arf_init(head);
  arf_set_round(head, arb_midref(v), bits, ARF_RND_NEAR);
  const double result = arf_get_d(head, ARF_RND_NEAR);
  arb_sub_arf(v, v, head, kBits);
  arf_clear(head);
  return result;
}

// (-1)^sign / n! at kBits.
NodeInterval InverseFactorial(ulong n, bool negative) {
  arb_t v;
  arb_init(v);
  arb_fac_ui(v, n, kBits);
  arb_inv(v, v, kBits);
  if (negative) arb_neg(v, v);
  const NodeInterval result = Enclosing(v);
  arb_clear(v);
  return result;
}

Constants Compute() {
  Constants c{};
  arb_t v;
  arb_init(v);
  arb_const_log2(v, kBits);
  arb_div_ui(v, v, kExpSteps, kBits);
  for (int j = 0; j < kExpSteps; ++j) {
    arb_t power;
    arb_init(power);
    arb_mul_ui(power, v, j, kBits);
    arb_exp(power, power, kBits);
    c.powers[j] = Enclosing(power);
    arb_clear(power);
  }
  c.stepsPerUnit = 1 / arf_get_d(arb_midref(v), ARF_RND_NEAR);
  c.stepHead = SplitHead(v, kHeadBits);
  c.stepTail = Enclosing(v);
  arb_const_pi(v, kBits);
  arb_ui_div(v, 2, v, kBits);
  c.twoOverPi = arf_get_d(arb_midref(v), ARF_RND_NEAR);
  arb_const_pi(v, kBits);
  arb_mul_2exp_si(v, v, -1);
  c.halfPiHead = SplitHead(v, kHeadBits);
  c.halfPiMiddle = SplitHead(v, kHeadBits);
  c.halfPiTail = Enclosing(v);
  arb_const_pi(v, kBits);
  arb_mul_2exp_si(v, v, -1);
  c.halfPi = Enclosing(v);
  for (int j = 0; j <= kAtanSteps; ++j) {
    arb_set_ui(v, j);
    arb_div_ui(v, v, kAtanSteps, kBits);
    arb_atan(v, v, kBits);
    c.atanSteps[j] = Enclosing(v);
  }
  for (int j = 0; j < kAtanTerms; ++j) {
    arb_set_si(v, j % 2 != 0 ? -1 : 1);
    arb_div_ui(v, v, 2 * j + 1, kBits);
    c.atan[j] = Enclosing(v);
  }
  arb_one(v);
  arb_div_ui(v, v, 2 * kAtanTerms + 1, kBits);
  c.atanRemainder = Enclosing(v).hi;
  arb_clear(v);
  for (int j = 0; j <= kExpDegree; ++j) c.exp[j] = InverseFactorial(j, false);
  for (int j = 0; j < kSinTerms; ++j) c.sin[j] = InverseFactorial(2 * j + 1, j % 2 != 0);
  for (int j = 0; j < kCosTerms; ++j) c.cos[j] = InverseFactorial(2 * j, j % 2 != 0);
  c.expRemainder = InverseFactorial(kExpDegree + 1, false).hi;
  c.sinRemainder = InverseFactorial(2 * kSinTerms + 1, false).hi;
  c.cosRemainder = InverseFactorial(2 * kCosTerms, false).hi;
  return c;
}

const Constants& Get() {
  static const Constants constants = Compute();
  return constants;
}

// Below v (above for Up) by at least the spacing of the doubles there, for a finite v: |v| 2^-52
// is at least that spacing for a normal v, the least subnormal for the others, and the sum is
// rounded in a monotone way, so the step lands at or past the next double. Four operations and
// no branch, where OneDown's bit step takes three branches; a bound moves one or two doubles.
double Down(double v) {
  return v - (std::fabs(v) * 0x1p-52 + kLeast);
}

double Up(double v) {
  return v + (std::fabs(v) * 0x1p-52 + kLeast);
}

NodeInterval Sum(NodeInterval a, NodeInterval b) {
  return {Down(a.lo + b.lo), Up(a.hi + b.hi)};
}

NodeInterval Difference(NodeInterval a, NodeInterval b) {
  return {Down(a.lo - b.hi), Up(a.hi - b.lo)};
}

NodeInterval Point(double v) {
  return {v, v};
}

// s + e == a + b exactly (round to nearest, no overflow).
void TwoSum(double a, double b, double& s, double& e) {
  s = a + b;
  const double bb = s - a;
  e = (a - (s - bb)) + (b - bb);
}

// Above m^n for m >= 0.
double PowerAbove(double m, int n) {
  double result = 1, factor = m;
  for (; n > 0; n >>= 1) {
    if (n & 1) result = Up(result * factor);
    if (n > 1) factor = Up(factor * factor);
  }
  return result;
}

// std::fmax's care for NaN costs a library call; no NaN comes here.
double Larger(double a, double b) {
  return a > b ? a : b;
}

double Smaller(double a, double b) {
  return a < b ? a : b;
}

double Magnitude(NodeInterval v) {
  return Larger(std::fabs(v.lo), std::fabs(v.hi));
}

// a b: two products where the sign of b is known (Horner's sums keep theirs), four where not.
[[gnu::always_inline]] inline NodeInterval Product(NodeInterval a, NodeInterval b) {
  if (b.lo >= 0) {
    return {Down(a.lo * (a.lo >= 0 ? b.lo : b.hi)), Up(a.hi * (a.hi >= 0 ? b.hi : b.lo))};
  }
  if (b.hi <= 0) {
    return {Down(a.hi * (a.hi >= 0 ? b.lo : b.hi)), Up(a.lo * (a.lo >= 0 ? b.hi : b.lo))};
  }
  const double p[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
  return {Down(Smaller(Smaller(p[0], p[1]), Smaller(p[2], p[3]))),
          Up(Larger(Larger(p[0], p[1]), Larger(p[2], p[3])))};
}

NodeInterval Horner(const NodeInterval* c, int count, NodeInterval t) {
  NodeInterval sum = c[count - 1];
  for (int j = count - 2; j >= 0; --j) sum = Sum(c[j], Product(t, sum));
  return sum;
}

NodeInterval Square(NodeInterval v) {
  const double a = v.lo * v.lo, b = v.hi * v.hi;
  if (v.lo >= 0) return {Down(a), Up(b)};
  if (v.hi <= 0) return {Down(b), Up(a)};
  return {0, Up(Larger(a, b))};
}

NodeInterval Widened(NodeInterval v, double below, double above) {
  return {Down(v.lo - below), Up(v.hi + above)};
}

// x - k h for the head of a constant in `head` (its products with k are exact) and its tail: the
// rounding of the first difference kept by an error-free sum, bounded with the tail's.
NodeInterval Reduced(double x, double k, double head, NodeInterval tail) {
  double t, e;
  TwoSum(x, -(k * head), t, e);
  return Sum(Point(t), Difference(Point(e), Product(Point(k), tail)));
}

// The interval from r(x.lo) to r(x.lo) + (x.hi - x.lo), so that one reduction serves both ends.
NodeInterval Extended(NodeInterval r, NodeInterval x) {
  if (x.hi != x.lo) r.hi = Up(r.hi + Up(x.hi - x.lo));
  return r;
}

// x - k pi/2 for |k| < 2^16, pi/2 in three parts.
NodeInterval HalfPiReduced(double x, double k) {
  const Constants& c = Get();
  double t1, e1, t2, e2;
  TwoSum(x, -(k * c.halfPiHead), t1, e1);
  TwoSum(t1, -(k * c.halfPiMiddle), t2, e2);
  return Sum(Point(t2), Difference(Sum(Point(e1), Point(e2)), Product(Point(k), c.halfPiTail)));
}

// sin and cos of the reduced interval r, or of x = k pi/2 + r: the quadrant picks which and its
// sign.
class Quadrant {
 public:
  bool Reduce(NodeInterval x) {
    if (!(std::fabs(x.lo) <= kQuadrantLargest && std::fabs(x.hi) <= kQuadrantLargest)) {
      return false;
    }
    const double middle = 0.5 * x.lo + 0.5 * x.hi;
    const double k = (middle * Get().twoOverPi + kRoundingShift) - kRoundingShift;
    quadrant_ = static_cast<int>(static_cast<std::int64_t>(k) & 3);
    r_ = Extended(HalfPiReduced(x.lo, k), x);
    return Magnitude(r_) <= kReducedLargest;
  }

  NodeInterval Sin() const {
    return Signed(quadrant_ % 2 == 0 ? SinOfReduced() : CosOfReduced(), quadrant_ >= 2);
  }

  NodeInterval Cos() const {
    return Signed(quadrant_ % 2 == 0 ? CosOfReduced() : SinOfReduced(),
                  quadrant_ == 1 || quadrant_ == 2);
  }

 private:
  // The remainders: |sin^(17)| and |cos^(18)| are at most 1.
  NodeInterval SinOfReduced() const {
    const Constants& c = Get();
    const double remainder = Up(PowerAbove(Magnitude(r_), 2 * kSinTerms + 1) * c.sinRemainder);
    return Widened(Product(r_, Horner(c.sin, kSinTerms, Square(r_))), remainder, remainder);
  }

  NodeInterval CosOfReduced() const {
    const Constants& c = Get();
    const double remainder = Up(PowerAbove(Magnitude(r_), 2 * kCosTerms) * c.cosRemainder);
    return Widened(Horner(c.cos, kCosTerms, Square(r_)), remainder, remainder);
  }

  static NodeInterval Signed(NodeInterval v, bool negative) {
    if (negative) v = {-v.hi, -v.lo};
    return {Larger(v.lo, -1.0), Smaller(v.hi, 1.0)};
  }

  NodeInterval r_{};
  int quadrant_ = 0;
};

// atan over x around [-1, 1], as atan(c) + atan(t) for the step c nearest x's middle.
bool AtanInUnit(NodeInterval x, NodeInterval& value) {
  const Constants& c = Get();
  const double middle = 0.5 * x.lo + 0.5 * x.hi;
  const double j = (middle * kAtanSteps + kRoundingShift) - kRoundingShift;
  if (!(std::fabs(j) <= kAtanSteps)) return false;
  const NodeInterval step = Point(j / kAtanSteps);  // exact
  const NodeInterval denominator = Sum(Point(1), Product(x, step));
  if (!(denominator.lo > 0)) return false;
  const NodeInterval numerator = Difference(x, step);
  const NodeInterval t{Down(numerator.lo / (numerator.lo >= 0 ? denominator.hi : denominator.lo)),
                       Up(numerator.hi / (numerator.hi >= 0 ? denominator.lo : denominator.hi))};
  if (!(Magnitude(t) <= kAtanReducedLargest)) return false;
  // |t| < 1: the series alternates with falling terms, so the first term left out bounds the rest
  const double remainder = Up(PowerAbove(Magnitude(t), 2 * kAtanTerms + 1) * c.atanRemainder);
  const NodeInterval series =
      Widened(Product(t, Horner(c.atan, kAtanTerms, Square(t))), remainder, remainder);
  const auto index = static_cast<std::int64_t>(j);
  const NodeInterval table = index >= 0
                                 ? c.atanSteps[index]
                                 : NodeInterval{-c.atanSteps[-index].hi, -c.atanSteps[-index].lo};
  value = Sum(table, series);
  return true;
}

}  // namespace

bool EncloseAtan(NodeInterval x, NodeInterval& value) {
  if (!(x.lo <= x.hi && std::isfinite(x.lo) && std::isfinite(x.hi))) return false;
  if (!(x.lo > 1 || x.hi < -1)) return AtanInUnit(x, value);
  // atan(x) = pi/2 - atan(1/x) for x > 0, and atan is odd
  const bool negative = x.hi < -1;
  if (negative) x = {-x.hi, -x.lo};
  NodeInterval inner;
  if (!AtanInUnit({Down(1 / x.hi), Up(1 / x.lo)}, inner)) return false;
  const NodeInterval v = Difference(Get().halfPi, inner);
  value = negative ? NodeInterval{-v.hi, -v.lo} : v;
  return true;
}

bool EncloseExp(NodeInterval x, NodeInterval& value) {
  if (!(x.lo >= kExpLeast && x.hi <= kExpLargest && x.lo <= x.hi)) return false;
  const Constants& c = Get();
  const double middle = 0.5 * x.lo + 0.5 * x.hi;
  const double k = (middle * c.stepsPerUnit + kRoundingShift) - kRoundingShift;
  const NodeInterval r = Extended(Reduced(x.lo, k, c.stepHead, c.stepTail), x);
  if (!(Magnitude(r) < kExpReducedLargest)) return false;
  // exp(r) - T_n(r) = exp(xi) r^(n+1)/(n+1)! with xi between 0 and r, exp(xi) < 2
  const double remainder = Up(Up(2 * PowerAbove(Magnitude(r), kExpDegree + 1)) * c.expRemainder);
  const NodeInterval p = Widened(Horner(c.exp, kExpDegree + 1, r),
                                 (kExpDegree + 1) % 2 == 0 ? 0 : remainder, remainder);
  const auto steps = static_cast<std::int64_t>(k);
  const NodeInterval product = Product(p, c.powers[steps & (kExpSteps - 1)]);
  // times 2^e, exact while the bounds stay normal and finite (|x| <= 709 keeps e in range)
  const std::int64_t e = steps >> kExpStepBits;
  const double scale = std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
  const NodeInterval scaled{Larger(product.lo, 0.0) * scale, product.hi * scale};
  if (!(scaled.lo >= std::numeric_limits<double>::min() && std::isfinite(scaled.hi))) return false;
  value = scaled;
  return true;
}

bool EncloseSin(NodeInterval x, NodeInterval& value) {
  Quadrant q;
  if (!(x.lo <= x.hi) || !q.Reduce(x)) return false;
  value = q.Sin();
  return true;
}

bool EncloseCos(NodeInterval x, NodeInterval& value) {
  Quadrant q;
  if (!(x.lo <= x.hi) || !q.Reduce(x)) return false;
  value = q.Cos();
  return true;
}

}  // namespace analysis
