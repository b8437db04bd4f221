// The graph window's side of the plot engine's dialog link.
#include "graph/graph_dialog_link.h"

#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "graph/readouts.h"
#include "resources/control_numbers.h"

namespace graph {

// Carries what the plot engine reports while drawing into the open analysis dialog and the shared
// GraphState. The dialog is looked up through CurrentAnalysisDialogWindow on each call, so no
// handle is kept here that could outlive it. The stage test and its setter work on
// GraphState.InputStage alone.
void SetResultLines(std::string_view first, std::string_view second) {
  platform::Dialog dialog = CurrentAnalysisDialogWindow();
  dialog.SetControlText(ctl::MessageLine1, first);
  dialog.SetControlText(ctl::MessageLine2, second);
}

void GraphDialogLink::ShowResultLines(std::string_view first, std::string_view second) {
  SetResultLines(first, second);
}

const platform::Surface* GraphDialogLink::SingularityPicture() const {
  const platform::Surface& picture = graphResources.singularityPicture;
  // An empty surface becomes null, so the engine needs one test only; otherwise the pointer refers
  // to graphResources itself.
  return picture.IsEmpty() ? nullptr : &picture;
}

void GraphDialogLink::OrdinateRangeChosen() {
  showRangeReadout();
}

bool GraphDialogLink::StageIsDrawing() const {
  return GraphState.InputStage == DialogStage::Drawing;
}

void GraphDialogLink::SetStageDrawn() {
  GraphState.InputStage = DialogStage::Drawn;
}

void GraphDialogLink::EnableDrawButton() {
  CurrentAnalysisDialogWindow().Control(ctl::Draw).Enable(true);
}

void GraphDialogLink::EnableNewButton() {
  CurrentAnalysisDialogWindow().Control(ctl::NewFunction).Enable(true);
}

}  // namespace graph
