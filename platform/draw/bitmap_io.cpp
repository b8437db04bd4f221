// Saving surfaces as PNG files.
#include "platform/draw/bitmap_io.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/draw/png_file.h"
#include "platform/file/file_replacement.h"

namespace platform {

// Encodes the surface in memory first, so a picture that is empty or fails to encode never reaches
// ReplaceFile; `why` carries the outcome, and empty text means success.
bool SavePng(const Surface& surface, const std::string& path, std::string* failure) {
  std::string why;
  std::vector<std::uint8_t> png;
  if (surface.IsEmpty()) {
    why = "a picture without pixels cannot be a PNG";
  } else if ((png = EncodePng(surface)).empty()) {
    why = "cannot encode the picture as PNG";
  } else {
    why =
        ReplaceFile(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  }
  // Assigned on success too, which clears any text the caller's string held before.
  if (failure != nullptr) *failure = why;
  return why.empty();
}

}  // namespace platform
