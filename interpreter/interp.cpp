// The interpreter's global records and tables: ProgramStatus, the message table, the compiled
// formula and the function table.
#include "interpreter/interp.h"

namespace interpreter {

// Holds the interpreter's shared state and its constant tables, with the function table written
// out by hand. Compiling and evaluating communicate through CompiledFormula and ProgramStatus, and
// StatusText maps a negative status to the text to show.
std::int32_t ProgramStatus = 0;
char undeclaredLetter = ' ';
CompiledFormulaRecord CompiledFormula{};

// Entry 0 stays empty so that a negated code can serve directly as the index; -1 selects "Check
// your expression, please...".
const char StatusMessages[kStatusMessageCount + 1][kMessageField] = {
    "",
    "Check your expression, please...",
    "This function is not supported...",
    "Check function's argument, please...",
    "Mismatched parentheses...",
    "Number's stack is full...",
    "Output string is full...",
    "Critical error #1. Call author for help...",
    "Critical error #2. Call author for help...",
    "Floating-Point Exception - overflow...",
    "Floating-Point Exception - divide problems...",
    "Floating-Point Exception - denormalized result...",
    "Floating-Point Exception - invalid result...",
    "Floating-Point Exception - underflow...",
    "Floating-Point Exception - inexact precision...",
    "Floating-Point Exception - unrecoverable error...",
    "Math Exception - argument domain error...",
    "Math Exception - argument singularity...",
    "Math Exception - Overflow range error...",
    "Math Exception - Underflow range error...",
    "Math Exception - Total loss of precision...",
    "Math Exception - Partial loss of precision...",
    "Math Exception - Unrecoverable error...",
};

const char kUndeclaredVariableText[] = "Undeclared variable - ";
const char kEmptyExpressionText[] = "What about expression?...";

std::string StatusText(std::int32_t code, char letter) {
  if (code == status::kUndeclaredVariable) return kUndeclaredVariableText + std::string(1, letter);
  if (code == status::kEmptyExpression) return kEmptyExpressionText;
  // The codes -99 and -100 lie outside this range and are answered above; other codes beyond -22
  // fall through to the empty string.
  if (code < 0 && code >= -kStatusMessageCount) return StatusMessages[-code];
  return {};
}

// The rows must keep the order of CURVIMO_FUNCTION_LIST, because LookupFunction returns the place
// plus one and the compiler stores that number less one. "sqrt" stands at index 7, so it is
// function 8 and compiles to 'F' with byte 7. Each length must count the name without its padding,
// or the lookup would miss it.
const FunctionEntry FunctionTable[kFunctionCount] = {
    {{'a', 'b', 's', ' ', ' '}, 3}, {{'c', 'o', 's', ' ', ' '}, 3}, {{'l', 'n', ' ', ' ', ' '}, 2},
    {{'l', 'o', 'g', '1', '0'}, 5}, {{'c', 'o', 's', 'h', ' '}, 4}, {{'s', 'i', 'n', ' ', ' '}, 3},
    {{'s', 'i', 'n', 'h', ' '}, 4}, {{'s', 'q', 'r', 't', ' '}, 4}, {{'t', 'a', 'n', ' ', ' '}, 3},
    {{'t', 'a', 'n', 'h', ' '}, 4}, {{'a', 'c', 'o', 's', ' '}, 4}, {{'a', 's', 'i', 'n', ' '}, 4},
    {{'a', 't', 'a', 'n', ' '}, 4}, {{'c', 'o', 't', 'a', 'n'}, 5}, {{'e', 'x', 'p', ' ', ' '}, 3},
};

}  // namespace interpreter
