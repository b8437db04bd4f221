// What the program needs of the system besides windows: the blocking pause, the local date,
// bitmaps by resource name, and the main loop that ends the program.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/draw/surface.h"

namespace platform {

// Pauses for ms milliseconds (none when ms <= 0). Nothing reaches the program meanwhile: no
// command, mouse or keyboard input, no paint handler; input waits until afterwards. Windows
// already drawn stay on screen and are redrawn if uncovered.
void sleepMs(std::int32_t ms);

// Whether Escape was pressed since the last call, for a long run that the user may stop. Like
// sleepMs it delivers nothing to the program: input that came meanwhile is dropped (the program
// was busy), windows already drawn are kept on screen.
bool EscapePressedMeanwhile();

struct LocalDate {
  std::int32_t day = 1;    // 1 ... 31
  std::int32_t month = 1;  // 1 ... 12
  std::int32_t year = 1970;
};
LocalDate CurrentLocalDate();

// ":/bitmaps/<name>.png" as a surface (transparent pixels become the dialog face colour); an
// empty surface when there is no such resource.
Surface LoadBitmapResource(std::string_view name);

// The colour behind the dialogs' controls.
Colour DialogFaceColour();

// Runs the main event loop until PostQuit; returns PostQuit's code. Returns at once when PostQuit
// was called before (for example while the main window's create handler ran).
std::int32_t RunMessageLoop();
void PostQuit(std::int32_t exitCode);

}  // namespace platform
