// Lines: the end point is never painted, every slope, the broken pen patterns, wide pens, the
// exclusive-or mode and coordinates far outside the surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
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

TEST(LineTo, AxisLinesAndSingleDiagonalStepsOfAnyWidthPaintTheirBlock) {
  // Each step of a line along an axis paints `width` pixels across it, from width / 2 before;
  // the steps run from the start up to, not including, the end, and the surface cuts the rest.
  // A single diagonal step is a line along x of one step.
  struct Case {
    Point from, to;
  };
  const std::vector<Case> cases = {{{2, 3}, {9, 3}},  {{9, 3}, {2, 3}},   {{4, 1}, {4, 10}},
                                   {{4, 10}, {4, 1}}, {{-5, 0}, {20, 0}}, {{11, 14}, {11, -3}},
                                   {{5, 5}, {6, 6}},  {{5, 5}, {4, 6}},   {{5, 5}, {6, 4}},
                                   {{5, 5}, {4, 4}},  {{0, 11}, {1, 12}}};
  for (const Case& c : cases) {
    for (const std::int32_t width : {1, 2, 3, 4}) {
      Surface surface(12, 12, platform::colours::White);
      DeviceContext dc(surface);
      dc.SelectPen(Pen{PenStyle::Solid, width, platform::colours::Black});
      dc.MoveTo(c.from);
      dc.LineTo(c.to);
      const bool alongX = std::abs(c.to.x - c.from.x) >= std::abs(c.to.y - c.from.y);
      const int along0 = alongX ? c.from.x : c.from.y, along1 = alongX ? c.to.x : c.to.y;
      const int across = (alongX ? c.from.y : c.from.x) - width / 2;
      std::vector<Point> block;
      for (int step = along0; step != along1; step += along1 > along0 ? 1 : -1) {
        for (int k = across; k < across + width; ++k) {
          const Point p = alongX ? Point{step, k} : Point{k, step};
          if (p.x >= 0 && p.x < 12 && p.y >= 0 && p.y < 12) block.push_back(p);
        }
      }
      EXPECT_EQ(BlackPixels(surface), Sorted(block))
          << "(" << c.from.x << "," << c.from.y << ") to (" << c.to.x << "," << c.to.y << ") width "
          << width;
    }
  }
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

// Step i of n major steps and m minor steps moves floor((2 i m + n - 1) / (2 n)) along the
// minor axis; the pixels of the steps that land on a size x size surface, by that rule alone.
std::vector<Point> RulePixels(Point from, Point to, int size) {
  __extension__ using Wide = __int128;
  const std::int64_t dx = std::int64_t{to.x} - from.x, dy = std::int64_t{to.y} - from.y;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const std::int64_t n = std::abs(xMajor ? dx : dy), m = std::abs(xMajor ? dy : dx);
  const std::int64_t majorStart = xMajor ? from.x : from.y, minorStart = xMajor ? from.y : from.x;
  const std::int64_t majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
  std::vector<Point> pixels;
  for (std::int64_t major = 0; major < size; ++major) {
    const std::int64_t i = (major - majorStart) * majorSign;
    if (i < 0 || i >= n) continue;
    const std::int64_t minor =
        minorStart + minorSign * static_cast<std::int64_t>((Wide{2} * i * m + n - 1) / (2 * n));
    if (minor < 0 || minor >= size) continue;
    pixels.push_back(xMajor ? Point{int(major), int(minor)} : Point{int(minor), int(major)});
  }
  return Sorted(pixels);
}

TEST(LineTo, LongLinesFollowTheNearestPixelRuleOnBothSidesOfTheNarrowLimit) {
  // Lines through a point near a small surface, reaching out on each side by nothing, by about
  // 2^30 (where the walk's arithmetic changes width) or by nearly 2^31, so that their lengths go
  // up to the 32-bit extremes.
  constexpr int size = 32;
  const std::int64_t limit = std::int64_t{1} << 30;
  const std::int64_t reaches[] = {0, 3, limit - 1, limit, limit + 1, 3 * limit / 2, 2147483000};
  std::mt19937_64 random(11);
  std::uniform_int_distribution<int> near(-6, size + 6);
  std::uniform_int_distribution<std::size_t> reach(0, std::size(reaches) - 1);
  std::uniform_int_distribution<std::int64_t> slope(-1000, 1000);  // minor per 1000 major
  const auto clamp32 = [](std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
  };
  int crossing = 0;
  for (int line = 0; line < 600; ++line) {
    const Point through{near(random), near(random)};
    const std::int64_t before = reaches[reach(random)], after = reaches[reach(random)] + 1;
    const std::int64_t minorPerMille = slope(random), sign = line % 3 == 0 ? -1 : 1;
    const auto along = [&](std::int64_t major) {
      const std::int64_t minor = major * minorPerMille / 1000;
      return line % 2 == 0 ? Point{clamp32(through.x + sign * major), clamp32(through.y + minor)}
                           : Point{clamp32(through.x + minor), clamp32(through.y + sign * major)};
    };
    const Point from = along(-before), to = along(after);
    Surface surface(size, size, platform::colours::White);
    DeviceContext dc(surface);
    dc.MoveTo(from);
    dc.LineTo(to);
    const std::vector<Point> expected = RulePixels(from, to, size);
    crossing += !expected.empty();
    ASSERT_EQ(BlackPixels(surface), expected)
        << "(" << from.x << "," << from.y << ") to (" << to.x << "," << to.y << ")";
  }
  EXPECT_GT(crossing, 400) << "most lines must cross the surface to test anything";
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
