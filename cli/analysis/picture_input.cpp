// The formula, x window and parameter of curvimo-cli plot and sample, read and accepted once.
#include "analysis/picture_input.h"

#include <utility>

#include "analysis/picture.h"
#include "interpreter/evaluator.h"
#include "interpreter/formula_cli.h"
#include "interpreter/formula_records.h"
#include "interpreter/numeric_text.h"
#include "plot/analysis_inputs.h"
#include "plot/plot_state.h"
#include "resources/control_numbers.h"
#include "resources/dialog_templates.h"

namespace cli {

// Sized from the FUNSIMP template as the dialog builds it, so that the default picture is the
// one the window shows.
platform::Rect SingleFunctionWindowClient() {
  const platform::DialogTemplate* funsimp = resources::FindDialogTemplate("FUNSIMP");
  const platform::ControlTemplate* frame =
      funsimp != nullptr ? resources::FindControl(*funsimp, ctl::PictureFrame) : nullptr;
  if (frame == nullptr) return {};
  return analysis::GraphWindowClient(platform::ControlClientRect(*frame));
}

bool TakePictureOption(const std::string& option, const std::string& value, PictureInput& input) {
  std::optional<std::string>* target = option == "--from" ? &input.from
                                       : option == "--to" ? &input.to
                                       : option == "--p"  ? &input.parameter
                                                          : nullptr;
  if (target == nullptr) return false;
  *target = value;
  return true;
}

analysis::FieldValue ReadFieldOption(const std::string& text) {
  double value = 0;
  if (!interpreter::ReadRealText(text, value)) return std::nullopt;
  return value;
}

bool AcceptPictureInput(const PictureInput& input, const RefusalReport& refuse) {
  interpreter::InitInterpreter();
  plot::ResetAnalysisInputs();
  plot::ResetPlotStates();
  plot::analysisMode =
      input.parameter ? plot::AnalysisDialog::Funpar : plot::AnalysisDialog::Funsimp;

  if (!FitsItsField(input.formula, interpreter::kFormulaLength, "the formula")) return false;
  const std::pair<const char*, const std::optional<std::string>*> numbers[] = {
      {"--from", &input.from}, {"--to", &input.to}, {"--p", &input.parameter}};
  for (const auto& [name, text] : numbers) {
    if (*text && !FitsItsField(**text, interpreter::kRealFieldText, name)) return false;
  }

  const std::int32_t code = analysis::AcceptExpression(input.formula, plot::analysisMode);
  if (code != 0) {
    refuse(code, analysis::ExpressionRefusalText(code));
    return false;
  }
  const std::int32_t interval = analysis::AcceptAbscissa(ReadFieldOption(input.from.value_or("")),
                                                         ReadFieldOption(input.to.value_or("")));
  if (interval != 0) {
    refuse(interval, analysis::kCorrectPlease);
    return false;
  }
  if (input.parameter &&
      !interpreter::ReadRealText(*input.parameter, plot::AnalysisInputs.pCurrent)) {
    refuse(1, analysis::kCorrectPlease);
    return false;
  }
  return true;
}

}  // namespace cli
