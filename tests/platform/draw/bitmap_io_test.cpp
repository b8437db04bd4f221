// Bitmaps by resource name and from files, and surfaces saved as PNG and read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/draw/bitmap_io.h"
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

}  // namespace
