// The PNG writer: the colour table, the scanlines compressed as they are made, and the chunks.
#include "platform/draw/png_file.h"

#include <zlib.h>

#include <array>
#include <string_view>

namespace platform {
namespace {

constexpr std::size_t kMaxPaletteSize = 256;

// The distinct pixels of a surface, each with its palette index, in an open-addressing table.
class Palette {
 public:
  // The index of `pixel`, added when new; -1 once the palette would pass 256 colours.
  int IndexOf(std::uint32_t pixel) {
    std::size_t slot = (pixel * 0x9E3779B1u) >> (32 - kSlotBits);
    while (true) {
      Entry& entry = slots[slot];
      if (entry.index < 0) {
        if (colours.size() == kMaxPaletteSize) return -1;
        entry = {pixel, static_cast<int>(colours.size())};
        colours.push_back(pixel);
        return entry.index;
      }
      if (entry.pixel == pixel) return entry.index;
      slot = (slot + 1) & (kSlots - 1);
    }
  }
  const std::vector<std::uint32_t>& Colours() const { return colours; }

 private:
  static constexpr int kSlotBits = 10;  // four times the largest palette: short probes
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
  struct Entry {
    std::uint32_t pixel = 0;
    int index = -1;
  };
  std::array<Entry, kSlots> slots{};
  std::vector<std::uint32_t> colours;
};

// A zlib stream fed row by row, its output gathered in memory; the rows are never all held.
class RowCompressor {
 public:
  explicit RowCompressor(PngCompression compression) {
    ok = deflateInit2(&stream, compression.level, Z_DEFLATED, 15, 9,
                      compression.runsOnly ? Z_RLE : Z_DEFAULT_STRATEGY) == Z_OK;
  }
  ~RowCompressor() {
    if (ok) deflateEnd(&stream);
  }
  RowCompressor(const RowCompressor&) = delete;
  RowCompressor& operator=(const RowCompressor&) = delete;

  void Add(const std::vector<std::uint8_t>& row) { Run(row.data(), row.size(), Z_NO_FLUSH); }
  // The whole stream; empty when compression failed.
  std::vector<std::uint8_t> Finish() {
    Run(nullptr, 0, Z_FINISH);
    if (!ok) packed.clear();
    return std::move(packed);
  }

 private:
  void Run(const std::uint8_t* data, std::size_t size, int flush) {
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    std::array<Bytef, 1 << 16> out;
    int result = Z_OK;
    do {
      stream.next_out = out.data();
      stream.avail_out = static_cast<uInt>(out.size());
      result = ok ? deflate(&stream, flush) : Z_STREAM_ERROR;
      if (result == Z_STREAM_ERROR) {
        ok = false;
        return;
      }
      packed.insert(packed.end(), out.data(), out.data() + (out.size() - stream.avail_out));
    } while (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
  }

  z_stream stream{};
  bool ok = false;
  std::vector<std::uint8_t> packed;
};

// The surface's colours in the order they first appear, read in one pass that looks a pixel up
// only where the colour changes along a row; false as soon as there are more than 256, so a
// picture in true colour is read only up to its 257th colour before its rows are encoded once.
bool FillPalette(const Surface& surface, Palette& palette) {
  const std::size_t width = static_cast<std::size_t>(surface.Width());
  std::uint32_t last = surface.Bits()[0];
  if (palette.IndexOf(last) < 0) return false;
  for (std::int32_t y = 0; y < surface.Height(); ++y) {
    const std::uint32_t* row = surface.Row(y);
    for (std::size_t x = 0; x < width; ++x) {
      if (row[x] != last) {
        last = row[x];
        if (palette.IndexOf(last) < 0) return false;
      }
    }
  }
  return true;
}

// The compressed rows, each the filter byte 0 (none) and one palette index per pixel, from a
// palette that holds every colour of the surface.
void IndexedRows(const Surface& surface, Palette& palette, RowCompressor& compressor) {
  const std::size_t width = static_cast<std::size_t>(surface.Width());
  std::vector<std::uint8_t> line(width + 1, 0);
  std::uint32_t last = surface.Bits()[0];
  int lastIndex = palette.IndexOf(last);
  for (std::int32_t y = 0; y < surface.Height(); ++y) {
    const std::uint32_t* row = surface.Row(y);
    for (std::size_t x = 0; x < width; ++x) {
      if (row[x] != last) {
        last = row[x];
        lastIndex = palette.IndexOf(last);
      }
      line[x + 1] = static_cast<std::uint8_t>(lastIndex);
    }
    compressor.Add(line);
  }
}

// The compressed rows, each the filter byte 0 and red, green and blue per pixel.
void RgbRows(const Surface& surface, RowCompressor& compressor) {
  const std::size_t width = static_cast<std::size_t>(surface.Width());
  std::vector<std::uint8_t> line(3 * width + 1, 0);
  for (std::int32_t y = 0; y < surface.Height(); ++y) {
    const std::uint32_t* row = surface.Row(y);
    for (std::size_t x = 0; x < width; ++x) {
      line[3 * x + 1] = static_cast<std::uint8_t>(row[x] >> 16);
      line[3 * x + 2] = static_cast<std::uint8_t>(row[x] >> 8);
      line[3 * x + 3] = static_cast<std::uint8_t>(row[x]);
    }
    compressor.Add(line);
  }
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

// Length, type, data and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, std::string_view type,
              const std::vector<std::uint8_t>& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  const auto crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
  PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Surface& surface, PngCompression compression) {
  if (surface.IsEmpty()) return {};
  Palette palette;
  const bool indexed = FillPalette(surface, palette);
  RowCompressor compressor(compression);
  if (indexed) {
    IndexedRows(surface, palette, compressor);
  } else {
    RgbRows(surface, compressor);
  }
  const std::vector<std::uint8_t> packed = compressor.Finish();
  if (packed.empty()) return {};

  std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(surface.Width()));
  PutBigEndian(header, static_cast<std::uint32_t>(surface.Height()));
  // Bit depth 8; colour type 3 (indexed) or 2 (RGB); deflate; the standard filter method (its
  // type 0 on every row); no interlace.
  header.insert(header.end(), {8, std::uint8_t(indexed ? 3 : 2), 0, 0, 0});
  PutChunk(file, "IHDR", header);
  if (indexed) {
    std::vector<std::uint8_t> entries;
    for (const std::uint32_t pixel : palette.Colours()) {
      entries.insert(entries.end(),
                     {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel)});
    }
    PutChunk(file, "PLTE", entries);
  }
  PutChunk(file, "IDAT", packed);
  PutChunk(file, "IEND", {});
  return file;
}

}  // namespace platform
