// The block evaluator: runs the decoded code for a block of samples at a time, one dispatch per
// instruction and block, each lane keeping the status of its first fault exactly as a point
// evaluation would stop there.
#include <algorithm>
#include <cassert>

#include "interpreter/evaluator.h"
#include "interpreter/interp.h"
#include "interpreter/math_inline.h"
#include "interpreter/program.h"

namespace interpreter {
namespace {

using program::Instruction;
using program::Op;

constexpr int kBlock = 128;  // lanes per block; every kernel runs all of them

struct Block {
  double rows[program::kMaxDepth + 1][kBlock];  // rows[0] is stack position 1
  double scratch[kBlock];
  double x[kBlock];                 // the abscissas, the last one repeated into unused lanes
  std::int32_t laneStatus[kBlock];  // first fault of each lane, 0 while valid
};

Block block;  // allocated once, like the point evaluator's stack

// Keeps the first fault of a lane; a failed lane computes on, but its later faults are not its own.
inline void Fault(int lane, std::int32_t code) {
  if (block.laneStatus[lane] == 0) block.laneStatus[lane] = code;
}

// The right operand of a fused instruction: the abscissa row, or one value for all lanes.
struct RowOperand {
  const double* row;
  double operator()(int i) const { return row[i]; }
};
struct ScalarOperand {
  double value;
  double operator()(int) const { return value; }
};

template <typename Kernel>
void WithOperand(const Instruction& in, Kernel kernel) {
  if (in.slot == program::kSlotX) {
    kernel(RowOperand{block.x});
  } else {
    kernel(ScalarOperand{*in.operand});
  }
}

// The kernels compute out[i] = lhs(i) op rhs(i) for every lane; `out` may be the row that
// lhs or rhs reads.

template <bool subtract, typename Lhs, typename Rhs>
void AddKernel(double* out, Lhs lhs, Rhs rhs) {
  bool faulty = false;
  for (int i = 0; i < kBlock; ++i) {
    out[i] = subtract ? lhs(i) - rhs(i) : lhs(i) + rhs(i);
    faulty |= program::SumFaults(out[i]);
  }
  if (!faulty) return;
  for (int i = 0; i < kBlock; ++i) {
    if (program::SumFaults(out[i])) {
      Fault(i, status::kOverflow);
      out[i] = 0.0;
    }
  }
}

// Products and quotients: the whole block at full speed, then the lanes that came near the
// limit again through the exact rule.
template <typename Lhs, typename Rhs>
void MultiplyKernel(double* out, Lhs lhs, Rhs rhs) {
  bool nearLimit = false;
  for (int i = 0; i < kBlock; ++i) {
    block.scratch[i] = lhs(i) * rhs(i);
    nearLimit |= std::fabs(block.scratch[i]) >= program::kMagnitudeLimit;
  }
  if (!nearLimit) {
    std::copy(block.scratch, block.scratch + kBlock, out);
    return;
  }
  for (int i = 0; i < kBlock; ++i) {
    const std::int32_t code = program::Multiply(lhs(i), rhs(i), out[i]);
    if (code != 0) {
      Fault(i, code);
      out[i] = 0.0;
    }
  }
}

template <typename Lhs, typename Rhs>
void DivideKernel(double* out, Lhs lhs, Rhs rhs) {
  bool special = false;
  for (int i = 0; i < kBlock; ++i) {
    block.scratch[i] = lhs(i) / rhs(i);
    special |= (rhs(i) == 0) | (std::fabs(block.scratch[i]) >= program::kMagnitudeLimit);
  }
  if (!special) {
    for (int i = 0; i < kBlock; ++i) out[i] = lhs(i) == 0 ? 0.0 : block.scratch[i];
    return;
  }
  for (int i = 0; i < kBlock; ++i) {
    const std::int32_t code = program::Divide(lhs(i), rhs(i), out[i]);
    if (code != 0) {
      Fault(i, code);
      out[i] = 0.0;
    }
  }
}

// Takes a fault that the math layer reported through MathErrorHook for one lane.
inline void CollectMathFault(int lane) {
  if (ProgramStatus != 0) [[unlikely]] {
    Fault(lane, ProgramStatus);
    ProgramStatus = 0;
  }
}

template <typename Lhs, typename Rhs>
void PowerKernel(double* out, Lhs lhs, Rhs rhs) {
  for (int i = 0; i < kBlock; ++i) {
    out[i] = math::Power(lhs(i), rhs(i));
    CollectMathFault(i);
  }
}

// Squares, the most frequent power: products for the block, the checked power for the lanes
// outside the normal range (which yields the same value or the same fault).
void SquareKernel(double* row) {
  bool outside = false;
  for (int i = 0; i < kBlock; ++i) {
    block.scratch[i] = row[i] * row[i];
    outside |= !math::InNormalRange(block.scratch[i]);
  }
  if (!outside) {
    std::copy(block.scratch, block.scratch + kBlock, row);
    return;
  }
  PowerKernel(row, RowOperand{row}, ScalarOperand{2.0});
}

// One operator kind on (lhs, rhs) into out.
template <typename Lhs, typename Rhs>
void BinaryKernel(char kind, double* out, Lhs lhs, Rhs rhs) {
  switch (kind) {
    case '+':
      return AddKernel<false>(out, lhs, rhs);
    case '-':
      return AddKernel<true>(out, lhs, rhs);
    case '*':
      return MultiplyKernel(out, lhs, rhs);
    case '/':
      return DivideKernel(out, lhs, rhs);
    default:
      return PowerKernel(out, lhs, rhs);
  }
}

template <int number>
void FunctionKernel(double* row) {
  for (int i = 0; i < kBlock; ++i) {
    row[i] = math::Function(number, row[i]);
    CollectMathFault(i);
  }
}

void ApplyFunction(int number, double* row) {
  switch (number) {
    case kAbs:
      return FunctionKernel<kAbs>(row);
    case kCos:
      return FunctionKernel<kCos>(row);
    case kLn:
      return FunctionKernel<kLn>(row);
    case kLog10:
      return FunctionKernel<kLog10>(row);
    case kCosh:
      return FunctionKernel<kCosh>(row);
    case kSin:
      return FunctionKernel<kSin>(row);
    case kSinh:
      return FunctionKernel<kSinh>(row);
    case kSqrt:
      return FunctionKernel<kSqrt>(row);
    case kTan:
      return FunctionKernel<kTan>(row);
    case kTanh:
      return FunctionKernel<kTanh>(row);
    case kAcos:
      return FunctionKernel<kAcos>(row);
    case kAsin:
      return FunctionKernel<kAsin>(row);
    case kAtan:
      return FunctionKernel<kAtan>(row);
    case kCotan:
      return FunctionKernel<kCotan>(row);
    default:
      return FunctionKernel<kExp>(row);
  }
}

void Push(std::uint8_t slot, const double* value, double* row) {
  if (slot == program::kSlotX) {
    std::copy(block.x, block.x + kBlock, row);
  } else {
    std::fill(row, row + kBlock, *value);
  }
}

// top op operand; squares of their own.
void WithRightOperand(char kind, const Instruction& in, double* top) {
  if (kind == '^' && in.slot != program::kSlotX && *in.operand == 2.0) return SquareKernel(top);
  WithOperand(in, [&](auto right) { BinaryKernel(kind, top, RowOperand{top}, right); });
}

// operand op top.
void WithLeftOperand(char kind, const Instruction& in, double* top) {
  WithOperand(in, [&](auto left) { BinaryKernel(kind, top, left, RowOperand{top}); });
}

void FailLanes(std::int32_t code) {
  for (int i = 0; i < kBlock; ++i) Fault(i, code);
}

// The operator character of each binary instruction form.
char OperatorOf(Op op) {
  switch (op) {
    case Op::Add:
    case Op::AddOperand:
    case Op::AddPair:
    case Op::AddLeft:
      return '+';
    case Op::Subtract:
    case Op::SubtractOperand:
    case Op::SubtractPair:
    case Op::SubtractLeft:
      return '-';
    case Op::Multiply:
    case Op::MultiplyOperand:
    case Op::MultiplyPair:
    case Op::MultiplyLeft:
      return '*';
    case Op::Divide:
    case Op::DivideOperand:
    case Op::DividePair:
    case Op::DivideLeft:
      return '/';
    default:
      return '^';
  }
}

// Runs the program over the lanes of `block`; the result is left in rows[0].
void RunBlock(const program::Program& program) {
  int depth = 0;
  for (const Instruction* in = program.instructions; in->op != Op::End; ++in) {
    assert(depth >= 0 && depth <= program::kMaxDepth);
    double* top = block.rows[depth > 0 ? depth - 1 : 0];
    double* below = block.rows[depth > 1 ? depth - 2 : 0];
    switch (in->op) {
      case Op::PushConstant:  // ( -- constant)
      case Op::PushVariable:  // ( -- variable)
        Push(in->slot, in->operand, block.rows[depth++]);
        break;
      case Op::Negate:  // (a -- -a)
        for (int i = 0; i < kBlock; ++i) top[i] = -top[i];
        break;
      case Op::Add:  // (a b -- a op b)
      case Op::Subtract:
      case Op::Multiply:
      case Op::Divide:
      case Op::Power:
        BinaryKernel(OperatorOf(in->op), below, RowOperand{below}, RowOperand{top});
        --depth;
        break;
      case Op::AddOperand:  // (a -- a op operand)
      case Op::SubtractOperand:
      case Op::MultiplyOperand:
      case Op::DivideOperand:
      case Op::PowerOperand:
        WithRightOperand(OperatorOf(in->op), *in, top);
        break;
      case Op::AddPair:  // ( -- left op operand)
      case Op::SubtractPair:
      case Op::MultiplyPair:
      case Op::DividePair:
      case Op::PowerPair:
        top = block.rows[depth++];
        Push(in->leftSlot, in->left, top);
        WithRightOperand(OperatorOf(in->op), *in, top);
        break;
      case Op::AddLeft:  // (b -- operand op b)
      case Op::SubtractLeft:
      case Op::MultiplyLeft:
      case Op::DivideLeft:
      case Op::PowerLeft:
        WithLeftOperand(OperatorOf(in->op), *in, top);
        break;
      case Op::Fail:  // every lane still valid stops here
        FailLanes(in->failure);
        return;
      case Op::End:
        return;
      default:  // (a -- f(a))
        ApplyFunction(program::FunctionNumberOf(in->op), top);
        break;
    }
  }
}

}  // namespace

void EvaluateBlock(const double* abscissas, std::size_t count, double* values,
                   std::int32_t* statuses) {
  if (count == 0) return;
  const program::Program& program = program::Current();
  ProgramStatus = status::kNoFault;
  for (std::size_t start = 0; start < count; start += kBlock) {
    const int lanes = static_cast<int>(std::min<std::size_t>(kBlock, count - start));
    std::copy(abscissas + start, abscissas + start + lanes, block.x);
    std::fill(block.x + lanes, block.x + kBlock, abscissas[start + lanes - 1]);
    std::fill(block.laneStatus, block.laneStatus + kBlock, 0);
    RunBlock(program);
    for (int i = 0; i < lanes; ++i) {
      statuses[start + i] = block.laneStatus[i];
      values[start + i] = block.laneStatus[i] == 0 ? block.rows[0][i] : 0.0;
    }
  }
  SetVariable('x', abscissas[count - 1]);
  ProgramStatus = statuses[count - 1];
}

}  // namespace interpreter
