// Reading numbers from the dialogs' edit fields through the fixed field buffers.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/window/window_handle.h"

namespace dialogs {

// The number in a field, as the rules and checks take it: nothing when the field is empty or
// not a number. A text that starts with a comma reads as `current`, as the reader leaves its
// target so.
std::optional<double> RealFieldValue(const platform::Window& field, double current);
std::optional<std::int32_t> IntegerFieldValue(const platform::Window& field, std::int32_t current);

}  // namespace dialogs
