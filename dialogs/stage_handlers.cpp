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
#include "dialogs/framing_fields.h"
#include "dialogs/method_state.h"
#include "dialogs/notices.h"
#include "dialogs/run_outcome_display.h"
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

// Leads an analysis dialog through its input stages, from the formula over the abscissa limits to
// the ordinate choice and the drawing; the family dialog has a parameter stage in between. An
// accepting handler freezes its fields, passes their values to a rule in analysis and gets back a
// code, where 0 opens the next group and anything else thaws the fields, marks the stage and shows
// the warning. StartDrawing ends the path by creating the graph window, and ResetForNewFunction
// leads back to the formula. The choices live in plot::AnalysisInputs and the progress in
// InputStage, which the run reports read as well.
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
  // The state is stored before the text changes, because a repaint caused by SetText already takes
  // its colour from it.
  state = newState;
  Item(line).SetText(text);
  Item(line).Show(true);
}

// The refused fields of a stage: those the code names show "???????".
void MarkUnreadable(std::initializer_list<std::int32_t> fields) {
  // This overwrites what was typed, so it may run only after the field has been read and refused.
  for (std::int32_t field : fields)
    Item(field).SetText(analysis::TextOf(ProductText::RefusedField));
}

// Whatever StartDrawing froze, thawed again after a refusal.
void ThawOrdinateStage() {
  // Must undo the same controls that StartDrawing disables or makes read-only; a control added to
  // only one of the two lists would stay frozen after a refusal. Integral and Zero belong to the
  // single-function dialog only.
  if (!IsFamily()) Enable({controls::Integral, controls::Zero}, true);
  Enable({controls::Manual, controls::AutoDetection, controls::OrdinateDetails}, true);
  SetReadOnly({controls::YminField, controls::YmaxField}, false);
}

// The family dialog's part of "New function/data": its parameter stage opens again.
void ReopenParameterStage() {
  ShowGroup(ControlGroup::Parameters, false);
  SetMarker(controls::ParameterMarker, MarkerImage::Pending);
  Enable({controls::ParameterReady, controls::AutomaticRefresh, controls::StepByStep}, true);
  SetReadOnly({controls::PInitField, controls::PLastField, controls::PStepField}, false);
  Show({controls::ParameterLine, controls::Parameter, controls::Prev, controls::Next}, false);
  // The delay button is hidden here only when automatic refresh is on.
  if (graph::GraphState.autoRefresh) Item(controls::SetDelay).Show(false);
}

// The single-function dialog's part: the check group goes and the method list empties.
void ResetCheckStage() {
  ShowGroup(ControlGroup::Check, false);
  Enable({controls::Integral, controls::Zero}, true);
  Item(controls::MethodList).ResetContent();
  // Goes together with ResetContent: the flag must not claim a filled list once the entries are
  // gone.
  methodListFilled = false;
}

// One of the pair Integral/Zero pressed: its own check toggles, the other one clears.
void TogglePair(std::int32_t& own, std::int32_t ownButton, std::int32_t& other,
                std::int32_t otherButton) {
  // Relies on the value being 0 or 1. With Integral 0 and Zero 1, pressing Integral gives 1 - 0 =
  // 1 and clears Zero; pressing it again gives 1 - 1 = 0, so both may be off but not both on.
  own = 1 - own;
  Item(ownButton).SetCheck(own == 1);
  if (other == 1) {
    other = 0;
    Item(otherButton).SetCheck(false);
  }
}

}  // namespace

void FocusOrdinateChoice() {
  Item(plot::AnalysisInputs.manualYScale ? controls::Manual : controls::AutoDetection).SetFocus();
}

void ShowWarning() {
  // The notice is modal, so callers continue only after the user has closed it; what they do next
  // is the tidying up after the warning.
  RunNotice("BECARE", Controls().dialog);
}

void AcceptExpression() {
  Item(controls::ExpressionField).SetReadOnly(true);
  Item(controls::ExpressionDetails).Show(false);
  SetLine(controls::ExpressionLine, stageLines.expression, LineState::Working,
          analysis::TextOf(ProductText::Compiling));

  // Uses kFormulaBuffer for its size, while LimitFieldLengths limits the field itself by
  // kFormulaLength.
  std::array<char, interpreter::kFormulaBuffer> text{};
  const std::int32_t length =
      Controls().dialog.GetControlText(controls::ExpressionField, text.data(), text.size());
  // The view covers just the length that GetControlText returned, not the zeros filling the rest
  // of the buffer.
  const std::int32_t code = analysis::AcceptExpression(
      {text.data(), static_cast<std::size_t>(length)}, CurrentAnalysisDialog());
  if (code == 0) {
    Item(controls::ExpressionReady).Enable(false);
    SetMarker(controls::ExpressionMarker, MarkerImage::Accepted);
    SetLine(controls::ExpressionLine, stageLines.expression, LineState::Accepted,
            analysis::TextOf(ProductText::ExpressionAccepted));
    // The dialog is fitted to the next group before that group is shown and its first field takes
    // the focus.
    FitDialogToGroup(controls::AbscissaGroup, controls::AbscissaMarker, false);
    ShowGroup(ControlGroup::Abscissa, true);
    Item(controls::LeftField).SetFocus();
    return;
  }
  // The line keeps Working while it shows why.
  Item(controls::ExpressionLine).SetText(analysis::ExpressionRefusalText(code));
  SetMarker(controls::ExpressionMarker, MarkerImage::Rejected);
  // The field is opened again before the modal warning, so it can be edited as soon as the warning
  // closes.
  Item(controls::ExpressionField).SetReadOnly(false);
  ShowWarning();
  // After the warning the details button returns and the refusal text goes, so the reason can be
  // read only while the warning is open.
  Item(controls::ExpressionDetails).Show(true);
  Item(controls::ExpressionLine).Show(false);
}

void AcceptAbscissa() {
  SetReadOnly({controls::LeftField, controls::RightField}, true);
  Item(controls::AbscissaDetails).Show(false);
  SetLine(controls::AbscissaLine, stageLines.abscissa, LineState::Working,
          analysis::TextOf(ProductText::Analysing));

  // Reading the fields starts with a clear status, so an earlier fault is not carried into this
  // stage.
  interpreter::ProgramStatus = 0;
  const plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  // An unreadable field reaches the rule as an empty optional, and the returned code tells which
  // side failed.
  const std::int32_t code =
      analysis::AcceptAbscissa(RealFieldValue(Item(controls::LeftField), inputs.x_left),
                               RealFieldValue(Item(controls::RightField), inputs.x_right));
  if (code == 0) {
    Item(controls::AbscissaReady).Enable(false);
    SetMarker(controls::AbscissaMarker, MarkerImage::Accepted);
    SetLine(controls::AbscissaLine, stageLines.abscissa, LineState::Accepted,
            analysis::TextOf(ProductText::InputValuesAccepted));
    // The family dialog must pass its parameter stage before the ordinate choice; the
    // single-function dialog opens the ordinate and check groups together.
    if (IsFamily()) {
      FitDialogToGroup(controls::ParameterGroup, controls::ParameterMarker, false);
      ShowGroup(ControlGroup::Parameters, true);
      Item(controls::PInitField).SetFocus();
    } else {
      FitDialogToGroup(controls::CheckGroup, controls::CheckMarker, true);
      ShowGroup(ControlGroup::Ordinate, true);
      ShowGroup(ControlGroup::Check, true);
      FocusOrdinateChoice();
    }
    return;
  }
  SetLine(controls::AbscissaLine, stageLines.abscissa, LineState::Rejected,
          analysis::TextOf(ProductText::StageCorrectPlease));
  SetReadOnly({controls::LeftField, controls::RightField}, false);
  SetMarker(controls::AbscissaMarker, MarkerImage::Rejected);
  // kLeftUnreadable marks only the left field and kRightUnreadable only the right one, but
  // kIntervalRefused passes both tests, since there the two values fail as a pair.
  if (code == analysis::kLeftUnreadable || code == analysis::kIntervalRefused) {
    MarkUnreadable({controls::LeftField});
  }
  if (code == analysis::kRightUnreadable || code == analysis::kIntervalRefused) {
    MarkUnreadable({controls::RightField});
  }
  ShowWarning();
  Item(controls::AbscissaDetails).Show(true);
  Item(controls::AbscissaLine).Show(false);
}

void ToggleIntegral() {
  TogglePair(plot::AnalysisInputs.integralChecked, controls::Integral,
             plot::AnalysisInputs.zeroChecked, controls::Zero);
}

void ToggleZero() {
  TogglePair(plot::AnalysisInputs.zeroChecked, controls::Zero, plot::AnalysisInputs.integralChecked,
             controls::Integral);
}

void ShowScalingChoice(bool manual) {
  Item(controls::Manual).SetCheck(manual);
  Item(controls::AutoDetection).SetCheck(!manual);
  // The limit fields are visible only under manual scaling; hiding them does not erase their
  // contents.
  Show({controls::YminLabel, controls::YminField, controls::YmaxLabel, controls::YmaxField},
       manual);
}

void SelectManualScaling() {
  // Pressing the choice already in force returns here, leaving check marks and fields untouched.
  if (plot::AnalysisInputs.manualYScale) return;
  plot::AnalysisInputs.manualYScale = true;
  ShowScalingChoice(true);
}

void SelectAutoDetection() {
  if (!plot::AnalysisInputs.manualYScale) return;
  plot::AnalysisInputs.manualYScale = false;
  ShowScalingChoice(false);
}

void StartDrawing() {
  interpreter::ProgramStatus = 0;
  // Everything the picture depends on is frozen before the limits are checked; a refusal thaws it
  // again through ThawOrdinateStage.
  if (!IsFamily()) Enable({controls::Integral, controls::Zero}, false);
  SetReadOnly({controls::YminField, controls::YmaxField}, true);
  Item(controls::OrdinateLine).Show(true);
  Enable({controls::Manual, controls::AutoDetection, controls::OrdinateDetails}, false);

  plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  // Under automatic detection the limit fields are not read, so whatever they hold cannot stop the
  // drawing.
  if (inputs.manualYScale) {
    const std::int32_t code =
        analysis::AcceptOrdinateLimits(RealFieldValue(Item(controls::YminField), inputs.ymin),
                                       RealFieldValue(Item(controls::YmaxField), inputs.ymax));
    if (code != 0) {
      ThawOrdinateStage();
      Item(controls::OrdinateLine).SetText(analysis::TextOf(ProductText::LimitsCorrect));
      SetMarker(controls::OrdinateMarker, MarkerImage::Rejected);
      if (code == analysis::kYminUnreadable || code == analysis::kLimitsRefused) {
        MarkUnreadable({controls::YminField});
      }
      if (code == analysis::kYmaxUnreadable || code == analysis::kLimitsRefused) {
        MarkUnreadable({controls::YmaxField});
      }
      ShowWarning();
      // Leaves before InputStage changes and before a graph window is created, so after a refusal
      // Draw can simply be pressed again.
      return;
    }
  }

  Item(controls::Draw).Show(false);
  SetMarker(controls::OrdinateMarker, MarkerImage::Pending);
  RestoreFullLayout();
  // Must be set before the graph window is created, because the report of the first picture ends
  // the stage only if it finds Drawing here.
  InputStage = DialogStage::Drawing;
  ShowGroup(ControlGroup::Results, true);
  ShowGroup(ControlGroup::PictureArea, true);
  // In the single-function dialog EndDrawingStage enables this again once the first picture is
  // drawn.
  Item(controls::NewFunction).Enable(false);
  Item(controls::MessageLine1).SetText(analysis::TextOf(ProductText::AnalyseNow));
  Item(controls::MessageLine2).SetText(analysis::TextOf(ProductText::WaitComma));
  Item(controls::OrdinateLine).SetText(analysis::TextOf(ProductText::LimitsAccepted));
  // The family dialog skips the Drawing stage, so its reports do not run the stage end that
  // enables Draw and NewFunction; their button changes still apply.
  if (IsFamily()) InputStage = DialogStage::Drawn;
  RememberTypedLimits();
  // Requested before the window exists, so even its first report finds the request waiting.
  FocusButtonOneWhenEnabled();
  // Comes last, since reports from the new window write to the groups, message lines and stage
  // prepared above.
  graph::CreateGraphWindow(Item(controls::PictureFrame));
}

void ResetForNewFunction() {
  // The graph window goes first, before the controls it reports to and the frame it was created on
  // are hidden.
  graph::DestroyGraphWindow();
  ShowGroup(ControlGroup::Results, false);
  ShowGroup(ControlGroup::Abscissa, false);
  if (IsFamily()) {
    ReopenParameterStage();
  } else {
    ResetCheckStage();
  }
  ShowGroup(ControlGroup::Ordinate, false);
  Show({controls::PictureFrame, controls::AbscissaLine, controls::OrdinateLine, controls::Draw,
        controls::CursorX, controls::CursorY, controls::RangeLow, controls::RangeHigh,
        controls::NewFunction, controls::SlopeLabel, controls::SlopeReadout},
       false);
  // Back to the first stage, so the next StartDrawing again has a Drawing stage to end.
  InputStage = DialogStage::Entering;

  // Lifts the freezes of all the accepted stages at once; the texts are not cleared here, so the
  // earlier formula and limits can be edited rather than retyped.
  SetReadOnly({controls::ExpressionField, controls::LeftField, controls::RightField,
               controls::YminField, controls::YmaxField},
              false);
  Item(controls::ExpressionLine).Show(false);
  Show({controls::ExpressionDetails, controls::ExpressionMarker}, true);
  Enable({controls::Manual, controls::AutoDetection, controls::OrdinateDetails,
          controls::ExpressionReady, controls::AbscissaReady},
         true);
  SetMarker(controls::ExpressionMarker, MarkerImage::Pending);
  SetMarker(controls::AbscissaMarker, MarkerImage::Pending);

  platform::Window draw = Item(controls::Draw);
  // The button may carry another caption by now, so its first one is fetched from the dialog
  // template; it is enabled but stays hidden until the ordinate stage.
  draw.SetText(TemplateCaption(controls::Draw));
  draw.Enable(true);
  FitDialogToGroup(controls::ExpressionGroup, controls::ExpressionMarker, false);
  Item(controls::ExpressionField).SetFocus();
}

void LimitFieldLengths() {
  const char* name = IsFamily() ? "FUNPAR" : "FUNSIMP";
  const platform::DialogTemplate* tmpl = resources::FindDialogTemplate(name);
  // Without a template no field gets a limit from here.
  if (tmpl == nullptr) return;
  for (const platform::ControlTemplate& control : tmpl->controls) {
    // The f'(x) readout is the program's to write, fault texts included.
    if (control.kind != platform::ControlKind::Edit || control.id == controls::SlopeReadout) {
      continue;
    }
    // Each edit field starts with the length of a real number; the formula field and the three
    // integer fields then replace it, so a new integer field must be added to the test below.
    std::int32_t limit = interpreter::kRealFieldText;
    if (control.id == controls::ExpressionField) limit = interpreter::kFormulaLength;
    if (control.id == controls::ZeroLimit || control.id == controls::Irule ||
        control.id == controls::SingularCount) {
      limit = interpreter::kIntegerFieldText;
    }
    Item(control.id).SetTextLimit(limit);
  }
}

}  // namespace dialogs
