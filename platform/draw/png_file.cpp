// The PNG writer: the colour table, the scanlines compressed as they are made, and the chunks.
#include "platform/draw/png_file.h"

#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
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

// zlib's checksum (Adler-32) of `size` more bytes. zlib's own loop took a tenth of the time of
// a large true-colour picture; sixteen bytes a step in SSE2 take a fifth of that.
std::uint32_t AddToChecksum(std::uint32_t checksum, const std::uint8_t* data, std::size_t size) {
#if defined(__SSE2__)
  constexpr std::uint64_t kModulus = 65521;
  // Blocks a run without reduction may take: the sums' lanes stay within 32 bits.
  constexpr std::size_t kMaxBlocks = 5552 / 16;
  std::uint64_t a = checksum & 0xFFFFu, b = checksum >> 16;
  const auto total = [](__m128i v) {
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, 0x4E));
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, 0xB1));
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_cvtsi128_si32(v)));
  };
  const __m128i zero = _mm_setzero_si128();
  const __m128i firstWeights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
  const __m128i lastWeights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
  while (size >= 16) {
    const std::size_t blocks = std::min(size / 16, kMaxBlocks);
    size -= blocks * 16;
    // Per block: a gains its bytes' sum; b gains 16 times a before the block and each byte
    // weighted by the number of sums it enters (16 for the first ... 1 for the last).
    __m128i sum = zero, sumsBefore = zero, weighted = zero;
    for (std::size_t k = 0; k < blocks; ++k, data += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
      sumsBefore = _mm_add_epi32(sumsBefore, sum);
      sum = _mm_add_epi32(sum, _mm_sad_epu8(bytes, zero));
      weighted = _mm_add_epi32(
          weighted, _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), firstWeights),
                                  _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), lastWeights)));
    }
    b = (b + 16 * blocks * a + 16 * total(sumsBefore) + total(weighted)) % kModulus;
    a = (a + total(sum)) % kModulus;
  }
  for (; size > 0; --size) {
    a += *data++;
    b += a;
  }
  return static_cast<std::uint32_t>((b % kModulus) << 16 | (a % kModulus));
#else
  return static_cast<std::uint32_t>(adler32(checksum, data, static_cast<uInt>(size)));
#endif
}

// A zlib stream fed row by row, its output gathered in memory; the rows are never all held.
// zlib deflates without its wrapper, which is written here around the same deflated bytes,
// with the checksum computed above.
class RowCompressor {
 public:
  explicit RowCompressor(PngCompression compression) {
    const int strategy = compression.runsOnly ? Z_RLE : Z_DEFAULT_STRATEGY;
    ok = deflateInit2(&stream, compression.level, Z_DEFLATED, -15, compression.memoryLevel,
                      strategy) == Z_OK;
    // Deflate with a 32 KB window, the level's class, no dictionary, and check bits that make
    // the two bytes a multiple of 31: the header zlib itself writes.
    const int levelClass = strategy >= Z_HUFFMAN_ONLY || compression.level < 2 ? 0
                           : compression.level < 6                             ? 1
                           : compression.level == 6                            ? 2
                                                                               : 3;
    std::uint32_t header = (Z_DEFLATED + ((15 - 8) << 4)) << 8 | std::uint32_t(levelClass) << 6;
    header += 31 - header % 31;
    packed = {std::uint8_t(header >> 8), std::uint8_t(header)};
  }
  ~RowCompressor() {
    if (ok) deflateEnd(&stream);
  }
  RowCompressor(const RowCompressor&) = delete;
  RowCompressor& operator=(const RowCompressor&) = delete;

  void Add(const std::uint8_t* row, std::size_t size) {
    checksum = AddToChecksum(checksum, row, size);
    Run(row, size, Z_NO_FLUSH);
  }
  // The whole stream; empty when compression failed.
  std::vector<std::uint8_t> Finish() {
    Run(nullptr, 0, Z_FINISH);
    if (!ok) return {};
    for (int shift = 24; shift >= 0; shift -= 8) packed.push_back(std::uint8_t(checksum >> shift));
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
  std::uint32_t checksum = 1;
  std::vector<std::uint8_t> packed;
};

// The rows of a picture a band at a time, each band a surface that holds the next rows:
// `take` returns false to stop.
using BandVisitor = std::function<bool(const Surface& band)>;

// Bands of about this many bytes stay in the processor's cache from their drawing to their
// encoding, and cost few page faults.
constexpr std::size_t kBandBytes = std::size_t{1} << 20;

// Where the rows come from: a surface that holds them all, or a surface's record drawn again
// in bands, in one band's storage for every pass; a picture of one band is drawn once, whole.
class PictureRows {
 public:
  explicit PictureRows(const Surface& picture) : picture(&picture) {
    if (picture.HoldsAllRows()) return;
    const std::size_t rowBytes = std::size_t(picture.Width()) * sizeof(std::uint32_t);
    const auto rows = static_cast<std::int32_t>(std::clamp<std::size_t>(
        kBandBytes / rowBytes, 1, static_cast<std::size_t>(picture.Height())));
    if (rows < picture.Height()) {
      band = Surface::Band(picture.Width(), picture.Height(), rows);
      return;
    }
    band = Surface(picture.Width(), picture.Height());
    ReplayCalls(picture.Record()->Calls(), band);
    this->picture = &band;
  }

  void ForEachBand(const BandVisitor& take) {
    if (picture->HoldsAllRows()) {
      take(*picture);
    } else {
      ReplayInBands(*picture->Record(), band, take);
    }
  }

 private:
  const Surface* picture;
  Surface band;
};

// The first column from `from` on whose pixel is not `pixel`, or `width`: pictures are mostly
// long runs of one colour, compared here four pixels at a time.
std::size_t RunEnd(const std::uint32_t* row, std::size_t from, std::size_t width,
                   std::uint32_t pixel) {
  std::size_t x = from;
#if defined(__SSE2__)
  const __m128i run = _mm_set1_epi32(static_cast<int>(pixel));
  for (; x + 4 <= width; x += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    const int same = _mm_movemask_epi8(_mm_cmpeq_epi32(four, run));
    if (same != 0xFFFF) return x + static_cast<std::size_t>(std::countr_one(unsigned(same))) / 4;
  }
#endif
  while (x < width && row[x] == pixel) ++x;
  return x;
}

// The picture's colours in the order they first appear, read in one pass that looks a pixel up
// only where the colour changes along a row; false as soon as there are more than 256, so a
// picture in true colour is read only up to its 257th colour before its rows are encoded once.
bool FillPalette(PictureRows& picture, std::size_t width, Palette& palette) {
  bool fits = true;
  std::uint32_t last = 0;
  picture.ForEachBand([&](const Surface& band) {
    if (palette.Colours().empty()) {
      last = band.Bits()[0];
      fits = palette.IndexOf(last) >= 0;
    }
    for (std::int32_t y = band.HeldTop(); fits && y < band.HeldBottom(); ++y) {
      const std::uint32_t* row = band.Row(y);
      for (std::size_t x = RunEnd(row, 0, width, last); fits && x < width;
           x = RunEnd(row, x, width, last)) {
        last = row[x];
        fits = palette.IndexOf(last) >= 0;
      }
    }
    return fits;
  });
  return fits;
}

// The compressed rows, each the filter byte 0 (none) and one palette index per pixel, from a
// palette that holds every colour of the picture.
void IndexedRows(PictureRows& picture, std::size_t width, Palette& palette,
                 RowCompressor& compressor) {
  std::vector<std::uint8_t> line(width + 1, 0);
  std::uint32_t last = palette.Colours().front();
  std::uint8_t lastIndex = 0;
  picture.ForEachBand([&](const Surface& band) {
    for (std::int32_t y = band.HeldTop(); y < band.HeldBottom(); ++y) {
      const std::uint32_t* row = band.Row(y);
      std::uint8_t* indices = line.data() + 1;
      for (std::size_t x = 0; x < width;) {
        const std::size_t end = RunEnd(row, x, width, last);
        std::memset(indices + x, lastIndex, end - x);
        x = end;
        if (x < width) {
          last = row[x];
          lastIndex = static_cast<std::uint8_t>(palette.IndexOf(last));
        }
      }
      compressor.Add(line.data(), line.size());
    }
    return true;
  });
}

// Red, green and blue of `count` pixels, three bytes each, at `out`.
void PutRgb(const std::uint32_t* pixels, std::size_t count, std::uint8_t* out) {
  std::size_t x = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // Four pixels as twelve bytes in two stores: each pixel's 0x00BBGGRR lies in memory as
    // red, green, blue.
    const auto rgb = [](std::uint32_t pixel) -> std::uint64_t {
      return __builtin_bswap32(pixel) >> 8;
    };
    for (; x + 4 <= count; x += 4, out += 12) {
      const std::uint64_t p0 = rgb(pixels[x]), p1 = rgb(pixels[x + 1]);
      const std::uint64_t p2 = rgb(pixels[x + 2]), p3 = rgb(pixels[x + 3]);
      const std::uint64_t first = p0 | p1 << 24 | p2 << 48;
      const auto second = static_cast<std::uint32_t>(p2 >> 16 | p3 << 8);
      std::memcpy(out, &first, sizeof first);
      std::memcpy(out + 8, &second, sizeof second);
    }
  }
  for (; x < count; ++x, out += 3) {
    out[0] = static_cast<std::uint8_t>(pixels[x] >> 16);
    out[1] = static_cast<std::uint8_t>(pixels[x] >> 8);
    out[2] = static_cast<std::uint8_t>(pixels[x]);
  }
}

// `row` less `above`, byte by byte, at `out`: PNG's Up filter.
void PutDifference(const std::uint8_t* row, const std::uint8_t* above, std::size_t size,
                   std::uint8_t* out) {
  std::size_t i = 0;
#if defined(__SSE2__)
  for (; i + 16 <= size; i += 16) {
    const __m128i now = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_sub_epi8(now, before));
  }
#endif
  for (; i < size; ++i) out[i] = static_cast<std::uint8_t>(row[i] - above[i]);
}

// The compressed rows, each the filter byte 2 (Up) and red, green and blue per pixel less
// those of the row above (zero above the first): the picture's background and the unchanged
// columns of its curves become runs of zeros: large files 5 to 28 % smaller in about the
// same time.
void RgbRows(PictureRows& picture, std::size_t width, RowCompressor& compressor) {
  constexpr std::uint8_t kUpFilter = 2;
  std::vector<std::uint8_t> rgb(3 * width), above(3 * width, 0);
  std::vector<std::uint8_t> line(3 * width + 1, kUpFilter);
  picture.ForEachBand([&](const Surface& band) {
    for (std::int32_t y = band.HeldTop(); y < band.HeldBottom(); ++y) {
      PutRgb(band.Row(y), width, rgb.data());
      PutDifference(rgb.data(), above.data(), rgb.size(), line.data() + 1);
      compressor.Add(line.data(), line.size());
      rgb.swap(above);
    }
    return true;
  });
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

std::vector<std::uint8_t> EncodePng(const Surface& surface, PngCompression indexed,
                                    PngCompression trueColour) {
  if (surface.IsEmpty() || (!surface.HoldsAllRows() && surface.Record() == nullptr)) return {};
  PictureRows rows(surface);
  const std::size_t width = static_cast<std::size_t>(surface.Width());
  Palette palette;
  const bool fits = FillPalette(rows, width, palette);
  RowCompressor compressor(fits ? indexed : trueColour);
  if (fits) {
    IndexedRows(rows, width, palette, compressor);
  } else {
    RgbRows(rows, width, compressor);
  }
  const std::vector<std::uint8_t> packed = compressor.Finish();
  if (packed.empty()) return {};

  std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(surface.Width()));
  PutBigEndian(header, static_cast<std::uint32_t>(surface.Height()));
  // Bit depth 8; colour type 3 (indexed) or 2 (RGB); deflate; the standard filter method (type
  // 0 on every indexed row, 2 on every RGB row); no interlace.
  header.insert(header.end(), {8, std::uint8_t(fits ? 3 : 2), 0, 0, 0});
  PutChunk(file, "IHDR", header);
  if (fits) {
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
