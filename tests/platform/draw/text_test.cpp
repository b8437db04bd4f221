// Text: fixed cell metrics, the opaque background cells, glyphs kept inside their cells, the
// text colour, and strings far off the surface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/device_context.h"
#include "platform/draw/drawing_objects.h"
#include "tests/platform/draw/picture.h"

namespace {

using platform::Colour;
using platform::DeviceContext;
using platform::Font;
using platform::Surface;
using platform::TextMetrics;

struct MetricsCase {
  int cellHeight;
  int ascent, descent, averageCharWidth;
};

TEST(Text, MetricsOfTheFixedPitchFace) {
  // The frame layout is built from these widths; they must not depend on the machine.
  const std::vector<MetricsCase> cases = {
      {10, 8, 2, 5}, {12, 10, 2, 6}, {14, 11, 3, 7}, {16, 13, 3, 8}, {0, 13, 3, 8}};
  for (const MetricsCase& c : cases) {
    Surface surface(1, 1);
    DeviceContext dc(surface);
    dc.SelectFont(Font{c.cellHeight});
    const TextMetrics m = dc.GetTextMetrics();
    EXPECT_EQ(m.height, c.cellHeight == 0 ? Font::DefaultCellHeight : c.cellHeight);
    EXPECT_EQ(m.ascent, c.ascent) << c.cellHeight;
    EXPECT_EQ(m.descent, c.descent) << c.cellHeight;
    EXPECT_EQ(m.averageCharWidth, c.averageCharWidth) << c.cellHeight;
    EXPECT_EQ(m.maxCharWidth, c.averageCharWidth) << c.cellHeight;
  }
}

// The bounding box of the pixels that are not `background`, as {left, top, right, bottom}.
platform::Rect InkBox(const Surface& surface, Colour background) {
  platform::Rect box;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      if (surface.PixelAt(x, y) != background) {
        box = platform::Union(box, platform::Rect{x, y, x + 1, y + 1});
      }
    }
  }
  return box;
}

TEST(Text, OpaqueTextFillsItsCellsAndGlyphsStayInside) {
  Surface surface(60, 30, drawtest::Gray);
  DeviceContext dc(surface);
  dc.SelectFont(Font{12});
  dc.SetTextColour(Colour{255, 0, 0});
  dc.SetBackgroundColour(platform::colours::White);
  dc.TextOut(5, 4, "x = 1.5");
  // Seven cells of 6 x 12 pixels from (5, 4).
  EXPECT_EQ(InkBox(surface, drawtest::Gray), (platform::Rect{5, 4, 5 + 7 * 6, 16}));
  int reddish = 0;
  for (int y = 4; y < 16; ++y) {
    for (int x = 5; x < 47; ++x) {
      const Colour c = surface.PixelAt(x, y);
      if (c.red > 200 && c.green < 100) ++reddish;
    }
  }
  EXPECT_GT(reddish, 10);  // glyphs were drawn in the text colour
}

TEST(Text, TransparentTextTouchesOnlyGlyphPixels) {
  Surface surface(60, 30, drawtest::Gray);
  DeviceContext dc(surface);
  dc.SelectFont(Font{14});
  dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
  dc.TextOut(3, 2, "   ");  // blanks: nothing at all
  EXPECT_EQ(InkBox(surface, drawtest::Gray), platform::Rect{});
  dc.TextOut(3, 2, "W_");
  const platform::Rect ink = InkBox(surface, drawtest::Gray);
  EXPECT_FALSE(ink.IsEmpty());
  EXPECT_EQ(platform::Intersect(ink, platform::Rect{3, 2, 3 + 2 * 7, 2 + 14}), ink);
}

TEST(Text, TextOffTheSurfaceIsCut) {
  Surface surface(30, 20, drawtest::Gray);
  DeviceContext dc(surface);
  dc.SelectFont(Font{10});
  dc.TextOut(-2000000000, 3, std::string(1000, 'A'));
  dc.TextOut(2000000000, 3, "A");
  dc.TextOut(4, -2000000000, "A");
  EXPECT_EQ(InkBox(surface, drawtest::Gray), platform::Rect{});
  // Starting two cells left of the surface, the third character's cell is at x = 0.
  dc.TextOut(-10, 5, "ab\xE9\xFC");  // Latin-1 letters are drawn as one cell each
  EXPECT_EQ(InkBox(surface, drawtest::Gray), (platform::Rect{0, 5, 10, 15}));
}

}  // namespace
