// The derivative over balls: one pass over the decoded code with a (value, derivative) pair of
// Arb balls per stack position, or a jet (value, first and second derivative) for the second
// order, each instruction's entry from its rule of differentiation.
#include "interpreter/ball_derivative.h"

#include <arb.h>

#include <cassert>
#include <cmath>
#include <limits>

#include "interpreter/ball_kernels.h"
#include "interpreter/compiled_formula.h"
#include "interpreter/function_list.h"
#include "interpreter/program.h"

namespace interpreter::slope {
namespace {

constexpr slong kPrecision = 64;

}  // namespace

// f and f' of a subformula over the interval of x.
struct Pair {
  arb_t value;
  arb_t slope;
};

// f, f' and f'' of a subformula over the interval of x.
struct Jet {
  arb_t value;
  arb_t slope;
  arb_t curvature;
};

// The stack of one order and its pushed operands.
template <typename Entry>
struct Stack {
  Entry stack[program::kMaxDepth + 1];
  Entry x;        // (x, 1, 0) over the interval
  Entry left;     // the left pushed operand of a fused pair
  Entry operand;  // the right one, or the operand of a fused push
};

class Workspace {
 public:
  Workspace() {
    Init(first);
    Init(second);
    for (arb_t* a : {&t, &u, &v, &s, &c, &g0, &g1, &g2}) arb_init(*a);
    fmpz_init(n);
    arf_init(lower);
    arf_init(upper);
  }
  ~Workspace() {
    Clear(first);
    Clear(second);
    for (arb_t* a : {&t, &u, &v, &s, &c, &g0, &g1, &g2}) arb_clear(*a);
    fmpz_clear(n);
    arf_clear(lower);
    arf_clear(upper);
  }
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  Stack<Pair> first;
  Stack<Jet> second;
  arb_t t, u, v;
  arb_t s, c;        // a second-order rule's slope and curvature before they are stored
  arb_t g0, g1, g2;  // a function and its two derivatives at the operand
  fmpz_t n;
  arf_t lower, upper;   // for the bounds of the result
  bool kinked = false;  // some step's first derivative may jump on its operand (abs at 0)

 private:
  static void Init(Pair& p) {
    arb_init(p.value);
    arb_init(p.slope);
  }
  static void Init(Jet& p) {
    arb_init(p.value);
    arb_init(p.slope);
    arb_init(p.curvature);
  }
  static void Clear(Pair& p) {
    arb_clear(p.value);
    arb_clear(p.slope);
  }
  static void Clear(Jet& p) {
    arb_clear(p.value);
    arb_clear(p.slope);
    arb_clear(p.curvature);
  }
  template <typename Entry>
  static void Init(Stack<Entry>& s) {
    for (Entry& e : s.stack) Init(e);
    for (Entry* e : {&s.x, &s.left, &s.operand}) Init(*e);
  }
  template <typename Entry>
  static void Clear(Stack<Entry>& s) {
    for (Entry& e : s.stack) Clear(e);
    for (Entry* e : {&s.x, &s.left, &s.operand}) Clear(*e);
  }
};

namespace {

// a^2 over a ball from the squares of its least and greatest |a|: Arb's product of a wide ball
// with itself reaches below 0, and so would 1 + tan^2 next to a pole.
void Square(arb_t r, const arb_t a) {
  if (!arb_is_finite(a)) {
    arb_sqr(r, a, kPrecision);
    return;
  }
  arf_t least, most;
  arf_init(least);
  arf_init(most);
  arb_get_abs_lbound_arf(least, a, kPrecision);
  arb_get_abs_ubound_arf(most, a, kPrecision);
  arf_mul(least, least, least, kPrecision, ARF_RND_FLOOR);
  arf_mul(most, most, most, kPrecision, ARF_RND_CEIL);
  arb_set_interval_arf(r, least, most, kPrecision);
  arf_clear(least);
  arf_clear(most);
}

void Negate(Pair& p) {
  arb_neg(p.value, p.value);
  arb_neg(p.slope, p.slope);
}

// The operators: r = a op b, where r may be a or b.
void Add(Pair& r, const Pair& a, const Pair& b, Workspace&) {
  arb_add(r.slope, a.slope, b.slope, kPrecision);
  arb_add(r.value, a.value, b.value, kPrecision);
}

void Subtract(Pair& r, const Pair& a, const Pair& b, Workspace&) {
  arb_sub(r.slope, a.slope, b.slope, kPrecision);
  arb_sub(r.value, a.value, b.value, kPrecision);
}

// (ab)' = a'b + ab'; a constant factor (slope 0) times a finite value adds an exact 0, which
// is left out.
void Multiply(Pair& r, const Pair& a, const Pair& b, Workspace& w) {
  if (arb_is_zero(b.slope) && arb_is_finite(a.value)) {
    arb_mul(r.slope, a.slope, b.value, kPrecision);
    arb_mul(r.value, a.value, b.value, kPrecision);
    return;
  }
  if (arb_is_zero(a.slope) && arb_is_finite(b.value)) {
    arb_mul(r.slope, a.value, b.slope, kPrecision);
    arb_mul(r.value, a.value, b.value, kPrecision);
    return;
  }
  arb_mul(w.t, a.slope, b.value, kPrecision);
  arb_mul(w.u, a.value, b.slope, kPrecision);
  arb_add(r.slope, w.t, w.u, kPrecision);
  arb_mul(r.value, a.value, b.value, kPrecision);
}

// (a/b)' = (a' - (a/b) b') / b
void Divide(Pair& r, const Pair& a, const Pair& b, Workspace& w) {
  arb_div(w.t, a.value, b.value, kPrecision);
  arb_mul(w.u, w.t, b.slope, kPrecision);
  arb_sub(w.u, a.slope, w.u, kPrecision);
  arb_div(r.slope, w.u, b.value, kPrecision);
  arb_swap(r.value, w.t);
}

// b an exact integer n of at most 2^30.
void IntegerPower(Pair& r, const Pair& a, const Pair& b, Workspace& w) {
  arb_get_unique_fmpz(w.n, b.value);
  if (fmpz_is_zero(w.n)) {
    arb_one(r.value);
    arb_zero(r.slope);
    return;
  }
  fmpz_sub_ui(w.n, w.n, 1);
  arb_pow_fmpz(w.t, a.value, w.n, kPrecision);  // a^(n-1)
  fmpz_add_ui(w.n, w.n, 1);
  arb_mul(w.u, w.t, a.slope, kPrecision);
  arb_mul_fmpz(w.u, w.u, w.n, kPrecision);
  arb_mul(r.value, w.t, a.value, kPrecision);
  arb_swap(r.slope, w.u);
}

// A constant integer exponent n takes any base: (a^n)' = n a^(n-1) a'. Otherwise the base must
// be positive: (a^b)' = a^b (b' ln a + b a' / a).
void Power(Pair& r, const Pair& a, const Pair& b, Workspace& w) {
  if (arb_is_zero(b.slope) && arb_is_exact(b.value) && arb_is_int(b.value)) {
    // Beyond 2^30 the powers of a base that is not positive are past any double anyway.
    if (arf_cmpabs_2exp_si(arb_midref(b.value), 30) > 0) {
      if (!arb_is_positive(a.value)) {
        arb_indeterminate(r.value);
        arb_indeterminate(r.slope);
        return;
      }
    } else {
      IntegerPower(r, a, b, w);
      return;
    }
  }
  arb_log(w.t, a.value, kPrecision);
  arb_mul(w.t, w.t, b.slope, kPrecision);
  arb_div(w.u, a.slope, a.value, kPrecision);
  arb_mul(w.u, w.u, b.value, kPrecision);
  arb_add(w.t, w.t, w.u, kPrecision);
  arb_pow(w.u, a.value, b.value, kPrecision);
  arb_mul(r.slope, w.u, w.t, kPrecision);
  arb_swap(r.value, w.u);
}

// The functions of the list, each on the top pair in place. The sign of a ball holding 0 is
// [-1, 1], which holds both one-sided derivatives of abs there.
void Abs(Pair& p, Workspace& w) {
  if (!arb_is_zero(p.slope) && !arb_is_nonzero(p.value)) w.kinked = true;
  arb_sgn(w.t, p.value);
  arb_mul(p.slope, p.slope, w.t, kPrecision);
  arb_abs(p.value, p.value);
  arb_nonnegative_part(p.value, p.value);
}

void Cos(Pair& p, Workspace& w) {
  arb_sin_cos(w.t, w.u, p.value, kPrecision);
  arb_mul(p.slope, p.slope, w.t, kPrecision);
  arb_neg(p.slope, p.slope);
  arb_swap(p.value, w.u);
}

void Ln(Pair& p, Workspace&) {
  arb_div(p.slope, p.slope, p.value, kPrecision);
  arb_log(p.value, p.value, kPrecision);
}

void Log10(Pair& p, Workspace& w) {
  arb_log_ui(w.t, 10, kPrecision);
  arb_mul(w.t, w.t, p.value, kPrecision);
  arb_div(p.slope, p.slope, w.t, kPrecision);
  arb_log_base_ui(p.value, p.value, 10, kPrecision);
}

void Cosh(Pair& p, Workspace& w) {
  arb_sinh_cosh(w.t, w.u, p.value, kPrecision);
  arb_mul(p.slope, p.slope, w.t, kPrecision);
  arb_swap(p.value, w.u);
}

void Sin(Pair& p, Workspace& w) {
  arb_sin_cos(w.t, w.u, p.value, kPrecision);
  arb_mul(p.slope, p.slope, w.u, kPrecision);
  arb_swap(p.value, w.t);
}

void Sinh(Pair& p, Workspace& w) {
  arb_sinh_cosh(w.t, w.u, p.value, kPrecision);
  arb_mul(p.slope, p.slope, w.u, kPrecision);
  arb_swap(p.value, w.t);
}

// (sqrt a)' = a' / (2 sqrt a), unbounded where a reaches 0.
void Sqrt(Pair& p, Workspace& w) {
  arb_sqrt(p.value, p.value, kPrecision);
  arb_mul_2exp_si(w.t, p.value, 1);
  arb_div(p.slope, p.slope, w.t, kPrecision);
}

// tan' = 1 + tan^2
void Tan(Pair& p, Workspace& w) {
  arb_tan(p.value, p.value, kPrecision);
  Square(w.t, p.value);
  arb_add_ui(w.t, w.t, 1, kPrecision);
  arb_mul(p.slope, p.slope, w.t, kPrecision);
}

// tanh' = 1 - tanh^2
void Tanh(Pair& p, Workspace& w) {
  arb_tanh(p.value, p.value, kPrecision);
  Square(w.t, p.value);
  arb_sub_ui(w.t, w.t, 1, kPrecision);
  arb_neg(w.t, w.t);
  arb_mul(p.slope, p.slope, w.t, kPrecision);
}

// sqrt(1 - a^2), the denominator of asin' and -acos'.
void ArcDenominator(const arb_t value, Workspace& w) {
  Square(w.t, value);
  arb_sub_ui(w.t, w.t, 1, kPrecision);
  arb_neg(w.t, w.t);
  arb_sqrt(w.t, w.t, kPrecision);
}

void Acos(Pair& p, Workspace& w) {
  ArcDenominator(p.value, w);
  arb_div(p.slope, p.slope, w.t, kPrecision);
  arb_neg(p.slope, p.slope);
  arb_acos(p.value, p.value, kPrecision);
}

void Asin(Pair& p, Workspace& w) {
  ArcDenominator(p.value, w);
  arb_div(p.slope, p.slope, w.t, kPrecision);
  arb_asin(p.value, p.value, kPrecision);
}

// atan' = 1 / (1 + a^2)
void Atan(Pair& p, Workspace& w) {
  Square(w.t, p.value);
  arb_add_ui(w.t, w.t, 1, kPrecision);
  arb_div(p.slope, p.slope, w.t, kPrecision);
  arb_atan(p.value, p.value, kPrecision);
}

// cotan' = -(1 + cotan^2)
void Cotan(Pair& p, Workspace& w) {
  arb_cot(p.value, p.value, kPrecision);
  Square(w.t, p.value);
  arb_add_ui(w.t, w.t, 1, kPrecision);
  arb_mul(p.slope, p.slope, w.t, kPrecision);
  arb_neg(p.slope, p.slope);
}

void Exp(Pair& p, Workspace&) {
  arb_exp(p.value, p.value, kPrecision);
  arb_mul(p.slope, p.slope, p.value, kPrecision);
}

// An entry's components past the value, set to those of a constant.
void ZeroDerivatives(Pair& p) {
  arb_zero(p.slope);
}

void ZeroDerivatives(Jet& p) {
  arb_zero(p.slope);
  arb_zero(p.curvature);
}

void Copy(Pair& r, const Pair& a) {
  arb_set(r.value, a.value);
  arb_set(r.slope, a.slope);
}

void Copy(Jet& r, const Jet& a) {
  arb_set(r.value, a.value);
  arb_set(r.slope, a.slope);
  arb_set(r.curvature, a.curvature);
}

// The second-order rules. An operator's jet follows from its operands' by Leibniz's rule; a
// function g's from g, g' and g'' at its operand by the chain rule
// (g o a)'' = g''(a) a'^2 + g'(a) a''. Each rule reads all of its operands before it writes r,
// which may be one of them.

void Negate(Jet& p) {
  arb_neg(p.value, p.value);
  arb_neg(p.slope, p.slope);
  arb_neg(p.curvature, p.curvature);
}

void Add(Jet& r, const Jet& a, const Jet& b, Workspace&) {
  arb_add(r.curvature, a.curvature, b.curvature, kPrecision);
  arb_add(r.slope, a.slope, b.slope, kPrecision);
  arb_add(r.value, a.value, b.value, kPrecision);
}

void Subtract(Jet& r, const Jet& a, const Jet& b, Workspace&) {
  arb_sub(r.curvature, a.curvature, b.curvature, kPrecision);
  arb_sub(r.slope, a.slope, b.slope, kPrecision);
  arb_sub(r.value, a.value, b.value, kPrecision);
}

// Stores the value in t, the slope in s and the curvature in c.
void Store(Jet& r, Workspace& w) {
  arb_swap(r.value, w.t);
  arb_swap(r.slope, w.s);
  arb_swap(r.curvature, w.c);
}

// (ab)'' = a''b + 2a'b' + ab''
void Multiply(Jet& r, const Jet& a, const Jet& b, Workspace& w) {
  arb_mul(w.c, a.curvature, b.value, kPrecision);
  arb_mul(w.u, a.slope, b.slope, kPrecision);
  arb_mul_2exp_si(w.u, w.u, 1);
  arb_add(w.c, w.c, w.u, kPrecision);
  arb_mul(w.u, a.value, b.curvature, kPrecision);
  arb_add(w.c, w.c, w.u, kPrecision);
  arb_mul(w.s, a.slope, b.value, kPrecision);
  arb_mul(w.u, a.value, b.slope, kPrecision);
  arb_add(w.s, w.s, w.u, kPrecision);
  arb_mul(w.t, a.value, b.value, kPrecision);
  Store(r, w);
}

// q = a/b, q' = (a' - q b') / b, q'' = (a'' - 2 q' b' - q b'') / b
void Divide(Jet& r, const Jet& a, const Jet& b, Workspace& w) {
  arb_div(w.t, a.value, b.value, kPrecision);
  arb_mul(w.u, w.t, b.slope, kPrecision);
  arb_sub(w.u, a.slope, w.u, kPrecision);
  arb_div(w.s, w.u, b.value, kPrecision);
  arb_mul(w.u, w.s, b.slope, kPrecision);
  arb_mul_2exp_si(w.u, w.u, 1);
  arb_mul(w.v, w.t, b.curvature, kPrecision);
  arb_add(w.u, w.u, w.v, kPrecision);
  arb_sub(w.u, a.curvature, w.u, kPrecision);
  arb_div(w.c, w.u, b.value, kPrecision);
  Store(r, w);
}

// r = g(a) from g0, g1 and g2 at a.
void Chain(Jet& r, const Jet& a, Workspace& w) {
  Square(w.u, a.slope);
  arb_mul(w.c, w.g2, w.u, kPrecision);
  arb_mul(w.u, w.g1, a.curvature, kPrecision);
  arb_add(w.c, w.c, w.u, kPrecision);
  arb_mul(w.s, w.g1, a.slope, kPrecision);
  arb_swap(w.t, w.g0);
  Store(r, w);
}

void Indeterminate(Jet& r) {
  arb_indeterminate(r.value);
  arb_indeterminate(r.slope);
  arb_indeterminate(r.curvature);
}

// a^n over a ball from the powers of its ends, between which it is monotone, and 0 where a
// positive even power's ball holds it: Arb's powers of a wide ball by repeated products reach
// past 0, and x^4's F'' = 12 x^2 would not keep its sign next to 0.
void PowerRange(arb_t r, const arb_t a, const fmpz_t n, Workspace& w) {
  if (!arb_is_finite(a) || arb_is_exact(a) || (fmpz_sgn(n) < 0 && arb_contains_zero(a))) {
    arb_pow_fmpz(r, a, n, kPrecision);
    return;
  }
  arf_t end;
  arf_init(end);
  arb_get_lbound_arf(end, a, kPrecision);
  arb_set_arf(w.u, end);
  arb_pow_fmpz(w.u, w.u, n, kPrecision);
  arb_get_ubound_arf(end, a, kPrecision);
  arb_set_arf(r, end);
  arb_pow_fmpz(r, r, n, kPrecision);
  arb_union(r, r, w.u, kPrecision);
  if (fmpz_sgn(n) > 0 && fmpz_is_even(n) && arb_contains_zero(a)) {
    arb_zero(w.u);
    arb_union(r, r, w.u, kPrecision);
  }
  arf_clear(end);
}

// b an exact integer n of at most 2^30: a^n, n a^(n-1), n (n-1) a^(n-2).
void IntegerPower(Jet& r, const Jet& a, const Jet& b, Workspace& w) {
  arb_get_unique_fmpz(w.n, b.value);
  // a^0 is 1 and a^1 is a, also where a^(n-2) would divide by 0.
  if (fmpz_is_zero(w.n)) {
    arb_one(r.value);
    ZeroDerivatives(r);
    return;
  }
  if (fmpz_is_one(w.n)) {
    Copy(r, a);
    return;
  }
  PowerRange(w.g0, a.value, w.n, w);
  arb_set_fmpz(w.v, w.n);  // n
  fmpz_sub_ui(w.n, w.n, 1);
  PowerRange(w.g1, a.value, w.n, w);
  arb_mul(w.g1, w.g1, w.v, kPrecision);
  arb_mul_fmpz(w.v, w.v, w.n, kPrecision);  // n (n-1)
  fmpz_sub_ui(w.n, w.n, 1);
  PowerRange(w.g2, a.value, w.n, w);
  arb_mul(w.g2, w.g2, w.v, kPrecision);
  Chain(r, a, w);
}

// As the first-order power. Otherwise a^b = exp(h) with h = b ln a:
// h' = b' ln a + b a'/a, h'' = b'' ln a + 2 b' a'/a + b (a''/a - (a'/a)^2),
// (a^b)' = a^b h', (a^b)'' = a^b (h'' + h'^2).
void Power(Jet& r, const Jet& a, const Jet& b, Workspace& w) {
  if (arb_is_zero(b.slope) && arb_is_zero(b.curvature) && arb_is_exact(b.value) &&
      arb_is_int(b.value)) {
    if (arf_cmpabs_2exp_si(arb_midref(b.value), 30) > 0) {
      if (!arb_is_positive(a.value)) {
        Indeterminate(r);
        return;
      }
    } else {
      IntegerPower(r, a, b, w);
      return;
    }
  }
  arb_log(w.g0, a.value, kPrecision);           // ln a
  arb_div(w.g1, a.slope, a.value, kPrecision);  // a'/a
  arb_mul(w.s, b.slope, w.g0, kPrecision);
  arb_mul(w.u, b.value, w.g1, kPrecision);
  arb_add(w.s, w.s, w.u, kPrecision);  // h'
  arb_mul(w.c, b.curvature, w.g0, kPrecision);
  arb_mul(w.u, b.slope, w.g1, kPrecision);
  arb_mul_2exp_si(w.u, w.u, 1);
  arb_add(w.c, w.c, w.u, kPrecision);
  arb_div(w.u, a.curvature, a.value, kPrecision);
  Square(w.v, w.g1);
  arb_sub(w.u, w.u, w.v, kPrecision);
  arb_mul(w.u, w.u, b.value, kPrecision);
  arb_add(w.c, w.c, w.u, kPrecision);  // h''
  Square(w.u, w.s);
  arb_add(w.c, w.c, w.u, kPrecision);
  arb_pow(w.t, a.value, b.value, kPrecision);
  arb_mul(w.c, w.c, w.t, kPrecision);
  arb_mul(w.s, w.s, w.t, kPrecision);
  Store(r, w);
}

// The functions: g0, g1 and g2 at the top's value, then the chain rule.

// abs'' is 0 away from 0; where the operand may be 0 abs' jumps and nothing is known.
void Abs(Jet& p, Workspace& w) {
  if (!arb_is_nonzero(p.value)) {
    Indeterminate(p);
    return;
  }
  arb_sgn(w.g1, p.value);
  arb_abs(w.g0, p.value);
  arb_zero(w.g2);
  Chain(p, p, w);
}

void Cos(Jet& p, Workspace& w) {
  arb_sin_cos(w.g1, w.g0, p.value, kPrecision);
  arb_neg(w.g1, w.g1);
  arb_neg(w.g2, w.g0);
  Chain(p, p, w);
}

// ln' = 1/a, ln'' = -1/a^2
void Ln(Jet& p, Workspace& w) {
  arb_inv(w.g1, p.value, kPrecision);
  Square(w.g2, w.g1);
  arb_neg(w.g2, w.g2);
  arb_log(w.g0, p.value, kPrecision);
  Chain(p, p, w);
}

// log10' = 1/(a ln 10), log10'' = -log10'/a
void Log10(Jet& p, Workspace& w) {
  arb_log_ui(w.g1, 10, kPrecision);
  arb_mul(w.g1, w.g1, p.value, kPrecision);
  arb_inv(w.g1, w.g1, kPrecision);
  arb_div(w.g2, w.g1, p.value, kPrecision);
  arb_neg(w.g2, w.g2);
  arb_log_base_ui(w.g0, p.value, 10, kPrecision);
  Chain(p, p, w);
}

void Cosh(Jet& p, Workspace& w) {
  arb_sinh_cosh(w.g1, w.g0, p.value, kPrecision);
  arb_set(w.g2, w.g0);
  Chain(p, p, w);
}

void Sin(Jet& p, Workspace& w) {
  arb_sin_cos(w.g0, w.g1, p.value, kPrecision);
  arb_neg(w.g2, w.g0);
  Chain(p, p, w);
}

void Sinh(Jet& p, Workspace& w) {
  arb_sinh_cosh(w.g0, w.g1, p.value, kPrecision);
  arb_set(w.g2, w.g0);
  Chain(p, p, w);
}

// sqrt' = 1/(2 sqrt a), sqrt'' = -2 sqrt'^3; unbounded where a reaches 0.
void Sqrt(Jet& p, Workspace& w) {
  arb_sqrt(w.g0, p.value, kPrecision);
  arb_mul_2exp_si(w.g1, w.g0, 1);
  arb_inv(w.g1, w.g1, kPrecision);
  Square(w.g2, w.g1);
  arb_mul(w.g2, w.g2, w.g1, kPrecision);
  arb_mul_2exp_si(w.g2, w.g2, 1);
  arb_neg(w.g2, w.g2);
  Chain(p, p, w);
}

// g1 and g2 of a function whose derivative is s (1 + t g^2), s and t each 1 or -1, from g0:
// g'' = 2 s t g g'.
void FromSquareRule(int s, int t, Workspace& w) {
  Square(w.g1, w.g0);
  if (t > 0) {
    arb_add_ui(w.g1, w.g1, 1, kPrecision);
  } else {
    arb_sub_ui(w.g1, w.g1, 1, kPrecision);
    arb_neg(w.g1, w.g1);
  }
  if (s < 0) arb_neg(w.g1, w.g1);
  arb_mul(w.g2, w.g0, w.g1, kPrecision);
  arb_mul_2exp_si(w.g2, w.g2, 1);
  if (s * t < 0) arb_neg(w.g2, w.g2);
}

// tan' = 1 + tan^2
void Tan(Jet& p, Workspace& w) {
  arb_tan(w.g0, p.value, kPrecision);
  FromSquareRule(1, 1, w);
  Chain(p, p, w);
}

// tanh' = 1 - tanh^2
void Tanh(Jet& p, Workspace& w) {
  arb_tanh(w.g0, p.value, kPrecision);
  FromSquareRule(1, -1, w);
  Chain(p, p, w);
}

// asin' = 1 / sqrt(1 - a^2) = -acos', and for both g'' = a g'^3.
void ArcSecondDerivative(const Jet& p, Workspace& w) {
  Square(w.g2, w.g1);
  arb_mul(w.g2, w.g2, w.g1, kPrecision);
  arb_mul(w.g2, w.g2, p.value, kPrecision);
}

void Acos(Jet& p, Workspace& w) {
  ArcDenominator(p.value, w);
  arb_inv(w.g1, w.t, kPrecision);
  arb_neg(w.g1, w.g1);
  ArcSecondDerivative(p, w);
  arb_acos(w.g0, p.value, kPrecision);
  Chain(p, p, w);
}

void Asin(Jet& p, Workspace& w) {
  ArcDenominator(p.value, w);
  arb_inv(w.g1, w.t, kPrecision);
  ArcSecondDerivative(p, w);
  arb_asin(w.g0, p.value, kPrecision);
  Chain(p, p, w);
}

// atan' = 1 / (1 + a^2), atan'' = -2 a atan'^2
void Atan(Jet& p, Workspace& w) {
  Square(w.g1, p.value);
  arb_add_ui(w.g1, w.g1, 1, kPrecision);
  arb_inv(w.g1, w.g1, kPrecision);
  Square(w.g2, w.g1);
  arb_mul(w.g2, w.g2, p.value, kPrecision);
  arb_mul_2exp_si(w.g2, w.g2, 1);
  arb_neg(w.g2, w.g2);
  arb_atan(w.g0, p.value, kPrecision);
  Chain(p, p, w);
}

// cotan' = -(1 + cotan^2)
void Cotan(Jet& p, Workspace& w) {
  arb_cot(w.g0, p.value, kPrecision);
  FromSquareRule(-1, 1, w);
  Chain(p, p, w);
}

void Exp(Jet& p, Workspace& w) {
  arb_exp(w.g0, p.value, kPrecision);
  arb_set(w.g1, w.g0);
  arb_set(w.g2, w.g0);
  Chain(p, p, w);
}

bool IsFinite(const Pair& p) {
  return arb_is_finite(p.value) && arb_is_finite(p.slope);
}

bool IsFinite(const Jet& p) {
  return arb_is_finite(p.value) && arb_is_finite(p.slope) && arb_is_finite(p.curvature);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr SlopeEnclosure kNothingKnown = {-kInfinity, kInfinity, false};

// The doubles enclosing a finite ball, rounded outward.
SlopeEnclosure Bounds(const arb_t ball, Workspace& w) {
  const ball::Interval bounds = ball::BallBounds(ball, w.lower, w.upper);
  return {bounds.lo, bounds.hi, false};
}

// f''s enclosure, continuous where it is finite and no step kinked.
SlopeEnclosure SlopeBounds(const arb_t ball, Workspace& w) {
  SlopeEnclosure bounds = Bounds(ball, w);
  bounds.continuous = !w.kinked && std::isfinite(bounds.lo) && std::isfinite(bounds.hi);
  return bounds;
}

// The four forms of operator K, as in the ball evaluator.
#define CURVIMO_OPERATOR_CASES(K, character)                   \
  case Op::K: /* (a b -- a op b) */                            \
    K(stack[depth - 2], stack[depth - 2], top, w);             \
    --depth;                                                   \
    break;                                                     \
  case Op::K##Operand: /* (a -- a op operand) */               \
    K(top, top, Operand(s.operand, in->slot, in->operand), w); \
    break;                                                     \
  case Op::K##Pair: /* ( -- left op operand) */                \
    K(stack[depth], Operand(s.left, in->leftSlot, in->left),   \
      Operand(s.operand, in->slot, in->operand), w);           \
    ++depth;                                                   \
    break;                                                     \
  case Op::K##Left: /* (b -- operand op b) */                  \
    K(top, Operand(s.operand, in->slot, in->operand), top, w); \
    break;
// (a -- f(a)), one rule per function of the list
#define CURVIMO_FUNCTION_CASE(id, ...) \
  case Op::id:                         \
    id(top, w);                        \
    break;

// Runs the current program over [xLo, xHi] (finite, xLo <= xHi) on the stack of one order;
// the result, or null where the code fails everywhere.
template <typename Entry>
const Entry* Run(Stack<Entry>& s, Workspace& w, double xLo, double xHi) {
  using program::Op;
  const program::Program& program = program::Current();
  {
    arf_t lo, hi;
    arf_init(lo);
    arf_init(hi);
    arf_set_d(lo, xLo);
    arf_set_d(hi, xHi);
    arb_set_interval_arf(s.x.value, lo, hi, kPrecision);
    ZeroDerivatives(s.x);
    arb_one(s.x.slope);
    arf_clear(lo);
    arf_clear(hi);
  }
  w.kinked = false;
  Entry* stack = s.stack;
  int depth = 0;
  // A pushed value: x is the interval, every other variable and every constant one double.
  const auto Operand = [&](Entry& into, std::uint8_t slot, const double* value) -> const Entry& {
    if (slot == program::kSlotX) return s.x;
    if (std::isfinite(*value)) {
      arb_set_d(into.value, *value);
    } else {
      arb_indeterminate(into.value);
    }
    ZeroDerivatives(into);
    return into;
  };
  for (const program::Instruction* in = program.instructions;; ++in) {
    assert(depth >= 0 && depth <= program::kMaxDepth);
    Entry& top = stack[depth > 0 ? depth - 1 : 0];
    switch (in->op) {
      case Op::PushConstant:  // ( -- constant)
      case Op::PushVariable:  // ( -- variable)
        Copy(stack[depth], Operand(s.operand, in->slot, in->operand));
        ++depth;
        break;
      case Op::Negate:  // (a -- -a)
        Negate(top);
        break;
        CURVIMO_OPERATOR_LIST(CURVIMO_OPERATOR_CASES)
        CURVIMO_FUNCTION_LIST(CURVIMO_FUNCTION_CASE)
      case Op::Fail:  // the point evaluator stops here everywhere
        return nullptr;
      case Op::End:  // the bottom value is the result
        return IsFinite(stack[0]) ? &stack[0] : nullptr;
    }
  }
}

#undef CURVIMO_OPERATOR_CASES
#undef CURVIMO_FUNCTION_CASE

bool Usable(double xLo, double xHi) {
  return xLo <= xHi && std::isfinite(xLo) && std::isfinite(xHi);
}

}  // namespace
}  // namespace interpreter::slope

namespace interpreter {

BallDerivative::BallDerivative() : workspace_(std::make_unique<slope::Workspace>()) {}

BallDerivative::~BallDerivative() = default;

SlopeEnclosure BallDerivative::Evaluate(double xLo, double xHi) {
  if (!slope::Usable(xLo, xHi)) return slope::kNothingKnown;
  slope::Workspace& w = *workspace_;
  const slope::Pair* result = slope::Run(w.first, w, xLo, xHi);
  return result != nullptr ? slope::SlopeBounds(result->slope, w) : slope::kNothingKnown;
}

SecondOrderEnclosure BallDerivative::EvaluateSecondOrder(double xLo, double xHi) {
  constexpr SecondOrderEnclosure kUnknown = {slope::kNothingKnown, slope::kNothingKnown};
  if (!slope::Usable(xLo, xHi)) return kUnknown;
  slope::Workspace& w = *workspace_;
  const slope::Jet* result = slope::Run(w.second, w, xLo, xHi);
  if (result == nullptr) return kUnknown;
  return {slope::SlopeBounds(result->slope, w), slope::Bounds(result->curvature, w)};
}

}  // namespace interpreter
