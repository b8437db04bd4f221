// The formula argument of curvimo-cli's commands, compiled as the formula stage compiles the
// text of the expression field.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// Initialises the interpreter and compiles `argument`, taken as the expression field would hold
// it typed (ReadFormula), with the stage's variables: x, and p for a family. False when it is
// refused, after saying why: the compiler's status as a refusal on stdout (its JSON object with
// `json`), or on stderr that it is longer than the field. `formula` receives the text compiled.
bool CompileFormulaArgument(std::string_view argument, bool family, bool json,
                            std::string* formula = nullptr);

}  // namespace cli
