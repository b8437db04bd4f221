// Pop-up menus of a window: a short list of entries shown at a point, and the one chosen.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/draw/geometry.h"
#include "platform/window/window_handle.h"

namespace platform {

struct MenuEntry {
  std::int32_t command = 0;  // what TrackPopupMenu returns when this entry is chosen; not 0
  std::string text;          // Latin-1; after a tab, the key that does the same (shown only)
  bool enabled = true;       // a disabled entry is shown gray and cannot be chosen
  bool checkable = false;    // an entry that is on or off, with its check mark shown
  bool checked = false;      // on
};

// Shows the entries as a pop-up menu at the client point of `window` and waits, delivering the
// program's other events, until the user chooses an entry (its command) or dismisses the menu
// (0). Also 0 at once for a null window.
std::int32_t TrackPopupMenu(Window window, Point client, std::span<const MenuEntry> entries);

}  // namespace platform
