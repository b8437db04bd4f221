// Bitmaps from the program's compiled-in resources and from files, and surfaces saved as PNG.
#pragma once

#include <optional>
#include <string>

#include "platform/draw/surface.h"

namespace platform {

// The bitmap resource NAME is the image ":/bitmaps/NAME.png" of the Qt resource system.
// Nothing when it is missing or unreadable.
std::optional<Surface> LoadBitmap(const std::string& name);

// A PNG or BMP file (any format Qt reads); nothing when it cannot be read.
std::optional<Surface> LoadImageFile(const std::string& path);

// Writes the surface as a PNG file, whole or not at all (platform/file/file_replacement.h);
// false when it cannot be written, with the reason in `failure` when one is given.
bool SavePng(const Surface& surface, const std::string& path, std::string* failure = nullptr);

// The bytes of the surface's PNG file (for a stream such as standard output); nothing for a
// surface without pixels.
std::optional<std::string> EncodePng(const Surface& surface);

}  // namespace platform
