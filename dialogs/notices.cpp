// The procedures of the help and notice dialogs.
#include "dialogs/notices.h"

#include <array>

#include "dialogs/colour_request.h"
#include "dialogs/field_reading.h"
#include "dialogs/help_tables.h"
#include "dialogs/run_named.h"
#include "graph/graph_state.h"
#include "interpreter/numeric_text.h"
#include "resources/control_numbers.h"

namespace dialogs {
namespace {

using Kind = platform::DialogMessage::Kind;

// RunNotice opens no other dialog; a new notice of this kind has to be added here as well as to
// the resources.
constexpr std::array<std::string_view, 8> kNotices = {
    "SETYSCALE", "LIMITS", "PLIMITS", "DETDZBREN", "DETDZREAL", "DETDQDAG", "DETDQDAGP", "BECARE"};

// The index must lie from 0 to kFunctionCount - 1, as the array access does not check it.
void ShowFunctionEntry(platform::Dialog& dialog, std::int32_t index) {
  const FunctionHelpEntry& entry = functionHelp[static_cast<std::size_t>(index)];
  dialog.SetControlText(controls::notice::Description, entry.description);
  dialog.SetControlText(controls::notice::RoutineName, entry.routineName);
}

// The list is filled in table order and its selection is used directly as the table index. A list
// that sorted its entries would show the wrong description.
bool SupportedFunctionsProcedure(platform::Dialog& dialog, const platform::DialogMessage& message) {
  switch (message.kind) {
    case Kind::Init: {
      platform::Window list = dialog.Control(controls::notice::FunctionList);
      list.SetRedraw(false);
      for (const FunctionHelpEntry& entry : functionHelp) list.AddString(entry.listText);
      list.SetRedraw(true);
      list.invalidate(true);
      // Selecting by program is paired with an explicit ShowFunctionEntry, so the first
      // description does not depend on a selection notification.
      list.SetCurrentSelection(0);
      ShowFunctionEntry(dialog, 0);
      return true;
    }
    case Kind::Command:
      if (message.control == controls::notice::FunctionList) {
        if (message.notification == platform::Notification::SelectionChanged) {
          const std::int32_t index =
              dialog.Control(controls::notice::FunctionList).CurrentSelection();
          // With no selection the index is negative; the check protects the table access, and the
          // texts shown before stay.
          if (index >= 0 && index < kFunctionCount) ShowFunctionEntry(dialog, index);
        }
        // The list's other notifications count as handled too, and do not reach the test for "Ok".
        return true;
      }
      if (message.control == controls::notice::Ok) {
        dialog.end(1);
        return true;
      }
      return false;
    case Kind::FocusGained:
      dialog.Control(controls::notice::FunctionList).SetFocus();
      return true;
    case Kind::StaticColour:
      // The texts that change or serve as examples get one pair of colours, the header lines
      // another. For any other control false is returned and `colours` stays untouched.
      switch (message.control) {
        case controls::notice::RoutineName:
        case controls::notice::Description:
        case controls::notice::NumberLimit:
        case controls::notice::DigitLimit:
        case controls::notice::FirstExample:
        case controls::notice::SecondExample:
        case controls::notice::ThirdExample:
          *message.colours = PaletteTextColours(1, platform::StockBrushKind::White);
          return true;
        case controls::notice::OperatorsLine:
        case controls::notice::DescriptionHeader:
        case controls::notice::RoutineHeader:
          *message.colours = PaletteTextColours(20, platform::StockBrushKind::DarkGray);
          return true;
        default:
          return false;
      }
    case Kind::Shortcut:
    case Kind::Key:
      return false;
  }
  return false;
}

// The dialog speaks in whole seconds while GraphState keeps milliseconds, so each direction
// converts.
bool SetDelayProcedure(platform::Dialog& dialog, const platform::DialogMessage& message) {
  if (message.kind == Kind::Init) {
    // A stored delay of 2500 ms is shown as 2.
    const std::int64_t seconds = graph::GraphState.sweepDelayMs / 1000;  // rounded towards zero
    dialog.SetControlText(
        controls::notice::OldDelay,
        interpreter::FormatNumber(static_cast<double>(seconds), interpreter::INT9));
    return true;
  }
  if (message.kind != Kind::Command) return false;
  if (message.control == controls::notice::Ok) {
    // With 0 as `current`, a text that starts with a comma reads as a delay of 0, not as the old
    // delay.
    const std::optional<std::int32_t> seconds =
        IntegerFieldValue(dialog.Control(controls::notice::NewDelay), 0);
    if (!seconds) {
      // The dialog stays open and the stored delay is unchanged until a readable number is
      // accepted.
      dialog.SetControlText(controls::notice::NewDelay, "???");
      return true;
    }
    // Any 32-bit count of seconds fits in milliseconds; the sweep waits all of a positive one.
    graph::GraphState.sweepDelayMs = std::int64_t{*seconds} * 1000;
    dialog.end(1);
    return true;
  }
  if (message.control == controls::notice::Cancel) {
    // Ends with 2 where "Ok" ends with 1, and leaves the stored delay as it was.
    dialog.end(2);
    return true;
  }
  return false;
}

}  // namespace

// The name has to match an entry exactly, capitals included: "LIMITS" opens its dialog, while
// "limits" gives -1 and opens nothing.
std::int32_t RunNotice(std::string_view name, platform::Window owner) {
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
