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

void SetReadOnly(std::initializer_list<std::int32_t> fields, bool readOnly) {
  for (std::int32_t field : fields) Item(field).SetReadOnly(readOnly);
}

void SetSweepMode(bool automatic) {
  graph::GraphState.autoRefresh = automatic;
  Item(ctl::AutomaticRefresh).SetCheck(automatic);
  Item(ctl::StepByStep).SetCheck(!automatic);
  Item(ctl::SetDelay).Show(automatic);
}

// The picture of the new pCurrent, with the buttons at the ends of the range.
void ShowMember() {
  const plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  graph::RequestGraphRepaint();
  ShowParameterReadout(inputs.pCurrent);
  if (inputs.pCurrent == inputs.p_last) Item(ctl::Next).Enable(false);
  if (inputs.pCurrent == inputs.p_init) Item(ctl::Prev).Enable(false);
  if (inputs.pCurrent != inputs.p_init) Item(ctl::Prev).Enable(true);
  if (inputs.pCurrent != inputs.p_last) Item(ctl::Next).Enable(true);
}

void Step(double from, double towards) {
  graph::GraphState.pictureReady = false;
  plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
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
  SetReadOnly({ctl::PInitField, ctl::PLastField, ctl::PStepField}, true);
  Item(ctl::ParameterDetails).Show(false);
  if (graph::GraphState.autoRefresh) Item(ctl::SetDelay).Show(false);
  Item(ctl::AutomaticRefresh).Enable(false);
  Item(ctl::StepByStep).Enable(false);
  stageLines.parameter = LineState::Working;
  Item(ctl::ParameterLine).SetText(analysis::TextOf(analysis::ProductText::Analysing));
  Item(ctl::ParameterLine).Show(true);

  interpreter::ProgramStatus = 0;
  const plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  const std::int32_t code =
      analysis::AcceptParameterRange(RealFieldValue(Item(ctl::PInitField), inputs.p_init),
                                     RealFieldValue(Item(ctl::PLastField), inputs.p_last),
                                     RealFieldValue(Item(ctl::PStepField), inputs.p_step));
  if (code == 0) {
    Item(ctl::ParameterReady).Enable(false);
    SetMarker(ctl::ParameterMarker, MarkerImage::Accepted);
    stageLines.parameter = LineState::Accepted;
    Item(ctl::ParameterLine).SetText(analysis::TextOf(analysis::ProductText::InputValuesAccepted));
    FitDialogToGroup(ctl::OrdinateGroup, ctl::OrdinateMarker, true);
    ShowGroup(ControlGroup::Ordinate, true);
    return;
  }
  stageLines.parameter = LineState::Rejected;
  Item(ctl::ParameterLine).SetText(analysis::TextOf(analysis::ProductText::StageCorrectPlease));
  SetMarker(ctl::ParameterMarker, MarkerImage::Rejected);
  const std::int32_t refused = code == analysis::kPInitUnreadable   ? ctl::PInitField
                               : code == analysis::kPLastUnreadable ? ctl::PLastField
                                                                    : ctl::PStepField;
  Item(refused).SetText(analysis::TextOf(analysis::ProductText::RefusedField));
  ShowWarning();
  SetReadOnly({ctl::PInitField, ctl::PLastField, ctl::PStepField}, false);
  Item(ctl::ParameterLine).Show(false);
  Item(ctl::ParameterDetails).Show(true);
  Item(ctl::AutomaticRefresh).Enable(true);
  Item(ctl::StepByStep).Enable(true);
  if (graph::GraphState.autoRefresh) Item(ctl::SetDelay).Show(true);
}

void DrawAllInOne() {
  graph::GraphState.familyDrawRequested = true;
  for (std::int32_t control : {ctl::Next, ctl::Prev, ctl::Draw, ctl::NewFunction}) {
    Item(control).Enable(false);
  }
  graph::RequestGraphRepaint();
}

void StepForward() {
  Step(plot::AnalysisInputs.p_init, plot::AnalysisInputs.p_last);
}

void StepBack() {
  Step(plot::AnalysisInputs.p_last, plot::AnalysisInputs.p_init);
}

}  // namespace dialogs
