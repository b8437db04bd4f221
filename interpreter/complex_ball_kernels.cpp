// The complex ball routines: Arb's acb functions for the analytic extensions, with the cuts
// that Arb's real-analytic variants and these routines test, and the real functions' domains
// on the real line.
#include "interpreter/complex_ball_kernels.h"

#include <arb.h>

namespace interpreter::complex_ball {
namespace {

constexpr slong kBoundPrecision = 64;  // bounds compared with small doubles

bool IsReal(const acb_t z) {
  return arb_is_zero(acb_imagref(z));
}

// Whether every point of the ball lies in [lo, hi], or with `strictly` in (lo, hi).
bool Within(const arb_t x, double lo, double hi, bool strictly, Workspace& w) {
  arb_get_lbound_arf(w.lower, x, kBoundPrecision);
  arb_get_ubound_arf(w.upper, x, kBoundPrecision);
  const int low = arf_cmp_d(w.lower, lo), high = arf_cmp_d(w.upper, hi);
  return strictly ? low > 0 && high < 0 : low >= 0 && high <= 0;
}

// Whether the ball may hold a point of the imaginary axis beyond [-i, i]: atan's cuts.
bool TouchesArctanCuts(const acb_t z, Workspace& w) {
  if (!arb_contains_zero(acb_realref(z))) return false;
  arb_get_abs_ubound_arf(w.upper, acb_imagref(z), kBoundPrecision);
  return arf_cmp_si(w.upper, 1) >= 0;
}

// An arc function: on the real line its domain is [-1, 1]; off it the principal branch, whose
// cuts are the real axis beyond [-1, 1].
void Arc(void (*f)(acb_t, const acb_t, slong), acb_t r, const acb_t z, Context& c) {
  const bool outside =
      c.analytic ? arb_contains_zero(acb_imagref(z)) && !Within(acb_realref(z), -1, 1, true, c.w)
                 : IsReal(z) && !Within(acb_realref(z), -1, 1, false, c.w);
  if (outside) {
    acb_indeterminate(r);
    return;
  }
  f(r, z, c.precision);
}

}  // namespace

Workspace::Workspace() {
  acb_init(term);
  arb_init(logOfTen);
  arf_init(lower);
  arf_init(upper);
  fmpz_init(integer);
}

Workspace::~Workspace() {
  acb_clear(term);
  arb_clear(logOfTen);
  arf_clear(lower);
  arf_clear(upper);
  fmpz_clear(integer);
}

void Negate(acb_t r, const acb_t a) {
  acb_neg(r, a);
}

void Add(acb_t r, const acb_t a, const acb_t b, Context& c) {
  acb_add(r, a, b, c.precision);
}

void Subtract(acb_t r, const acb_t a, const acb_t b, Context& c) {
  acb_sub(r, a, b, c.precision);
}

void Multiply(acb_t r, const acb_t a, const acb_t b, Context& c) {
  acb_mul(r, a, b, c.precision);
}

// Not finite where the divisor may be 0: a pole, or 0/0, where the point evaluator faults.
void Divide(acb_t r, const acb_t a, const acb_t b, Context& c) {
  acb_div(r, a, b, c.precision);
}

// An integer exponent takes every base (a negative one has a pole at 0); any other needs a base
// off the cut, and on the real line a base >= 0, 0 itself only with a positive exponent.
void Power(acb_t r, const acb_t base, const acb_t exponent, Context& c) {
  if (acb_is_int(exponent)) {
    arf_get_fmpz(c.w.integer, arb_midref(acb_realref(exponent)), ARF_RND_DOWN);
    if (fmpz_equal_si(c.w.integer, 2)) {
      acb_sqr(r, base, c.precision);
    } else {
      acb_pow_fmpz(r, base, c.w.integer, c.precision);
    }
    return;
  }
  if (c.analytic || !IsReal(base) || !IsReal(exponent)) {
    acb_pow_analytic(r, base, exponent, c.analytic, c.precision);
    return;
  }
  const arb_struct* b = acb_realref(base);
  const arb_struct* e = acb_realref(exponent);
  if (arb_is_positive(b)) {
    acb_pow(r, base, exponent, c.precision);
  } else if (arb_is_nonnegative(b) && arb_is_positive(e)) {
    // t^e for t in [0, u] and e > 0 rises with t: its values lie between 0 and u^e.
    arb_get_ubound_arf(c.w.upper, b, c.precision);
    arb_set_arf(acb_realref(c.w.term), c.w.upper);
    arb_zero(acb_imagref(c.w.term));
    acb_pow(c.w.term, c.w.term, exponent, c.precision);
    acb_zero(r);
    arb_union(acb_realref(r), acb_realref(r), acb_realref(c.w.term), c.precision);
  } else {
    acb_indeterminate(r);
  }
}

// +z right of the imaginary axis, -z left of it; with `analytic` not across it.
void Abs(acb_t r, const acb_t z, Context& c) {
  acb_real_abs(r, z, c.analytic, c.precision);
}

void Cos(acb_t r, const acb_t z, Context& c) {
  acb_cos(r, z, c.precision);
}

// On the real line the positive numbers; off it the principal branch.
void Ln(acb_t r, const acb_t z, Context& c) {
  if (!c.analytic && IsReal(z) && !arb_is_positive(acb_realref(z))) {
    acb_indeterminate(r);
    return;
  }
  acb_log_analytic(r, z, c.analytic, c.precision);
}

void Log10(acb_t r, const acb_t z, Context& c) {
  if (c.w.logPrecision != c.precision) {
    arb_log_ui(c.w.logOfTen, 10, c.precision);
    c.w.logPrecision = c.precision;
  }
  Ln(r, z, c);
  acb_div_arb(r, r, c.w.logOfTen, c.precision);
}

void Cosh(acb_t r, const acb_t z, Context& c) {
  acb_cosh(r, z, c.precision);
}

void Sin(acb_t r, const acb_t z, Context& c) {
  acb_sin(r, z, c.precision);
}

void Sinh(acb_t r, const acb_t z, Context& c) {
  acb_sinh(r, z, c.precision);
}

// On the real line the numbers >= 0 (sqrtpos takes no spurious imaginary part beside 0); off
// it the principal branch.
void Sqrt(acb_t r, const acb_t z, Context& c) {
  if (!c.analytic && IsReal(z)) {
    if (!arb_is_nonnegative(acb_realref(z))) {
      acb_indeterminate(r);
    } else {
      acb_real_sqrtpos(r, z, 0, c.precision);
    }
    return;
  }
  acb_sqrt_analytic(r, z, c.analytic, c.precision);
}

// A ball holding a pole has no finite enclosure.
void Tan(acb_t r, const acb_t z, Context& c) {
  acb_tan(r, z, c.precision);
}

void Tanh(acb_t r, const acb_t z, Context& c) {
  acb_tanh(r, z, c.precision);
}

void Acos(acb_t r, const acb_t z, Context& c) {
  Arc(acb_acos, r, z, c);
}

void Asin(acb_t r, const acb_t z, Context& c) {
  Arc(acb_asin, r, z, c);
}

void Atan(acb_t r, const acb_t z, Context& c) {
  if (c.analytic && TouchesArctanCuts(z, c.w)) {
    acb_indeterminate(r);
    return;
  }
  acb_atan(r, z, c.precision);
}

void Cotan(acb_t r, const acb_t z, Context& c) {
  acb_cot(r, z, c.precision);
}

void Exp(acb_t r, const acb_t z, Context& c) {
  acb_exp(r, z, c.precision);
}

}  // namespace interpreter::complex_ball
