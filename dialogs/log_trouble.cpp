// The notice of a log file that cannot be written.
#include "dialogs/log_trouble.h"

#include <utility>

#include "platform/window/common_dialogs.h"

namespace dialogs {

namespace {

LogTroubleSource trouble;

}  // namespace

void SetLogTroubleSource(LogTroubleSource source) {
  trouble = std::move(source);
}

void TellLogTrouble(platform::Window owner) {
  if (!trouble) return;
  const std::optional<std::string> told = trouble();
  if (!told) return;
  platform::ShowWarning(
      owner, "Log file",
      "The numerical library's messages cannot be kept in the log file:\n" + *told + ".");
}

}  // namespace dialogs
