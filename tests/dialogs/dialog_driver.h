// Driving the real modal dialogs from a GUI test: act inside the next dialog's modal loop, click
// its controls and press keys on it, all by control number.
#pragma once

#include <Qt>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/draw/surface.h"
#include "platform/window/dialog.h"

namespace dialog_driver {

// Runs `step` with the next dialog that opens (one not open now), from inside its modal loop.
// A dialog that does not appear within a few seconds fails the test, and every open dialog is
// then ended so that the test cannot hang.
void OnNextDialog(std::function<void(platform::Dialog)> step);

// A left mouse click in the middle of the control's widget.
void Click(platform::Dialog dialog, std::int32_t control);
// A key press on the dialog window (on its focused control, if any).
void PressKey(platform::Dialog dialog, Qt::Key key,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key pressed and released while the program is busy: queued for the dialog window, it
// arrives when the program next looks at its events.
void PostKey(platform::Dialog dialog, Qt::Key key);
// Selects list entry `index` as the user does, which sends selection-changed.
void SelectListEntry(platform::Dialog dialog, std::int32_t control, std::int32_t index);
// Replaces the text of an edit field as typing would.
void TypeText(platform::Dialog dialog, std::int32_t control, const char* text);
// The colours the dialog's handler gives a static text now, or the defaults.
platform::StaticTextColours ColoursOf(platform::Dialog dialog, std::int32_t control);
// Whether a bitmap control shows `picture` (32 x 32, centred).
bool BitmapShows(platform::Dialog dialog, std::int32_t control, const platform::Surface& picture);
// Whether the control is shown on the screen (itself and its dialog).
bool Visible(platform::Dialog dialog, std::int32_t control);
// The pointer comes to rest over the control: the tooltip text shown then (empty: none).
std::string RestPointerOver(platform::Dialog dialog, std::int32_t control);

}  // namespace dialog_driver
