// ProgramStatus and the table of status messages.
#include "interpreter/status_table.h"

namespace interpreter {

// Holds the system's status code and the offending letter as plain globals, and turns a code into
// the text a dialog shows. StatusText reads only its two arguments and the constant tables, never
// these globals, so the caller must pass in both values.
std::int32_t ProgramStatus = 0;
char undeclaredLetter = ' ';

// Entry n belongs to status -n, so the order is fixed: a text inserted in the middle would shift
// every message after it.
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
  // The lower bound keeps -code inside the table: -16 picks entry 16, the argument domain text,
  // while 0, 23 and -23 fall through to the empty string.
  if (code < 0 && code >= -kStatusMessageCount) return StatusMessages[-code];
  return {};
}

}  // namespace interpreter
