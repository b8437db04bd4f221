// PNG files of surfaces: indexed colour when the picture has at most 256 colours, true colour
// otherwise, so a picture of a few dozen colours costs a byte per pixel to compress.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw/surface.h"

namespace platform {

// How the pixel rows are compressed: the deflate level, and full matching or run-length
// matching only.
struct PngCompression {
  int level = 1;
  bool runsOnly = true;
};

// The level and matching of picture files, chosen by the picture-file benchmark
// (bench/plot/png_file_bench.cpp, bench/README.md): on the program's pictures level 3 takes
// about the time of level 1 for files 3 to 20 % smaller; level 6 takes two to three times as
// long, and run-length matching alone no less time for files up to twice as large.
inline constexpr PngCompression kPictureFileCompression{3, false};

// The bytes of a PNG file of the surface: 8-bit indexed colour with its palette in the order the
// colours first appear, or 8-bit RGB when there are more than 256; no ancillary chunks. A
// surface that holds only some of its rows (Surface::RecordingOnly) is drawn again from its
// record in bands, twice: for its colours, then for its rows. Empty for an empty surface, which
// a PNG cannot hold, and for a surface without all its rows or a record.
std::vector<std::uint8_t> EncodePng(const Surface& surface,
                                    PngCompression compression = kPictureFileCompression);

}  // namespace platform
