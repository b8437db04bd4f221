// The method parameter groups' commands: live points, Start with its checks, run and result
// lines, and the singular-point group.
#include "dialogs/method_groups.h"

#include <array>
#include <chrono>
#include <string_view>
#include <vector>

#include "analysis/method_checks.h"
#include "analysis/method_runs.h"
#include "analysis/result_texts.h"
#include "dialogs/analysis_controls.h"
#include "dialogs/field_reading.h"
#include "dialogs/log_trouble.h"
#include "dialogs/method_state.h"
#include "dialogs/point_marks.h"
#include "dialogs/receipt_tooltips.h"
#include "dialogs/stage_handlers.h"
#include "graph/graph_window.h"
#include "interpreter/status_table.h"
#include "platform/window/system.h"
#include "plot/analysis_inputs.h"
#include "resources/control_numbers.h"

namespace dialogs {

namespace {

using analysis::ProductText;
using analysis::TextOf;

// Focus changes count as well as edits, so a point is also handled when the user merely enters or
// leaves its field. The callers swallow other notifications without acting on them.
bool IsPointNotification(platform::Notification n) {
  return n == platform::Notification::TextChanged || n == platform::Notification::FocusGained ||
         n == platform::Notification::FocusLost;
}

void ShowLines(std::int32_t line1, std::int32_t line2, const analysis::ResultLines& lines) {
  Item(line1).SetText(lines.line1);
  Item(line2).SetText(lines.line2);
}

// Replaces what the user typed, so the refused number has to be entered again before the next
// Start.
void MarkRefused(std::int32_t field) {
  Item(field).SetText(TextOf(ProductText::RefusedField));
}

// Escape stops a run: the window layer is asked at most every 50 ms of the run, so the poll
// costs next to nothing against the evaluations between.
class EscapeStopsTheRun {
 public:
  // The callback carries its own `last` from one poll to the next, counted from construction. A
  // poll at 30 ms answers false without asking; one at 60 ms asks and moves `last` there, so the
  // next question comes at 110 ms or later.
  EscapeStopsTheRun() {
    analysis::SetRunInterruption([last = Clock::now()]() mutable {
      const Clock::time_point now = Clock::now();
      if (now - last < std::chrono::milliseconds(50)) return false;
      last = now;
      return platform::EscapePressedMeanwhile();
    });
  }
  // An Escape pressed after the run's last look belongs to the run too: it is taken here, so
  // that it cannot reach the dialog afterwards as its Exit.
  ~EscapeStopsTheRun() {
    // The callback goes first, so that no later run polls through it once this object's run is
    // over.
    analysis::SetRunInterruption(nullptr);
    platform::EscapePressedMeanwhile();
  }
  // A copy's destructor would remove the callback while the first object's run still needs it.
  EscapeStopsTheRun(const EscapeStopsTheRun&) = delete;
  EscapeStopsTheRun& operator=(const EscapeStopsTheRun&) = delete;

 private:
  using Clock = std::chrono::steady_clock;
};

// The cast relies on the enum using the list's numbering: 1 is the first entry, 2 the second.
// ChooseMethod and SelectMethod store nothing else there.
analysis::ZeroMethod ChosenZeroMethod() {
  return static_cast<analysis::ZeroMethod>(plot::AnalysisInputs.method);
}
analysis::IntegrationMethod ChosenIntegrationMethod() {
  return static_cast<analysis::IntegrationMethod>(plot::AnalysisInputs.method);
}

// "Start" of the zero group: the checks, then the run and its lines and the zero's mark.
void StartZeroFinder() {
  // Comes before the checks, so a refused Start also takes away the receipt of the previous run.
  WithdrawReceipts();
  Item(controls::ZeroLine2).SetText(TextOf(ProductText::LineCleared));
  const analysis::ZeroMethod method = ChosenZeroMethod();
  const analysis::MethodParametersRecord& p = analysis::MethodParameters;
  const bool bracket = method == analysis::ZeroMethod::DZBREN;
  // The stored parameters serve as `current`, the value a field keeps when its text starts with a
  // comma. Only DZBREN has a right end; for the other method its hidden field is not read and
  // nullopt stands in.
  const std::int32_t code = analysis::ReadZeroParameters(
      method, RealFieldValue(Item(controls::ZeroErrAbs), p.errAbs),
      RealFieldValue(Item(controls::ZeroErrRel), p.errRel),
      IntegerFieldValue(Item(controls::ZeroLimit), p.iterationLimit),
      RealFieldValue(Item(controls::ZeroLeft), p.a),
      bracket ? RealFieldValue(Item(controls::ZeroRight), p.b) : std::nullopt);
  if (code != 0) {
    ShowLines(controls::ZeroLine1, controls::ZeroLine2, analysis::ZeroRefusalLines(code));
    // The field each refusal names, from kZeroErrAbsRefused to kFaultAtB.
    constexpr std::array<std::int32_t, 7> byCode = {
        controls::ZeroErrAbs, controls::ZeroErrRel,    controls::ZeroLimit,     controls::ZeroLeft,
        controls::ZeroRight,  controls::ZeroLeftValue, controls::ZeroRightValue};
    // The array follows the order of the codes, so the distance from the first code is the index:
    // kZeroErrAbsRefused + 2 picks entry 2, the ZeroLimit field. The range check keeps any other
    // code from indexing past the seven entries; such a code shows its lines but marks no field.
    if (code >= analysis::kZeroErrAbsRefused && code <= analysis::kFaultAtB) {
      MarkRefused(byCode[static_cast<std::size_t>(code - analysis::kZeroErrAbsRefused)]);
    }
    ShowWarning();
    return;
  }
  // Shown before the run because the call below returns only when the run is over.
  ShowLines(controls::ZeroLine1, controls::ZeroLine2, analysis::RunStartLines());
  {
    // The inner block ends the Escape watch as soon as the run returns, before results are shown
    // and before the log notice can open, so neither happens with the callback still installed.
    const EscapeStopsTheRun escape;
    analysis::RunZeroFinder(method);
  }
  ShowLines(controls::ZeroLine1, controls::ZeroLine2, analysis::ZeroResultLines());
  OfferZeroReceipt(method);
  // The result lines and the receipt are offered whatever the outcome, but a cross is put on the
  // picture only when the run left status 0, since otherwise the stored zero need not be one.
  if (interpreter::ProgramStatus == 0) {
    MarkFoundZero(analysis::MethodResults.zero, analysis::MethodResults.fAtZero);
  }
  // Comes last, so that the result already stands in the dialog when the notice opens.
  TellLogTrouble(CurrentDialogControls().dialog);
}

// "Start" of the integration group.
void StartIntegration() {
  WithdrawReceipts();
  Item(controls::IntegralLine2).SetText(TextOf(ProductText::LineCleared));
  Item(controls::IntegralLine1).SetText("");
  const analysis::IntegrationMethod method = ChosenIntegrationMethod();
  // Asked before any field is read, so this refusal marks no field; what is missing lies in the
  // singular-point group.
  if (analysis::SingularPointsMissing(method)) {
    ShowLines(controls::IntegralLine1, controls::IntegralLine2,
              analysis::SingularPointsMissingLines());
    // The lines alone tell this refusal; a status left by an earlier run must not outlast it.
    interpreter::ProgramStatus = 0;
    ShowWarning();
    return;
  }
  const analysis::MethodParametersRecord& p = analysis::MethodParameters;
  const std::int32_t code = analysis::ReadIntegralParameters(
      method, RealFieldValue(Item(controls::IntegralErrAbs), p.errAbs),
      RealFieldValue(Item(controls::IntegralErrRel), p.errRel),
      IntegerFieldValue(Item(controls::Irule), p.irule),
      RealFieldValue(Item(controls::IntegralLeft), p.a),
      RealFieldValue(Item(controls::IntegralRight), p.b));
  if (code != 0) {
    ShowLines(controls::IntegralLine1, controls::IntegralLine2, analysis::IntegralRefusalLines());
    // The field each refusal names, from kIntegralErrAbsRefused on.
    constexpr std::array<std::int32_t, 5> byCode = {
        controls::IntegralErrAbs, controls::IntegralErrRel, controls::Irule, controls::IntegralLeft,
        controls::IntegralRight};
    // Five codes in the order of the array: kIntegralErrAbsRefused picks entry 0, the absolute
    // error, and kIntegralBUnreadable entry 4, the right limit.
    if (code >= analysis::kIntegralErrAbsRefused && code <= analysis::kIntegralBUnreadable) {
      MarkRefused(byCode[static_cast<std::size_t>(code - analysis::kIntegralErrAbsRefused)]);
    }
    // This refusal concerns the two limits together, as with a = 3 and b = 2, so both fields are
    // marked. The focus and the choice of which to correct stay with the user.
    if (code == analysis::kBNotAboveA) {
      MarkRefused(controls::IntegralRight);
      MarkRefused(controls::IntegralLeft);
    }
    ShowWarning();
    return;
  }
  ShowLines(controls::IntegralLine1, controls::IntegralLine2, analysis::RunStartLines());
  {
    const EscapeStopsTheRun escape;
    analysis::RunIntegration(method);
  }
  ShowLines(controls::IntegralLine1, controls::IntegralLine2, analysis::IntegrationResultLines());
  OfferIntegralReceipt(method);
  TellLogTrouble(CurrentDialogControls().dialog);
}

// The integration group as "Ready" opens it for the method with singular points, and the bare
// picture on the window (the group's marks are gone with its cleared fields).
void BackToIntegration() {
  // The common way back for "OK" and "Cancel". Showing the integration group brings up its
  // controls as a whole, so the rule label and field, which this method does not use, are hidden
  // only after that.
  ShowGroup(ControlGroup::Singularity, false);
  Item(controls::InsertValues).Show(false);
  ShowGroup(ControlGroup::Integration, true);
  Item(controls::IntegralGroup).SetText("DQDAGP");
  Item(controls::IruleLabel).Show(false);
  Item(controls::Irule).Show(false);
  // The copied picture wipes the marks from the window, and the record must then say that none is
  // drawn. If it kept the old positions, later edits would take wiped marks for visible ones.
  // Without a window the record is cleared all the same.
  if (graph::GraphWindow* window = graph::CurrentGraphWindow()) window->CopyPictureToWindow();
  ForgetPointMarks();
  Item(controls::IntegralErrAbs).SetFocus();
}

void OpenSingularityGroup() {
  Item(controls::IntegralLine1).SetText(analysis::TextOf(analysis::ProductText::OneBlank));
  Item(controls::IntegralLine2).SetText(analysis::TextOf(analysis::ProductText::OneBlank));
  ShowGroup(ControlGroup::Integration, false);
  ShowGroup(ControlGroup::Singularity, true);
  Item(controls::SingularCount).SetFocus();
}

// Every notification of N: the fields 1 to N open, the others are cleared and closed.
void SingularCountEdited() {
  // The loop uses the count that AcceptSingularCount returns, not the raw field. All fields are
  // visited on each notification: going from 4 to 2 clears and closes fields 3 and 4, and going
  // back to 4 opens them empty.
  const std::int32_t n = analysis::AcceptSingularCount(
      IntegerFieldValue(Item(controls::SingularCount), analysis::MethodParameters.singularCount));
  for (int k = 1; k <= analysis::kMaxSingularPoints; ++k) {
    const bool open = k <= n;
    if (!open) Item(controls::SingularField(k)).SetText("");
    Item(controls::SingularLabel(k)).Enable(open);
    Item(controls::SingularField(k)).Enable(open);
  }
  // With a count of 0 there is nothing to fill in or accept, and "Cancel" remains the way out of
  // the group.
  Item(controls::InsertValues).Show(n != 0);
  Item(controls::SingularityOk).Enable(n != 0);
}

// "OK": every point read, every unreadable one marked, one warning for all of them.
void AcceptSingularPoints() {
  // The count comes from the record, where the edits of N have put it, and not from the field
  // again.
  const int n = analysis::MethodParameters.singularCount;
  std::vector<analysis::FieldValue> points;
  for (int k = 1; k <= n; ++k) {
    // Fields count from 1 and the stored points from 0, so field 1 pairs with singularPoints[0].
    // An unreadable field is pushed as nullopt, which keeps the positions aligned.
    points.push_back(RealFieldValue(Item(controls::SingularField(k)),
                                    analysis::MethodParameters.singularPoints[std::size_t(k - 1)]));
  }
  // Only points without a value are marked. The readable ones keep their text, and the group stays
  // open for another try.
  if (analysis::ReadSingularPoints(points) != 0) {
    for (int k = 1; k <= n; ++k) {
      if (!points[std::size_t(k - 1)]) {
        Item(controls::SingularField(k)).SetText(TextOf(ProductText::RefusedSingularPoint));
      }
    }
    ShowWarning();
    return;
  }
  BackToIntegration();
}

void DropSingularPoints() {
  // A count of 0 withdraws the points accepted earlier too, not just the edits since the group was
  // opened.
  analysis::MethodParameters.singularCount = 0;
  BackToIntegration();
}

}  // namespace

// True means the control belongs to these groups, even when its notification was of no interest;
// false leaves the command to the caller. Points are passed on as 0 for the left field and 1 for
// the right, the same order as the pairs in pointMarks.
bool MethodGroupCommand(platform::Dialog&, const platform::DialogMessage& message) {
  const platform::Notification n = message.notification;
  switch (message.control) {
    case controls::ZeroLeft:
    case controls::ZeroRight:
      if (IsPointNotification(n)) ZeroPointEdited(message.control == controls::ZeroLeft ? 0 : 1);
      return true;
    case controls::IntegralLeft:
    case controls::IntegralRight:
      if (IsPointNotification(n))
        LimitPointEdited(message.control == controls::IntegralLeft ? 0 : 1);
      return true;
    case controls::ZeroStart:
      StartZeroFinder();
      return true;
    case controls::IntegralStart:
      StartIntegration();
      return true;
    case controls::SingularityProperties:
      OpenSingularityGroup();
      return true;
    case controls::SingularCount:
      if (IsPointNotification(n)) SingularCountEdited();
      return true;
    case controls::SingularityOk:
      AcceptSingularPoints();
      return true;
    case controls::SingularityCancel:
      DropSingularPoints();
      return true;
    default:
      return false;
  }
}

}  // namespace dialogs
