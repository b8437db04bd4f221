// The fixed capacities of the formula language.
#pragma once

namespace interpreter {

constexpr int kFormulaLength = 259;     // characters taken from the expression field
constexpr int kFormulaBuffer = 260;     // the field buffer, terminator included
constexpr int kCodeCapacity = 100;      // characters of postfix code
constexpr int kConstantCapacity = 20;   // numeric constants of one formula
constexpr int kNumeralLength = 25;      // longest text tried as a numeral
constexpr int kFunctionNameLength = 5;  // longest function name
constexpr int kVariableSlots = 26;      // one per letter "a" to "z"
constexpr int kStackCapacity = 100;     // values of the evaluation stack

}  // namespace interpreter
