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

bool ZeroWanted() {
  return plot::AnalysisInputs.zeroChecked == 1;
}

void ShowDescription() {
  Item(ctl::MethodDescription)
      .SetText(MethodDescription(ZeroWanted(), plot::AnalysisInputs.method));
}

void FillMethodList() {
  const platform::Window list = Item(ctl::MethodList);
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
  Item(ctl::AbscissaLine).Show(false);
  ShowGroup(ControlGroup::Ordinate, false);
  Item(ctl::OrdinateLine).Show(false);
  ShowGroup(ControlGroup::Check, false);
  ShowGroup(ControlGroup::MethodSelection, true);

  plot::AnalysisInputs.method = 1;
  if (!methodListFilled) FillMethodList();
  ShowDescription();
  const platform::Window list = Item(ctl::MethodList);
  list.SetCurrentSelection(0);
  list.SetFocus();

  Item(ctl::Draw).Enable(false);
  Item(ctl::NewFunction).Enable(false);
  InputStage = DialogStage::MethodChoice;
}

void ChooseMethod() {
  const std::int32_t index = Item(ctl::MethodList).CurrentSelection();
  if (index != 0 && index != 1) return;
  plot::AnalysisInputs.method = index + 1;
  ShowDescription();
}

void OpenMethodGroup() {
  ShowGroup(ControlGroup::MethodSelection, false);
  const bool first = plot::AnalysisInputs.method == 1;
  if (ZeroWanted()) {
    ShowGroup(ControlGroup::ZeroFinding, true);
    Item(ctl::ZeroGroup).SetText(first ? "DZBREN" : "DZREAL");
    Item(ctl::ZeroLeftLabel)
        .SetText(first ? TemplateCaption(ctl::ZeroLeftLabel)
                       : analysis::TextOf(analysis::ProductText::InitPoint));
    if (!first) {
      for (std::int32_t control : {ctl::ZeroRightLabel, ctl::ZeroRight, ctl::ZeroRightValue}) {
        Item(control).Show(false);
      }
    }
    return;
  }
  ShowGroup(ControlGroup::Integration, true);
  Item(ctl::IntegralGroup).SetText(first ? "DQDAG" : "DQDAGP");
  if (first) {
    Item(ctl::SingularityProperties).Show(false);
  } else {
    Item(ctl::IruleLabel).Show(false);
    Item(ctl::Irule).Show(false);
  }
}

void BackToPicture(ControlGroup leaving) {
  markersSuppressed = true;
  ShowGroup(leaving, false);
  ShowGroup(ControlGroup::Abscissa, true);
  Item(ctl::AbscissaDetails).Show(false);
  Item(ctl::AbscissaLine).Show(true);
  ShowGroup(ControlGroup::Ordinate, true);
  Item(ctl::OrdinateLine).Show(true);
  ShowGroup(ControlGroup::Check, true);

  const bool cancelled = leaving != ControlGroup::MethodSelection;
  // The window gets the bare picture back, which wipes the point marks.
  if (cancelled) {
    if (graph::GraphWindow* window = graph::CurrentGraphWindow()) window->CopyPictureToWindow();
    ForgetPointMarks();
  }
  Item(ctl::Draw).Enable(true);
  Item(ctl::NewFunction).Enable(true);
  markersSuppressed = false;
  InputStage = DialogStage::Drawn;
  if (cancelled) interpreter::ProgramStatus = 0;
}

}  // namespace dialogs
