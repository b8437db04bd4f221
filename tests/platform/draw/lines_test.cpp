// Lines: the end point is never painted, every slope, the broken pen patterns, wide pens, the
// exclusive-or mode and coordinates far outside the surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/draw/device_context.h"
#include "tests/platform/draw/picture.h"

namespace {

using drawtest::PictureOf;
using drawtest::Rows;
using platform::Colour;
using platform::DeviceContext;
using platform::Pen;
using platform::PenStyle;
using platform::Point;
using platform::Surface;

std::vector<Point> BlackPixels(const Surface& surface) {
  std::vector<Point> found;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      if (surface.PixelAt(x, y) == platform::colours::Black) found.push_back({x, y});
    }
  }
  return found;
}

std::vector<Point> Sorted(std::vector<Point> points) {
  std::sort(points.begin(), points.end(),
            [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  return points;
}

struct LineCase {
  Point from, to;
  std::vector<Point> painted;
};

TEST(LineTo, PaintsNearestPixelsAndNeverTheEndPoint) {
  // From (8, 8) into each octant, with ties going to the start's side.
  const std::vector<LineCase> cases = {
      {{10, 10},
       {20, 10},
       {{10, 10},
        {11, 10},
        {12, 10},
        {13, 10},
        {14, 10},
        {15, 10},
        {16, 10},
        {17, 10},
        {18, 10},
        {19, 10}}},
      {{8, 8}, {12, 10}, {{8, 8}, {9, 8}, {10, 9}, {11, 9}}},
      {{8, 8}, {10, 12}, {{8, 8}, {8, 9}, {9, 10}, {9, 11}}},
      {{8, 8}, {6, 12}, {{8, 8}, {8, 9}, {7, 10}, {7, 11}}},
      {{8, 8}, {4, 10}, {{8, 8}, {7, 8}, {6, 9}, {5, 9}}},
      {{8, 8}, {4, 6}, {{8, 8}, {7, 8}, {6, 7}, {5, 7}}},
      {{8, 8}, {6, 4}, {{8, 8}, {8, 7}, {7, 6}, {7, 5}}},
      {{8, 8}, {10, 4}, {{8, 8}, {8, 7}, {9, 6}, {9, 5}}},
      {{8, 8}, {12, 6}, {{8, 8}, {9, 8}, {10, 7}, {11, 7}}},
      {{8, 8}, {11, 9}, {{8, 8}, {9, 8}, {10, 9}}},  // no tie: 1/3 and 2/3 round
      {{8, 8}, {5, 7}, {{8, 8}, {7, 8}, {6, 7}}},
      {{1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},  // diagonal
      {{4, 4}, {1, 1}, {{4, 4}, {3, 3}, {2, 2}}},
      {{3, 5}, {3, 1}, {{3, 5}, {3, 4}, {3, 3}, {3, 2}}},  // vertical, upwards
      {{20, 3}, {16, 3}, {{20, 3}, {19, 3}, {18, 3}, {17, 3}}},
      {{5, 5}, {5, 5}, {}},  // no length, nothing painted
  };
  for (const LineCase& c : cases) {
    Surface surface(24, 16, platform::colours::White);
    DeviceContext dc(surface);
    dc.MoveTo(c.from);
    dc.LineTo(c.to);
    EXPECT_EQ(BlackPixels(surface), Sorted(c.painted))
        << "(" << c.from.x << "," << c.from.y << ") to (" << c.to.x << "," << c.to.y << ")";
    EXPECT_EQ(dc.CurrentPosition(), c.to);
  }
}

TEST(LineTo, PolylineCornersArePaintedOnceInXorMode) {
  // Each vertex is painted by the segment that starts there, so a closed path drawn with
  // exclusive-or has no holes at its corners.
  Surface surface(6, 5, platform::colours::White);
  DeviceContext dc(surface);
  dc.SetDrawMode(platform::DrawMode::XorPen);
  dc.SelectPen(Pen{PenStyle::Solid, 1, platform::colours::White});
  dc.MoveTo(1, 1);
  for (Point p : {Point{4, 1}, Point{4, 3}, Point{1, 3}, Point{1, 1}}) dc.LineTo(p);
  EXPECT_EQ(PictureOf(surface), (Rows{
                                    "......",
                                    ".####.",
                                    ".#..#.",
                                    ".####.",
                                    "......",
                                }));
}

struct PatternCase {
  PenStyle style;
  const char* row;  // the 24 pixels of a line from x = 0 to 24; '.' gap, '#' dash
};

TEST(LineTo, BrokenPensRepeatTheirPatternFromEachLineStart) {
  const std::vector<PatternCase> cases = {
      {PenStyle::Dot, "##..##..##..##..##..##.."},
      {PenStyle::Dash, "######...######...######"},
      {PenStyle::DashDot, "######...##...######...#"},
      {PenStyle::DashDotDot, "######..##..##..######.."},
  };
  for (const PatternCase& c : cases) {
    for (auto mode : {platform::BackgroundMode::Opaque, platform::BackgroundMode::Transparent}) {
      Surface surface(24, 3, drawtest::Gray);
      DeviceContext dc(surface);
      dc.SetBackgroundMode(mode);
      // Broken pens stay one pixel wide whatever width they are given.
      dc.SelectPen(Pen{c.style, 2, platform::colours::Black});
      dc.MoveTo(0, 1);
      dc.LineTo(24, 1);
      std::string expected = c.row;
      std::replace(expected.begin(), expected.end(), '.',
                   mode == platform::BackgroundMode::Opaque ? '.' : 'g');
      EXPECT_EQ(PictureOf(surface), (Rows{std::string(24, 'g'), expected, std::string(24, 'g')}))
          << c.row;
    }
  }
}

TEST(LineTo, DottedPatternFollowsTheLineInAnyDirection) {
  Surface surface(3, 9, platform::colours::White);
  DeviceContext dc(surface);
  dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
  dc.SelectPen(Pen{PenStyle::Dot, 1, platform::colours::Black});
  dc.MoveTo(1, 8);  // upwards: the pattern starts at the bottom
  dc.LineTo(1, -1);
  EXPECT_EQ(PictureOf(surface),
            (Rows{".#.", "...", "...", ".#.", ".#.", "...", "...", ".#.", ".#."}));
}

TEST(LineTo, WidePensPaintARunAcrossTheLongerAxis) {
  Surface surface(9, 8, platform::colours::White);
  DeviceContext dc(surface);
  dc.SelectPen(Pen{PenStyle::Solid, 2, platform::colours::Black});
  dc.MoveTo(2, 1);
  dc.LineTo(7, 1);  // rows 0 and 1
  dc.MoveTo(1, 3);
  dc.LineTo(1, 7);  // columns 0 and 1
  dc.MoveTo(4, 3);
  dc.LineTo(8, 7);  // diagonal: runs of two rows per column
  EXPECT_EQ(PictureOf(surface), (Rows{
                                    "..#####..",
                                    "..#####..",
                                    "....#....",
                                    "##..##...",
                                    "##...##..",
                                    "##....##.",
                                    "##.....#.",
                                    ".........",
                                }));

  Surface three(7, 5, platform::colours::White);
  DeviceContext wide(three);
  // Inside-frame pens draw lines like solid ones, width kept.
  wide.SelectPen(Pen{PenStyle::InsideFrame, 3, platform::colours::Black});
  wide.MoveTo(1, 2);
  wide.LineTo(6, 2);
  EXPECT_EQ(PictureOf(three), (Rows{".......", ".#####.", ".#####.", ".#####.", "......."}));
}

TEST(LineTo, XorDrawnTwiceRestoresEveryPixel) {
  const Surface original = drawtest::NumberedSurface(40, 30, 0x3A5F00);
  Surface surface = original;
  DeviceContext dc(surface);
  dc.SetDrawMode(platform::DrawMode::XorPen);
  const auto drawMarks = [&] {
    dc.SelectPen(Pen{PenStyle::Solid, 2, Colour{0, 255, 0}});
    dc.MoveTo(10, 3);  // a cross, as the result marks draw it
    dc.LineTo(10, 26);
    dc.MoveTo(3, 15);
    dc.LineTo(18, 15);
    dc.SelectPen(Pen{PenStyle::Solid, 1, Colour{12, 34, 56}});
    dc.MoveTo(-5, 40);
    dc.LineTo(45, -7);
    dc.SelectPen(Pen{PenStyle::Solid, 3, Colour{255, 0, 128}});
    dc.MoveTo(30, 2);
    dc.LineTo(22, 29);
  };
  drawMarks();
  EXPECT_FALSE(surface == original);
  // One pass turns a pixel into pixel XOR pen colour.
  const std::uint32_t green = Colour{0, 255, 0}.Packed();
  EXPECT_EQ(surface.PixelAt(10, 5).Packed(), original.PixelAt(10, 5).Packed() ^ green);
  drawMarks();
  EXPECT_TRUE(surface == original);
}

TEST(LineTo, HugeCoordinatesAreCutToTheSurface) {
  Surface surface(20, 10, platform::colours::White);
  DeviceContext dc(surface);
  dc.MoveTo(-2000000000, 5);
  dc.LineTo(2000000000, 5);
  dc.MoveTo(7, 2000000000);  // upwards through the whole surface
  dc.LineTo(7, -2000000000);
  dc.MoveTo(-2000000000, -2000000000);
  dc.LineTo(2000000000, 2000000000);
  dc.MoveTo(2147483647, -2147483647 - 1);  // the extreme 32-bit corners
  dc.LineTo(-2147483647 - 1, 2147483647);
  Rows expected(10, std::string(20, '.'));
  for (int x = 0; x < 20; ++x) expected[5][x] = '#';
  for (int y = 0; y < 10; ++y) expected[y][7] = '#';
  for (int i = 0; i < 10; ++i) expected[i][i] = '#';
  // The line between the extreme corners lies on x + y = -1: it misses the surface.
  EXPECT_EQ(PictureOf(surface), expected);
}

TEST(LineTo, ClippedLinesKeepThePixelsAndPatternOfTheWholeLine) {
  // Lines drawn on a large surface and on a small window into it, with the coordinates shifted,
  // must agree pixel for pixel inside the window.
  constexpr int bigSize = 2200, offset = 1000, windowSize = 24;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> anywhere(0, bigSize - 1);
  std::uniform_int_distribution<int> near(offset - 5, offset + windowSize + 5);
  const Pen pens[] = {{PenStyle::Solid, 1, platform::colours::Black},
                      {PenStyle::DashDot, 1, platform::colours::Black},
                      {PenStyle::Solid, 3, platform::colours::Black}};
  for (const Pen& pen : pens) {
    Surface big(bigSize, bigSize, platform::colours::White);
    Surface small(windowSize, windowSize, platform::colours::White);
    DeviceContext bigDc(big), smallDc(small);
    for (DeviceContext* dc : {&bigDc, &smallDc}) {
      dc->SelectPen(pen);
      dc->SetBackgroundMode(platform::BackgroundMode::Transparent);
    }
    for (int line = 0; line < 60; ++line) {
      const Point a{anywhere(random), anywhere(random)}, b{near(random), near(random)};
      const Point from = line % 2 ? a : b, to = line % 2 ? b : a;
      bigDc.MoveTo(from);
      bigDc.LineTo(to);
      smallDc.MoveTo(from.x - offset, from.y - offset);
      smallDc.LineTo(to.x - offset, to.y - offset);
    }
    Surface window(windowSize, windowSize);
    DeviceContext(window).BitBlt(0, 0, windowSize, windowSize, big, offset, offset);
    EXPECT_EQ(PictureOf(small), PictureOf(window)) << "pen width " << pen.width;
  }
}

}  // namespace
