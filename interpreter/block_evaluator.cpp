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

template <bool subtract, typename Right>
void AddKernel(double* left, Right right) {
  bool faulty = false;
  for (int i = 0; i < kBlock; ++i) {
    left[i] = subtract ? left[i] - right(i) : left[i] + right(i);
    faulty |= program::SumFaults(left[i]);
  }
  if (!faulty) return;
  for (int i = 0; i < kBlock; ++i) {
    if (program::SumFaults(left[i])) {
      Fault(i, status::kOverflow);
      left[i] = 0.0;
    }
  }
}

// Products and quotients: the whole block at full speed, then the lanes that came near the
// limit again through the exact rule.
template <typename Right>
void MultiplyKernel(double* left, Right right) {
  bool nearLimit = false;
  for (int i = 0; i < kBlock; ++i) {
    block.scratch[i] = left[i] * right(i);
    nearLimit |= std::fabs(block.scratch[i]) >= program::kMagnitudeLimit;
  }
  if (!nearLimit) {
    std::copy(block.scratch, block.scratch + kBlock, left);
    return;
  }
  for (int i = 0; i < kBlock; ++i) {
    const std::int32_t code = program::Multiply(left[i], right(i), left[i]);
    if (code != 0) {
      Fault(i, code);
      left[i] = 0.0;
    }
  }
}

template <typename Right>
void DivideKernel(double* left, Right right) {
  bool special = false;
  for (int i = 0; i < kBlock; ++i) {
    block.scratch[i] = left[i] / right(i);
    special |= (right(i) == 0) | (std::fabs(block.scratch[i]) >= program::kMagnitudeLimit);
  }
  if (!special) {
    for (int i = 0; i < kBlock; ++i) left[i] = left[i] == 0 ? 0.0 : block.scratch[i];
    return;
  }
  for (int i = 0; i < kBlock; ++i) {
    const std::int32_t code = program::Divide(left[i], right(i), left[i]);
    if (code != 0) {
      Fault(i, code);
      left[i] = 0.0;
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

template <typename Right>
void PowerKernel(double* left, Right right) {
  for (int i = 0; i < kBlock; ++i) {
    left[i] = math::Power(left[i], right(i));
    CollectMathFault(i);
  }
}

// Squares, the most frequent power: products for the block, the checked power for the lanes
// outside the normal range (which yields the same value or the same fault).
void SquareKernel(double* left) {
  bool outside = false;
  for (int i = 0; i < kBlock; ++i) {
    block.scratch[i] = left[i] * left[i];
    outside |= !math::InNormalRange(block.scratch[i]);
  }
  if (!outside) {
    std::copy(block.scratch, block.scratch + kBlock, left);
    return;
  }
  PowerKernel(left, ScalarOperand{2.0});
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

void Push(const Instruction& in, double* row) {
  if (in.slot == program::kSlotX) {
    std::copy(block.x, block.x + kBlock, row);
  } else {
    std::fill(row, row + kBlock, *in.operand);
  }
}

void FailLanes(std::int32_t code) {
  for (int i = 0; i < kBlock; ++i) Fault(i, code);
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
        Push(*in, block.rows[depth++]);
        break;
      case Op::Negate:  // (a -- -a)
        for (int i = 0; i < kBlock; ++i) top[i] = -top[i];
        break;
      case Op::Add:  // (a b -- a + b)
        AddKernel<false>(below, RowOperand{top});
        --depth;
        break;
      case Op::Subtract:  // (a b -- a - b)
        AddKernel<true>(below, RowOperand{top});
        --depth;
        break;
      case Op::Multiply:  // (a b -- a * b)
        MultiplyKernel(below, RowOperand{top});
        --depth;
        break;
      case Op::Divide:  // (a b -- a / b)
        DivideKernel(below, RowOperand{top});
        --depth;
        break;
      case Op::Power:  // (a b -- a ^ b)
        PowerKernel(below, RowOperand{top});
        --depth;
        break;
      case Op::AddOperand:  // (a -- a + operand)
        WithOperand(*in, [&](auto right) { AddKernel<false>(top, right); });
        break;
      case Op::SubtractOperand:  // (a -- a - operand)
        WithOperand(*in, [&](auto right) { AddKernel<true>(top, right); });
        break;
      case Op::MultiplyOperand:  // (a -- a * operand)
        WithOperand(*in, [&](auto right) { MultiplyKernel(top, right); });
        break;
      case Op::DivideOperand:  // (a -- a / operand)
        WithOperand(*in, [&](auto right) { DivideKernel(top, right); });
        break;
      case Op::PowerOperand:  // (a -- a ^ operand)
        if (in->slot != program::kSlotX && *in->operand == 2.0) {
          SquareKernel(top);
        } else {
          WithOperand(*in, [&](auto right) { PowerKernel(top, right); });
        }
        break;
      case Op::Function:  // (a -- f(a))
        ApplyFunction(in->function, top);
        break;
      case Op::Fail:  // every lane still valid stops here
        FailLanes(in->failure);
        return;
      case Op::End:
        return;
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
