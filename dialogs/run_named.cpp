// Dialogs by template name.
#include "dialogs/run_named.h"

#include <utility>

#include "resources/dialog_templates.h"

namespace dialogs {

// Looks up a dialog template by name and runs it modally with the given handler, which is moved
// into the call, and passes on the dialog's own result.
std::int32_t RunNamedDialog(std::string_view name, platform::DialogHandler handler,
                            platform::Window owner) {
  const platform::DialogTemplate* tmpl = resources::FindDialogTemplate(name);
  if (tmpl == nullptr) return -1;
  return platform::runModal(*tmpl, std::move(handler), owner);
}

bool OkOnlyProcedure(platform::Dialog& dialog, const platform::DialogMessage& message) {
  using Kind = platform::DialogMessage::Kind;
  if (message.kind == Kind::Init) return true;
  // True marks a message as handled; command 2 falls through to false.
  if (message.kind == Kind::Command && message.control == 1) {
    dialog.end(1);
    return true;
  }
  return false;
}

}  // namespace dialogs
