// Palette and drawing primitives: colour packing, pen widths by style, the line end point, the
// circle's box, brushes and the cut-down bitmap copy.
#include <gtest/gtest.h>

#include <vector>

#include "plot/palette.h"
#include "plot/primitives.h"
#include "tests/plot/plot_fixture.h"

namespace {

using platform::Colour;

// Tests the lowest drawing layer by painting on a small white bitmap and reading the pixels back.
// Colours are palette indices that the engine turns into packed values, and pens and brushes are
// first selected into the viewport's context and then used by lines and circles. The expected
// pixels fix the edge rules that the rest of the plot code builds on, above all that a line leaves
// out its end point.
class PrimitivesTest : public plottest::ViewportTest {
 protected:
  void SetUp() override { SetUpViewport(40, 40); }
  // Rows (or columns) of the bitmap that hold the colour somewhere.
  std::vector<int> RowsWith(Colour c) const {
    std::vector<int> rows;
    for (int y = 0; y < bitmap.Height(); ++y) {
      if (CountInRow(bitmap, y, 0, bitmap.Width() - 1, c) > 0) rows.push_back(y);
    }
    return rows;
  }
};

TEST(Palette, PacksLowBytesAndHoldsTheFixedColours) {
  // Each component is cut to its low byte: -56 becomes 256 - 56 = 200, and 263 becomes 7. Red
  // takes the lowest byte, green the next and blue the third.
  EXPECT_EQ(plot::PackRgb(-56, 24, 24), 200u + 256u * 24u + 65536u * 24u);
  EXPECT_EQ(plot::PackRgb(-1, 256 + 7, 0), 255u + 256u * 7u);
  plot::palette[1] = plot::PackRgb(150, 50, 0);  // the family picture changes entry 1
  plot::BuildPalette();
  const std::vector<std::pair<int, Colour>> expected = {
      {1, {0, 0, 0}},      {4, {128, 128, 0}}, {9, {192, 220, 192}}, {12, {160, 160, 164}},
      {14, {255, 0, 0}},   {15, {0, 255, 0}},  {17, {0, 0, 255}},    {20, {255, 255, 255}},
      {21, {200, 24, 24}}, {0, {0, 0, 0}},     {22, {0, 0, 0}}};
  for (const auto& [index, colour] : expected)
    EXPECT_EQ(plot::PaletteColour(index), colour) << index;
}

TEST_F(PrimitivesTest, PenWidthFollowsTheStyle) {
  struct Case {
    int style;
    int width;
    std::vector<int> rows;  // rows painted by a horizontal line on row 10
    bool broken;
  };
  // An even width has no middle row, and the extra row goes above the line: width 2 on row 10
  // paints rows 9 and 10, while width 3 paints one row on either side.
  const std::vector<Case> cases = {
      {1, 2, {9, 10}, false},      // solid keeps its width
      {3, 2, {10}, true},          // dotted is forced to one pixel
      {2, 5, {10}, true},          // dashed too
      {6, 3, {9, 10, 11}, false},  // inside-frame keeps the width
      {1, 0, {10}, false},         // width 0 is one pixel
  };
  for (const Case& c : cases) {
    bitmap.Fill(platform::colours::White);
    plot::SetPen(1, c.style, 1, c.width);
    plot::MoveOrLine(1, 0, 2, 10);
    plot::MoveOrLine(1, 1, 38, 10);
    EXPECT_EQ(RowsWith(platform::colours::Black), c.rows) << "style " << c.style;
    // The line runs from 2 to 38 without its end, so an unbroken one paints the 36 columns 2 ...
    // 37. Fewer painted pixels mean that the style left gaps.
    const int painted = CountInRow(bitmap, 10, 2, 37, platform::colours::Black);
    EXPECT_EQ(painted < 36, c.broken) << "style " << c.style;
  }
}

// Columns 10 ... 19 are painted and 20 is not. Joined segments therefore paint their shared point
// once, which matters for exclusive-or pens, where a second painting would erase it.
TEST_F(PrimitivesTest, LineStopsBeforeItsEndPoint) {
  plot::SetPen(1, 1, 1, 1);
  plot::MoveOrLine(1, 0, 10, 10);
  plot::MoveOrLine(1, 1, 20, 10);
  EXPECT_EQ(CountInRow(bitmap, 10, 10, 19, platform::colours::Black), 10);
  EXPECT_EQ(bitmap.PixelAt(20, 10), platform::colours::White);
  EXPECT_EQ(bitmap.PixelAt(9, 10), platform::colours::White);
  EXPECT_EQ(CountColour(bitmap, platform::colours::Black), 10);
}

TEST_F(PrimitivesTest, CircleFillsItsBoxWithoutTheRightAndBottomEdges) {
  plot::SetPen(1, 1, 17, 1);
  plot::SetBrush(1, 0, 14, 0);
  plot::DrawCircle(1, 20, 20, 3);
  // The start values lie outside the 40 x 40 bitmap, so a circle that paints nothing fails the
  // checks below. Radius 3 around 20 gives the box 17 ... 23, and without its last row and column
  // 17 ... 22 remains.
  int minX = 99, maxX = -1, minY = 99, maxY = -1;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (bitmap.PixelAt(x, y) == platform::colours::White) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  EXPECT_EQ(minX, 17);
  EXPECT_EQ(maxX, 22);
  EXPECT_EQ(minY, 17);
  EXPECT_EQ(maxY, 22);
  EXPECT_EQ(bitmap.PixelAt(19, 19), (Colour{255, 0, 0})) << "the brush fills the inside";
}

TEST_F(PrimitivesTest, BrushModesSelectOrSetTheRectangleBrush) {
  const platform::Brush before = drawDc.SelectedBrush();
  plot::SetBrush(1, -1, 14, 0);
  EXPECT_EQ(plot::rectangleBrush, platform::Brush::SolidBrush({255, 0, 0}));
  plot::SetBrush(1, -1, 17, 2);
  EXPECT_EQ(plot::rectangleBrush,
            platform::Brush::HatchBrush(platform::HatchStyle::Cross, {0, 0, 255}));
  EXPECT_EQ(drawDc.SelectedBrush(), before) << "a negative mode selects nothing";
  // Mode 0 gives a solid brush even though a hatch index of 3 is passed, whereas the negative mode
  // above did follow its index.
  plot::SetBrush(1, 0, 4, 3);
  EXPECT_EQ(drawDc.SelectedBrush(), platform::Brush::SolidBrush({128, 128, 0}));
  const std::vector<std::pair<int, platform::HatchStyle>> hatches = {
      {1, platform::HatchStyle::BackwardDiagonal}, {2, platform::HatchStyle::Cross},
      {3, platform::HatchStyle::DiagonalCross},    {4, platform::HatchStyle::ForwardDiagonal},
      {5, platform::HatchStyle::Horizontal},       {6, platform::HatchStyle::Vertical}};
  for (const auto& [index, style] : hatches) {
    plot::SetBrush(1, 1, 1, index);
    EXPECT_EQ(drawDc.SelectedBrush(), platform::Brush::HatchBrush(style, {0, 0, 0})) << index;
  }
}

TEST(BlitBitmap, CopiesTheBitmapCutToTheMaximumSize) {
  struct Case {
    int width, height, maxWidth, maxHeight;
    int copiedWidth, copiedHeight;
  };
  const std::vector<Case> cases = {{32, 32, 410, 370, 32, 32}, {410, 370, 100, 100, 100, 100}};
  for (const Case& c : cases) {
    platform::Surface source(c.width, c.height);
    for (int y = 0; y < c.height; ++y) {
      // The packed value differs for every pixel, since x stays below 1000, and it ends at 369410,
      // far below white. A copied pixel thus names its source and cannot be taken for background.
      for (int x = 0; x < c.width; ++x)
        source.SetPixel(x, y, Colour::FromPacked(std::uint32_t(x + 1000 * y + 1)));
    }
    platform::Surface target(450, 400, platform::colours::White);
    platform::DeviceContext dc(target);
    plot::BlitBitmap(dc, source, 5, 7, c.maxWidth, c.maxHeight, 0, 0);
    int copied = 0;
    for (int y = 0; y < 400; ++y) {
      for (int x = 0; x < 450; ++x) {
        if (target.PixelAt(x, y) == platform::colours::White) continue;
        ++copied;
        EXPECT_EQ(target.PixelAt(x, y), source.PixelAt(x - 5, y - 7));
      }
    }
    // The small source checks that nothing is stretched to the maximum size, the large one that
    // the copy is cut to 100 x 100.
    EXPECT_EQ(copied, c.copiedWidth * c.copiedHeight);
    EXPECT_NE(target.PixelAt(5 + c.copiedWidth - 1, 7 + c.copiedHeight - 1),
              platform::colours::White);
  }
}

}  // namespace
