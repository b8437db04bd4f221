// The graph window's side of the plot engine's dialog link.
#include "app/graph/graph_dialog_link.h"

#include "app/graph/control_numbers.h"
#include "app/graph/graph_state.h"
#include "app/graph/graph_window.h"
#include "app/graph/readouts.h"

namespace app {

// Writes to the analysis dialog that is current at the time of the call, and always sets both
// lines, so a one-line message needs an empty second text to clear the old one.
void ShowMessageLines(std::string_view first, std::string_view second) {
  platform::Dialog dialog = CurrentAnalysisDialogWindow();
  dialog.SetControlText(ctl::MessageLine1, first);
  dialog.SetControlText(ctl::MessageLine2, second);
}

void GraphDialogLink::ShowResultLines(std::string_view first, std::string_view second) {
  ShowMessageLines(first, second);
}

// Hands out a pointer into graphResources, not a copy: the caller must not free it or keep it past
// a change of the picture. Null means there is no picture.
const platform::Surface* GraphDialogLink::SingularityPicture() const {
  const platform::Surface& picture = graphResources.singularityPicture;
  return picture.IsEmpty() ? nullptr : &picture;
}

void GraphDialogLink::ShowRangeReadout() {
  showRangeReadout();
}

bool GraphDialogLink::StageIsDrawing() const {
  return InputStage == DialogStage::Drawing;
}

// Moves the shared InputStage on, after which StageIsDrawing answers false.
void GraphDialogLink::SetStageDrawn() {
  InputStage = DialogStage::Drawn;
}

void GraphDialogLink::EnableDrawButton() {
  CurrentAnalysisDialogWindow().Control(ctl::Draw).Enable(true);
}

void GraphDialogLink::EnableNewButton() {
  CurrentAnalysisDialogWindow().Control(ctl::NewFunction).Enable(true);
}

}  // namespace app
