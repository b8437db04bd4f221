// Reading numbers from the dialogs' edit fields through the fixed field buffers.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/window/dialog.h"

namespace dialogs {

// True with the value read; false (value unchanged) when the field is empty or not a number.
bool ReadRealField(const platform::Dialog& dialog, std::int32_t control, double& value);
bool ReadIntegerField(const platform::Dialog& dialog, std::int32_t control, std::int32_t& value);
bool ReadRealWindow(const platform::Window& field, double& value);

// The same as a value for the stage rules: nothing when the field is empty or not a number.
// A text that starts with a comma reads as `current`, as the reader leaves its target so.
std::optional<double> RealFieldValue(const platform::Dialog& dialog, std::int32_t control,
                                     double current);

// An integer field as a value for the checks: nothing when empty or not an integer.
std::optional<std::int32_t> IntegerFieldValue(const platform::Dialog& dialog, std::int32_t control,
                                              std::int32_t current);
// A field by its window, as RealFieldValue.
std::optional<double> RealWindowValue(const platform::Window& field, double current);

}  // namespace dialogs
