// Choosing a method in the single-function dialog and returning to the picture.
#include "dialogs/method_selection.h"

#include "analysis/result_texts.h"
#include "dialogs/analysis_controls.h"
#include "dialogs/dialog_stage.h"
#include "dialogs/help_tables.h"
#include "dialogs/method_state.h"
#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "interpreter/status_table.h"
#include "plot/analysis_inputs.h"
#include "resources/control_numbers.h"

namespace dialogs {

namespace {

// Any value other than 1 means integration; the list, the description and the opened group all
// follow this one test.
bool ZeroWanted() {
  return plot::AnalysisInputs.zeroChecked == 1;
}

void ShowDescription() {
  Item(controls::MethodDescription)
      .SetText(MethodDescription(ZeroWanted(), plot::AnalysisInputs.method));
}

// The order of the entries carries meaning: ChooseMethod turns position 0 into method 1 and
// position 1 into method 2, and OpenMethodGroup picks its captions by that number.
void FillMethodList() {
  const platform::Window list = Item(controls::MethodList);
  list.SetRedraw(false);
  const bool zero = ZeroWanted();
  list.AddString(zero ? "DZBREN" : "DQDAG");
  list.AddString(zero ? "DZREAL" : "DQDAGP");
  list.SetRedraw(true);
  list.invalidate(true);
  methodListFilled = true;
}

}  // namespace

void SelectMethod() {
  ShowGroup(ControlGroup::Abscissa, false);
  Item(controls::AbscissaLine).Show(false);
  ShowGroup(ControlGroup::Ordinate, false);
  Item(controls::OrdinateLine).Show(false);
  ShowGroup(ControlGroup::Check, false);
  ShowGroup(ControlGroup::MethodSelection, true);

  // Set together with selection 0 below, so that the record, the description and the highlighted
  // entry agree even if the user presses "Ready" without touching the list.
  plot::AnalysisInputs.method = 1;
  // AddString appends, so a second filling would give four entries. The names depend on the ticked
  // kind, so the flag has to be cleared along with the list when the kind changes.
  if (!methodListFilled) FillMethodList();
  ShowDescription();
  const platform::Window list = Item(controls::MethodList);
  list.SetCurrentSelection(0);
  list.SetFocus();

  Item(controls::Draw).Enable(false);
  Item(controls::NewFunction).Enable(false);
  // Leaving the Drawn stage also makes PictureMayBeFramedNow answer false until BackToPicture
  // restores it.
  InputStage = DialogStage::MethodChoice;
}

void ChooseMethod() {
  const std::int32_t index = Item(controls::MethodList).CurrentSelection();
  // With no entry selected, the last method and its description stand.
  if (index != 0 && index != 1) return;
  plot::AnalysisInputs.method = index + 1;
  ShowDescription();
}

// Each group is shown whole first, and the controls that the chosen method does not use are hidden
// afterwards; the other order would bring them back.
void OpenMethodGroup() {
  ShowGroup(ControlGroup::MethodSelection, false);
  const bool first = plot::AnalysisInputs.method == 1;
  if (ZeroWanted()) {
    ShowGroup(ControlGroup::ZeroFinding, true);
    Item(controls::ZeroGroup).SetText(first ? "DZBREN" : "DZREAL");
    // The label is set both ways because an earlier DZREAL visit may have left its own caption
    // there.
    Item(controls::ZeroLeftLabel)
        .SetText(first ? TemplateCaption(controls::ZeroLeftLabel)
                       : analysis::TextOf(analysis::ProductText::InitPoint));
    // DZREAL takes a starting point instead of an interval, which matches StartZeroFinder passing
    // no right end for it.
    if (!first) {
      for (std::int32_t control :
           {controls::ZeroRightLabel, controls::ZeroRight, controls::ZeroRightValue}) {
        Item(control).Show(false);
      }
    }
    Item(controls::ZeroErrAbs).SetFocus();
    return;
  }
  ShowGroup(ControlGroup::Integration, true);
  Item(controls::IntegralGroup).SetText(first ? "DQDAG" : "DQDAGP");
  if (first) {
    Item(controls::SingularityProperties).Show(false);
  } else {
    Item(controls::IruleLabel).Show(false);
    Item(controls::Irule).Show(false);
  }
  Item(controls::IntegralErrAbs).SetFocus();
}

void BackToPicture(ControlGroup leaving) {
  // Stays set while the groups are shown again and the focus moves. A return added before it is
  // cleared would leave the markers suppressed.
  markersSuppressed = true;
  ShowGroup(leaving, false);
  ShowGroup(ControlGroup::Abscissa, true);
  // Has to follow the showing of its group, which would otherwise make it visible again.
  Item(controls::AbscissaDetails).Show(false);
  Item(controls::AbscissaLine).Show(true);
  ShowGroup(ControlGroup::Ordinate, true);
  Item(controls::OrdinateLine).Show(true);
  ShowGroup(ControlGroup::Check, true);

  // From the method list there are no point marks to wipe and no run's status to clear, so "Abort"
  // skips both.
  const bool cancelled = leaving != ControlGroup::MethodSelection;
  // The window gets the bare picture back, which wipes the point marks.
  if (cancelled) {
    if (graph::GraphWindow* window = graph::CurrentGraphWindow()) window->CopyPictureToWindow();
    ForgetPointMarks();
  }
  Item(controls::Draw).Enable(true);
  Item(controls::NewFunction).Enable(true);
  Item(controls::Draw).SetFocus();
  markersSuppressed = false;
  InputStage = DialogStage::Drawn;
  // A code left by a run or refusal in the group must not be taken for the state of the picture.
  if (cancelled) interpreter::ProgramStatus = 0;
}

}  // namespace dialogs
