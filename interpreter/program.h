// The evaluators' working form of the postfix code (internal to the interpreter): the code of
// CompiledFormula decoded once into instructions with their operands resolved, frequent pairs
// (a push followed by an operator) fused, and every stack-depth and corrupt-code fault placed
// where the code would meet it. It never changes the code and gives the same values and statuses.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "interpreter/interp.h"

namespace interpreter::program {

enum class Op : std::uint8_t {
  PushConstant,     // push *operand
  PushVariable,     // push *operand (the slot `slot`)
  Negate,           // top = -top
  Add,              // pop right, left; push left + right
  Subtract,         // pop right, left; push left - right
  Multiply,         // pop right, left; push left * right (magnitude rule)
  Divide,           // pop right, left; push left / right (magnitude rule)
  Power,            // pop right, left; push left ^ right (checked)
  AddOperand,       // top = top + operand (a fused push)
  SubtractOperand,  // top = top - operand
  MultiplyOperand,  // top = top * operand
  DivideOperand,    // top = top / operand
  PowerOperand,     // top = top ^ operand
  AddPair,          // push left + operand (two fused pushes)
  SubtractPair,     // push left - operand
  MultiplyPair,     // push left * operand
  DividePair,       // push left / operand
  PowerPair,        // push left ^ operand
  AddLeft,          // top = operand + top (the left operand's push fused)
  SubtractLeft,     // top = operand - top
  MultiplyLeft,     // top = operand * top
  DivideLeft,       // top = operand / top
  PowerLeft,        // top = operand ^ top
  Fail,             // stop with `failure`
  End,              // the result is the bottom value
  // top = f(top) through the checked math layer, one instruction per function number 1 to 15
  Abs,
  Cos,
  Ln,
  Log10,
  Cosh,
  Sin,
  Sinh,
  Sqrt,
  Tan,
  Tanh,
  Acos,
  Asin,
  Atan,
  Cotan,
  Exp,
  FirstFunction = Abs,
};

constexpr Op FunctionOp(int number) {
  return Op(int(Op::FirstFunction) + number - 1);
}
constexpr int FunctionNumberOf(Op op) {
  return int(op) - int(Op::FirstFunction) + 1;
}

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

// Below this magnitude a computed product or quotient is far from the 10^306 limit of the
// log10 rule, so the rule cannot refuse it and its two logarithms are skipped.
constexpr double kMagnitudeLimit = 0x1p1015;

// The log10 rule of products, for operands whose product reached kMagnitudeLimit.
inline bool ProductTooLarge(double a, double b) {
  return a != 0 && b != 0 && std::trunc(std::log10(std::fabs(a)) + std::log10(std::fabs(b))) > 305;
}

// The log10 rule of quotients, for non-zero operands.
inline bool QuotientTooLarge(double a, double b) {
  return std::trunc(std::log10(std::fabs(a)) - std::log10(std::fabs(b))) > 305;
}

// Each returns 0 with the result, or the fault code.
inline std::int32_t Multiply(double a, double b, double& result) {
  const double p = a * b;
  if (std::fabs(p) >= kMagnitudeLimit && ProductTooLarge(a, b)) return status::kOverflow;
  result = p;
  return status::kNoFault;
}

inline std::int32_t Divide(double a, double b, double& result) {
  if (b == 0) return status::kDivideProblem;
  if (a == 0) {
    result = 0.0;
    return status::kNoFault;
  }
  const double q = a / b;
  if (std::fabs(q) >= kMagnitudeLimit && QuotientTooLarge(a, b)) return status::kDivideProblem;
  result = q;
  return status::kNoFault;
}

// Sums are not guarded by a rule; an infinite or invalid one is an overflow.
inline bool SumFaults(double sum) {
  return !(std::fabs(sum) <= DBL_MAX);
}

}  // namespace interpreter::program
