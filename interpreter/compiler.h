// The expression compiler: formula text to postfix code by recursive splitting at the operator
// of lowest precedence outside parentheses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace interpreter {

// Compiles the text of the expression field: takes the text before the first terminator, at
// most 259 characters, removes every blank, checks the variables against `allowedVariables`
// ("x" or "xp") and compiles into CompiledFormula. Sets ProgramStatus to 0 or to the compile
// code (-1 to -6, -99 with undeclaredLetter, -100 for an empty field). The expression stage
// reads control 1050 into a 260-character buffer and passes it on through
// analysis::AcceptExpression; curvimo-cli passes its formula argument.
void PrepareFormulaText(std::string_view fieldText, std::string_view allowedVariables);

// The expression field turns typed letters into lower case; a formula from outside the dialogs
// (curvimo-cli's argument) is taken as if typed there. Other bytes stay: none is a letter of the
// formula language, so their case changes no outcome.
std::string AsTypedInExpressionField(std::string_view text);

// Checks every isolated letter of text[0 .. length-1] against `allowedVariables`. Returns 0,
// or -99 with the offending letter in `offendingLetter`.
std::int32_t CheckVariables(const char* text, std::int32_t length,
                            std::string_view allowedVariables, char& offendingLetter);

// Compiles CompiledFormula.text positions first to last (from 1), appending to the code and
// constants. Returns the new codeLength, or 0 with ProgramStatus holding the reason.
std::int32_t CompileRange(std::int32_t first, std::int32_t last);

// The number of the function whose name equals text positions first to last exactly, or 0.
int LookupFunction(std::int32_t first, std::int32_t last);

}  // namespace interpreter
