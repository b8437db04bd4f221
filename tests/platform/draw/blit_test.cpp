// Block copies and stretch copies between surfaces: sizes cut to both surfaces, one-to-one
// pixels, copies within one surface and the change notice the window layer listens to.
#include <gtest/gtest.h>

#include <vector>

#include "platform/draw/device_context.h"
#include "tests/platform/draw/picture.h"

namespace {

using platform::DeviceContext;
using platform::Rect;
using platform::Surface;

// Counts the target pixels that equal source pixel (x - dx, y - dy) and the untouched ones.
struct CopyCount {
  int copied = 0;
  int untouched = 0;
};

CopyCount CountCopied(const Surface& target, const Surface& source, int dx, int dy,
                      platform::Colour background) {
  CopyCount count;
  for (int y = 0; y < target.Height(); ++y) {
    for (int x = 0; x < target.Width(); ++x) {
      const platform::Point from{x - dx, y - dy};
      if (source.Bounds().Contains(from) &&
          target.PixelAt(x, y) == source.PixelAt(from.x, from.y)) {
        ++count.copied;
      } else if (target.PixelAt(x, y) == background) {
        ++count.untouched;
      }
    }
  }
  return count;
}

struct LimitCase {
  int imageWidth, imageHeight;  // the bitmap
  int x, y, limitWidth, limitHeight;
  int copiedWidth, copiedHeight;
};

TEST(BitBlt, CopiesOnlyWhatBothSurfacesHold) {
  const std::vector<LimitCase> cases = {
      {32, 32, 20, 10, 410, 370, 32, 32},    // a small image with room to spare: all of it
      {410, 370, 5, 7, 100, 100, 100, 100},  // a large image limited: its top-left corner
  };
  const platform::Colour white = platform::colours::White;
  for (const LimitCase& c : cases) {
    const Surface image = drawtest::NumberedSurface(c.imageWidth, c.imageHeight, 0x400000);
    Surface window(440, 400, white);
    DeviceContext(window).BitBlt(c.x, c.y, c.limitWidth, c.limitHeight, image, 0, 0);
    const CopyCount count = CountCopied(window, image, c.x, c.y, white);
    EXPECT_EQ(count.copied, c.copiedWidth * c.copiedHeight) << c.imageWidth;
    EXPECT_EQ(count.untouched, 440 * 400 - c.copiedWidth * c.copiedHeight) << c.imageWidth;
    const int right = c.x + c.copiedWidth, bottom = c.y + c.copiedHeight;
    EXPECT_EQ(window.PixelAt(right - 1, bottom - 1),
              image.PixelAt(c.copiedWidth - 1, c.copiedHeight - 1));
    EXPECT_EQ(window.PixelAt(right, bottom - 1), white);
  }
}

struct ClipCase {
  int x, y, width, height, sourceX, sourceY;
  int copied;  // pixels expected to change
};

TEST(BitBlt, BlocksHangingOverAnyEdgeAreCut) {
  const std::vector<ClipCase> cases = {
      {-3, -2, 10, 10, 0, 0, 7 * 6},  // target left and top: source (3, 2) lands at (0, 0)
      {6, 5, 10, 10, 0, 0, 4 * 3},    // target right and bottom
      {0, 0, 10, 8, -4, -1, 6 * 7},   // source before its origin
      {0, 0, 10, 8, 8, 6, 2 * 2},     // source right and bottom
      {-2000000000, -2000000000, 2147483647, 2147483647, -2000000000, -2000000000, 10 * 8},
      {2000000000, 0, 5, 5, 0, 0, 0},
      {0, 0, -5, 5, 0, 0, 0},
  };
  const Surface source = drawtest::NumberedSurface(10, 8, 0x100000);
  for (const ClipCase& c : cases) {
    Surface target(10, 8, platform::colours::White);
    DeviceContext(target).BitBlt(c.x, c.y, c.width, c.height, source, c.sourceX, c.sourceY);
    const CopyCount count =
        CountCopied(target, source, c.x - c.sourceX, c.y - c.sourceY, platform::colours::White);
    EXPECT_EQ(count.copied, c.copied) << c.x << "," << c.y << " from " << c.sourceX;
    EXPECT_EQ(count.untouched, 80 - c.copied);
  }
}

TEST(BitBlt, OverlappingCopyWithinOneSurface) {
  for (int shift : {-2, 2}) {
    Surface surface = drawtest::NumberedSurface(6, 6);
    const Surface original = surface;
    DeviceContext dc(surface);
    dc.BitBlt(shift, shift, 6, 6, surface, 0, 0);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 6; ++x) {
        const bool moved = x - shift >= 0 && x - shift < 6 && y - shift >= 0 && y - shift < 6;
        EXPECT_EQ(surface.PixelAt(x, y),
                  moved ? original.PixelAt(x - shift, y - shift) : original.PixelAt(x, y))
            << x << "," << y << " shift " << shift;
      }
    }
  }
}

TEST(StretchBlt, EqualSizesCopyOneToOneOtherSizesSampleCentres) {
  const Surface source = drawtest::NumberedSurface(4, 4);
  Surface same(4, 4);
  DeviceContext(same).StretchBlt(0, 0, 4, 4, source, 0, 0, 4, 4);
  EXPECT_TRUE(same == source);

  // Doubling repeats each pixel; halving takes the pixel under each target centre (1 and 3).
  Surface doubled(8, 2);
  DeviceContext(doubled).StretchBlt(0, 0, 8, 2, source, 0, 0, 4, 2);
  Surface halved(2, 2);
  DeviceContext(halved).StretchBlt(0, 0, 2, 2, source, 0, 0, 4, 4);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(doubled.PixelAt(x, 1), source.PixelAt(x / 2, 1));
  EXPECT_EQ(halved.PixelAt(0, 0), source.PixelAt(1, 1));
  EXPECT_EQ(halved.PixelAt(1, 0), source.PixelAt(3, 1));
  EXPECT_EQ(halved.PixelAt(1, 1), source.PixelAt(3, 3));

  // A block hanging off the target and reading past the source copies what exists.
  Surface cut(3, 3, platform::colours::White);
  DeviceContext(cut).StretchBlt(-1, 1, 8, 8, source, 0, 0, 8, 8);
  EXPECT_EQ(cut.PixelAt(0, 1), source.PixelAt(1, 0));
  EXPECT_EQ(cut.PixelAt(0, 0), platform::colours::White);
}

TEST(Surface, DrawingTellsTheListenerWhatChanged) {
  Surface surface(20, 10, platform::colours::White);
  std::vector<Rect> changes;
  surface.SetChangeListener([&](const Rect& area) { changes.push_back(area); });
  DeviceContext dc(surface);
  dc.MoveTo(-5, 2);
  dc.LineTo(4, 2);
  dc.MoveTo(50, 50);
  dc.LineTo(60, 60);  // off the surface: no notice
  dc.FillRect(Rect{18, 8, 30, 30}, platform::StockBrush(platform::StockBrushKind::Black));
  dc.BitBlt(0, 0, 3, 3, drawtest::NumberedSurface(2, 2), 0, 0);
  EXPECT_EQ(changes, (std::vector<Rect>{{0, 2, 4, 3}, {18, 8, 20, 10}, {0, 0, 2, 2}}));

  // A copy of a surface keeps its pixels, not the listener.
  Surface copy = surface;
  DeviceContext(copy).FillRect(Rect{0, 0, 1, 1}, platform::Brush::SolidBrush({1, 2, 3}));
  EXPECT_EQ(changes.size(), 3u);
}

}  // namespace
