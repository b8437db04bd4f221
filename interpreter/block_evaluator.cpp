// The block evaluator: runs the decoded code for a block of samples at a time, one dispatch per
// instruction and block, each lane keeping the status of its first fault exactly as a point
// evaluation would stop there.
#include <algorithm>
#include <cassert>
#include <type_traits>

#include "interpreter/evaluator.h"
#include "interpreter/kernels.h"
#include "interpreter/program.h"
#include "interpreter/status_table.h"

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

// The block kernels compute out[i] = lhs(i) op rhs(i) for every lane; `out` may be the row that
// lhs or rhs reads.

// Lane by lane through the exact kernel; a fault zeroes the lane.
template <typename Kernel, typename Lhs, typename Rhs>
void EachLane(double* out, Lhs lhs, Rhs rhs) {
  for (int i = 0; i < kBlock; ++i) {
    if (const std::int32_t code = Kernel::Apply(lhs(i), rhs(i), out[i]); code != 0) [[unlikely]] {
      Fault(i, code);
      out[i] = 0.0;
      ProgramStatus = status::kNoFault;  // a fault MathErrorHook left there is the lane's now
    }
  }
}

// Operators with rules of their own: the whole block at full speed, then, if a lane came near a
// limit, the block again through the exact kernel. Powers go lane by lane.
template <typename Kernel, typename Lhs, typename Rhs>
void BinaryKernel(double* out, Lhs lhs, Rhs rhs) {
  if constexpr (std::is_same_v<Kernel, kernel::Power>) {
    EachLane<Kernel>(out, lhs, rhs);
  } else {
    bool nearLimit = false;
    for (int i = 0; i < kBlock; ++i) {
      block.scratch[i] = Kernel::Value(lhs(i), rhs(i));
      nearLimit |= Kernel::NearLimit(lhs(i), rhs(i), block.scratch[i]);
    }
    if (!nearLimit) {
      std::copy(block.scratch, block.scratch + kBlock, out);
      return;
    }
    EachLane<Kernel>(out, lhs, rhs);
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
  EachLane<kernel::Power>(row, RowOperand{row}, ScalarOperand{2.0});
}

// (a -- f(a)) for every lane; a fault the math layer reported goes to its lane.
template <double (*routine)(double)>
void FunctionKernel(double* row) {
  for (int i = 0; i < kBlock; ++i) {
    row[i] = routine(row[i]);
    if (ProgramStatus != 0) [[unlikely]] {
      Fault(i, ProgramStatus);
      ProgramStatus = status::kNoFault;
    }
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
template <typename Kernel>
void WithRightOperand(const Instruction& in, double* top) {
  if constexpr (std::is_same_v<Kernel, kernel::Power>) {
    if (in.slot != program::kSlotX && *in.operand == 2.0) return SquareKernel(top);
  }
  WithOperand(in, [&](auto right) { BinaryKernel<Kernel>(top, RowOperand{top}, right); });
}

// operand op top.
template <typename Kernel>
void WithLeftOperand(const Instruction& in, double* top) {
  WithOperand(in, [&](auto left) { BinaryKernel<Kernel>(top, left, RowOperand{top}); });
}

void FailLanes(std::int32_t code) {
  for (int i = 0; i < kBlock; ++i) Fault(i, code);
}

// The four forms of operator K.
#define CURVIMO_OPERATOR_CASES(K, character)                            \
  case Op::K: /* (a b -- a op b) */                                     \
    BinaryKernel<kernel::K>(below, RowOperand{below}, RowOperand{top}); \
    --depth;                                                            \
    break;                                                              \
  case Op::K##Operand: /* (a -- a op operand) */                        \
    WithRightOperand<kernel::K>(*in, top);                              \
    break;                                                              \
  case Op::K##Pair: /* ( -- left op operand) */                         \
    top = block.rows[depth++];                                          \
    Push(in->leftSlot, in->left, top);                                  \
    WithRightOperand<kernel::K>(*in, top);                              \
    break;                                                              \
  case Op::K##Left: /* (b -- operand op b) */                           \
    WithLeftOperand<kernel::K>(*in, top);                               \
    break;
#define CURVIMO_FUNCTION_CASE(id, name, routine, ...) \
  case Op::id:                                        \
    FunctionKernel<routine>(top);                     \
    break;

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
        for (int i = 0; i < kBlock; ++i) top[i] = kernel::Negate(top[i]);
        break;
        CURVIMO_OPERATOR_LIST(CURVIMO_OPERATOR_CASES)
        CURVIMO_FUNCTION_LIST(CURVIMO_FUNCTION_CASE)
      case Op::Fail:  // every lane still valid stops here
        FailLanes(in->failure);
        return;
      case Op::End:
        return;
    }
  }
}

#undef CURVIMO_OPERATOR_CASES
#undef CURVIMO_FUNCTION_CASE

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
