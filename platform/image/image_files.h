// Bitmaps from the program's compiled-in resources and from image files, read by Qt's decoders.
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

}  // namespace platform
