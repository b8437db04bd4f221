// The complex ball evaluator: one pass over the decoded code with a ball per stack position,
// each instruction's ball from its complex routine.
#include "interpreter/complex_ball_evaluator.h"

#include <cassert>

#include "interpreter/complex_ball_kernels.h"
#include "interpreter/function_list.h"
#include "interpreter/program.h"

namespace interpreter {
namespace complex_ball {
namespace {

// The evaluation stack, initialised with the workspace.
struct Stack {
  Stack() {
    for (acb_struct& value : values) acb_init(&value);
  }
  ~Stack() {
    for (acb_struct& value : values) acb_clear(&value);
  }
  Stack(const Stack&) = delete;
  Stack& operator=(const Stack&) = delete;
  acb_struct values[program::kMaxDepth + 2];  // and one for a fused operand
};

}  // namespace

// The routines' workspace and the evaluator's stack.
struct State {
  Workspace workspace;
  Stack stack;
};

}  // namespace complex_ball

ComplexBallEvaluator::ComplexBallEvaluator() : state_(std::make_unique<complex_ball::State>()) {}

ComplexBallEvaluator::~ComplexBallEvaluator() = default;

// The four forms of operator K, as in the point evaluator.
#define CURVIMO_OPERATOR_CASES(K, character)       \
  case Op::K: /* (a b -- a op b) */                \
    complex_ball::K(below, below, top, context);   \
    --depth;                                       \
    break;                                         \
  case Op::K##Operand: /* (a -- a op operand) */   \
    Operand(operand, in->slot, in->operand);       \
    complex_ball::K(top, top, operand, context);   \
    break;                                         \
  case Op::K##Pair: /* ( -- left op operand) */    \
    Operand(next, in->leftSlot, in->left);         \
    Operand(operand, in->slot, in->operand);       \
    complex_ball::K(next, next, operand, context); \
    ++depth;                                       \
    break;                                         \
  case Op::K##Left: /* (b -- operand op b) */      \
    Operand(operand, in->slot, in->operand);       \
    complex_ball::K(top, operand, top, context);   \
    break;
// (a -- f(a))
#define CURVIMO_FUNCTION_CASE(id, ...)   \
  case Op::id:                           \
    complex_ball::id(top, top, context); \
    break;

bool ComplexBallEvaluator::Evaluate(acb_t result, const acb_t x, bool analytic, slong precision) {
  using program::Op;
  const program::Program& program = program::Current();
  complex_ball::Context context{analytic, precision, state_->workspace};
  acb_struct* values = state_->stack.values;
  acb_struct* operand = values + program::kMaxDepth + 1;
  int depth = 0;
  // A pushed value: x is the ball, every other variable and every constant one double.
  const auto Operand = [&](acb_t target, std::uint8_t slot, const double* value) {
    if (slot == program::kSlotX) {
      acb_set(target, x);
    } else {
      acb_set_d(target, *value);
    }
  };
  for (const program::Instruction* in = program.instructions;; ++in) {
    assert(depth >= 0 && depth <= program::kMaxDepth);
    acb_struct* top = values + (depth > 0 ? depth - 1 : 0);
    acb_struct* below = values + (depth > 1 ? depth - 2 : 0);
    acb_struct* next = values + depth;
    switch (in->op) {
      case Op::PushConstant:  // ( -- constant)
      case Op::PushVariable:  // ( -- variable)
        Operand(next, in->slot, in->operand);
        ++depth;
        break;
      case Op::Negate:  // (a -- -a)
        complex_ball::Negate(top, top);
        break;
        CURVIMO_OPERATOR_LIST(CURVIMO_OPERATOR_CASES)
        CURVIMO_FUNCTION_LIST(CURVIMO_FUNCTION_CASE)
      case Op::Fail:  // the point evaluator stops here everywhere
        acb_indeterminate(result);
        return false;
      case Op::End:  // the bottom value is the result
        acb_set(result, values);
        return acb_is_finite(result);
    }
    // A value that is not finite stays so: the rest cannot mend it.
    if (!acb_is_finite(values + (depth > 0 ? depth - 1 : 0))) {
      acb_indeterminate(result);
      return false;
    }
  }
}

#undef CURVIMO_OPERATOR_CASES
#undef CURVIMO_FUNCTION_CASE

}  // namespace interpreter
