// The analysis dialogs: opening them compact with their defaults, the commands of their
// stages, of the method choice and of Exit, and the picture's copy and save keys.
#include "dialogs/analysis_dialog.h"

#include "analysis/result_texts.h"
#include "dialogs/analysis_controls.h"
#include "dialogs/colour_request.h"
#include "dialogs/dialog_stage.h"
#include "dialogs/enter_key.h"
#include "dialogs/family_handlers.h"
#include "dialogs/method_groups.h"
#include "dialogs/method_selection.h"
#include "dialogs/method_state.h"
#include "dialogs/notices.h"
#include "dialogs/run_named.h"
#include "dialogs/run_outcome_display.h"
#include "dialogs/stage_handlers.h"
#include "dialogs/static_text_colours.h"
#include "graph/graph_state.h"
#include "graph/picture_export.h"
#include "graph/picture_framing.h"
#include "interpreter/status_table.h"
#include "plot/analysis_inputs.h"
#include "resources/control_numbers.h"

namespace dialogs {

// Runs the two analysis dialogs from opening to Exit. RunAnalysisDialog sets the mode and blocks
// while messages arrive in AnalysisDialogProcedure, which sends the opening message here and
// passes commands first to SharedCommand, then to the handler of the dialog's kind. Enter in a
// field is turned into a click that goes through the same procedure again. The stage in
// InputStage, the line states in stageLines and the flags in AnalysisInputs and GraphState are
// shared with the stage handlers, so they are reset here before anything in the new dialog can
// read them.
void InitAnalysisDialog(platform::Dialog dialog, AnalysisDialog kind) {
  InputStage = DialogStage::Entering;
  graph::GraphState.autoRefresh = false;  // step by step
  // Only the family dialog has its draw request withdrawn; opening the single-function dialog
  // leaves that flag as it was.
  if (kind == AnalysisDialog::Funpar) graph::GraphState.familyDrawRequested = false;
  plot::AnalysisInputs.integralChecked = 0;
  plot::AnalysisInputs.zeroChecked = 0;
  plot::AnalysisInputs.manualYScale = true;
  methodListFilled = false;
  markersSuppressed = false;
  stageLines = StageLines{};

  // The graph window's readouts write into the dialog of the current mode.
  analysisDialogWindows[static_cast<std::size_t>(kind)] = dialog;
  // Has to run before the layout below: the record keeps rectangles as measured at opening, and
  // FitDialogToGroup moves controls and resizes the dialog.
  CollectDialogControls(dialog, kind);
  LimitFieldLengths();
  FillDefaults(kind);
  FitDialogToGroup(controls::ExpressionGroup, controls::ExpressionMarker, false);

  // The local name does not hide the namespace: before "::" C++ looks up only namespaces and
  // types, so controls::Manual is still the control number.
  const DialogControlsRecord& controls = DialogControls(kind);
  // The four check marks repeat the values set above (manualYScale true, integralChecked and
  // zeroChecked 0). Change a default in both places, or the dialog shows one choice and the inputs
  // hold another.
  controls.Item(controls::Manual).SetCheck(true);
  controls.Item(controls::AutoDetection).SetCheck(false);
  controls.Item(controls::Integral).SetCheck(false);
  controls.Item(controls::Zero).SetCheck(false);
}

namespace {

const char* MethodDetailsName(bool zeroKind) {
  // Method 1 picks the first name of each pair, and every other value picks the second: method 1
  // gives DETDZBREN for zeros and DETDQDAG for integrals, method 2 gives DETDZREAL and DETDQDAGP.
  const bool first = plot::AnalysisInputs.method == 1;
  if (zeroKind) return first ? "DETDZBREN" : "DETDZREAL";
  return first ? "DETDQDAG" : "DETDQDAGP";
}

// Draw: the first picture while entering, the method list once drawn.
void DrawPressed(AnalysisDialog kind) {
  // In the stages Drawing and MethodChoice neither branch matches and the press does nothing.
  const DialogStage stage = InputStage;
  if (stage == DialogStage::Entering) {
    StartDrawing();
  } else if (stage == DialogStage::Drawn) {
    if (kind == AnalysisDialog::Funsimp) {
      SelectMethod();
    } else {
      DrawAllInOne();
    }
  }
}

// The commands both dialogs share; false when `control` is none of them.
bool SharedCommand(AnalysisDialog kind, platform::Dialog& dialog, std::int32_t control) {
  switch (control) {
    case controls::ExpressionReady:
      AcceptExpression();
      return true;
    case controls::ExpressionDetails:
      RunSupportedFunctions(dialog);
      return true;
    case controls::AbscissaReady:
      AcceptAbscissa();
      return true;
    case controls::AbscissaDetails:
      RunNotice("LIMITS", dialog);
      return true;
    case controls::Manual:
      SelectManualScaling();
      return true;
    case controls::AutoDetection:
      SelectAutoDetection();
      return true;
    case controls::OrdinateDetails:
      RunNotice("SETYSCALE", dialog);
      return true;
    case controls::Draw:
      DrawPressed(kind);
      return true;
    case controls::NewFunction:
      ResetForNewFunction();
      return true;
    case controls::Exit:
      // The 1 given here is what RunAnalysisDialog returns to its caller.
      dialog.end(1);
      return true;
    default:
      return false;
  }
}

// The single-function dialog's own commands outside the method groups.
bool SingleFunctionCommand(platform::Dialog& dialog, const platform::DialogMessage& message) {
  switch (message.control) {
    case controls::Integral:
      ToggleIntegral();
      return true;
    case controls::Zero:
      ToggleZero();
      return true;
    case controls::MethodList:
      // Any other notification of the list is taken as handled but changes nothing, so that merely
      // entering the list chooses no method.
      if (message.notification == platform::Notification::SelectionChanged) ChooseMethod();
      return true;
    case controls::MethodReady:
      OpenMethodGroup();
      return true;
    case controls::MethodAbort:
      // The three ways back to the picture share one handler and differ only in the group they
      // name.
      BackToPicture(ControlGroup::MethodSelection);
      return true;
    case controls::ZeroCancel:
      BackToPicture(ControlGroup::ZeroFinding);
      return true;
    case controls::IntegralCancel:
      BackToPicture(ControlGroup::Integration);
      return true;
    case controls::ZeroDetails:
      RunNotice(MethodDetailsName(true), dialog);
      return true;
    case controls::IntegralDetails:
      RunNotice(MethodDetailsName(false), dialog);
      return true;
    default:
      // Last in the chain: its answer is the final one for this dialog, and false means that no
      // handler knew the control.
      return MethodGroupCommand(dialog, message);
  }
}

// The family dialog's own commands.
bool FamilyCommand(platform::Dialog& dialog, std::int32_t control) {
  switch (control) {
    case controls::AutomaticRefresh:
      SelectAutomaticRefresh();
      return true;
    case controls::StepByStep:
      SelectStepByStep();
      return true;
    case controls::SetDelay:
      RunSetDelay(dialog);
      return true;
    case controls::ParameterReady:
      AcceptParameters();
      return true;
    case controls::ParameterDetails:
      RunNotice("PLIMITS", dialog);
      return true;
    case controls::Prev:
      StepBack();
      return true;
    case controls::Next:
      StepForward();
      return true;
    default:
      return false;
  }
}

// Enter in a field presses its stage's or group's button when that button can be pressed; else
// the dialog's default button takes it.
bool PressButtonForEnter(AnalysisDialog kind, platform::Dialog& dialog, std::int32_t field) {
  const std::optional<std::int32_t> button = ButtonForEnter(field);
  if (!button) return false;
  const platform::Window target = dialog.Control(*button);
  // Keeps Enter from doing what a mouse could not. After AcceptParameters has disabled
  // ParameterReady, for instance, Enter in PInitField stops here and does not accept the range a
  // second time.
  if (!target.IsShown() || !target.IsEnabled()) return false;
  platform::DialogMessage click;
  click.kind = platform::DialogMessage::Kind::Command;
  click.control = *button;
  // Going back through the procedure rather than calling a handler gives Enter the same route as a
  // click, including the split by dialog kind, so the table of buttons needs no handlers of its
  // own.
  return AnalysisDialogProcedure(kind, dialog, click);
}

// A field that shows why it was refused ("???????") is typed over, not into.
void SelectRefusalMark(const platform::Window& field) {
  // The whole text must equal one of the two refusal texts; once the user has changed a character,
  // gaining focus no longer selects the field.
  const std::string text = field.Text();
  if (text == analysis::TextOf(analysis::ProductText::RefusedField) ||
      text == analysis::TextOf(analysis::ProductText::RefusedSingularPoint)) {
    field.SelectWholeText();
  }
}

}  // namespace

// Returns true when the message was dealt with and false when it is left to the platform's default
// handling.
bool AnalysisDialogProcedure(AnalysisDialog kind, platform::Dialog& dialog,
                             const platform::DialogMessage& message) {
  using Kind = platform::DialogMessage::Kind;
  switch (message.kind) {
    case Kind::Init:
      InitAnalysisDialog(dialog, kind);
      return true;
    case Kind::StaticColour: {
      // Colours are worked out afresh at each request from stageLines and ProgramStatus, so a
      // handler changes a line's colour by setting its state before it changes the text, as
      // AcceptParameters does.
      const auto colours = StatusColours(message.control, stageLines, interpreter::ProgramStatus);
      // Without a colour choice message.colours stays unwritten.
      if (!colours) return false;
      *message.colours = ToPlatformColours(*colours);
      return true;
    }
    case Kind::Command:
      // Tested before the command handlers, because Enter carries the number of the field and not
      // that of the button it stands for.
      if (message.notification == platform::Notification::EnterPressed) {
        return PressButtonForEnter(kind, dialog, message.control);
      }
      // There is no return here: after selecting the text, the message still goes on to the
      // command handlers below.
      if (message.notification == platform::Notification::FocusGained) {
        SelectRefusalMark(dialog.Control(message.control));
      }
      // Buttons act on a click; edit fields and the list report through notifications too.
      if (SharedCommand(kind, dialog, message.control)) return true;
      // Reached only for controls that SharedCommand does not know, so a case added there takes
      // precedence over one with the same number in either dialog's own handler.
      if (kind == AnalysisDialog::Funsimp) return SingleFunctionCommand(dialog, message);
      return FamilyCommand(dialog, message.control);
    case Kind::FocusGained:
      return false;
    case Kind::Shortcut:
      switch (message.shortcut) {
        case platform::Shortcut::Copy:
          return graph::CopyPicture();
        case platform::Shortcut::Save:
          return graph::SavePictureAs();
        case platform::Shortcut::Print:
          return graph::PrintPicture();
        case platform::Shortcut::Menu:
          return graph::ShowPictureMenuFromKeyboard();
      }
      return false;
    case Kind::Key:
      return graph::FramingKey(message.key);
  }
  return false;
}

std::int32_t RunAnalysisDialog(AnalysisDialog kind, platform::Window owner) {
  // Must be set before the dialog runs: Init arrives inside RunNamedDialog, and helpers without a
  // kind parameter, such as Item and FitDialogToGroup, find their record through this mode.
  plot::analysisMode = kind;
  return RunNamedDialog(
      kind == AnalysisDialog::Funpar ? "FUNPAR" : "FUNSIMP",
      [kind](platform::Dialog& dialog, const platform::DialogMessage& message) {
        return AnalysisDialogProcedure(kind, dialog, message);
      },
      owner);
}

}  // namespace dialogs
