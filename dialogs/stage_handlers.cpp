// The shared stage handlers: each reads its fields, asks the stage rule, and shows the outcome
// with markers, lines, layouts and the warning.
#include "dialogs/stage_handlers.h"

#include <array>
#include <initializer_list>

#include "analysis/result_texts.h"
#include "analysis/stage_rules.h"
#include "dialogs/analysis_controls.h"
#include "dialogs/dialog_stage.h"
#include "dialogs/field_reading.h"
#include "dialogs/method_state.h"
#include "dialogs/notices.h"
#include "dialogs/static_text_colours.h"
#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "interpreter/formula_limits.h"
#include "interpreter/numeric_text.h"
#include "interpreter/status_table.h"
#include "plot/analysis_inputs.h"
#include "resources/control_numbers.h"
#include "resources/dialog_templates.h"

namespace dialogs {

namespace {

using analysis::ProductText;

const DialogControlsRecord& Controls() {
  return CurrentDialogControls();
}
bool IsFamily() {
  return CurrentAnalysisDialog() == AnalysisDialog::Funpar;
}

void SetReadOnly(std::initializer_list<std::int32_t> fields, bool readOnly) {
  for (std::int32_t field : fields) Item(field).SetReadOnly(readOnly);
}
void Enable(std::initializer_list<std::int32_t> controls, bool enabled) {
  for (std::int32_t control : controls) Item(control).Enable(enabled);
}
void Show(std::initializer_list<std::int32_t> controls, bool shown) {
  for (std::int32_t control : controls) Item(control).Show(shown);
}

// A stage line shows its text in a new state; the colours follow at its repaint.
void SetLine(std::int32_t line, LineState& state, LineState newState, std::string_view text) {
  state = newState;
  Item(line).SetText(text);
  Item(line).Show(true);
}

// The refused fields of a stage: those the code names show "???????".
void MarkUnreadable(std::initializer_list<std::int32_t> fields) {
  for (std::int32_t field : fields)
    Item(field).SetText(analysis::TextOf(ProductText::RefusedField));
}

// Whatever StartDrawing froze, thawed again after a refusal.
void ThawOrdinateStage() {
  if (!IsFamily()) Enable({ctl::Integral, ctl::Zero}, true);
  Enable({ctl::Manual, ctl::AutoDetection, ctl::OrdinateDetails}, true);
  SetReadOnly({ctl::YminField, ctl::YmaxField}, false);
}

// The family dialog's part of "New function/data": its parameter stage opens again.
void ReopenParameterStage() {
  ShowGroup(ControlGroup::Parameters, false);
  SetMarker(ctl::ParameterMarker, MarkerImage::Pending);
  Enable({ctl::ParameterReady, ctl::AutomaticRefresh, ctl::StepByStep}, true);
  SetReadOnly({ctl::PInitField, ctl::PLastField, ctl::PStepField}, false);
  Show({ctl::ParameterLine, ctl::Parameter, ctl::Prev, ctl::Next}, false);
  if (graph::GraphState.autoRefresh) Item(ctl::SetDelay).Show(false);
}

// The single-function dialog's part: the check group goes and the method list empties.
void ResetCheckStage() {
  ShowGroup(ControlGroup::Check, false);
  Enable({ctl::Integral, ctl::Zero}, true);
  Item(ctl::MethodList).ResetContent();
  methodListFilled = false;
}

// One of the pair Integral/Zero pressed: its own check toggles, the other one clears.
void TogglePair(std::int32_t& own, std::int32_t ownButton, std::int32_t& other,
                std::int32_t otherButton) {
  own = 1 - own;
  Item(ownButton).SetCheck(own == 1);
  if (other == 1) {
    other = 0;
    Item(otherButton).SetCheck(false);
  }
}

}  // namespace

void ShowWarning() {
  RunNotice("BECARE", Controls().dialog);
}

void AcceptExpression() {
  Item(ctl::ExpressionField).SetReadOnly(true);
  Item(ctl::ExpressionDetails).Show(false);
  SetLine(ctl::ExpressionLine, stageLines.expression, LineState::Working,
          analysis::TextOf(ProductText::Compiling));

  std::array<char, interpreter::kFormulaBuffer> text{};
  const std::int32_t length =
      Controls().dialog.GetControlText(ctl::ExpressionField, text.data(), text.size());
  const std::int32_t code = analysis::AcceptExpression(
      {text.data(), static_cast<std::size_t>(length)}, CurrentAnalysisDialog());
  if (code == 0) {
    Item(ctl::ExpressionReady).Enable(false);
    SetMarker(ctl::ExpressionMarker, MarkerImage::Accepted);
    SetLine(ctl::ExpressionLine, stageLines.expression, LineState::Accepted,
            analysis::TextOf(ProductText::ExpressionAccepted));
    FitDialogToGroup(ctl::AbscissaGroup, ctl::AbscissaMarker, false);
    ShowGroup(ControlGroup::Abscissa, true);
    return;
  }
  // The line keeps Working while it shows why.
  Item(ctl::ExpressionLine).SetText(analysis::ExpressionRefusalText(code));
  SetMarker(ctl::ExpressionMarker, MarkerImage::Rejected);
  Item(ctl::ExpressionField).SetReadOnly(false);
  ShowWarning();
  Item(ctl::ExpressionDetails).Show(true);
  Item(ctl::ExpressionLine).Show(false);
}

void AcceptAbscissa() {
  SetReadOnly({ctl::LeftField, ctl::RightField}, true);
  Item(ctl::AbscissaDetails).Show(false);
  SetLine(ctl::AbscissaLine, stageLines.abscissa, LineState::Working,
          analysis::TextOf(ProductText::Analysing));

  interpreter::ProgramStatus = 0;
  const plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  const std::int32_t code =
      analysis::AcceptAbscissa(RealFieldValue(Item(ctl::LeftField), inputs.x_left),
                               RealFieldValue(Item(ctl::RightField), inputs.x_right));
  if (code == 0) {
    Item(ctl::AbscissaReady).Enable(false);
    SetMarker(ctl::AbscissaMarker, MarkerImage::Accepted);
    SetLine(ctl::AbscissaLine, stageLines.abscissa, LineState::Accepted,
            analysis::TextOf(ProductText::InputValuesAccepted));
    if (IsFamily()) {
      FitDialogToGroup(ctl::ParameterGroup, ctl::ParameterMarker, false);
      ShowGroup(ControlGroup::Parameters, true);
    } else {
      FitDialogToGroup(ctl::CheckGroup, ctl::CheckMarker, true);
      ShowGroup(ControlGroup::Ordinate, true);
      ShowGroup(ControlGroup::Check, true);
    }
    return;
  }
  SetLine(ctl::AbscissaLine, stageLines.abscissa, LineState::Rejected,
          analysis::TextOf(ProductText::StageCorrectPlease));
  SetReadOnly({ctl::LeftField, ctl::RightField}, false);
  SetMarker(ctl::AbscissaMarker, MarkerImage::Rejected);
  if (code == analysis::kLeftUnreadable || code == analysis::kIntervalRefused) {
    MarkUnreadable({ctl::LeftField});
  }
  if (code == analysis::kRightUnreadable || code == analysis::kIntervalRefused) {
    MarkUnreadable({ctl::RightField});
  }
  ShowWarning();
  Item(ctl::AbscissaDetails).Show(true);
  Item(ctl::AbscissaLine).Show(false);
}

void ToggleIntegral() {
  TogglePair(plot::AnalysisInputs.integralChecked, ctl::Integral, plot::AnalysisInputs.zeroChecked,
             ctl::Zero);
}

void ToggleZero() {
  TogglePair(plot::AnalysisInputs.zeroChecked, ctl::Zero, plot::AnalysisInputs.integralChecked,
             ctl::Integral);
}

void SelectManualScaling() {
  if (plot::AnalysisInputs.manualYScale) return;
  plot::AnalysisInputs.manualYScale = true;
  Item(ctl::Manual).SetCheck(true);
  Item(ctl::AutoDetection).SetCheck(false);
  Show({ctl::YminLabel, ctl::YminField, ctl::YmaxLabel, ctl::YmaxField}, true);
}

void SelectAutoDetection() {
  if (!plot::AnalysisInputs.manualYScale) return;
  plot::AnalysisInputs.manualYScale = false;
  Item(ctl::Manual).SetCheck(false);
  Item(ctl::AutoDetection).SetCheck(true);
  Show({ctl::YminLabel, ctl::YminField, ctl::YmaxLabel, ctl::YmaxField}, false);
}

void StartDrawing() {
  interpreter::ProgramStatus = 0;
  if (!IsFamily()) Enable({ctl::Integral, ctl::Zero}, false);
  SetReadOnly({ctl::YminField, ctl::YmaxField}, true);
  Item(ctl::OrdinateLine).Show(true);
  Enable({ctl::Manual, ctl::AutoDetection, ctl::OrdinateDetails}, false);

  plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  if (inputs.manualYScale) {
    const std::int32_t code =
        analysis::AcceptOrdinateLimits(RealFieldValue(Item(ctl::YminField), inputs.ymin),
                                       RealFieldValue(Item(ctl::YmaxField), inputs.ymax));
    if (code != 0) {
      ThawOrdinateStage();
      Item(ctl::OrdinateLine).SetText(analysis::TextOf(ProductText::LimitsCorrect));
      SetMarker(ctl::OrdinateMarker, MarkerImage::Rejected);
      if (code == analysis::kYminUnreadable || code == analysis::kLimitsRefused) {
        MarkUnreadable({ctl::YminField});
      }
      if (code == analysis::kYmaxUnreadable || code == analysis::kLimitsRefused) {
        MarkUnreadable({ctl::YmaxField});
      }
      ShowWarning();
      return;
    }
  }

  Item(ctl::Draw).Show(false);
  SetMarker(ctl::OrdinateMarker, MarkerImage::Pending);
  RestoreFullLayout();
  InputStage = DialogStage::Drawing;
  ShowGroup(ControlGroup::Results, true);
  ShowGroup(ControlGroup::PictureArea, true);
  Item(ctl::NewFunction).Enable(false);
  Item(ctl::MessageLine1).SetText(analysis::TextOf(ProductText::AnalyseNow));
  Item(ctl::MessageLine2).SetText(analysis::TextOf(ProductText::WaitComma));
  Item(ctl::OrdinateLine).SetText(analysis::TextOf(ProductText::LimitsAccepted));
  if (IsFamily()) InputStage = DialogStage::Drawn;
  graph::CreateGraphWindow(Item(ctl::PictureFrame));
}

void ResetForNewFunction() {
  graph::DestroyGraphWindow();
  ShowGroup(ControlGroup::Results, false);
  ShowGroup(ControlGroup::Abscissa, false);
  if (IsFamily()) {
    ReopenParameterStage();
  } else {
    ResetCheckStage();
  }
  ShowGroup(ControlGroup::Ordinate, false);
  Show({ctl::PictureFrame, ctl::AbscissaLine, ctl::OrdinateLine, ctl::Draw, ctl::CursorX,
        ctl::CursorY, ctl::RangeLow, ctl::RangeHigh, ctl::NewFunction},
       false);
  InputStage = DialogStage::Entering;

  SetReadOnly(
      {ctl::ExpressionField, ctl::LeftField, ctl::RightField, ctl::YminField, ctl::YmaxField},
      false);
  Item(ctl::ExpressionLine).Show(false);
  Show({ctl::ExpressionDetails, ctl::ExpressionMarker}, true);
  Enable({ctl::Manual, ctl::AutoDetection, ctl::OrdinateDetails, ctl::ExpressionReady,
          ctl::AbscissaReady},
         true);
  SetMarker(ctl::ExpressionMarker, MarkerImage::Pending);
  SetMarker(ctl::AbscissaMarker, MarkerImage::Pending);

  platform::Window draw = Item(ctl::Draw);
  draw.SetText(TemplateCaption(ctl::Draw));
  draw.Enable(true);
  FitDialogToGroup(ctl::ExpressionGroup, ctl::ExpressionMarker, false);
}

void LimitFieldLengths() {
  const char* name = IsFamily() ? "FUNPAR" : "FUNSIMP";
  const platform::DialogTemplate* tmpl = resources::FindDialogTemplate(name);
  if (tmpl == nullptr) return;
  for (const platform::ControlTemplate& control : tmpl->controls) {
    if (control.kind != platform::ControlKind::Edit) continue;
    std::int32_t limit = interpreter::kRealFieldText;
    if (control.id == ctl::ExpressionField) limit = interpreter::kFormulaLength;
    if (control.id == ctl::ZeroLimit || control.id == ctl::Irule ||
        control.id == ctl::SingularCount) {
      limit = interpreter::kIntegerFieldText;
    }
    Item(control.id).SetTextLimit(limit);
  }
}

}  // namespace dialogs
