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

bool IsPointNotification(platform::Notification n) {
  return n == platform::Notification::TextChanged || n == platform::Notification::FocusGained ||
         n == platform::Notification::FocusLost;
}

void ShowLines(std::int32_t line1, std::int32_t line2, const analysis::ResultLines& lines) {
  Item(line1).SetText(lines.line1);
  Item(line2).SetText(lines.line2);
}

void MarkRefused(std::int32_t field) {
  Item(field).SetText(TextOf(ProductText::RefusedField));
}

// Escape stops a run: the window layer is asked at most every 50 ms of the run, so the poll
// costs next to nothing against the evaluations between.
class EscapeStopsTheRun {
 public:
  EscapeStopsTheRun() {
    analysis::SetRunInterruption([last = Clock::now()]() mutable {
      const Clock::time_point now = Clock::now();
      if (now - last < std::chrono::milliseconds(50)) return false;
      last = now;
      return platform::EscapePressedMeanwhile();
    });
  }
  ~EscapeStopsTheRun() { analysis::SetRunInterruption(nullptr); }
  EscapeStopsTheRun(const EscapeStopsTheRun&) = delete;
  EscapeStopsTheRun& operator=(const EscapeStopsTheRun&) = delete;

 private:
  using Clock = std::chrono::steady_clock;
};

analysis::ZeroMethod ChosenZeroMethod() {
  return static_cast<analysis::ZeroMethod>(plot::AnalysisInputs.method);
}
analysis::IntegrationMethod ChosenIntegrationMethod() {
  return static_cast<analysis::IntegrationMethod>(plot::AnalysisInputs.method);
}

// "Start" of the zero group: the checks, then the run and its lines and the zero's mark.
void StartZeroFinder() {
  WithdrawReceipts();
  Item(ctl::ZeroLine2).SetText(TextOf(ProductText::LineCleared));
  const analysis::ZeroMethod method = ChosenZeroMethod();
  const analysis::MethodParametersRecord& p = analysis::MethodParameters;
  const bool bracket = method == analysis::ZeroMethod::DZBREN;
  const std::int32_t code = analysis::ReadZeroParameters(
      method, RealFieldValue(Item(ctl::ZeroErrAbs), p.errAbs),
      RealFieldValue(Item(ctl::ZeroErrRel), p.errRel),
      IntegerFieldValue(Item(ctl::ZeroLimit), p.iterationLimit),
      RealFieldValue(Item(ctl::ZeroLeft), p.a),
      bracket ? RealFieldValue(Item(ctl::ZeroRight), p.b) : std::nullopt);
  if (code != 0) {
    ShowLines(ctl::ZeroLine1, ctl::ZeroLine2, analysis::ZeroRefusalLines(code));
    // The field each refusal names, from kZeroErrAbsRefused to kFaultAtB.
    constexpr std::array<std::int32_t, 7> byCode = {
        ctl::ZeroErrAbs, ctl::ZeroErrRel,    ctl::ZeroLimit,     ctl::ZeroLeft,
        ctl::ZeroRight,  ctl::ZeroLeftValue, ctl::ZeroRightValue};
    if (code >= analysis::kZeroErrAbsRefused && code <= analysis::kFaultAtB) {
      MarkRefused(byCode[static_cast<std::size_t>(code - analysis::kZeroErrAbsRefused)]);
    }
    ShowWarning();
    return;
  }
  ShowLines(ctl::ZeroLine1, ctl::ZeroLine2, analysis::RunStartLines());
  {
    const EscapeStopsTheRun escape;
    analysis::RunZeroFinder(method);
  }
  ShowLines(ctl::ZeroLine1, ctl::ZeroLine2, analysis::ZeroResultLines());
  OfferZeroReceipt(method);
  if (interpreter::ProgramStatus == 0) {
    MarkFoundZero(analysis::MethodResults.zero, analysis::MethodResults.fAtZero);
  }
}

// "Start" of the integration group.
void StartIntegration() {
  WithdrawReceipts();
  Item(ctl::IntegralLine2).SetText(TextOf(ProductText::LineCleared));
  Item(ctl::IntegralLine1).SetText("");
  const analysis::IntegrationMethod method = ChosenIntegrationMethod();
  if (analysis::SingularPointsMissing(method)) {
    ShowLines(ctl::IntegralLine1, ctl::IntegralLine2, analysis::SingularPointsMissingLines());
    interpreter::ProgramStatus = 0;
    ShowWarning();
    return;
  }
  const analysis::MethodParametersRecord& p = analysis::MethodParameters;
  const std::int32_t code = analysis::ReadIntegralParameters(
      method, RealFieldValue(Item(ctl::IntegralErrAbs), p.errAbs),
      RealFieldValue(Item(ctl::IntegralErrRel), p.errRel),
      IntegerFieldValue(Item(ctl::Irule), p.irule), RealFieldValue(Item(ctl::IntegralLeft), p.a),
      RealFieldValue(Item(ctl::IntegralRight), p.b));
  if (code != 0) {
    ShowLines(ctl::IntegralLine1, ctl::IntegralLine2, analysis::IntegralRefusalLines());
    // The field each refusal names, from kIntegralErrAbsRefused on.
    constexpr std::array<std::int32_t, 5> byCode = {ctl::IntegralErrAbs, ctl::IntegralErrRel,
                                                    ctl::Irule, ctl::IntegralLeft,
                                                    ctl::IntegralRight};
    if (code >= analysis::kIntegralErrAbsRefused && code <= analysis::kIntegralBUnreadable) {
      MarkRefused(byCode[static_cast<std::size_t>(code - analysis::kIntegralErrAbsRefused)]);
    }
    if (code == analysis::kBNotAboveA) {
      MarkRefused(ctl::IntegralRight);
      MarkRefused(ctl::IntegralLeft);
    }
    ShowWarning();
    return;
  }
  ShowLines(ctl::IntegralLine1, ctl::IntegralLine2, analysis::RunStartLines());
  {
    const EscapeStopsTheRun escape;
    analysis::RunIntegration(method);
  }
  ShowLines(ctl::IntegralLine1, ctl::IntegralLine2, analysis::IntegrationResultLines());
  OfferIntegralReceipt(method);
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
  Item(ctl::IntegralLine1).SetText(analysis::TextOf(analysis::ProductText::OneBlank));
  Item(ctl::IntegralLine2).SetText(analysis::TextOf(analysis::ProductText::OneBlank));
  ShowGroup(ControlGroup::Integration, false);
  ShowGroup(ControlGroup::Singularity, true);
}

// Every notification of N: the fields 1 to N open, the others are cleared and closed.
void SingularCountEdited() {
  const std::int32_t n = analysis::AcceptSingularCount(
      IntegerFieldValue(Item(ctl::SingularCount), analysis::MethodParameters.singularCount));
  for (int k = 1; k <= analysis::kMaxSingularPoints; ++k) {
    const bool open = k <= n;
    if (!open) Item(ctl::SingularField(k)).SetText("");
    Item(ctl::SingularLabel(k)).Enable(open);
    Item(ctl::SingularField(k)).Enable(open);
  }
  Item(ctl::InsertValues).Show(n != 0);
  Item(ctl::SingularityOk).Enable(n != 0);
}

// "OK": every point read, every unreadable one marked, one warning for all of them.
void AcceptSingularPoints() {
  const int n = analysis::MethodParameters.singularCount;
  std::vector<analysis::FieldValue> points;
  for (int k = 1; k <= n; ++k) {
    points.push_back(RealFieldValue(Item(ctl::SingularField(k)),
                                    analysis::MethodParameters.singularPoints[std::size_t(k - 1)]));
  }
  if (analysis::ReadSingularPoints(points) != 0) {
    for (int k = 1; k <= n; ++k) {
      if (!points[std::size_t(k - 1)]) {
        Item(ctl::SingularField(k)).SetText(TextOf(ProductText::RefusedSingularPoint));
      }
    }
    ShowWarning();
    return;
  }
  BackToIntegration();
}

void DropSingularPoints() {
  analysis::MethodParameters.singularCount = 0;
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
    case ctl::ZeroStart:
      StartZeroFinder();
      return true;
    case ctl::IntegralStart:
      StartIntegration();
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
