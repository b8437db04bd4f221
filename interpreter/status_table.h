// The status code of the system with its messages: ProgramStatus, the codes the interpreter
// sets and the table of their texts.
#pragma once

#include <cstdint>
#include <string>

namespace interpreter {

// The size of StatusMessages.
constexpr int kMessageField = 60;        // one StatusMessages entry, terminator included
constexpr int kStatusMessageCount = 22;  // messages for the codes -1 to -22

// The one status code of the system: 0 no fault, negative formula faults, 1 to 8 the first
// refused input of a dialog stage, 23 a numerical-library failure.
extern std::int32_t ProgramStatus;

// Status codes set by the interpreter.
namespace status {
constexpr std::int32_t kNoFault = 0;
constexpr std::int32_t kBadExpression = -1;       // range is no operator, variable, numeral or call
constexpr std::int32_t kUnknownFunction = -2;     // unknown name, or function number out of range
constexpr std::int32_t kBadArgument = -3;         // a function's argument does not compile
constexpr std::int32_t kUnbalanced = -4;          // mismatched parentheses
constexpr std::int32_t kConstantsFull = -5;       // more than 20 constants
constexpr std::int32_t kCodeFull = -6;            // code longer than 100 characters
constexpr std::int32_t kStackUnderflow = -7;      // an operator finds too few values
constexpr std::int32_t kUnknownInstruction = -8;  // corrupt code
constexpr std::int32_t kOverflow = -9;            // product (or sum) too large
constexpr std::int32_t kDivideProblem = -10;      // division by zero or quotient too large
constexpr std::int32_t kMathDomain = -16;
constexpr std::int32_t kMathSingularity = -17;
constexpr std::int32_t kMathOverflow = -18;
constexpr std::int32_t kMathUnderflow = -19;  // table entry only: underflow is forgiven
constexpr std::int32_t kMathTotalLoss = -20;
constexpr std::int32_t kMathPartialLoss = -21;
constexpr std::int32_t kMathOther = -22;
constexpr std::int32_t kUndeclaredVariable = -99;
constexpr std::int32_t kEmptyExpression = -100;
constexpr std::int32_t kLibraryFailure = 23;
}  // namespace status

// Message of each status -1 to -22, looked up by the absolute value (entry 0 is empty).
extern const char StatusMessages[kStatusMessageCount + 1][kMessageField];

// The texts of -99 (followed by the letter) and -100, which the dialogs compose themselves.
extern const char kUndeclaredVariableText[];  // "Undeclared variable - "
extern const char kEmptyExpressionText[];     // "What about expression?..."

// The text a dialog shows for a negative status: StatusMessages for -1 to -22, the -99 text
// followed by `letter`, the -100 text; empty for any other code.
std::string StatusText(std::int32_t code, char letter);

// The offending letter of the last -99, kept for its message.
extern char undeclaredLetter;

}  // namespace interpreter
