// The method parameter groups' commands.
#include "dialogs/method_groups.h"

namespace dialogs {

bool MethodGroupCommand(platform::Dialog&, const platform::DialogMessage&) {
  return false;
}

}  // namespace dialogs
