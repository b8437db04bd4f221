// The derivative at a point: one pass over the decoded code with a (value, derivative) pair of
// doubles per stack position. Values come from the point evaluator's own kernels and checked
// routines, so they and their faults are its; each instruction's derivative from its rule.
#include "interpreter/point_derivative.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "interpreter/compiled_formula.h"
#include "interpreter/evaluator.h"
#include "interpreter/formula_limits.h"
#include "interpreter/function_list.h"
#include "interpreter/kernels.h"
#include "interpreter/program.h"

namespace interpreter::point_slope {
namespace {

constexpr double kNotDifferentiable = std::numeric_limits<double>::quiet_NaN();

// f and f' of a subformula at x.
struct Pair {
  double value;
  double slope;
};

// The operators' derivatives from the operands and the result's value r.
double Add(const Pair& a, const Pair& b, double) {
  return a.slope + b.slope;
}

double Subtract(const Pair& a, const Pair& b, double) {
  return a.slope - b.slope;
}

double Multiply(const Pair& a, const Pair& b, double) {
  return a.slope * b.value + a.value * b.slope;
}

// (a/b)' = (a' - (a/b) b') / b
double Divide(const Pair& a, const Pair& b, double r) {
  return (a.slope - r * b.slope) / b.value;
}

// A constant integer exponent n takes any base: (a^n)' = n a^(n-1) a', and so does any constant
// exponent of the positive bases the kernel lets through; a varying one needs a positive base:
// (a^b)' = a^b (b' ln a + b a' / a).
double Power(const Pair& a, const Pair& b, double r) {
  if (b.slope == 0) {
    if (b.value == 0) return 0.0;
    if (a.value == 0 && b.value < 1 && b.value != std::trunc(b.value)) return kNotDifferentiable;
    return b.value * std::pow(a.value, b.value - 1) * a.slope;
  }
  if (!(a.value > 0)) return kNotDifferentiable;
  return r * (b.slope * std::log(a.value) + b.value * a.slope / a.value);
}

// The functions' derivatives from the argument a and the result's value r.
double Abs(const Pair& a, double) {
  if (a.value == 0) return kNotDifferentiable;
  return a.value > 0 ? a.slope : -a.slope;
}

double Cos(const Pair& a, double) {
  return -std::sin(a.value) * a.slope;
}

double Ln(const Pair& a, double) {
  return a.slope / a.value;
}

double Log10(const Pair& a, double) {
  return a.slope / (std::numbers::ln10 * a.value);
}

double Cosh(const Pair& a, double) {
  return std::sinh(a.value) * a.slope;
}

double Sin(const Pair& a, double) {
  return std::cos(a.value) * a.slope;
}

double Sinh(const Pair& a, double) {
  return std::cosh(a.value) * a.slope;
}

double Sqrt(const Pair& a, double r) {
  if (r == 0) return kNotDifferentiable;
  return a.slope / (2 * r);
}

double Tan(const Pair& a, double r) {
  return (1 + r * r) * a.slope;
}

double Tanh(const Pair& a, double r) {
  return (1 - r * r) * a.slope;
}

// sqrt(1 - a^2), the denominator of asin' and -acos'; 0 at the ends of the domain.
double ArcDenominator(const Pair& a) {
  return std::sqrt((1 - a.value) * (1 + a.value));
}

double Acos(const Pair& a, double) {
  const double d = ArcDenominator(a);
  return d == 0 ? kNotDifferentiable : -a.slope / d;
}

double Asin(const Pair& a, double) {
  const double d = ArcDenominator(a);
  return d == 0 ? kNotDifferentiable : a.slope / d;
}

double Atan(const Pair& a, double) {
  return a.slope / (1 + a.value * a.value);
}

double Cotan(const Pair& a, double r) {
  return -(1 + r * r) * a.slope;
}

double Exp(const Pair& a, double r) {
  return r * a.slope;
}

// r = a op b through the point evaluator's kernel; 0 or its fault code (r untouched).
template <typename Kernel, double (*Rule)(const Pair&, const Pair&, double)>
std::int32_t Apply(const Pair a, const Pair b, Pair& r) {
  double value;
  if (const std::int32_t fault = Kernel::Apply(a.value, b.value, value); fault != 0) return fault;
  r = {value, Rule(a, b, value)};
  return 0;
}

[[gnu::cold]] PointSlope Stop(std::int32_t fault) {
  ProgramStatus = fault;
  return {0.0, kNotDifferentiable};
}

}  // namespace
}  // namespace interpreter::point_slope

namespace interpreter {

// The four forms of operator K, as in the point evaluator.
#define CURVIMO_OPERATOR_CASES(K, character)                                                     \
  case Op::K: /* (a b -- a op b) */                                                              \
    fault =                                                                                      \
        point_slope::Apply<kernel::K, point_slope::K>(stack[depth - 2], top, stack[depth - 2]);  \
    --depth;                                                                                     \
    break;                                                                                       \
  case Op::K##Operand: /* (a -- a op operand) */                                                 \
    fault =                                                                                      \
        point_slope::Apply<kernel::K, point_slope::K>(top, Operand(in->slot, in->operand), top); \
    break;                                                                                       \
  case Op::K##Pair: /* ( -- left op operand) */                                                  \
    fault = point_slope::Apply<kernel::K, point_slope::K>(                                       \
        Operand(in->leftSlot, in->left), Operand(in->slot, in->operand), stack[depth]);          \
    ++depth;                                                                                     \
    break;                                                                                       \
  case Op::K##Left: /* (b -- operand op b) */                                                    \
    fault =                                                                                      \
        point_slope::Apply<kernel::K, point_slope::K>(Operand(in->slot, in->operand), top, top); \
    break;
// (a -- f(a)), one rule per function of the list; the math layer's hook may set ProgramStatus.
#define CURVIMO_FUNCTION_CASE(id, name, routine, ...) \
  case Op::id: {                                      \
    const double value = routine(top.value);          \
    if (ProgramStatus != 0) [[unlikely]]              \
      return {0.0, point_slope::kNotDifferentiable};  \
    top = {value, point_slope::id(top, value)};       \
    break;                                            \
  }

PointSlope EvaluateDerivative() {
  using point_slope::Pair;
  using program::Op;
  const program::Program& program = program::Current();
  Pair stack[program::kMaxDepth + 1];
  int depth = 0;
  // A pushed value: x varies, every other variable and every constant is fixed.
  const auto Operand = [](std::uint8_t slot, const double* value) -> Pair {
    return {*value, slot == program::kSlotX ? 1.0 : 0.0};
  };
  for (const program::Instruction* in = program.instructions;; ++in) {
    assert(depth >= 0 && depth <= program::kMaxDepth);
    Pair& top = stack[depth > 0 ? depth - 1 : 0];
    std::int32_t fault = 0;
    switch (in->op) {
      case Op::PushConstant:  // ( -- constant)
      case Op::PushVariable:  // ( -- variable)
        stack[depth++] = Operand(in->slot, in->operand);
        break;
      case Op::Negate:  // (a -- -a)
        top = {kernel::Negate(top.value), -top.slope};
        break;
        CURVIMO_OPERATOR_LIST(CURVIMO_OPERATOR_CASES)
        CURVIMO_FUNCTION_LIST(CURVIMO_FUNCTION_CASE)
      case Op::Fail:  // stops with a fault that the code itself holds
        return point_slope::Stop(in->failure);
      case Op::End: {  // the bottom value is the result
        const Pair& result = stack[0];
        return {result.value,
                std::isfinite(result.slope) ? result.slope : point_slope::kNotDifferentiable};
      }
    }
    if (fault != 0) [[unlikely]]
      return point_slope::Stop(fault);
  }
}

#undef CURVIMO_OPERATOR_CASES
#undef CURVIMO_FUNCTION_CASE

double SlopeAt(double x) {
  SetVariable('x', x);
  ProgramStatus = 0;
  const PointSlope d = EvaluateDerivative();
  return ProgramStatus == 0 ? d.slope : point_slope::kNotDifferentiable;
}

}  // namespace interpreter
