// Surfaces saved as PNG files. Reading image files needs Qt's decoders: platform/image/.
#pragma once

#include <string>

#include "platform/draw/surface.h"

namespace platform {

// Writes the surface as a PNG file, whole or not at all (platform/file/file_replacement.h);
// false when it cannot be written, with the reason in `failure` when one is given.
bool SavePng(const Surface& surface, const std::string& path, std::string* failure = nullptr);

}  // namespace platform
