// Bitmaps by resource name and from files, and surfaces saved as PNG (indexed colour up to 256
// colours, true colour beyond) and read back.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/draw/bitmap_io.h"
#include "platform/draw/device_context.h"
#include "platform/draw/png_file.h"
#include "platform/image/image_files.h"
#include "tests/platform/draw/picture.h"

namespace {

using platform::Colour;
using platform::Surface;

// The 3 x 2 test picture compiled in as the resource TESTPIC and kept as a BMP file.
void ExpectTestPicture(const Surface& picture) {
  // A failed ASSERT leaves only this helper, before pixels outside a wrong-sized picture are read;
  // the calling test goes on.
  ASSERT_EQ(picture.Width(), 3);
  ASSERT_EQ(picture.Height(), 2);
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces. Red at the top left and blue at the bottom right would expose rows read upside down or
  // red and blue exchanged.
  EXPECT_EQ(picture.PixelAt(0, 0), (Colour{255, 0, 0}));
  EXPECT_EQ(picture.PixelAt(1, 0), platform::colours::White);
  EXPECT_EQ(picture.PixelAt(1, 1), (Colour{16, 32, 48}));
  EXPECT_EQ(picture.PixelAt(2, 1), (Colour{0, 0, 255}));
}

TEST(Bitmaps, LoadedByResourceNameAndFromFiles) {
  const auto resource = platform::LoadBitmap("TESTPIC");
  ASSERT_TRUE(resource.has_value());
  ExpectTestPicture(*resource);
  // The path is joined from adjacent literals, so the macro must expand to a string literal.
  const auto bmp = platform::LoadImageFile(CURVIMO_DRAW_TEST_DATA "/testpic.bmp");
  ASSERT_TRUE(bmp.has_value());
  ExpectTestPicture(*bmp);
  EXPECT_FALSE(platform::LoadBitmap("NOSUCHBITMAP").has_value());
  EXPECT_FALSE(platform::LoadImageFile(CURVIMO_DRAW_TEST_DATA "/missing.png").has_value());
}

TEST(Bitmaps, SavedPngReadsBackPixelForPixel) {
  const Surface picture = drawtest::NumberedSurface(37, 23, 0x123456);
  // No separator is added, so CURVIMO_TEST_OUTPUT has to end with one if it names a folder.
  const std::string path = std::string(CURVIMO_TEST_OUTPUT) + "draw_saved.png";
  ASSERT_TRUE(platform::SavePng(picture, path));
  const auto loaded = platform::LoadImageFile(path);
  // Removed before the result is checked, so a failed load leaves no file behind.
  std::remove(path.c_str());
  ASSERT_TRUE(loaded.has_value());
  EXPECT_TRUE(*loaded == picture);
  EXPECT_FALSE(platform::SavePng(picture, "/nonexistent-folder/x.png"));
  EXPECT_FALSE(platform::SavePng(Surface{}, std::string(CURVIMO_TEST_OUTPUT) + "empty.png"));
}

// A surface with `count` distinct colours, each in a run along the rows.
Surface WithColours(int count, int width, int height) {
  Surface surface(width, height);
  for (int i = 0; i < width * height; ++i) {
    // The index i * count / (width * height) rises from 0 to count - 1: with 3 colours on 40 x 9,
    // pixels 0 to 119 get 0, 120 to 239 get 1 and the rest 2. There must be at least `count`
    // pixels, or some indices are skipped. The multiplier is odd, so different indices differ even
    // in the low 24 bits of the product.
    surface.SetPixel(i % width, i / width,
                     Colour::FromPacked(std::uint32_t(i * count / (width * height)) * 0x010203u));
  }
  return surface;
}

// A picture as the program draws them: lines, a wide pen, a hatched box and antialiased text.
Surface DrawnPicture() {
  Surface surface(300, 120, platform::colours::White);
  platform::DeviceContext dc(surface);
  dc.SelectPen(platform::Pen{platform::PenStyle::Solid, 2, {255, 0, 0}});
  dc.MoveTo(5, 100);
  dc.LineTo(290, 10);
  dc.SelectBrush(platform::Brush::HatchBrush(platform::HatchStyle::Cross, {0, 0, 128}));
  dc.Ellipse(20, 20, 120, 90);
  dc.SelectFont(platform::Font{14});
  dc.TextOut(130, 60, "ln(x) -1.62E+00");
  return surface;
}

// Counts from the pixels themselves, which gives the tests a number that does not depend on the
// encoder's own palette.
std::set<std::uint32_t> ColoursOf(const Surface& surface) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) colours.insert(surface.PixelAt(x, y).Packed());
  }
  return colours;
}

// The data of the file's one IDAT chunk.
std::vector<std::uint8_t> ImageData(const std::vector<std::uint8_t>& png) {
  // Chunks start after the 8-byte signature.
  std::size_t at = 8;
  while (at + 12 <= png.size()) {
    // The length is big-endian and counts the data alone, without the type and checksum.
    const std::size_t length = std::size_t(png[at]) << 24 | std::size_t(png[at + 1]) << 16 |
                               std::size_t(png[at + 2]) << 8 | png[at + 3];
    if (std::string(png.begin() + std::ptrdiff_t(at + 4), png.begin() + std::ptrdiff_t(at + 8)) ==
        "IDAT") {
      return {png.begin() + std::ptrdiff_t(at + 8), png.begin() + std::ptrdiff_t(at + 8 + length)};
    }
    // Length, type and checksum take 12 bytes beside the data: IHDR with its 13 data bytes starts
    // at 8, so the next chunk starts at 33.
    at += 12 + length;
  }
  // Without an IDAT chunk the result is empty, which then fails the caller's check for Z_OK.
  return {};
}

// zlib's own stream of `rows`, wrapper and checksum included, as the writer once made it.
std::vector<std::uint8_t> ZlibStream(const std::vector<std::uint8_t>& rows,
                                     platform::PngCompression compression) {
  // Zeroed allocator fields make zlib use its own allocation functions, so this must come before
  // deflateInit2.
  z_stream stream{};
  // Positive window bits of 15 ask for a 32 KB window with zlib's header and checksum; a negative
  // value would give a bare deflate stream. Level, memory level and strategy all affect the bytes
  // produced, so each must match what the encoder was given.
  deflateInit2(&stream, compression.level, Z_DEFLATED, 15, compression.memoryLevel,
               compression.runsOnly ? Z_RLE : Z_DEFAULT_STRATEGY);
  // deflateBound allows for the worst case under the settings just made, so the single deflate
  // call with Z_FINISH below can complete the stream.
  std::vector<std::uint8_t> packed(deflateBound(&stream, uLong(rows.size())));
  stream.next_in = const_cast<Bytef*>(rows.data());
  stream.avail_in = uInt(rows.size());
  stream.next_out = packed.data();
  stream.avail_out = uInt(packed.size());
  deflate(&stream, Z_FINISH);
  // avail_out is now the unused space, so the difference is the length of the stream.
  packed.resize(packed.size() - stream.avail_out);
  deflateEnd(&stream);
  return packed;
}

// The expected bytes come from the file itself: its image data is inflated to get the filtered
// rows back, and zlib packs these again with the same settings. The test thus needs no knowledge
// of which row filters the encoder chose.
TEST(Bitmaps, PngRowsAreTheStreamZlibItselfMakesWithItsChecksum) {
  // The writer deflates without zlib's wrapper and adds header and checksum itself.
  // 400 x 100 in true colour is 120 KB of rows: zlib slides its window and ends blocks.
  const Surface pictures[] = {WithColours(3, 40, 9),
                              WithColours(257, 64, 32),
                              WithColours(300, 400, 100),
                              drawtest::NumberedSurface(37, 23, 0x123456),
                              DrawnPicture(),
                              Surface(1, 1)};
  // Each entry gives level, runs only and memory level, the last left at its default where
  // omitted.
  const platform::PngCompression compressions[] = {platform::kPictureFileCompression,
                                                   platform::kTrueColourFileCompression,
                                                   {1, false},
                                                   {6, false, 4},
                                                   {9, false},
                                                   {1, true}};
  for (const Surface& picture : pictures) {
    for (const platform::PngCompression compression : compressions) {
      // The same setting is passed twice, so whichever of the two the encoder applies to this
      // picture, ZlibStream can be given the same one.
      const std::vector<std::uint8_t> data =
          ImageData(platform::EncodePng(picture, compression, compression));
      // Rows of the filter byte and 1 or 3 bytes a pixel: at most 3 w + 1 bytes each.
      std::vector<std::uint8_t> rows(std::size_t(picture.Height()) *
                                     (3 * std::size_t(picture.Width()) + 1));
      // Holds the buffer's capacity going in and the number of bytes unpacked coming out. For 40 x
      // 9 in three colours that is 9 * 121 = 1089 going in and 9 * 41 = 369 coming out.
      uLongf size = uLongf(rows.size());
      // uncompress also verifies the checksum at the end of the stream, so Z_OK covers that as
      // well.
      ASSERT_EQ(uncompress(rows.data(), &size, data.data(), uLong(data.size())), Z_OK)
          << picture.Width() << " x " << picture.Height() << " at level " << compression.level;
      rows.resize(size);
      EXPECT_TRUE(data == ZlibStream(rows, compression))
          << picture.Width() << " x " << picture.Height() << " at level " << compression.level;
    }
  }
}

TEST(Bitmaps, PngFilesAreIndexedUpTo256ColoursAndDecodeToTheSamePixels) {
  struct Case {
    const char* name;
    Surface surface;
  };
  const Case cases[] = {{"one pixel", Surface(1, 1, platform::colours::White)},
                        {"three colours", WithColours(3, 40, 9)},
                        {"256 colours", WithColours(256, 64, 32)},
                        {"257 colours", WithColours(257, 64, 32)},
                        {"a colour per pixel", drawtest::NumberedSurface(37, 23, 0x123456)},
                        {"true colour over several blocks", WithColours(300, 400, 100)},
                        {"a drawn picture", DrawnPicture()}};
  const platform::PngCompression compressions[] = {platform::kPictureFileCompression,
                                                   platform::kTrueColourFileCompression,
                                                   {1, false},
                                                   {9, false},
                                                   {1, true, 1}};
  const std::string path = std::string(CURVIMO_TEST_OUTPUT) + "draw_indexed.png";
  for (const Case& c : cases) {
    // Decides below which colour type is expected, so the case names need not be relied on.
    const std::size_t colours = ColoursOf(c.surface).size();
    for (const platform::PngCompression compression : compressions) {
      const std::vector<std::uint8_t> bytes =
          platform::EncodePng(c.surface, compression, compression);
      ASSERT_GT(bytes.size(), 33u) << c.name;
      // IHDR's colour type: 3 indexed, 2 true colour; an indexed file's palette follows.
      EXPECT_EQ(bytes[25], colours <= 256 ? 3 : 2) << c.name;
      if (colours <= 256) {
        // IHDR ends at byte 33, so these four are the length of the chunk after it. A palette
        // entry takes 3 bytes: 256 colours give 768.
        const std::uint32_t paletteBytes = std::uint32_t(bytes[33]) << 24 |
                                           std::uint32_t(bytes[34]) << 16 | bytes[35] << 8 |
                                           bytes[36];
        EXPECT_EQ(paletteBytes, 3 * colours) << c.name;
      }
      // The temporary stream is closed at the end of this statement, so the file is fully written
      // before it is loaded. Each round overwrites the one before.
      std::ofstream(path, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
      const auto loaded = platform::LoadImageFile(path);
      ASSERT_TRUE(loaded.has_value()) << c.name;
      EXPECT_TRUE(*loaded == c.surface) << c.name << " at level " << compression.level;
    }
  }
  std::remove(path.c_str());
  EXPECT_TRUE(platform::EncodePng(Surface{}).empty());
}

}  // namespace
