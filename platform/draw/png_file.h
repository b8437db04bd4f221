// PNG files of surfaces: indexed colour when the picture has at most 256 colours, true colour
// otherwise, so a picture of a few dozen colours costs a byte per pixel to compress.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw/surface.h"

namespace platform {

// How the pixel rows are compressed: the deflate level, full matching or run-length matching
// only, and zlib's memory level (the size of its hash table and of its blocks).
struct PngCompression {
  int level = 1;
  bool runsOnly = true;
  int memoryLevel = 9;
};

// The level and matching of indexed picture files, chosen by the picture-file benchmark
// (bench/plot/png_file_bench.cpp, bench/README.md): on the program's pictures level 3 takes
// about the time of level 1 for files 3 to 20 % smaller; level 6 takes two to three times as
// long, and run-length matching alone no less time for files up to twice as large.
inline constexpr PngCompression kPictureFileCompression{3, false};

// True-colour rows are three times as many bytes, and zlib slides its hash table every 32 KB
// of them whatever they hold: a table of 4 K entries in place of 64 K takes 40 % off the time
// of a 4K picture's rows for files within 1 % of the size. Run-length matching would make 4K
// files a quarter smaller but the window's size of picture twice as large (bench/README.md).
inline constexpr PngCompression kTrueColourFileCompression{3, false, 5};

// The bytes of a PNG file of the surface: 8-bit indexed colour with its palette in the order the
// colours first appear, or 8-bit RGB, each row less the row above, when there are more than
// 256; no ancillary chunks. A surface that holds only some of its rows (Surface::RecordingOnly)
// is drawn again from its record in bands, twice: for its colours, then for its rows. Empty for
// an empty surface, which a PNG cannot hold, and for a surface without all its rows or a record.
std::vector<std::uint8_t> EncodePng(const Surface& surface,
                                    PngCompression indexed = kPictureFileCompression,
                                    PngCompression trueColour = kTrueColourFileCompression);

}  // namespace platform
