// The point evaluator: one pass over the decoded code with the top of the stack in a register.
#include "interpreter/evaluator.h"

#include <cassert>
#include <cstring>

#include "interpreter/interp.h"
#include "interpreter/math_inline.h"
#include "interpreter/program.h"

namespace interpreter {

void InitInterpreter() {
  ProgramStatus = status::kNoFault;
  undeclaredLetter = ' ';
  CompiledFormula = CompiledFormulaRecord{};
  std::memset(CompiledFormula.text, ' ', kFormulaLength);
}

namespace {

// Sums and differences: 0 with the result in `top`, or the fault code.
inline std::int32_t Sum(double& top, double right) {
  top += right;
  return program::SumFaults(top) ? status::kOverflow : status::kNoFault;
}

inline std::int32_t Difference(double& top, double right) {
  top -= right;
  return program::SumFaults(top) ? status::kOverflow : status::kNoFault;
}

// Ends an evaluation at a fault.
[[gnu::cold]] double Stop(std::int32_t fault) {
  ProgramStatus = fault;
  return 0.0;
}

}  // namespace

// Every case goes on to the next instruction itself, or returns the result when it is the
// last one; a fault leaves at once. The function cases are spelled out so that each inlines its
// own checked function.
#define CURVIMO_NEXT           \
  if (in->returns) return top; \
  continue
#define CURVIMO_CHECKED(operation)                                     \
  if (const std::int32_t fault = (operation); fault != 0) [[unlikely]] \
    return Stop(fault);                                                \
  CURVIMO_NEXT
// After a checked function or power, whose hook may have set ProgramStatus.
#define CURVIMO_AFTER_MATH             \
  if (ProgramStatus != 0) [[unlikely]] \
    return 0.0;                        \
  CURVIMO_NEXT
#define CURVIMO_FUNCTION_CASE(number)  \
  case program::FunctionOp(number):    \
    top = math::Function(number, top); \
    CURVIMO_AFTER_MATH

double EvaluateFormula() {
  using program::Op;
  const program::Program& program = program::Current();
  double stack[kStackCapacity + 1];  // positions 1 .. depth - 1; the top is in `top`
  int depth = 0;
  double top = 0.0;
  double right = 0.0;
  for (const program::Instruction* in = program.instructions;; ++in) {
    assert(depth >= 0 && depth <= program::kMaxDepth);
    switch (in->op) {
      case Op::PushConstant:  // ( -- constant)
      case Op::PushVariable:  // ( -- variable)
        stack[depth++] = top;
        top = *in->operand;
        CURVIMO_NEXT;
      case Op::Negate:  // (a -- -a)
        top = -top;
        CURVIMO_NEXT;
      case Op::Add:  // (a b -- a + b)
        right = top;
        top = stack[--depth];
        CURVIMO_CHECKED(Sum(top, right));
      case Op::Subtract:  // (a b -- a - b)
        right = top;
        top = stack[--depth];
        CURVIMO_CHECKED(Difference(top, right));
      case Op::Multiply:  // (a b -- a * b)
        right = top;
        CURVIMO_CHECKED(program::Multiply(stack[--depth], right, top));
      case Op::Divide:  // (a b -- a / b)
        right = top;
        CURVIMO_CHECKED(program::Divide(stack[--depth], right, top));
      case Op::Power:  // (a b -- a ^ b); the hook may have set ProgramStatus
        right = top;
        top = math::Power(stack[--depth], right);
        CURVIMO_AFTER_MATH;
      case Op::AddOperand:  // (a -- a + operand)
        CURVIMO_CHECKED(Sum(top, *in->operand));
      case Op::SubtractOperand:  // (a -- a - operand)
        CURVIMO_CHECKED(Difference(top, *in->operand));
      case Op::MultiplyOperand:  // (a -- a * operand)
        CURVIMO_CHECKED(program::Multiply(top, *in->operand, top));
      case Op::DivideOperand:  // (a -- a / operand)
        CURVIMO_CHECKED(program::Divide(top, *in->operand, top));
      case Op::PowerOperand:  // (a -- a ^ operand)
        top = math::Power(top, *in->operand);
        CURVIMO_AFTER_MATH;
      case Op::AddPair:  // ( -- left + operand)
        stack[depth++] = top;
        top = *in->left;
        CURVIMO_CHECKED(Sum(top, *in->operand));
      case Op::SubtractPair:  // ( -- left - operand)
        stack[depth++] = top;
        top = *in->left;
        CURVIMO_CHECKED(Difference(top, *in->operand));
      case Op::MultiplyPair:  // ( -- left * operand)
        stack[depth++] = top;
        CURVIMO_CHECKED(program::Multiply(*in->left, *in->operand, top));
      case Op::DividePair:  // ( -- left / operand)
        stack[depth++] = top;
        CURVIMO_CHECKED(program::Divide(*in->left, *in->operand, top));
      case Op::PowerPair:  // ( -- left ^ operand)
        stack[depth++] = top;
        top = math::Power(*in->left, *in->operand);
        CURVIMO_AFTER_MATH;
      case Op::AddLeft:                           // (b -- operand + b)
        CURVIMO_CHECKED(Sum(top, *in->operand));  // sums are commutative, exactly
      case Op::SubtractLeft:                      // (b -- operand - b)
        right = top;
        top = *in->operand;
        CURVIMO_CHECKED(Difference(top, right));
      case Op::MultiplyLeft:  // (b -- operand * b)
        CURVIMO_CHECKED(program::Multiply(*in->operand, top, top));
      case Op::DivideLeft:  // (b -- operand / b)
        CURVIMO_CHECKED(program::Divide(*in->operand, top, top));
      case Op::PowerLeft:  // (b -- operand ^ b)
        top = math::Power(*in->operand, top);
        CURVIMO_AFTER_MATH;
      case Op::Fail:  // stops with a fault that the code itself holds
        return Stop(in->failure);
      case Op::End:  // the bottom value is the result
        return depth == 1 ? top : stack[1];
        CURVIMO_FUNCTION_CASE(kAbs);
        CURVIMO_FUNCTION_CASE(kCos);
        CURVIMO_FUNCTION_CASE(kLn);
        CURVIMO_FUNCTION_CASE(kLog10);
        CURVIMO_FUNCTION_CASE(kCosh);
        CURVIMO_FUNCTION_CASE(kSin);
        CURVIMO_FUNCTION_CASE(kSinh);
        CURVIMO_FUNCTION_CASE(kSqrt);
        CURVIMO_FUNCTION_CASE(kTan);
        CURVIMO_FUNCTION_CASE(kTanh);
        CURVIMO_FUNCTION_CASE(kAcos);
        CURVIMO_FUNCTION_CASE(kAsin);
        CURVIMO_FUNCTION_CASE(kAtan);
        CURVIMO_FUNCTION_CASE(kCotan);
        CURVIMO_FUNCTION_CASE(kExp);
    }
    __builtin_unreachable();  // every instruction was decoded from the Op list
  }
}

#undef CURVIMO_CHECKED
#undef CURVIMO_NEXT
#undef CURVIMO_AFTER_MATH
#undef CURVIMO_FUNCTION_CASE

}  // namespace interpreter
