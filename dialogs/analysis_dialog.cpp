// Opening the analysis dialogs compact with their defaults, and leaving them with Exit.
#include "dialogs/analysis_dialog.h"

#include "dialogs/analysis_controls.h"
#include "dialogs/method_state.h"
#include "dialogs/run_named.h"
#include "dialogs/static_colours.h"
#include "dialogs/status_colours.h"
#include "graph/graph_state.h"
#include "graph/readouts.h"
#include "interpreter/interp.h"
#include "plot/analysis_inputs.h"

namespace dialogs {

void InitAnalysisDialog(platform::Dialog dialog, AnalysisDialog kind) {
  graph::GraphState.InputStage = graph::DialogStage::Entering;
  graph::GraphState.autoRefresh = false;  // step by step
  if (kind == AnalysisDialog::Funpar) graph::GraphState.familyDrawRequested = false;
  plot::AnalysisInputs.integralChecked = 0;
  plot::AnalysisInputs.zeroChecked = 0;
  plot::AnalysisInputs.manualYScale = true;
  methodListFilled = false;
  markersSuppressed = false;
  stageLines = StageLines{};

  // The graph window's readouts write into the dialog of the current mode.
  graph::analysisDialogWindows[static_cast<std::size_t>(kind)] = dialog;
  CollectDialogControls(dialog, kind);
  FillDefaults(kind);
  FitDialogToGroup(ctl::ExpressionGroup, ctl::ExpressionMarker, false);

  const DialogControlsRecord& controls = DialogControls(kind);
  controls.Item(ctl::Manual).SetCheck(true);
  controls.Item(ctl::AutoDetection).SetCheck(false);
  controls.Item(ctl::Integral).SetCheck(false);
  controls.Item(ctl::Zero).SetCheck(false);
}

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
      if (message.control == ctl::Exit) {
        dialog.end(1);
        return true;
      }
      return false;
    case Kind::FocusGained:
      return false;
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
