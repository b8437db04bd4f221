// The ball evaluator: one pass over the decoded code with an interval per stack position, each
// instruction's enclosure and decoration from its ball routine.
#include "interpreter/ball_evaluator.h"

#include <cassert>
#include <cmath>

#include "interpreter/ball_kernels.h"
#include "interpreter/compiled_formula.h"
#include "interpreter/function_list.h"
#include "interpreter/program.h"

namespace interpreter {
namespace {

constexpr Enclosure kNothingKnown = {ball::kWholeLine.lo, ball::kWholeLine.hi,
                                     Decoration::PossiblyUndefined};
constexpr Enclosure kNowhereDefined = {ball::kWholeLine.lo, ball::kWholeLine.hi,
                                       Decoration::PossiblyUndefined, true};

}  // namespace

BallEvaluator::BallEvaluator() : workspace_(std::make_unique<ball::Workspace>()) {}

BallEvaluator::~BallEvaluator() = default;

Enclosure BallEvaluator::EvaluateFromOneEnd(double xLo, double xHi) {
  workspace_->fromOneEnd = true;
  const Enclosure e = Evaluate(xLo, xHi);
  workspace_->fromOneEnd = false;
  return e;
}

void BallEvaluator::Forget() {
  workspace_->remembered = {};
}

// The four forms of operator K, as in the point evaluator.
#define CURVIMO_OPERATOR_CASES(K, character)                                                \
  case Op::K: /* (a b -- a op b) */                                                         \
    stack[depth - 2] = Apply(ball::K(stack[depth - 2], top, w));                            \
    --depth;                                                                                \
    break;                                                                                  \
  case Op::K##Operand: /* (a -- a op operand) */                                            \
    top = Apply(ball::K(top, Operand(in->slot, in->operand), w));                           \
    break;                                                                                  \
  case Op::K##Pair: /* ( -- left op operand) */                                             \
    stack[depth++] =                                                                        \
        Apply(ball::K(Operand(in->leftSlot, in->left), Operand(in->slot, in->operand), w)); \
    break;                                                                                  \
  case Op::K##Left: /* (b -- operand op b) */                                               \
    top = Apply(ball::K(Operand(in->slot, in->operand), top, w));                           \
    break;
// (a -- f(a))
#define CURVIMO_FUNCTION_CASE(id, name, routine, ballRoutine, ulps, ...) \
  case Op::id:                                                           \
    top = Apply(ballRoutine(top, ulps, w));                              \
    break;

Enclosure BallEvaluator::Evaluate(double xLo, double xHi) {
  using program::Op;
  if (!(xLo <= xHi) || !std::isfinite(xLo) || !std::isfinite(xHi)) return kNothingKnown;
  const program::Program& program = program::Current();
  ball::Workspace& w = *workspace_;
  const ball::Interval x{xLo, xHi};
  ball::Interval stack[program::kMaxDepth + 1];
  int depth = 0;
  Decoration decoration = Decoration::DefinedContinuous;
  bool nowhereDefined = false;  // one step faults everywhere, and so does the whole
  const auto Apply = [&](ball::Step step) {
    decoration = Worse(decoration, step.decoration);
    nowhereDefined = nowhereDefined || step.nowhereDefined;
    return step.value;
  };
  // A pushed value: x is the interval, every other variable and every constant one double.
  const auto Operand = [&](std::uint8_t slot, const double* value) {
    if (slot == program::kSlotX) return x;
    if (!std::isfinite(*value)) return Apply({ball::kWholeLine, Decoration::PossiblyUndefined});
    return ball::Interval{*value, *value};
  };
  for (const program::Instruction* in = program.instructions;; ++in) {
    assert(depth >= 0 && depth <= program::kMaxDepth);
    ball::Interval& top = stack[depth > 0 ? depth - 1 : 0];
    switch (in->op) {
      case Op::PushConstant:  // ( -- constant)
      case Op::PushVariable:  // ( -- variable)
        stack[depth++] = Operand(in->slot, in->operand);
        break;
      case Op::Negate:  // (a -- -a)
        top = ball::Negate(top);
        break;
        CURVIMO_OPERATOR_LIST(CURVIMO_OPERATOR_CASES)
        CURVIMO_FUNCTION_LIST(CURVIMO_FUNCTION_CASE)
      case Op::Fail:  // the point evaluator stops here everywhere
        return kNowhereDefined;
      case Op::End:  // the bottom value is the result
        return {stack[0].lo, stack[0].hi, decoration, nowhereDefined};
    }
  }
}

#undef CURVIMO_OPERATOR_CASES
#undef CURVIMO_FUNCTION_CASE

}  // namespace interpreter
