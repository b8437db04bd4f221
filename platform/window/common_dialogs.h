// The toolkit's own modal dialogs the program asks for: the save-file dialog for a picture and
// a warning with an OK button.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/window/window_handle.h"

namespace platform {

// A modal save-file dialog over `owner` (a dialog or top-level window, or null) offering PNG,
// SVG and PDF pictures, with `suggestedName` as the name to start from, in the folder of the last
// path chosen in this run (at first the current folder). Returns the chosen path, with the chosen
// type's extension added when its name has none, in the file system's encoding; nothing when the
// user cancels. Choosing an existing file asks first whether to replace it.
std::optional<std::string> AskSavePicturePath(Window owner, std::string_view title,
                                              std::string_view suggestedName);

// A modal warning over `owner` with the text and an OK button; returns when it is closed.
void ShowWarning(Window owner, std::string_view title, std::string_view text);

}  // namespace platform
