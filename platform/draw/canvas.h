// The pixel writer behind the primitives: applies the drawing mode, cuts to the surface and
// gathers the changed area for one change notice per primitive.
#pragma once

#include <cstdint>

#include "platform/draw/colour.h"
#include "platform/draw/device_context.h"
#include "platform/draw/surface.h"

namespace platform {

class Canvas {
 public:
  Canvas(Surface& surface, DrawMode mode) : surface(surface), mode(mode) {}
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  // Sends the change notice for everything painted.
  ~Canvas() { surface.NotifyChanged(changed); }

  // Pixels outside the surface are skipped.
  void Paint(std::int64_t x, std::int64_t y, Colour colour) {
    if (x < 0 || y < 0 || x >= surface.Width() || y >= surface.Height()) return;
    std::uint32_t& pixel = surface.Row(static_cast<std::int32_t>(y))[x];
    pixel = mode == DrawMode::XorPen ? pixel ^ (colour.Pixel() & 0x00FFFFFFu) : colour.Pixel();
    Touch(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
  }

  // Columns begin <= x < end of row y.
  void PaintRun(std::int64_t begin, std::int64_t end, std::int64_t y, Colour colour) {
    if (y < 0 || y >= surface.Height()) return;
    const std::int64_t from = begin < 0 ? 0 : begin;
    const std::int64_t to = end > surface.Width() ? surface.Width() : end;
    for (std::int64_t x = from; x < to; ++x) Paint(x, y, colour);
  }

  Surface& Target() { return surface; }

 private:
  void Touch(std::int32_t x, std::int32_t y) { changed = Union(changed, Rect{x, y, x + 1, y + 1}); }

  Surface& surface;
  DrawMode mode;
  Rect changed;
};

}  // namespace platform
