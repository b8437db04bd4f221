// The graph window's pop-up menu: copying and saving the picture it shows (the clipboard and PNG
// files, SVG and PDF files, the printer), whether it shows the picture proven or exactly as the
// samples fall, and, for a single function, marking all its zeros or extrema.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw/geometry.h"
#include "platform/draw/surface.h"
#include "platform/window/popup_menu.h"

namespace graph {

inline constexpr std::int32_t copyPictureCommand = 1;
inline constexpr std::int32_t savePictureCommand = 2;
inline constexpr std::int32_t sampledPictureCommand = 3;
inline constexpr std::int32_t markZerosCommand = 4;
inline constexpr std::int32_t markExtremaCommand = 5;
inline constexpr std::int32_t printPictureCommand = 6;
inline constexpr std::int32_t showDerivativeCommand = 7;
// Numbered apart from the entries before them, so that entries may come between.
inline constexpr std::int32_t framingBackCommand = 21;
inline constexpr std::int32_t framingHomeCommand = 22;

// "Copy picture", "Save picture as..." and "Print...", disabled while no finished picture is
// shown, and
// "Sampled picture", checked while pictures are drawn as their samples fall; in the
// single-function dialog "Mark all zeros" and "Mark extrema", disabled as the first two; "Back"
// and "Home", enabled while they would frame the picture anew; last "Show derivative", checked
// while pictures of one curve show f' over it.
std::vector<platform::MenuEntry> PictureMenuEntries();

// The picture as the window shows it, point marks included; the cursor line, which only follows
// the pointer, is taken off the window first. Empty while no finished picture is shown.
platform::Surface ShownPicture();

// Puts the shown picture on the clipboard; false (and nothing done) when there is none.
bool CopyPicture();
// Asks for a file name and writes the shown picture there, whole or not at all: as PNG, or as
// vectors drawn from the same calls as its pixels for an SVG or PDF name; a failure is told in a
// warning. False (and nothing asked) when there is no picture.
bool SavePictureAs();
// Opens the print dialog and prints the shown picture as vectors, scaled to the page; a failure
// is told in a warning. False (and nothing asked) when there is no picture.
bool PrintPicture();

// Pictures drawn exactly as their samples fall (true) or from the proof of their steps; the
// picture on screen, if any, is drawn again the new way.
void SetSampledPicture(bool sampled);
// Pictures of one curve with f' over them (true) or without; the picture on screen, if any, is
// drawn again.
void SetShowDerivative(bool shown);

// The graph window's pop-up menu at the client point, and what the chosen entry does.
void ShowPictureMenu(platform::Point client);
// The same menu asked for from the keyboard, at the window's top-left corner; false when there
// is no graph window.
bool ShowPictureMenuFromKeyboard();

}  // namespace graph
