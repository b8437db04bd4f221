// The procedures of the start dialog and the about box.
#include "dialogs/start_dialog.h"

#include <string>

#include "dialogs/analysis_dialog.h"
#include "dialogs/date_text.h"
#include "dialogs/run_named.h"
#include "dialogs/static_colours.h"
#include "plot/analysis_inputs.h"

namespace dialogs {

// Runs the start dialog, which opens folded with its About panel cut off and hidden.
// Initialisation measures the full window and the panel's top edge into startDialog, and the later
// folding and unfolding use these numbers. Commands toggle the panel, open the about box, or hide
// the dialog while one of the analysis dialogs runs. Exit ends it with 1.
StartDialogState startDialog;

namespace {

using Kind = platform::DialogMessage::Kind;

constexpr std::int32_t kExit = 1;
// Escape and the close box also send command 2, so here they toggle the panel instead of closing
// the dialog.
constexpr std::int32_t kAboutToggle = 2;
constexpr std::int32_t kSingleFunction = 1001;
constexpr std::int32_t kFamily = 1002;
constexpr std::int32_t kProgramName = 1072;
constexpr std::int32_t kDateLine = 1073;
constexpr std::int32_t kAboutGroup = 1065;
constexpr std::int32_t kProgramButton = 1066;

// Cuts the dialog off 10 pixels under the About group's top edge.
void Collapse(platform::Dialog& dialog) {
  // With the group's top edge at 190 the height becomes 200; the width stays full.
  dialog.SetPosition(0, 0, startDialog.fullWidth, startDialog.aboutTop + 10);
}

void ShowAboutPanel(platform::Dialog& dialog, bool shown) {
  dialog.Control(kAboutGroup).Show(shown);
  dialog.Control(kProgramButton).Show(shown);
}

void ToggleAbout(platform::Dialog& dialog) {
  // Flipped first, so the branches below act on the new state.
  startDialog.aboutExpanded = !startDialog.aboutExpanded;
  if (startDialog.aboutExpanded) {
    dialog.SetPosition(0, 0, startDialog.fullWidth, startDialog.fullHeight);
    ShowAboutPanel(dialog, true);
    dialog.SetControlText(kAboutToggle, "About<<");
  } else {
    // Hidden before the window shrinks, and shown only after it has grown, so the panel's controls
    // are not left visible in the folded dialog.
    ShowAboutPanel(dialog, false);
    Collapse(dialog);
    dialog.SetControlText(kAboutToggle, "About>>");
  }
}

// The start dialog stays hidden while the analysis dialog it opened is up.
void RunAnalysis(platform::Dialog& dialog, AnalysisDialog kind) {
  // Set before the analysis dialog opens, so that its code already finds the chosen mode.
  plot::analysisMode = kind;
  dialog.Show(false);
  RunAnalysisDialog(kind, dialog);
  dialog.Show(true);
}

void InitStartDialog(platform::Dialog& dialog) {
  startDialog.aboutExpanded = false;
  const platform::Rect group = dialog.Control(kAboutGroup).WindowRect();
  // WindowRect gives screen coordinates, while the fold height is kept in client coordinates.
  startDialog.aboutTop = dialog.ScreenToClient({group.left, group.top}).y;
  // The dialog stands at the screen origin, so its right and bottom edges are its size.
  const platform::Rect window = dialog.WindowRect();
  startDialog.fullWidth = window.right;
  startDialog.fullHeight = window.bottom;
  // Must follow the measurements, since afterwards the window no longer has its full height.
  Collapse(dialog);
  dialog.SetControlText(kDateLine, std::string("Today - ") + dateText);
}

bool StartDialogProcedure(platform::Dialog& dialog, const platform::DialogMessage& message) {
  switch (message.kind) {
    case Kind::Init:
      InitStartDialog(dialog);
      return true;
    case Kind::StaticColour:
      if (message.control == kProgramName) {
        *message.colours = PaletteTextColours(20, platform::StockBrushKind::Gray);
        // True tells the platform that the colours were filled in; other static controls get false
        // and keep their defaults.
        return true;
      }
      if (message.control == kDateLine) {
        *message.colours = PaletteTextColours(1, platform::StockBrushKind::White);
        return true;
      }
      return false;
    case Kind::Command:
      switch (message.control) {
        case kExit:
          dialog.end(1);
          return true;
        case kAboutToggle:
          ToggleAbout(dialog);
          return true;
        case kSingleFunction:
          RunAnalysis(dialog, AnalysisDialog::Funsimp);
          return true;
        case kFamily:
          RunAnalysis(dialog, AnalysisDialog::Funpar);
          return true;
        case kProgramButton:
          RunAboutBox(dialog);
          return true;
        default:
          return false;
      }
    case Kind::FocusGained:
    case Kind::Shortcut:
      return false;
  }
  // Reached only by a kind that is not among the cases.
  return false;
}

}  // namespace

std::int32_t RunStartDialog(platform::Window owner) {
  // Passes on the 1 from Exit, or -1 when the template is not found.
  return RunNamedDialog("MOXABOUT", StartDialogProcedure, owner);
}

std::int32_t RunAboutBox(platform::Window owner) {
  return RunNamedDialog("APROGRAM", OkOnlyProcedure, owner);
}

}  // namespace dialogs
