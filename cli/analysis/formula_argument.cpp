// The formula argument compiled by the formula stage's rule.
#include "analysis/formula_argument.h"

#include "analysis/stage_rules.h"
#include "arguments.h"
#include "interpreter/evaluator.h"
#include "output.h"

namespace cli {

// Compiles a formula argument in the mode `family` selects. Text that cannot be read returns
// before the interpreter is initialised and leaves `formula` untouched; a formula the compiler
// refuses is still stored there, and its status is printed.
bool CompileFormulaArgument(std::string_view argument, bool family, bool json,
                            std::string* formula) {
  std::string text;
  if (!ReadFormula(argument, text)) return false;
  interpreter::InitInterpreter();
  const std::int32_t code = analysis::AcceptExpression(
      text, family ? plot::AnalysisDialog::Funpar : plot::AnalysisDialog::Funsimp);
  if (formula != nullptr) *formula = text;
  if (code == 0) return true;
  PrintRefusal(code, StatusMessage(code), json);
  return false;
}

}  // namespace cli
