// The evaluators' working form of the postfix code (internal to the interpreter): the code of
// CompiledFormula decoded once into instructions with their operands resolved, frequent pairs
// (a push followed by an operator) fused, and every stack-depth and corrupt-code fault placed
// where the code would meet it. It never changes the code and gives the same values and statuses.
#pragma once

#include <cstdint>
#include <cstring>

#include "interpreter/compiled_formula.h"
#include "interpreter/formula_limits.h"

namespace interpreter::program {

// The operators of the code: X(K, character), computed by kernel::K (interpreter/kernels.h) and
// enclosed by ball::K (interpreter/ball_kernels.h).
#define CURVIMO_OPERATOR_LIST(X) \
  X(Add, '+')                    \
  X(Subtract, '-')               \
  X(Multiply, '*')               \
  X(Divide, '/')                 \
  X(Power, '^')

// The four forms of operator K, for a loop over the code whose K(a, b) gives the result and
// whose Operand(slot, value) the value pushed; the loop names `stack`, `depth`, `top` and `in`.
#define CURVIMO_PLAIN_OPERATOR_CASES(K, character)                                       \
  case Op::K:                                                                            \
    stack[depth - 2] = K(stack[depth - 2], top);                                         \
    --depth;                                                                             \
    break;                                                                               \
  case Op::K##Operand:                                                                   \
    top = K(top, Operand(in->slot, in->operand));                                        \
    break;                                                                               \
  case Op::K##Pair:                                                                      \
    stack[depth++] = K(Operand(in->leftSlot, in->left), Operand(in->slot, in->operand)); \
    break;                                                                               \
  case Op::K##Left:                                                                      \
    top = K(Operand(in->slot, in->operand), top);                                        \
    break;

// The lists' expansions are enumerators, which the formatter would take for one expression.
// clang-format off
enum class Op : std::uint8_t {
  PushConstant,  // push *operand
  PushVariable,  // push *operand (the slot `slot`)
  Negate,        // top = -top
  // Four forms of each operator K:
  //   K           pop right, left; push left op right
  //   K##Operand  top = top op operand (a fused push)
  //   K##Pair     push left op operand (two fused pushes)
  //   K##Left     top = operand op top (the left operand's push fused)
#define CURVIMO_OPERATOR_OPS(K, character) K, K##Operand, K##Pair, K##Left,
  CURVIMO_OPERATOR_LIST(CURVIMO_OPERATOR_OPS)
#undef CURVIMO_OPERATOR_OPS
  Fail,  // stop with `failure`
  End,   // the result is the bottom value
  // top = f(top) through the checked math layer, one instruction per function of the list
#define CURVIMO_FUNCTION_OP(id, ...) id,
  CURVIMO_FUNCTION_LIST(CURVIMO_FUNCTION_OP)
#undef CURVIMO_FUNCTION_OP
};
// clang-format on

// The instruction of function `number`: the functions follow End in list order.
constexpr Op FunctionOp(int number) {
  return Op(int(Op::End) + number);
}
#define CURVIMO_FUNCTION_OP_CHECK(id, ...) static_assert(FunctionOp(k##id) == Op::id);
CURVIMO_FUNCTION_LIST(CURVIMO_FUNCTION_OP_CHECK)
#undef CURVIMO_FUNCTION_OP_CHECK

constexpr std::uint8_t kNoSlot = 0xff;
constexpr std::uint8_t kSlotX = 'x' - 'a';

struct Instruction {
  Op op;
  std::uint8_t slot;      // variable slot of `operand` when it is a variable, else kNoSlot
  std::uint8_t leftSlot;  // the same for `left`
  bool returns;           // the last instruction, leaving the result alone on the stack
  std::int32_t failure;   // status of Fail
  const double* operand;  // constant or variable of a push, or the right operand of a fusion
  const double* left;     // left operand of a pair
};

// Longest instruction list: one per code character, plus End.
constexpr int kMaxInstructions = kCodeCapacity + 1;
// Deepest stack a code can build: each push takes two code characters.
constexpr int kMaxDepth = kCodeCapacity / 2;
static_assert(kMaxDepth <= kStackCapacity, "a push can never outgrow the value stack");

struct Program {
  Instruction instructions[kMaxInstructions];
  int maxDepth;
};

// The decoded program and the code it was decoded from.
struct Decoded {
  Program program;
  char source[kCodeCapacity];
  std::int32_t sourceLength = -1;  // no code decoded yet
};
extern Decoded decoded;

// Decodes the current CompiledFormula code into `decoded`.
void Decode();

// Compares the words that hold the code in use (for the longest codes the whole array), cheaper
// than a byte loop on every evaluation. Bytes past codeLength in the last word take part; they
// change only when the code is rewritten, which decodes it again anyway.
inline bool SameCode() {
  const std::int32_t length = CompiledFormula.codeLength;
  constexpr int kWholeWords = kCodeCapacity / 8;
  const int words = length <= kWholeWords * 8 ? (length + 7) / 8 : kWholeWords;
  std::uint64_t difference = 0;
  for (int i = 0; i < words; ++i) {
    std::uint64_t a, b;
    std::memcpy(&a, CompiledFormula.code + 8 * i, 8);
    std::memcpy(&b, decoded.source + 8 * i, 8);
    difference |= a ^ b;
  }
  if (length > kWholeWords * 8) {
    constexpr int kTail = kCodeCapacity % 8;
    static_assert(kTail == 4);
    std::uint32_t a, b;
    std::memcpy(&a, CompiledFormula.code + kCodeCapacity - kTail, kTail);
    std::memcpy(&b, decoded.source + kCodeCapacity - kTail, kTail);
    difference |= a ^ b;
  }
  return difference == 0;
}

// The program of the current CompiledFormula code, decoded again whenever the code changed.
inline const Program& Current() {
  if (decoded.sourceLength != CompiledFormula.codeLength || !SameCode()) [[unlikely]]
    Decode();
  return decoded.program;
}

}  // namespace interpreter::program
