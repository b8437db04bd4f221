// The start dialog MOXABOUT: the program's name, the title picture and the date, the choice
// between the two analysis dialogs, and the About panel with the about box APROGRAM.
#pragma once

#include <cstdint>

#include "platform/window/dialog.h"

namespace dialogs {

struct StartDialogState {
  bool aboutExpanded = false;  // the About panel is shown and the dialog has its full height
  std::int32_t aboutTop = 0;   // top edge of group 1065 in client coordinates
  std::int32_t fullWidth = 0;  // the dialog's window size as the template gives it
  std::int32_t fullHeight = 0;
};
extern StartDialogState startDialog;

// Runs MOXABOUT modally, owned by `owner`, until Exit; returns 1.
std::int32_t RunStartDialog(platform::Window owner);

// The about box, closed only by its button.
std::int32_t RunAboutBox(platform::Window owner);

}  // namespace dialogs
