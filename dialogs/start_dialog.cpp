// The procedures of the start dialog and the about box.
#include "dialogs/start_dialog.h"

#include <string>

#include "dialogs/analysis_dialog.h"
#include "dialogs/colour_request.h"
#include "dialogs/date_text.h"
#include "dialogs/run_named.h"
#include "plot/analysis_inputs.h"
#include "resources/control_numbers.h"

namespace dialogs {

// Drives the program's first menu as one message procedure that answers true for what it handled
// and false for the rest. Init has to run first, because it measures the full window size and the
// About group's top edge, and later toggles resize from those values in startDialog. The analysis
// buttons run a further dialog from inside the command handler, so control comes back here when
// that dialog ends.
StartDialogState startDialog;

namespace {

using Kind = platform::DialogMessage::Kind;

// Cuts the dialog off 10 pixels under the About group's top edge.
void Collapse(platform::Dialog& dialog) {
  dialog.SetPosition(0, 0, startDialog.fullWidth, startDialog.aboutTop + 10);
}

void ShowAboutPanel(platform::Dialog& dialog, bool shown) {
  dialog.Control(controls::start::AboutGroup).Show(shown);
  dialog.Control(controls::start::ProgramButton).Show(shown);
}

void ToggleAbout(platform::Dialog& dialog) {
  // Flipped before the test, so the branch acts on the new state: the first click after Init turns
  // false into true and expands.
  startDialog.aboutExpanded = !startDialog.aboutExpanded;
  if (startDialog.aboutExpanded) {
    dialog.SetPosition(0, 0, startDialog.fullWidth, startDialog.fullHeight);
    ShowAboutPanel(dialog, true);
    dialog.SetControlText(controls::start::AboutToggle, "About<<");
  } else {
    ShowAboutPanel(dialog, false);
    Collapse(dialog);
    dialog.SetControlText(controls::start::AboutToggle, "About>>");
  }
}

// The start dialog stays hidden while the analysis dialog it opened is up.
void RunAnalysis(platform::Dialog& dialog, AnalysisDialog kind) {
  // Set before the dialog starts, so code that reads the mode during the run finds the same kind
  // as the argument.
  plot::analysisMode = kind;
  dialog.Show(false);
  RunAnalysisDialog(kind, dialog);
  dialog.Show(true);
}

void InitStartDialog(platform::Dialog& dialog) {
  // startDialog outlives a run, so without this reset a second start dialog would inherit the flag
  // left by the first.
  startDialog.aboutExpanded = false;
  const platform::Rect group = dialog.Control(controls::start::AboutGroup).WindowRect();
  startDialog.aboutTop = dialog.ScreenToClient({group.left, group.top}).y;
  // The dialog stands at the screen origin, so its right and bottom edges are its size.
  const platform::Rect window = dialog.WindowRect();
  startDialog.fullWidth = window.right;
  startDialog.fullHeight = window.bottom;
  // Has to follow the measurements: after the cut, WindowRect would give the short height as
  // fullHeight, and expanding would no longer reveal the panel.
  Collapse(dialog);
  dialog.SetControlText(controls::start::DateLine, std::string("Today - ") + dateText);
}

bool StartDialogProcedure(platform::Dialog& dialog, const platform::DialogMessage& message) {
  switch (message.kind) {
    case Kind::Init:
      InitStartDialog(dialog);
      return true;
    case Kind::StaticColour:
      if (message.control == controls::start::ProgramName) {
        *message.colours = PaletteTextColours(20, platform::StockBrushKind::Gray);
        return true;
      }
      if (message.control == controls::start::DateLine) {
        *message.colours = PaletteTextColours(1, platform::StockBrushKind::White);
        return true;
      }
      // Other static texts leave message.colours unwritten.
      return false;
    case Kind::Command:
      switch (message.control) {
        case controls::start::Exit:
          dialog.end(1);
          return true;
        case controls::start::AboutToggle:
          ToggleAbout(dialog);
          return true;
        case controls::start::SingleFunction:
          RunAnalysis(dialog, AnalysisDialog::Funsimp);
          return true;
        case controls::start::Family:
          RunAnalysis(dialog, AnalysisDialog::Funpar);
          return true;
        case controls::start::ProgramButton:
          // Unlike RunAnalysis, this leaves the start dialog on screen as the owner of the box.
          RunAboutBox(dialog);
          return true;
        default:
          return false;
      }
    case Kind::FocusGained:
    case Kind::Shortcut:
    case Kind::Key:
      return false;
  }
  return false;
}

}  // namespace

std::int32_t RunStartDialog(platform::Window owner) {
  return RunNamedDialog("MOXABOUT", StartDialogProcedure, owner);
}

std::int32_t RunAboutBox(platform::Window owner) {
  return RunNamedDialog("APROGRAM", OkOnlyProcedure, owner);
}

}  // namespace dialogs
