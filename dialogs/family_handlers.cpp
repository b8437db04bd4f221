// The family dialog's handlers: they set the parameter and the mode flags and ask the graph
// window for a new picture; the drawing runs do the rest when it paints.
#include "dialogs/family_handlers.h"

#include <initializer_list>

#include "analysis/family_walk.h"
#include "analysis/result_texts.h"
#include "analysis/stage_rules.h"
#include "dialogs/analysis_controls.h"
#include "dialogs/field_reading.h"
#include "dialogs/run_outcome_display.h"
#include "dialogs/stage_handlers.h"
#include "dialogs/static_text_colours.h"
#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "interpreter/status_table.h"
#include "plot/analysis_inputs.h"
#include "resources/control_numbers.h"

namespace dialogs {

namespace {

// Carries out the family dialog's commands: choosing the sweep mode, accepting the parameter
// range, stepping through it and drawing all members. AcceptParameters locks the range and opens
// the ordinate stage, or unlocks everything again when the range is refused. Afterwards
// StepForward and StepBack move pCurrent between p_init and p_last, while DrawAllInOne only sets a
// request flag. No curve is drawn here: both ways end in a repaint request.
void SetReadOnly(std::initializer_list<std::int32_t> fields, bool readOnly) {
  for (std::int32_t field : fields) Item(field).SetReadOnly(readOnly);
}

void SetSweepMode(bool automatic) {
  graph::GraphState.autoRefresh = automatic;
  Item(controls::AutomaticRefresh).SetCheck(automatic);
  Item(controls::StepByStep).SetCheck(!automatic);
  // A delay matters only when the members follow each other by themselves.
  Item(controls::SetDelay).Show(automatic);
}

// The picture of the new pCurrent, with the buttons at the ends of the range.
void ShowMember() {
  const plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  graph::RequestGraphRepaint();
  ShowParameterReadout(inputs.pCurrent);
  // The comparisons are exact, so an end counts as reached only when pCurrent holds the very value
  // of p_init or p_last. With a range from 1 to 3, pCurrent 3 disables Next and enables Prev; if
  // both ends are equal, both buttons are disabled.
  if (inputs.pCurrent == inputs.p_last) Item(controls::Next).Enable(false);
  if (inputs.pCurrent == inputs.p_init) Item(controls::Prev).Enable(false);
  if (inputs.pCurrent != inputs.p_init) Item(controls::Prev).Enable(true);
  if (inputs.pCurrent != inputs.p_last) Item(controls::Next).Enable(true);
}

void Step(double from, double towards) {
  graph::GraphState.pictureReady = false;
  plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  // Direction comes only from the order of the ends: for a range from 1 to 3, StepForward passes 1
  // and 3, StepBack 3 and 1, with the same p_step. When the parameter does not advance, picture,
  // readout and buttons stay as they are.
  if (analysis::AdvanceParameter(inputs.pCurrent, from, towards, inputs.p_step)) ShowMember();
}

}  // namespace

void SelectAutomaticRefresh() {
  SetSweepMode(true);
}

void SelectStepByStep() {
  SetSweepMode(false);
}

void AcceptParameters() {
  SetReadOnly({controls::PInitField, controls::PLastField, controls::PStepField}, true);
  Item(controls::ParameterDetails).Show(false);
  if (graph::GraphState.autoRefresh) Item(controls::SetDelay).Show(false);
  Item(controls::AutomaticRefresh).Enable(false);
  Item(controls::StepByStep).Enable(false);
  stageLines.parameter = LineState::Working;
  Item(controls::ParameterLine).SetText(analysis::TextOf(analysis::ProductText::Analysing));
  Item(controls::ParameterLine).Show(true);

  // Cleared before the fields are read, so that a status left from earlier does not carry over
  // into this check.
  interpreter::ProgramStatus = 0;
  const plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  // All three fields are read before the range is judged, in an order C++ leaves open, so no
  // reading may rely on another.
  const std::int32_t code =
      analysis::AcceptParameterRange(RealFieldValue(Item(controls::PInitField), inputs.p_init),
                                     RealFieldValue(Item(controls::PLastField), inputs.p_last),
                                     RealFieldValue(Item(controls::PStepField), inputs.p_step));
  if (code == 0) {
    Item(controls::ParameterReady).Enable(false);
    SetMarker(controls::ParameterMarker, MarkerImage::Accepted);
    stageLines.parameter = LineState::Accepted;
    Item(controls::ParameterLine)
        .SetText(analysis::TextOf(analysis::ProductText::InputValuesAccepted));
    FitDialogToGroup(controls::OrdinateGroup, controls::OrdinateMarker, true);
    ShowGroup(ControlGroup::Ordinate, true);
    FocusOrdinateChoice();
    return;
  }
  stageLines.parameter = LineState::Rejected;
  Item(controls::ParameterLine)
      .SetText(analysis::TextOf(analysis::ProductText::StageCorrectPlease));
  SetMarker(controls::ParameterMarker, MarkerImage::Rejected);
  // Any code other than the two named ones, not just an unreadable step, is shown at the step
  // field.
  const std::int32_t refused = code == analysis::kPInitUnreadable   ? controls::PInitField
                               : code == analysis::kPLastUnreadable ? controls::PLastField
                                                                    : controls::PStepField;
  // Replaces what the user typed; SelectRefusalMark selects the mark when the field gains focus,
  // so typing overwrites it.
  Item(refused).SetText(analysis::TextOf(analysis::ProductText::RefusedField));
  ShowWarning();
  // From here on the locking at the top is undone. ParameterReady needs no enabling, since only
  // the accepted path disables it.
  SetReadOnly({controls::PInitField, controls::PLastField, controls::PStepField}, false);
  Item(controls::ParameterLine).Show(false);
  Item(controls::ParameterDetails).Show(true);
  Item(controls::AutomaticRefresh).Enable(true);
  Item(controls::StepByStep).Enable(true);
  if (graph::GraphState.autoRefresh) Item(controls::SetDelay).Show(true);
}

void DrawAllInOne() {
  // Set before the repaint request, because the drawing run that reads it starts from the paint.
  graph::GraphState.familyDrawRequested = true;
  for (std::int32_t control :
       {controls::Next, controls::Prev, controls::Draw, controls::NewFunction}) {
    Item(control).Enable(false);
  }
  FocusButtonOneWhenEnabled();
  graph::RequestGraphRepaint();
}

void StepForward() {
  Step(plot::AnalysisInputs.p_init, plot::AnalysisInputs.p_last);
}

void StepBack() {
  Step(plot::AnalysisInputs.p_last, plot::AnalysisInputs.p_init);
}

}  // namespace dialogs
