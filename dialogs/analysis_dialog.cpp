// The analysis dialogs: opening them compact with their defaults, the commands of their
// stages, of the method choice and of Exit, and the picture's copy and save keys.
#include "dialogs/analysis_dialog.h"

#include "dialogs/analysis_controls.h"
#include "dialogs/colour_request.h"
#include "dialogs/dialog_stage.h"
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
#include "interpreter/status_table.h"
#include "plot/analysis_inputs.h"
#include "resources/control_numbers.h"

namespace dialogs {

void InitAnalysisDialog(platform::Dialog dialog, AnalysisDialog kind) {
  InputStage = DialogStage::Entering;
  graph::GraphState.autoRefresh = false;  // step by step
  if (kind == AnalysisDialog::Funpar) graph::GraphState.familyDrawRequested = false;
  plot::AnalysisInputs.integralChecked = 0;
  plot::AnalysisInputs.zeroChecked = 0;
  plot::AnalysisInputs.manualYScale = true;
  methodListFilled = false;
  markersSuppressed = false;
  stageLines = StageLines{};

  // The graph window's readouts write into the dialog of the current mode.
  analysisDialogWindows[static_cast<std::size_t>(kind)] = dialog;
  CollectDialogControls(dialog, kind);
  LimitFieldLengths();
  FillDefaults(kind);
  FitDialogToGroup(ctl::ExpressionGroup, ctl::ExpressionMarker, false);

  const DialogControlsRecord& controls = DialogControls(kind);
  controls.Item(ctl::Manual).SetCheck(true);
  controls.Item(ctl::AutoDetection).SetCheck(false);
  controls.Item(ctl::Integral).SetCheck(false);
  controls.Item(ctl::Zero).SetCheck(false);
}

namespace {

const char* MethodDetailsName(bool zeroKind) {
  const bool first = plot::AnalysisInputs.method == 1;
  if (zeroKind) return first ? "DETDZBREN" : "DETDZREAL";
  return first ? "DETDQDAG" : "DETDQDAGP";
}

// Draw: the first picture while entering, the method list once drawn.
void DrawPressed(AnalysisDialog kind) {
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
    case ctl::ExpressionReady:
      AcceptExpression();
      return true;
    case ctl::ExpressionDetails:
      RunSupportedFunctions(dialog);
      return true;
    case ctl::AbscissaReady:
      AcceptAbscissa();
      return true;
    case ctl::AbscissaDetails:
      RunNotice("LIMITS", dialog);
      return true;
    case ctl::Manual:
      SelectManualScaling();
      return true;
    case ctl::AutoDetection:
      SelectAutoDetection();
      return true;
    case ctl::OrdinateDetails:
      RunNotice("SETYSCALE", dialog);
      return true;
    case ctl::Draw:
      DrawPressed(kind);
      return true;
    case ctl::NewFunction:
      ResetForNewFunction();
      return true;
    case ctl::Exit:
      dialog.end(1);
      return true;
    default:
      return false;
  }
}

// The single-function dialog's own commands outside the method groups.
bool SingleFunctionCommand(platform::Dialog& dialog, const platform::DialogMessage& message) {
  switch (message.control) {
    case ctl::Integral:
      ToggleIntegral();
      return true;
    case ctl::Zero:
      ToggleZero();
      return true;
    case ctl::MethodList:
      if (message.notification == platform::Notification::SelectionChanged) ChooseMethod();
      return true;
    case ctl::MethodReady:
      OpenMethodGroup();
      return true;
    case ctl::MethodAbort:
      BackToPicture(ControlGroup::MethodSelection);
      return true;
    case ctl::ZeroCancel:
      BackToPicture(ControlGroup::ZeroFinding);
      return true;
    case ctl::IntegralCancel:
      BackToPicture(ControlGroup::Integration);
      return true;
    case ctl::ZeroDetails:
      RunNotice(MethodDetailsName(true), dialog);
      return true;
    case ctl::IntegralDetails:
      RunNotice(MethodDetailsName(false), dialog);
      return true;
    default:
      return MethodGroupCommand(dialog, message);
  }
}

// The family dialog's own commands.
bool FamilyCommand(platform::Dialog& dialog, std::int32_t control) {
  switch (control) {
    case ctl::AutomaticRefresh:
      SelectAutomaticRefresh();
      return true;
    case ctl::StepByStep:
      SelectStepByStep();
      return true;
    case ctl::SetDelay:
      RunSetDelay(dialog);
      return true;
    case ctl::ParameterReady:
      AcceptParameters();
      return true;
    case ctl::ParameterDetails:
      RunNotice("PLIMITS", dialog);
      return true;
    case ctl::Prev:
      StepBack();
      return true;
    case ctl::Next:
      StepForward();
      return true;
    default:
      return false;
  }
}

}  // namespace

bool AnalysisDialogProcedure(AnalysisDialog kind, platform::Dialog& dialog,
                             const platform::DialogMessage& message) {
  using Kind = platform::DialogMessage::Kind;
  switch (message.kind) {
    case Kind::Init:
      InitAnalysisDialog(dialog, kind);
      return true;
    case Kind::StaticColour: {
      const auto colours = StatusColours(message.control, stageLines, interpreter::ProgramStatus);
      if (!colours) return false;
      *message.colours = ToPlatformColours(*colours);
      return true;
    }
    case Kind::Command:
      // Buttons act on a click; edit fields and the list report through notifications too.
      if (SharedCommand(kind, dialog, message.control)) return true;
      if (kind == AnalysisDialog::Funsimp) return SingleFunctionCommand(dialog, message);
      return FamilyCommand(dialog, message.control);
    case Kind::FocusGained:
      return false;
    case Kind::Shortcut:
      return message.shortcut == platform::Shortcut::Copy ? graph::CopyPicture()
                                                          : graph::SavePictureAs();
  }
  return false;
}

std::int32_t RunAnalysisDialog(AnalysisDialog kind, platform::Window owner) {
  plot::analysisMode = kind;
  return RunNamedDialog(
      kind == AnalysisDialog::Funpar ? "FUNPAR" : "FUNSIMP",
      [kind](platform::Dialog& dialog, const platform::DialogMessage& message) {
        return AnalysisDialogProcedure(kind, dialog, message);
      },
      owner);
}

}  // namespace dialogs
