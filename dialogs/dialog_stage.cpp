// The one definition of the open analysis dialog's stage.
#include "dialogs/dialog_stage.h"

namespace dialogs {

DialogStage InputStage = DialogStage::Entering;

}  // namespace dialogs
