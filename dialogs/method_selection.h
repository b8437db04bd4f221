// The single-function dialog's way from the drawn picture to a method group and back: the
// method list, the group of the chosen method, and leaving it for the picture.
#pragma once

#include "dialogs/control_groups.h"

namespace dialogs {

// "Select method": the input groups make room for the method list.
void SelectMethod();
// A selection change in the list: the method and its description.
void ChooseMethod();
// "Ready" under the list: the parameter group of the chosen method.
void OpenMethodGroup();
// "Abort" (leaving the method selection) or a group's "Cancel": the input groups come back.
void BackToPicture(ControlGroup leaving);

}  // namespace dialogs
