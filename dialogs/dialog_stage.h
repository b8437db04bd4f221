// The stage of the open analysis dialog, which decides what Draw does and what the first
// finished picture changes.
#pragma once

#include <cstdint>

namespace dialogs {

enum class DialogStage : std::uint8_t {
  Entering = 0,      // input stages; no picture yet
  Drawing = 1,       // the first picture is being drawn
  Drawn = 2,         // a picture exists; the input groups are frozen
  MethodChoice = 3,  // a method is being chosen or run (single-function dialog only)
};

extern DialogStage InputStage;

}  // namespace dialogs
