// The help and notice dialogs opened from the analysis dialogs: the formula help SUPPFUNS, the
// plain notices closed only by OK, and the sweep delay dialog SETDELAY.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/window/dialog.h"

namespace dialogs {

// SETYSCALE, LIMITS, PLIMITS, DETDZBREN, DETDZREAL, DETDQDAG, DETDQDAGP or BECARE; returns 1,
// or -1 for a name that is no notice.
std::int32_t RunNotice(std::string_view name, platform::Window owner);

// SUPPFUNS: the functions of the formula language with their descriptions and routine names.
std::int32_t RunSupportedFunctions(platform::Window owner);

// SETDELAY: shows the delay in whole seconds and stores a new one in sweepDelayMs; returns 1
// when a value was set, 2 when cancelled.
std::int32_t RunSetDelay(platform::Window owner);

}  // namespace dialogs
