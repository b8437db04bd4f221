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

void SetVariable(char letter, double value) {
  if (letter >= 'a' && letter <= 'z') CompiledFormula.variables[letter - 'a'] = value;
}

double EvaluateFormula() {
  using program::Op;
  const program::Program& program = program::Current();
  double stack[kStackCapacity + 1];  // positions 1 .. depth - 1; the top is in `top`
  int depth = 0;
  double top = 0.0;
  double right = 0.0;
  std::int32_t fault = 0;
  for (const program::Instruction* in = program.instructions;; ++in) {
    assert(depth >= 0 && depth <= program::kMaxDepth);
    switch (in->op) {
      case Op::PushConstant:  // ( -- constant)
      case Op::PushVariable:  // ( -- variable)
        stack[depth++] = top;
        top = *in->operand;
        continue;
      case Op::Negate:  // (a -- -a)
        top = -top;
        continue;
      case Op::Function:  // (a -- f(a)); the hook may have set ProgramStatus
        top = math::Function(in->function, top);
        if (ProgramStatus != 0) return 0.0;
        continue;
      case Op::Fail:  // stops with a fault that the code itself holds
        ProgramStatus = in->failure;
        return 0.0;
      case Op::End:  // the bottom value is the result
        return depth == 1 ? top : stack[1];
      case Op::Add:
      case Op::Subtract:
      case Op::Multiply:
      case Op::Divide:
      case Op::Power:  // (a b -- a op b)
        right = top;
        top = stack[--depth];
        break;
      default:  // (a -- a op operand)
        right = *in->operand;
        break;
    }
    switch (in->op) {
      case Op::Add:
      case Op::AddOperand:
        top += right;
        if (program::SumFaults(top)) fault = status::kOverflow;
        break;
      case Op::Subtract:
      case Op::SubtractOperand:
        top -= right;
        if (program::SumFaults(top)) fault = status::kOverflow;
        break;
      case Op::Multiply:
      case Op::MultiplyOperand:
        fault = program::Multiply(top, right, top);
        break;
      case Op::Divide:
      case Op::DivideOperand:
        fault = program::Divide(top, right, top);
        break;
      default:  // powers
        top = math::Power(top, right);
        if (ProgramStatus != 0) return 0.0;
        break;
    }
    if (fault != 0) {
      ProgramStatus = fault;
      return 0.0;
    }
  }
}

}  // namespace interpreter
