// The runs' outcomes and the readouts in the open analysis dialog.
#include "dialogs/run_outcome_display.h"

#include "analysis/result_texts.h"
#include "dialogs/dialog_stage.h"
#include "dialogs/method_state.h"
#include "plot/analysis_inputs.h"
#include "resources/control_numbers.h"

namespace dialogs {

std::array<platform::Dialog, 3> analysisDialogWindows{};
RunOutcomeDisplay runOutcomeDisplay;

namespace {

std::int32_t ButtonControl(graph::RunButton button) {
  switch (button) {
    case graph::RunButton::Draw:
      return ctl::Draw;
    case graph::RunButton::NewFunction:
      return ctl::NewFunction;
    case graph::RunButton::Prev:
      return ctl::Prev;
    case graph::RunButton::Next:
      return ctl::Next;
  }
  return ctl::Draw;
}

void ShowRange(double low, double high) {
  platform::Dialog dialog = CurrentAnalysisDialogWindow();
  dialog.SetControlText(ctl::RangeLow, analysis::RangeReadoutText(false, low));
  dialog.SetControlText(ctl::RangeHigh, analysis::RangeReadoutText(true, high));
}

// The first finished picture ends the drawing stage: the method list is offered when a zero or
// an integral was asked for, and a new function may be given.
void EndDrawingStage(platform::Dialog dialog) {
  if (InputStage != DialogStage::Drawing) return;
  InputStage = DialogStage::Drawn;
  const plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  if (inputs.zeroChecked != 0 || inputs.integralChecked != 0) {
    dialog.Control(ctl::Draw).Enable(true);
  }
  dialog.Control(ctl::NewFunction).Enable(true);
}

}  // namespace

platform::Dialog CurrentAnalysisDialogWindow() {
  const int mode = static_cast<int>(plot::analysisMode);
  return mode == 1 || mode == 2 ? analysisDialogWindows[mode] : platform::Dialog{};
}

void ShowRangeReadout() {
  ShowRange(plot::AnalysisInputs.ymin, plot::AnalysisInputs.ymax);
}

void ShowParameterReadout(double p) {
  analysisDialogWindows[2].SetControlText(ctl::Parameter, analysis::ParameterReadoutText(p));
}

void RunOutcomeDisplay::Report(const graph::RunOutcome& outcome) {
  platform::Dialog dialog = CurrentAnalysisDialogWindow();
  if (outcome.pictureDrawn) EndDrawingStage(dialog);
  if (outcome.lines) {
    dialog.SetControlText(ctl::MessageLine1, outcome.lines->first);
    dialog.SetControlText(ctl::MessageLine2, outcome.lines->second);
  }
  if (outcome.cursorReadouts) {
    dialog.Control(ctl::CursorX).Show(*outcome.cursorReadouts);
    dialog.Control(ctl::CursorY).Show(*outcome.cursorReadouts);
  }
  if (outcome.parameter) ShowParameterReadout(*outcome.parameter);
  if (outcome.range) ShowRange(outcome.range->first, outcome.range->second);
  for (const graph::ButtonChange& change : outcome.buttons) {
    dialog.Control(ButtonControl(change.button)).Enable(change.enabled);
  }
}

void RunOutcomeDisplay::ShowCursorReadout(std::optional<std::pair<double, double>> point) {
  platform::Dialog dialog = CurrentAnalysisDialogWindow();
  dialog.SetControlText(ctl::CursorX, point ? analysis::CursorReadoutText('x', point->first) : "");
  dialog.SetControlText(ctl::CursorY, point ? analysis::CursorReadoutText('y', point->second) : "");
}

void RunOutcomeDisplay::PointMarksWiped() {
  ForgetPointMarks();
}

platform::Dialog RunOutcomeDisplay::Owner() const {
  return CurrentAnalysisDialogWindow();
}

}  // namespace dialogs
