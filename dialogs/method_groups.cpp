// The method parameter groups' commands: live points, Start, and the singular-point group.
#include "dialogs/method_groups.h"

#include "dialogs/analysis_controls.h"
#include "dialogs/field_reading.h"
#include "dialogs/method_state.h"
#include "dialogs/point_marks.h"
#include "dialogs/stage_handlers.h"
#include "graph/graph_window.h"
#include "interpreter/interp.h"
#include "resources/control_numbers.h"

namespace dialogs {

namespace {

// The text a refused singular point shows: one question mark more than the other fields.
constexpr char kUnreadablePoint[] = "????????";

platform::Window Item(std::int32_t control) {
  return CurrentDialogControls().Item(control);
}

std::int32_t SingularLabel(int k) {  // k from 1
  return ctl::FirstSingularLabel + 2 * (k - 1);
}
std::int32_t SingularField(int k) {
  return ctl::FirstSingularField + 2 * (k - 1);
}

bool IsPointNotification(platform::Notification n) {
  return n == platform::Notification::TextChanged || n == platform::Notification::FocusGained ||
         n == platform::Notification::FocusLost;
}

// The integration group as "Ready" opens it for the method with singular points, and the bare
// picture on the window (the group's marks are gone with its cleared fields).
void BackToIntegration() {
  ShowGroup(ControlGroup::Singularity, false);
  Item(ctl::InsertValues).Show(false);
  ShowGroup(ControlGroup::Integration, true);
  Item(ctl::IntegralGroup).SetText("DQDAGP");
  Item(ctl::IruleLabel).Show(false);
  Item(ctl::Irule).Show(false);
  if (graph::GraphWindow* window = graph::CurrentGraphWindow()) window->CopyPictureToWindow();
  ForgetPointMarks();
}

void OpenSingularityGroup() {
  Item(ctl::IntegralLine1).SetText(" ");
  Item(ctl::IntegralLine2).SetText(" ");
  ShowGroup(ControlGroup::Integration, false);
  ShowGroup(ControlGroup::Singularity, true);
}

// Every notification of N: the fields 1 to N open, the others are cleared and closed.
void SingularCountEdited() {
  std::int32_t n = 0;
  if (!ReadIntegerField(CurrentDialogControls().dialog, ctl::SingularCount, n) || n < 1 ||
      n > kMaxSingularPoints) {
    n = 0;
  }
  MethodParameters.singularCount = n;
  for (int k = 1; k <= kMaxSingularPoints; ++k) {
    const bool open = k <= n;
    if (!open) Item(SingularField(k)).SetText("");
    Item(SingularLabel(k)).Enable(open);
    Item(SingularField(k)).Enable(open);
  }
  Item(ctl::InsertValues).Show(n != 0);
  Item(ctl::SingularityOk).Enable(n != 0);
}

// "OK": every point read, every unreadable one marked, one warning for all of them.
void AcceptSingularPoints() {
  interpreter::ProgramStatus = 0;
  for (int k = 1; k <= MethodParameters.singularCount; ++k) {
    double& point = MethodParameters.singularPoints[static_cast<std::size_t>(k - 1)];
    if (!ReadRealWindow(Item(SingularField(k)), point)) {
      Item(SingularField(k)).SetText(kUnreadablePoint);
      interpreter::ProgramStatus = 1;
    }
  }
  if (interpreter::ProgramStatus != 0) {
    ShowWarning();
    return;
  }
  BackToIntegration();
}

void DropSingularPoints() {
  MethodParameters.singularCount = 0;
  BackToIntegration();
}

}  // namespace

bool MethodGroupCommand(platform::Dialog&, const platform::DialogMessage& message) {
  const platform::Notification n = message.notification;
  switch (message.control) {
    case ctl::ZeroLeft:
    case ctl::ZeroRight:
      if (IsPointNotification(n)) ZeroPointEdited(message.control == ctl::ZeroLeft ? 0 : 1);
      return true;
    case ctl::IntegralLeft:
    case ctl::IntegralRight:
      if (IsPointNotification(n)) LimitPointEdited(message.control == ctl::IntegralLeft ? 0 : 1);
      return true;
    case ctl::SingularityProperties:
      OpenSingularityGroup();
      return true;
    case ctl::SingularCount:
      if (IsPointNotification(n)) SingularCountEdited();
      return true;
    case ctl::SingularityOk:
      AcceptSingularPoints();
      return true;
    case ctl::SingularityCancel:
      DropSingularPoints();
      return true;
    default:
      return false;
  }
}

}  // namespace dialogs
