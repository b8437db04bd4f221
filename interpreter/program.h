// The evaluators' working form of the postfix code (internal to the interpreter): the code of
// CompiledFormula decoded once into instructions with their operands resolved, frequent pairs
// (a push followed by an operator) fused, and every stack-depth and corrupt-code fault placed
// where the code would meet it. It never changes the code and gives the same values and statuses.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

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
  Function,         // top = function `function` of top (checked)
  Fail,             // stop with `failure`
  End,              // the result is the bottom value
};

constexpr std::uint8_t kNoSlot = 0xff;
constexpr std::uint8_t kSlotX = 'x' - 'a';

struct Instruction {
  Op op;
  std::uint8_t slot;      // variable slot of a variable operand, else kNoSlot
  std::uint8_t function;  // function number 1 to 15
  std::int32_t failure;   // status of Fail
  const double* operand;  // constant or variable of a push or fused operator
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

// The program of the current CompiledFormula code, decoded again whenever the code changed.
const Program& Current();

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
