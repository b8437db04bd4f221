// Bitmaps by resource name and from files, and surfaces saved as PNG (indexed colour up to 256
// colours, true colour beyond) and read back.
#include <gtest/gtest.h>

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
  ASSERT_EQ(picture.Width(), 3);
  ASSERT_EQ(picture.Height(), 2);
  EXPECT_EQ(picture.PixelAt(0, 0), (Colour{255, 0, 0}));
  EXPECT_EQ(picture.PixelAt(1, 0), platform::colours::White);
  EXPECT_EQ(picture.PixelAt(1, 1), (Colour{16, 32, 48}));
  EXPECT_EQ(picture.PixelAt(2, 1), (Colour{0, 0, 255}));
}

TEST(Bitmaps, LoadedByResourceNameAndFromFiles) {
  const auto resource = platform::LoadBitmap("TESTPIC");
  ASSERT_TRUE(resource.has_value());
  ExpectTestPicture(*resource);
  const auto bmp = platform::LoadImageFile(CURVIMO_DRAW_TEST_DATA "/testpic.bmp");
  ASSERT_TRUE(bmp.has_value());
  ExpectTestPicture(*bmp);
  EXPECT_FALSE(platform::LoadBitmap("NOSUCHBITMAP").has_value());
  EXPECT_FALSE(platform::LoadImageFile(CURVIMO_DRAW_TEST_DATA "/missing.png").has_value());
}

TEST(Bitmaps, SavedPngReadsBackPixelForPixel) {
  const Surface picture = drawtest::NumberedSurface(37, 23, 0x123456);
  const std::string path = std::string(CURVIMO_TEST_OUTPUT) + "draw_saved.png";
  ASSERT_TRUE(platform::SavePng(picture, path));
  const auto loaded = platform::LoadImageFile(path);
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

std::set<std::uint32_t> ColoursOf(const Surface& surface) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) colours.insert(surface.PixelAt(x, y).Packed());
  }
  return colours;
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
                        {"a drawn picture", DrawnPicture()}};
  const platform::PngCompression compressions[] = {
      platform::kPictureFileCompression, {1, false}, {9, false}, {1, true}};
  const std::string path = std::string(CURVIMO_TEST_OUTPUT) + "draw_indexed.png";
  for (const Case& c : cases) {
    const std::size_t colours = ColoursOf(c.surface).size();
    for (const platform::PngCompression compression : compressions) {
      const std::vector<std::uint8_t> bytes = platform::EncodePng(c.surface, compression);
      ASSERT_GT(bytes.size(), 33u) << c.name;
      // IHDR's colour type: 3 indexed, 2 true colour; an indexed file's palette follows.
      EXPECT_EQ(bytes[25], colours <= 256 ? 3 : 2) << c.name;
      if (colours <= 256) {
        const std::uint32_t paletteBytes = std::uint32_t(bytes[33]) << 24 |
                                           std::uint32_t(bytes[34]) << 16 | bytes[35] << 8 |
                                           bytes[36];
        EXPECT_EQ(paletteBytes, 3 * colours) << c.name;
      }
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
