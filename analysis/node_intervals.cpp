// One pass over the decoded code with a double interval per stack position: + - * / and integer
// powers in doubles, each bound moved one double outward (a correctly rounded result lies within
// half a step of the exact one), the functions by Arb's real routines over the interval.
#include "analysis/node_intervals.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "analysis/interval_functions.h"
#include "interpreter/function_list.h"
#include "interpreter/program.h"

namespace analysis {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kUnit = 0x1p-53;
constexpr double kLeast = std::numeric_limits<double>::denorm_min();
constexpr int kLargestPower = 64;  // integer exponents by repeated multiplication up to this

bool IsFinite(NodeInterval v) {
  return std::isfinite(v.lo) && std::isfinite(v.hi);
}

using interval::Add;
using interval::Multiply;
using interval::Subtract;

// Not finite where the divisor may be 0.
NodeInterval Divide(NodeInterval a, NodeInterval b) {
  if (!(b.lo > 0 || b.hi < 0)) return {-kInfinity, kInfinity};
  const double q[] = {a.lo / b.lo, a.lo / b.hi, a.hi / b.lo, a.hi / b.hi};
  return {OneDown(*std::min_element(q, q + 4)), OneUp(*std::max_element(q, q + 4))};
}

using ArbFunction = void (*)(arb_t, const arb_t, slong);

void Log10(arb_t r, const arb_t a, slong precision) {
  arb_log_base_ui(r, a, 10, precision);
}

// Arb's real routine for a function of the list, or null for those bounded here and for every
// other step.
ArbFunction RoutineOf(interpreter::program::Op op) {
  using interpreter::program::Op;
  switch (op) {
    case Op::Cos:
      return arb_cos;
    case Op::Ln:
      return arb_log;
    case Op::Log10:
      return Log10;
    case Op::Cosh:
      return arb_cosh;
    case Op::Sin:
      return arb_sin;
    case Op::Sinh:
      return arb_sinh;
    case Op::Tan:
      return arb_tan;
    case Op::Tanh:
      return arb_tanh;
    case Op::Acos:
      return arb_acos;
    case Op::Asin:
      return arb_asin;
    case Op::Atan:
      return arb_atan;
    case Op::Cotan:
      return arb_cot;
    case Op::Exp:
      return arb_exp;
    default:
      return nullptr;
  }
}

// Whether v lies inside the real domain of the function: the logarithms need positive
// arguments, the arcs arguments strictly inside [-1, 1] (their ends are branch points).
bool InDomain(interpreter::program::Op op, NodeInterval v) {
  using interpreter::program::Op;
  switch (op) {
    case Op::Ln:
    case Op::Log10:
      return v.lo > 0;
    case Op::Acos:
    case Op::Asin:
      return v.lo > -1 && v.hi < 1;
    default:
      return true;
  }
}

using DoubleEnclosure = bool (*)(NodeInterval, NodeInterval&);

// The routine in doubles for a function of the list, or null where Arb's serves alone.
DoubleEnclosure InDoubles(interpreter::program::Op op) {
  using interpreter::program::Op;
  switch (op) {
    case Op::Exp:
      return EncloseExp;
    case Op::Sin:
      return EncloseSin;
    case Op::Cos:
      return EncloseCos;
    case Op::Atan:
      return EncloseAtan;
    default:
      return nullptr;
  }
}

}  // namespace

double NearDouble(const arf_t x) {
  if (arf_is_special(x) || ARF_HAS_PTR(x) || COEFF_IS_MPZ(ARF_EXP(x)) ||
      std::abs(ARF_EXP(x)) > 4096) {
    return arf_get_d(x, ARF_RND_NEAR);
  }
  const double top = static_cast<double>(ARF_NOPTR_D(x)[ARF_SIZE(x) - 1]);
  const double v = std::ldexp(top, static_cast<int>(ARF_EXP(x)) - FLINT_BITS);
  return ARF_SGNBIT(x) ? -v : v;
}

NodeIntervals::NodeIntervals() {
  arb_init(argument_);
  arb_init(result_);
  arb_init(scratch_);
}

NodeIntervals::~NodeIntervals() {
  arb_clear(argument_);
  arb_clear(result_);
  arb_clear(scratch_);
}

bool NodeIntervals::Evaluate(NodeInterval& value, NodeInterval x, slong precision) {
  using interpreter::program::Op;
  namespace program = interpreter::program;
  const program::Program& code = program::Current();
  NodeInterval stack[program::kMaxDepth + 1];
  int depth = 0;
  bool known = true;  // no step has left what these routines can bound
  const auto Operand = [&](std::uint8_t slot, const double* operand) {
    return slot == program::kSlotX ? x : NodeInterval{*operand, *operand};
  };
  // The ball of the interval v, and the interval of the ball r, rounded outward.
  const auto ToBall = [](arb_t ball, NodeInterval v) {
    const double middle = 0.5 * v.lo + 0.5 * v.hi;
    arb_set_d(ball, middle);
    mag_set_d(arb_radref(ball), OneUp(std::fmax(v.hi - middle, middle - v.lo)));
  };
  const auto FromBall = [](const arb_t r) {
    if (!arb_is_finite(r)) return NodeInterval{-kInfinity, kInfinity};
    const double middle = NearDouble(arb_midref(r));
    const double e = OneUp(mag_get_d(arb_radref(r)) + 2 * kUnit * std::fabs(middle) + kLeast);
    return NodeInterval{OneDown(middle - e), OneUp(middle + e)};
  };
  // f over the interval v by Arb's routine.
  const auto ByArb = [&](ArbFunction f, NodeInterval v) {
    ToBall(argument_, v);
    f(result_, argument_, precision);
    return FromBall(result_);
  };
  // A power: an integer exponent by repeated multiplication (an enclosure even where the base
  // holds 0), any other exponent of a positive base by Arb.
  const auto Power = [&](NodeInterval base, NodeInterval exponent) {
    const double e = exponent.lo;
    if (e == exponent.hi && e == std::trunc(e) && std::fabs(e) <= kLargestPower) {
      NodeInterval r{1, 1}, factor = base;
      for (int n = static_cast<int>(std::fabs(e)); n > 0; n >>= 1) {
        if (n & 1) r = Multiply(r, factor);
        if (n > 1) factor = Multiply(factor, factor);
      }
      return e < 0 ? Divide({1, 1}, r) : r;
    }
    if (!(base.lo > 0) || !(exponent.lo == exponent.hi)) return NodeInterval{-kInfinity, kInfinity};
    ToBall(argument_, base);
    arb_set_d(scratch_, e);
    arb_pow(result_, argument_, scratch_, precision);
    return FromBall(result_);
  };
  for (const program::Instruction* in = code.instructions;; ++in) {
    assert(depth >= 0 && depth <= program::kMaxDepth);
    NodeInterval& top = stack[depth > 0 ? depth - 1 : 0];
    switch (in->op) {
      case Op::PushConstant:
      case Op::PushVariable:
        stack[depth++] = Operand(in->slot, in->operand);
        break;
      case Op::Negate:
        top = {-top.hi, -top.lo};
        break;
        CURVIMO_OPERATOR_LIST(CURVIMO_PLAIN_OPERATOR_CASES)
      case Op::Abs:
        if (top.lo >= 0) break;
        top = top.hi <= 0 ? NodeInterval{-top.hi, -top.lo}
                          : NodeInterval{0, std::fmax(-top.lo, top.hi)};
        break;
      case Op::Sqrt:
        top = top.lo >= 0 ? NodeInterval{OneDown(std::sqrt(top.lo)), OneUp(std::sqrt(top.hi))}
                          : NodeInterval{-kInfinity, kInfinity};
        top.lo = std::fmax(top.lo, 0.0);
        break;
      case Op::End:
        value = stack[0];
        return known && IsFinite(value);
      default: {  // exp, sin, cos and atan in doubles where they can, the others by Arb; Fail and
                  // the rest give up
        const DoubleEnclosure inDoubles = InDoubles(in->op);
        if (inDoubles != nullptr && inDoubles(top, top)) break;  // top stays where it gives up
        const ArbFunction f = RoutineOf(in->op);
        if (f == nullptr || !InDomain(in->op, top)) return false;
        top = ByArb(f, top);
      }
    }
    if (!IsFinite(stack[depth > 0 ? depth - 1 : 0])) known = false;
    if (!known) return false;
  }
}

}  // namespace analysis
