// The point evaluator: one pass over the decoded code with the top of the stack in a register.
#include "interpreter/evaluator.h"

#include <cassert>
#include <cstring>

#include "interpreter/compiled_formula.h"
#include "interpreter/formula_limits.h"
#include "interpreter/kernels.h"
#include "interpreter/program.h"
#include "interpreter/status_table.h"

namespace interpreter {

void InitInterpreter() {
  ProgramStatus = status::kNoFault;
  undeclaredLetter = ' ';
  CompiledFormula = CompiledFormulaRecord{};
  std::memset(CompiledFormula.text, ' ', kFormulaLength);
}

namespace {

// Ends an evaluation at a fault.
[[gnu::cold]] double Stop(std::int32_t fault) {
  ProgramStatus = fault;
  return 0.0;
}

}  // namespace

// Every case goes on to the next instruction itself, or returns the result when it is the
// last one; a fault leaves at once. The cases are spelled out so that each inlines its own
// kernel.
#define CURVIMO_NEXT           \
  if (in->returns) return top; \
  continue
#define CURVIMO_CHECKED(operation)                                     \
  if (const std::int32_t fault = (operation); fault != 0) [[unlikely]] \
    return Stop(fault);                                                \
  CURVIMO_NEXT
// The four forms of operator K; the kernel reads its operands before it writes `top`.
#define CURVIMO_OPERATOR_CASES(K, character)                         \
  case Op::K: /* (a b -- a op b) */                                  \
    CURVIMO_CHECKED(kernel::K::Apply(stack[--depth], top, top));     \
  case Op::K##Operand: /* (a -- a op operand) */                     \
    CURVIMO_CHECKED(kernel::K::Apply(top, *in->operand, top));       \
  case Op::K##Pair: /* ( -- left op operand) */                      \
    stack[depth++] = top;                                            \
    CURVIMO_CHECKED(kernel::K::Apply(*in->left, *in->operand, top)); \
  case Op::K##Left: /* (b -- operand op b) */                        \
    CURVIMO_CHECKED(kernel::K::Apply(*in->operand, top, top));
// (a -- f(a)); the math layer's hook may have set ProgramStatus.
#define CURVIMO_FUNCTION_CASE(id, name, routine, ...) \
  case Op::id:                                        \
    top = routine(top);                               \
    if (ProgramStatus != 0) [[unlikely]]              \
      return 0.0;                                     \
    CURVIMO_NEXT;

double EvaluateFormula() {
  using program::Op;
  const program::Program& program = program::Current();
  double stack[kStackCapacity + 1];  // positions 1 .. depth - 1; the top is in `top`
  int depth = 0;
  double top = 0.0;
  for (const program::Instruction* in = program.instructions;; ++in) {
    assert(depth >= 0 && depth <= program::kMaxDepth);
    switch (in->op) {
      case Op::PushConstant:  // ( -- constant)
      case Op::PushVariable:  // ( -- variable)
        stack[depth++] = top;
        top = *in->operand;
        CURVIMO_NEXT;
      case Op::Negate:  // (a -- -a)
        top = kernel::Negate(top);
        CURVIMO_NEXT;
        CURVIMO_OPERATOR_LIST(CURVIMO_OPERATOR_CASES)
        CURVIMO_FUNCTION_LIST(CURVIMO_FUNCTION_CASE)
      case Op::Fail:  // stops with a fault that the code itself holds
        return Stop(in->failure);
      case Op::End:  // the bottom value is the result
        return depth == 1 ? top : stack[1];
    }
    __builtin_unreachable();  // every instruction was decoded from the Op list
  }
}

#undef CURVIMO_CHECKED
#undef CURVIMO_NEXT
#undef CURVIMO_OPERATOR_CASES
#undef CURVIMO_FUNCTION_CASE

}  // namespace interpreter
