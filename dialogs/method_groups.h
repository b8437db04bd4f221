// The method parameter groups of the single-function dialog: zero finding, integration and the
// singular points, with their live point marks, checks, runs and result lines.
#pragma once

#include "platform/window/dialog.h"

namespace dialogs {

// A command of a control inside the method groups; false when it is none of theirs.
bool MethodGroupCommand(platform::Dialog& dialog, const platform::DialogMessage& message);

}  // namespace dialogs
