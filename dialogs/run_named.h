// Opening a dialog by its template name, and the procedure of the dialogs that only OK closes.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/window/dialog.h"

namespace dialogs {

// Runs the template `name` modally; -1 when there is no such template.
std::int32_t RunNamedDialog(std::string_view name, platform::DialogHandler handler,
                            platform::Window owner);

// Opening answered with true; command 1 ends the dialog with 1; everything else, Escape and the
// close box (command 2) among it, does nothing.
bool OkOnlyProcedure(platform::Dialog& dialog, const platform::DialogMessage& message);

}  // namespace dialogs
