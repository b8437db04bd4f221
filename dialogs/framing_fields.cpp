// Framings of the picture checked by the stage rules and written into the frozen limit fields.
#include "dialogs/framing_fields.h"

#include <optional>
#include <string>
#include <utility>

#include "analysis/result_texts.h"
#include "analysis/stage_rules.h"
#include "dialogs/analysis_controls.h"
#include "dialogs/dialog_stage.h"
#include "dialogs/stage_handlers.h"
#include "dialogs/static_text_colours.h"
#include "interpreter/numeric_text.h"
#include "interpreter/status_table.h"
#include "plot/analysis_inputs.h"
#include "resources/control_numbers.h"

namespace dialogs {

namespace {

using analysis::ProductText;

// Kept as texts, not numbers, so that a typed "1e1" comes back as "1e1" and not as "10".
struct TypedLimits {
  std::string left, right, ymin, ymax;
};
TypedLimits typedLimits;

// The state is stored before the text changes, so that whatever consults stageLines while the line
// is set anew finds the new verdict.
void ShowAbscissaLine(LineState state, std::string_view text) {
  stageLines.abscissa = state;
  Item(controls::AbscissaLine).SetText(text);
  Item(controls::AbscissaLine).Show(true);
}

}  // namespace

// Has to run before ApplyFramingToFields overwrites the fields. Until the first call the four
// texts are empty, and a typed framing would blank the fields.
void RememberTypedLimits() {
  typedLimits = {Item(controls::LeftField).Text(), Item(controls::RightField).Text(),
                 Item(controls::YminField).Text(), Item(controls::YmaxField).Text()};
}

bool PictureMayBeFramedNow() {
  return InputStage == DialogStage::Drawn;
}

bool ApplyFramingToFields(const graph::PictureFraming& framing) {
  std::optional<std::pair<double, double>> limits;
  // Without a manual scale the limits stay nullopt, and the framing's ymin and ymax are not
  // checked.
  if (framing.manualYScale) limits = {{framing.ymin, framing.ymax}};
  const std::int32_t code = analysis::AcceptFraming(framing.xLeft, framing.xRight, limits);
  // The picture on screen stands: no refusal code is left to colour other lines.
  interpreter::ProgramStatus = 0;
  if (code != 0) {
    // The refusal text quotes the pair at fault: ymin and ymax for kLimitsRefused, xLeft and
    // xRight for every other code. Both kinds appear on the abscissa line.
    const bool ordinate = code == analysis::kLimitsRefused;
    ShowAbscissaLine(LineState::Rejected,
                     analysis::FramingRefusalText(code, ordinate ? framing.ymin : framing.xLeft,
                                                  ordinate ? framing.ymax : framing.xRight));
    // Leaving here keeps the limit fields and the scaling choice as they were.
    return false;
  }
  // The untyped branch and the scaling choice take their values from the record that AcceptFraming
  // works on, not from `framing`, so the dialog shows what the program will use.
  const plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  if (framing.typed) {
    Item(controls::LeftField).SetText(typedLimits.left);
    Item(controls::RightField).SetText(typedLimits.right);
    Item(controls::YminField).SetText(typedLimits.ymin);
    Item(controls::YmaxField).SetText(typedLimits.ymax);
  } else {
    Item(controls::LeftField).SetText(interpreter::RoundTripText(inputs.x_left));
    Item(controls::RightField).SetText(interpreter::RoundTripText(inputs.x_right));
    // Under automatic scaling the two ordinate fields keep the text they have.
    if (inputs.manualYScale) {
      Item(controls::YminField).SetText(interpreter::RoundTripText(inputs.ymin));
      Item(controls::YmaxField).SetText(interpreter::RoundTripText(inputs.ymax));
    }
  }
  ShowScalingChoice(inputs.manualYScale);
  ShowAbscissaLine(LineState::Accepted, analysis::TextOf(ProductText::InputValuesAccepted));
  return true;
}

}  // namespace dialogs
