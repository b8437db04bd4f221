// The one compiled formula, and the function table the compiler reads its names from.
#pragma once

#include <cstdint>

#include "interpreter/formula_limits.h"
#include "interpreter/function_list.h"

namespace interpreter {

// The one compiled formula. Positions in `text` count from 1 (text[0] is position 1).
struct CompiledFormulaRecord {
  char text[kFormulaLength];            // normalised formula: field text without blanks
  std::int32_t textLength;              // characters of `text` in use
  char code[kCodeCapacity];             // postfix code; "D" and "F" carry a raw operand byte
  std::int32_t codeLength;              // characters of `code` in use, 0 to 100
  double constants[kConstantCapacity];  // numerals in order of appearance
  std::int32_t constantCount;           // constants in use, 0 to 20
  double variables[kVariableSlots];     // variables[k - 1] is the slot of letter 96 + k
};
extern CompiledFormulaRecord CompiledFormula;

// One function of the formula language as the compiler looks it up, made from its row of
// kFunctionRows; its position (from 1) is its number in the code.
struct FunctionEntry {
  char name[kFunctionNameLength];  // blank-padded
  std::int16_t length;             // characters of the name
};
extern const FunctionEntry FunctionTable[kFunctionCount];

}  // namespace interpreter
