// Where trouble with the log file reaches a desktop user: a notice, once per run of the program,
// at start-up or after the method run whose messages were lost.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/window/window_handle.h"

namespace dialogs {

// What the log file has to tell, once; the program's start-up installs it.
using LogTroubleSource = std::function<std::optional<std::string>()>;
void SetLogTroubleSource(LogTroubleSource source);

// Shows the notice, owned by `owner`, when the source has something to tell.
void TellLogTrouble(platform::Window owner);

}  // namespace dialogs
