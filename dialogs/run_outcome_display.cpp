// The runs' outcomes and the readouts in the open analysis dialog.
#include "dialogs/run_outcome_display.h"

#include "analysis/result_texts.h"
#include "dialogs/analysis_controls.h"
#include "dialogs/dialog_stage.h"
#include "dialogs/framing_fields.h"
#include "dialogs/method_state.h"
#include "plot/analysis_inputs.h"
#include "resources/control_numbers.h"

namespace dialogs {

// Passes what graph runs report on to the controls of whichever analysis dialog plot::analysisMode
// selects. Report handles a whole run outcome, in which an absent optional part leaves its
// controls as they are, while the smaller methods serve the cursor, the slope, the point marks and
// the framing. The first finished picture also moves InputStage from Drawing to Drawn. A focus
// request made beforehand waits in a flag until some report leaves button 1 usable.
std::array<platform::Dialog, 3> analysisDialogWindows{};
RunOutcomeDisplay runOutcomeDisplay;

namespace {

// Set before a run and cleared only when the focus is really given, so it survives reports that
// leave the button hidden or disabled.
bool buttonOneFocusPending = false;

std::int32_t ButtonControl(graph::RunButton button) {
  switch (button) {
    case graph::RunButton::Draw:
      return controls::Draw;
    case graph::RunButton::NewFunction:
      return controls::NewFunction;
    case graph::RunButton::Prev:
      return controls::Prev;
    case graph::RunButton::Next:
      return controls::Next;
  }
  // Reached only for a value outside the four enumerators.
  return controls::Draw;
}

void ShowRange(double low, double high) {
  platform::Dialog dialog = CurrentAnalysisDialogWindow();
  dialog.SetControlText(controls::RangeLow, analysis::RangeReadoutText(false, low));
  dialog.SetControlText(controls::RangeHigh, analysis::RangeReadoutText(true, high));
}

// The first finished picture ends the drawing stage: the method list is offered when a zero or
// an integral was asked for, and a new function may be given.
void EndDrawingStage(platform::Dialog dialog) {
  // Later pictures return here, so they do not enable the buttons again. The family dialog does
  // too, since StartDrawing has already set Drawn for it.
  if (InputStage != DialogStage::Drawing) return;
  InputStage = DialogStage::Drawn;
  const plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  // With neither box checked there is no method to choose, and button 1 is left as it was.
  if (inputs.zeroChecked != 0 || inputs.integralChecked != 0) {
    dialog.Control(controls::Draw).Enable(true);
  }
  dialog.Control(controls::NewFunction).Enable(true);
}

}  // namespace

platform::Dialog CurrentAnalysisDialogWindow() {
  const int mode = static_cast<int>(plot::analysisMode);
  // The test guards the array index: mode 0 or 3 gives an empty handle, and slot 0 is not used by
  // this lookup.
  return mode == 1 || mode == 2 ? analysisDialogWindows[mode] : platform::Dialog{};
}

void ShowRangeReadout() {
  ShowRange(plot::AnalysisInputs.ymin, plot::AnalysisInputs.ymax);
}

void ShowParameterReadout(double p) {
  // Writes to slot 2, the family dialog, whatever the current mode is.
  analysisDialogWindows[2].SetControlText(controls::Parameter, analysis::ParameterReadoutText(p));
}

void FocusButtonOneWhenEnabled() {
  buttonOneFocusPending = true;
}

void RunOutcomeDisplay::Report(const graph::RunOutcome& outcome) {
  platform::Dialog dialog = CurrentAnalysisDialogWindow();
  // Runs before the button changes below, so a change named in the outcome overrides what the end
  // of the stage enabled.
  if (outcome.pictureDrawn) EndDrawingStage(dialog);
  if (outcome.lines) {
    dialog.SetControlText(controls::MessageLine1, outcome.lines->first);
    dialog.SetControlText(controls::MessageLine2, outcome.lines->second);
  }
  // Three cases: no value leaves the readouts alone, true shows them, and false hides them and
  // empties the slope text.
  if (outcome.cursorReadouts) {
    dialog.Control(controls::CursorX).Show(*outcome.cursorReadouts);
    dialog.Control(controls::CursorY).Show(*outcome.cursorReadouts);
    // Its row stays while Show derivative is checked, so the dialog keeps its height from
    // picture to picture; only what it says goes with the readouts.
    if (!*outcome.cursorReadouts) dialog.SetControlText(controls::SlopeReadout, "");
  }
  if (outcome.parameter) ShowParameterReadout(*outcome.parameter);
  if (outcome.range) ShowRange(outcome.range->first, outcome.range->second);
  for (const graph::ButtonChange& change : outcome.buttons) {
    dialog.Control(ButtonControl(change.button)).Enable(change.enabled);
  }
  // Tested last, after the stage end and the button changes have settled whether button 1 is
  // enabled.
  const platform::Window buttonOne = dialog.Control(controls::Draw);
  if (buttonOneFocusPending && buttonOne.IsShown() && buttonOne.IsEnabled()) {
    buttonOneFocusPending = false;
    buttonOne.SetFocus();
  }
}

void RunOutcomeDisplay::ShowCursorReadout(std::optional<std::pair<double, double>> point) {
  platform::Dialog dialog = CurrentAnalysisDialogWindow();
  // Without a point both texts are emptied, but the controls stay shown; hiding them is left to
  // Report.
  dialog.SetControlText(controls::CursorX,
                        point ? analysis::CursorReadoutText('x', point->first) : "");
  dialog.SetControlText(controls::CursorY,
                        point ? analysis::CursorReadoutText('y', point->second) : "");
}

void RunOutcomeDisplay::ShowSlopeReadout(const std::string& text) {
  CurrentAnalysisDialogWindow().SetControlText(controls::SlopeReadout, text);
}

void RunOutcomeDisplay::SlopeReadoutWanted(bool wanted) {
  ShowSlopeRow(wanted);
}

void RunOutcomeDisplay::PointMarksWiped() {
  ForgetPointMarks();
}

bool RunOutcomeDisplay::PictureMayBeFramed() const {
  return PictureMayBeFramedNow();
}

bool RunOutcomeDisplay::ApplyFraming(const graph::PictureFraming& framing) {
  return ApplyFramingToFields(framing);
}

platform::Dialog RunOutcomeDisplay::Owner() const {
  return CurrentAnalysisDialogWindow();
}

}  // namespace dialogs
