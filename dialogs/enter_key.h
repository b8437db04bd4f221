// What Enter presses from a field of the analysis dialogs: the button of the field's stage or
// group, as a click on it would.
#pragma once

#include <cstdint>
#include <optional>

namespace dialogs {

// The Ready, Start or OK button that Enter in `control` presses; nothing for a control whose
// Enter goes to the dialog's default button.
std::optional<std::int32_t> ButtonForEnter(std::int32_t control);

}  // namespace dialogs
