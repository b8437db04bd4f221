// The procedures of the help and notice dialogs.
#include "dialogs/notices.h"

#include <array>

#include "dialogs/field_reading.h"
#include "dialogs/help_tables.h"
#include "dialogs/run_named.h"
#include "dialogs/static_colours.h"
#include "graph/graph_state.h"
#include "interpreter/numeric_text.h"

namespace dialogs {
namespace {

using Kind = platform::DialogMessage::Kind;

constexpr std::array<std::string_view, 8> kNotices = {
    "SETYSCALE", "LIMITS", "PLIMITS", "DETDZBREN", "DETDZREAL", "DETDQDAG", "DETDQDAGP", "BECARE"};

constexpr std::int32_t kFunctionList = 1054;
constexpr std::int32_t kRoutineName = 1058;
constexpr std::int32_t kDescription = 1059;

// The index is not checked here; callers must pass 0 to kFunctionCount - 1. The table must also be
// filled first, or both texts come out empty.
void ShowFunctionEntry(platform::Dialog& dialog, std::int32_t index) {
  const FunctionHelpEntry& entry = functionHelp[static_cast<std::size_t>(index)];
  dialog.SetControlText(kDescription, entry.description);
  dialog.SetControlText(kRoutineName, entry.routineName);
}

bool SupportedFunctionsProcedure(platform::Dialog& dialog, const platform::DialogMessage& message) {
  switch (message.kind) {
    case Kind::Init: {
      platform::Window list = dialog.Control(kFunctionList);
      list.SetRedraw(false);
      // Names go in by table order, and the selected position is later used directly as the table
      // index. The list therefore has to keep insertion order; sorting it would show the wrong
      // descriptions.
      for (const FunctionHelpEntry& entry : functionHelp) list.AddString(entry.listText);
      list.SetRedraw(true);
      list.invalidate(true);
      list.SetCurrentSelection(0);
      // The first entry's texts are set explicitly, so the opening state does not depend on a
      // selection notification arriving.
      ShowFunctionEntry(dialog, 0);
      return true;
    }
    case Kind::Command:
      if (message.control == kFunctionList) {
        if (message.notification == platform::Notification::SelectionChanged) {
          const std::int32_t index = dialog.Control(kFunctionList).CurrentSelection();
          // The test drops a negative index, as when nothing is selected, before it could reach
          // the unchecked table access.
          if (index >= 0 && index < kFunctionCount) ShowFunctionEntry(dialog, index);
        }
        return true;
      }
      if (message.control == 1) {
        dialog.end(1);
        return true;
      }
      return false;
    case Kind::FocusGained:
      // Focus given to the dialog is passed on to the list, so the keyboard moves through the
      // functions straight away.
      dialog.Control(kFunctionList).SetFocus();
      return true;
    case Kind::StaticColour:
      switch (message.control) {
        case 1058:
        case 1059:
        case 1076:
        case 1077:
        case 1078:
        case 1079:
        case 1080:
          *message.colours = PaletteTextColours(1, platform::StockBrushKind::White);
          return true;
        case 1062:
        case 1082:
        case 1083:
          *message.colours = PaletteTextColours(20, platform::StockBrushKind::DarkGray);
          return true;
        default:
          return false;
      }
    case Kind::Shortcut:
      return false;
  }
  return false;
}

constexpr std::int32_t kNewDelay = 1064;
constexpr std::int32_t kOldDelay = 1063;

// Control 1 stores the new delay and closes with 1; control 2 closes with 2 and stores nothing.
// Those results are what RunSetDelay's caller tells apart.
bool SetDelayProcedure(platform::Dialog& dialog, const platform::DialogMessage& message) {
  if (message.kind == Kind::Init) {
    // Integer division drops the fraction: 2500 ms is shown as 2, and 999 ms as 0. The stored
    // delay is not changed by showing it.
    const std::int64_t seconds = graph::GraphState.sweepDelayMs / 1000;  // rounded towards zero
    dialog.SetControlText(
        kOldDelay, interpreter::FormatNumber(static_cast<double>(seconds), interpreter::INT9));
    return true;
  }
  if (message.kind != Kind::Command) return false;
  if (message.control == 1) {
    std::int32_t seconds = 0;
    // An unreadable entry keeps the dialog open and the stored delay as it was; the command still
    // counts as handled.
    if (!ReadIntegerField(dialog, kNewDelay, seconds)) {
      dialog.SetControlText(kNewDelay, "???");
      return true;
    }
    // Any 32-bit count of seconds fits in milliseconds; the sweep waits all of a positive one.
    graph::GraphState.sweepDelayMs = std::int64_t{seconds} * 1000;
    dialog.end(1);
    return true;
  }
  if (message.control == 2) {
    dialog.end(2);
    return true;
  }
  return false;
}

}  // namespace

std::int32_t RunNotice(std::string_view name, platform::Window owner) {
  // The name must match an entry exactly, including case. An unknown one returns -1 before any
  // dialog is opened, so a misspelt name shows nothing on the screen.
  bool known = false;
  for (std::string_view notice : kNotices) known = known || notice == name;
  if (!known) return -1;
  return RunNamedDialog(name, OkOnlyProcedure, owner);
}

std::int32_t RunSupportedFunctions(platform::Window owner) {
  return RunNamedDialog("SUPPFUNS", SupportedFunctionsProcedure, owner);
}

std::int32_t RunSetDelay(platform::Window owner) {
  return RunNamedDialog("SETDELAY", SetDelayProcedure, owner);
}

}  // namespace dialogs
