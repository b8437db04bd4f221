// Ellipses and rounded rectangles (outline with the pen, inside with the brush), rectangle
// fills and the hatch patterns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/draw/device_context.h"
#include "tests/platform/draw/picture.h"

namespace {

using drawtest::PictureOf;
using drawtest::Rows;
using platform::Brush;
using platform::DeviceContext;
using platform::HatchStyle;
using platform::Pen;
using platform::PenStyle;
using platform::Rect;
using platform::Surface;

// Each test draws on a small in-memory surface through a DeviceContext and then reads the surface
// back, either as rows of characters from PictureOf or pixel by pixel. The context draws on the
// surface it was built over, so pens, brushes and modes have to be chosen before the drawing call
// they should affect. Where a test selects no pen, it relies on the context's default one, which
// draws a black outline one pixel wide. The expected pictures fix the exact pixels, including
// which edges of a box are left out.
constexpr platform::Colour black = platform::colours::Black;

// A circle of radius 3 at (4, 4): the box (1, 1)-(7, 7) without its right and bottom edges.
const Rows thinCircle = {
    "........",  //
    "..####..",  //
    ".#oooo#.",  //
    ".#oooo#.",  //
    ".#oooo#.",  //
    ".#oooo#.",  //
    "..####..",  //
    "........",
};

// One ellipse to draw; the 8 x 8 white surface and the yellow brush are the same for all cases, so
// only pen and box differ.
struct ShapeCase {
  const char* name;
  Pen pen;
  Rect box;  // as given to Ellipse
  Rows expected;
};

TEST(Shapes, EllipseOutlineWithThePenInsideWithTheBrush) {
  // The first three cases share one picture: width 0 counts as 1, and swapped corners name the
  // same box. With the two-pixel pen the extra pixel goes inward, so columns 1-2 and 5-6 are black
  // in the middle rows and nothing leaves the box.
  const std::vector<ShapeCase> cases = {
      {"one-pixel pen", Pen{PenStyle::Solid, 1, black}, Rect{1, 1, 7, 7}, thinCircle},
      {"a width 0 pen draws one pixel wide", Pen{PenStyle::InsideFrame, 0, black}, Rect{1, 1, 7, 7},
       thinCircle},
      {"a box given right to left and bottom to top", Pen{PenStyle::Solid, 1, black},
       Rect{7, 7, 1, 1}, thinCircle},
      {"a two-pixel pen, as the zero mark uses",
       Pen{PenStyle::Solid, 2, black},
       Rect{1, 1, 7, 7},
       {
           "........",  //
           "..####..",  //
           ".######.",  //
           ".##oo##.",  //
           ".##oo##.",  //
           ".######.",  //
           "..####..",  //
           "........",
       }},
  };
  for (const ShapeCase& c : cases) {
    // A new surface for each case, so that no pixel of an earlier shape can hide a missing one.
    Surface surface(8, 8, platform::colours::White);
    DeviceContext dc(surface);
    dc.SelectPen(c.pen);
    dc.SelectBrush(Brush::SolidBrush(drawtest::Yellow));
    dc.Ellipse(c.box.left, c.box.top, c.box.right, c.box.bottom);
    EXPECT_EQ(PictureOf(surface), c.expected) << c.name;
  }
}

TEST(Shapes, RoundRectCornersAreQuarterEllipses) {
  Surface surface(16, 12, platform::colours::White);
  DeviceContext dc(surface);
  dc.SelectBrush(Brush::SolidBrush(drawtest::Yellow));
  // The box covers columns 1-14 and rows 1-10. Corners 10 high meet halfway down the sides, and 14
  // - 10 = 4 columns of straight edge remain at the top. The 8 black pixels of row 1 are those 4
  // and 2 from each corner.
  dc.RoundRect(1, 1, 15, 11, 10, 10);
  EXPECT_EQ(PictureOf(surface), (Rows{
                                    "................",
                                    "....########....",
                                    "..##oooooooo##..",
                                    "..#oooooooooo#..",
                                    ".#oooooooooooo#.",
                                    ".#oooooooooooo#.",
                                    ".#oooooooooooo#.",
                                    ".#oooooooooooo#.",
                                    "..#oooooooooo#..",
                                    "..##oooooooo##..",
                                    "....########....",
                                    "................",
                                }));
}

// Both shapes are drawn with both pen styles: the three-pixel band must stay in the box for
// InsideFrame and must leave it for Solid, which straddles the outline.
TEST(Shapes, InsideFramePenKeepsAWideOutlineInTheBox) {
  for (bool roundRect : {false, true}) {
    for (PenStyle style : {PenStyle::InsideFrame, PenStyle::Solid}) {
      Surface surface(16, 16, platform::colours::White);
      DeviceContext dc(surface);
      dc.SelectPen(Pen{style, 3, black});
      dc.SelectBrush(Brush::SolidBrush(drawtest::Yellow));
      if (roundRect) {
        dc.RoundRect(3, 3, 13, 13, 4, 4);
      } else {
        dc.Ellipse(3, 3, 13, 13);
      }
      bool outside = false;
      for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
          // Right and bottom are exclusive, so the box holds columns and rows 3 to 12.
          const bool inBox = x >= 3 && x < 13 && y >= 3 && y < 13;
          if (!inBox && surface.PixelAt(x, y) != platform::colours::White) outside = true;
        }
      }
      EXPECT_EQ(outside, style == PenStyle::Solid) << "round rect " << roundRect;
      // The band is three pixels deep at the middle of each side.
      const int edge = style == PenStyle::InsideFrame ? 3 : 2;
      // Row 8 crosses the left side near its middle. InsideFrame blackens columns 3-5 and Solid
      // columns 2-4, one pixel to either side of column 3; the yellow pixel after them shows that
      // the band is no deeper.
      EXPECT_EQ(PictureOf(surface)[8].substr(edge, 4), std::string("###o"))
          << "round rect " << roundRect;
    }
  }
}

TEST(Shapes, NullBrushLeavesTheInsideAndXorTwiceRestores) {
  // With a different colour in each pixel, even a single pixel wrongly painted or not restored
  // shows up in the comparison.
  Surface surface = drawtest::NumberedSurface(12, 12, 0x204060);
  const Surface original = surface;
  DeviceContext dc(surface);
  dc.SelectBrush(Brush::NullBrush());
  dc.Ellipse(2, 2, 10, 10);
  EXPECT_EQ(surface.PixelAt(5, 5), original.PixelAt(5, 5));
  EXPECT_EQ(surface.PixelAt(2, 5), black);

  // Assigning into the same object resets the pixels while the context stays attached to it.
  surface = original;
  dc.SetDrawMode(platform::DrawMode::XorPen);
  dc.SelectPen(Pen{PenStyle::Solid, 2, platform::Colour{0, 0, 255}});
  dc.SelectBrush(Brush::HatchBrush(HatchStyle::Cross, platform::Colour{9, 99, 199}));
  // The first pass must change the surface and the second must bring it back, because XOR with the
  // same value cancels: 96 ^ 255 = 159, and 159 ^ 255 = 96. The overlap of the two shapes does no
  // harm, since each shape is drawn once per pass.
  for (int pass = 0; pass < 2; ++pass) {
    dc.Ellipse(1, 1, 11, 9);
    dc.RoundRect(0, 3, 12, 12, 5, 3);
    EXPECT_EQ(surface == original, pass == 1);
  }
}

TEST(Shapes, HugeBoxesDrawOnlyWhatTheSurfaceShows) {
  // An ellipse far larger than the surface: its middle rows are a full band of fill, and its
  // left outline runs down column 0 where the box starts.
  Surface surface(6, 4, platform::colours::White);
  DeviceContext dc(surface);
  dc.SelectBrush(Brush::SolidBrush(drawtest::Yellow));
  // The height of this box, 4000000000, does not fit a 32-bit int although each coordinate does,
  // so sizes have to be worked out in a wider type.
  dc.Ellipse(0, -2000000000, 2000000000, 2000000000);
  EXPECT_EQ(PictureOf(surface), (Rows{"#ooooo", "#ooooo", "#ooooo", "#ooooo"}));
  // Drawn over the ellipse without clearing: column 0 has to turn yellow, as the outline and
  // corners all lie far outside the surface.
  dc.RoundRect(-2000000000, -2000000000, 2000000000, 2000000000, 2000000000, 2000000000);
  EXPECT_EQ(PictureOf(surface), (Rows{"oooooo", "oooooo", "oooooo", "oooooo"}));
}

TEST(FillRect, FillsWithTheGivenBrushExcludingRightAndBottom) {
  Surface surface(7, 5, platform::colours::White);
  DeviceContext dc(surface);
  dc.SetDrawMode(platform::DrawMode::XorPen);  // has no effect on rectangle fills
  // Covers columns 2-4 and rows 1-2.
  dc.FillRect(Rect{2, 1, 5, 3}, platform::StockBrush(platform::StockBrushKind::Gray));
  dc.FillRect(Rect{-2000000000, 4, 2000000000, 2000000000}, Brush::SolidBrush(black));
  // Comes after the visible fills and covers the whole surface, so a null brush that painted
  // anything would spoil the picture.
  dc.FillRect(Rect{0, 0, 7, 5}, Brush::NullBrush());
  // Unlike Ellipse, which accepts swapped corners, FillRect does not put them in order.
  dc.FillRect(Rect{5, 3, 2, 1}, Brush::SolidBrush(black));  // inverted: empty
  EXPECT_EQ(PictureOf(surface), (Rows{
                                    ".......",
                                    "..ggg..",
                                    "..ggg..",
                                    ".......",
                                    "#######",
                                }));
}

TEST(FillRect, StockBrushesHaveTheirGrayLevels) {
  using platform::StockBrushKind;
  const std::vector<std::pair<StockBrushKind, int>> levels = {{StockBrushKind::White, 255},
                                                              {StockBrushKind::LightGray, 192},
                                                              {StockBrushKind::Gray, 128},
                                                              {StockBrushKind::DarkGray, 64},
                                                              {StockBrushKind::Black, 0}};
  for (const auto& [kind, level] : levels) {
    const auto v = static_cast<std::uint8_t>(level);
    // Compares the brushes themselves, so a stock brush has to equal a solid brush of the same
    // gray without any drawing.
    EXPECT_EQ(platform::StockBrush(kind), Brush::SolidBrush(platform::Colour{v, v, v}));
  }
}

struct HatchCase {
  HatchStyle hatch;
  Rows expected;  // 8 x 4 pixels from the surface's origin
};

TEST(FillRect, HatchPatternsAndTheBackgroundMode) {
  // Here '.' is the context's default background colour, white. The forward diagonal is black
  // where x == y, the backward one where x + y == 7, and the two cross patterns are the unions of
  // their single ones.
  const std::vector<HatchCase> cases = {
      {HatchStyle::Horizontal, {"########", "........", "........", "........"}},
      {HatchStyle::Vertical, {"#.......", "#.......", "#.......", "#......."}},
      {HatchStyle::ForwardDiagonal, {"#.......", ".#......", "..#.....", "...#...."}},
      {HatchStyle::BackwardDiagonal, {".......#", "......#.", ".....#..", "....#..."}},
      {HatchStyle::Cross, {"########", "#.......", "#.......", "#......."}},
      {HatchStyle::DiagonalCross, {"#......#", ".#....#.", "..#..#..", "...##..."}},
  };
  for (const HatchCase& c : cases) {
    for (auto mode : {platform::BackgroundMode::Opaque, platform::BackgroundMode::Transparent}) {
      // Gray differs from both the black lines and the white background, so an untouched pixel can
      // be told from a painted gap.
      Surface surface(8, 4, drawtest::Gray);
      DeviceContext dc(surface);
      dc.SetBackgroundMode(mode);
      dc.FillRect(Rect{0, 0, 8, 4}, Brush::HatchBrush(c.hatch, black));
      Rows expected = c.expected;
      // In transparent mode the gaps are not painted and keep the surface's gray.
      if (mode == platform::BackgroundMode::Transparent) {
        for (std::string& row : expected) std::replace(row.begin(), row.end(), '.', 'g');
      }
      EXPECT_EQ(PictureOf(surface), expected) << static_cast<int>(c.hatch);
    }
  }
}

}  // namespace
