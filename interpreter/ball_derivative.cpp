// The derivative over balls: one pass over the decoded code with a (value, derivative) pair of
// Arb balls per stack position, each instruction's pair from its rule of differentiation.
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

class Workspace {
 public:
  Workspace() {
    for (Pair& p : stack) Init(p);
    for (Pair* p : {&x, &left, &operand}) Init(*p);
    arb_init(t);
    arb_init(u);
    fmpz_init(n);
    arf_init(lower);
    arf_init(upper);
  }
  ~Workspace() {
    for (Pair& p : stack) Clear(p);
    for (Pair* p : {&x, &left, &operand}) Clear(*p);
    arb_clear(t);
    arb_clear(u);
    fmpz_clear(n);
    arf_clear(lower);
    arf_clear(upper);
  }
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  Pair stack[program::kMaxDepth + 1];
  Pair x;        // (x, 1) over the interval
  Pair left;     // the left pushed operand of a fused pair
  Pair operand;  // the right one, or the operand of a fused push
  arb_t t, u;
  fmpz_t n;
  arf_t lower, upper;  // for the bounds of the result

 private:
  static void Init(Pair& p) {
    arb_init(p.value);
    arb_init(p.slope);
  }
  static void Clear(Pair& p) {
    arb_clear(p.value);
    arb_clear(p.slope);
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
void ArcDenominator(const Pair& p, Workspace& w) {
  Square(w.t, p.value);
  arb_sub_ui(w.t, w.t, 1, kPrecision);
  arb_neg(w.t, w.t);
  arb_sqrt(w.t, w.t, kPrecision);
}

void Acos(Pair& p, Workspace& w) {
  ArcDenominator(p, w);
  arb_div(p.slope, p.slope, w.t, kPrecision);
  arb_neg(p.slope, p.slope);
  arb_acos(p.value, p.value, kPrecision);
}

void Asin(Pair& p, Workspace& w) {
  ArcDenominator(p, w);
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

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr SlopeEnclosure kNothingKnown = {-kInfinity, kInfinity};

}  // namespace
}  // namespace interpreter::slope

namespace interpreter {

BallDerivative::BallDerivative() : workspace_(std::make_unique<slope::Workspace>()) {}

BallDerivative::~BallDerivative() = default;

// The four forms of operator K, as in the ball evaluator.
#define CURVIMO_OPERATOR_CASES(K, character)                          \
  case Op::K: /* (a b -- a op b) */                                   \
    slope::K(stack[depth - 2], stack[depth - 2], top, w);             \
    --depth;                                                          \
    break;                                                            \
  case Op::K##Operand: /* (a -- a op operand) */                      \
    slope::K(top, top, Operand(w.operand, in->slot, in->operand), w); \
    break;                                                            \
  case Op::K##Pair: /* ( -- left op operand) */                       \
    slope::K(stack[depth], Operand(w.left, in->leftSlot, in->left),   \
             Operand(w.operand, in->slot, in->operand), w);           \
    ++depth;                                                          \
    break;                                                            \
  case Op::K##Left: /* (b -- operand op b) */                         \
    slope::K(top, Operand(w.operand, in->slot, in->operand), top, w); \
    break;
// (a -- f(a)), one rule per function of the list
#define CURVIMO_FUNCTION_CASE(id, ...) \
  case Op::id:                         \
    slope::id(top, w);                 \
    break;

SlopeEnclosure BallDerivative::Evaluate(double xLo, double xHi) {
  using program::Op;
  if (!(xLo <= xHi) || !std::isfinite(xLo) || !std::isfinite(xHi)) return slope::kNothingKnown;
  const program::Program& program = program::Current();
  slope::Workspace& w = *workspace_;
  {
    arf_t lo, hi;
    arf_init(lo);
    arf_init(hi);
    arf_set_d(lo, xLo);
    arf_set_d(hi, xHi);
    arb_set_interval_arf(w.x.value, lo, hi, slope::kPrecision);
    arb_one(w.x.slope);
    arf_clear(lo);
    arf_clear(hi);
  }
  slope::Pair* stack = w.stack;
  int depth = 0;
  // A pushed value: x is the interval, every other variable and every constant one double.
  const auto Operand = [&](slope::Pair& into, std::uint8_t slot,
                           const double* value) -> const slope::Pair& {
    if (slot == program::kSlotX) return w.x;
    if (std::isfinite(*value)) {
      arb_set_d(into.value, *value);
    } else {
      arb_indeterminate(into.value);
    }
    arb_zero(into.slope);
    return into;
  };
  for (const program::Instruction* in = program.instructions;; ++in) {
    assert(depth >= 0 && depth <= program::kMaxDepth);
    slope::Pair& top = stack[depth > 0 ? depth - 1 : 0];
    switch (in->op) {
      case Op::PushConstant:  // ( -- constant)
      case Op::PushVariable:  // ( -- variable)
      {
        const slope::Pair& pushed = Operand(w.operand, in->slot, in->operand);
        arb_set(stack[depth].value, pushed.value);
        arb_set(stack[depth].slope, pushed.slope);
        ++depth;
        break;
      }
      case Op::Negate:  // (a -- -a)
        slope::Negate(top);
        break;
        CURVIMO_OPERATOR_LIST(CURVIMO_OPERATOR_CASES)
        CURVIMO_FUNCTION_LIST(CURVIMO_FUNCTION_CASE)
      case Op::Fail:  // the point evaluator stops here everywhere
        return slope::kNothingKnown;
      case Op::End: {  // the bottom value is the result
        const slope::Pair& result = stack[0];
        if (!arb_is_finite(result.value) || !arb_is_finite(result.slope)) {
          return slope::kNothingKnown;
        }
        const ball::Interval bounds = ball::BallBounds(result.slope, w.lower, w.upper);
        return {bounds.lo, bounds.hi};
      }
    }
  }
}

#undef CURVIMO_OPERATOR_CASES
#undef CURVIMO_FUNCTION_CASE

}  // namespace interpreter
