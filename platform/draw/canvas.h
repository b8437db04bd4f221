// The pixel writer behind the primitives: applies the drawing mode, cuts to the surface and
// gathers the changed area for one change notice per primitive.
#pragma once

#include <algorithm>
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
  ~Canvas() {
    if (left <= right) surface.NotifyChanged(Rect{left, top, right + 1, bottom + 1});
  }

  // Pixels outside the surface's held rows are skipped.
  void Paint(std::int64_t x, std::int64_t y, Colour colour) {
    if (x < 0 || y < surface.HeldTop() || x >= surface.Width() || y >= surface.HeldBottom()) return;
    std::uint32_t& pixel = surface.Row(static_cast<std::int32_t>(y))[x];
    pixel = mode == DrawMode::XorPen ? pixel ^ (colour.Pixel() & 0x00FFFFFFu) : colour.Pixel();
    Touch(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
  }

  // Columns begin <= x < end of row y.
  void PaintRun(std::int64_t begin, std::int64_t end, std::int64_t y, Colour colour) {
    if (y < surface.HeldTop() || y >= surface.HeldBottom()) return;
    const std::int64_t from = begin < 0 ? 0 : begin;
    const std::int64_t to = end > surface.Width() ? surface.Width() : end;
    if (from >= to) return;
    std::uint32_t* row = surface.Row(static_cast<std::int32_t>(y));
    if (mode == DrawMode::XorPen) {
      const std::uint32_t bits = colour.Pixel() & 0x00FFFFFFu;
      for (std::int64_t x = from; x < to; ++x) row[x] ^= bits;
    } else {
      std::fill(row + from, row + to, colour.Pixel());
    }
    Touch(static_cast<std::int32_t>(from), static_cast<std::int32_t>(y));
    Touch(static_cast<std::int32_t>(to - 1), static_cast<std::int32_t>(y));
  }

  // The block left <= x < right, top <= y < bottom.
  void PaintBlock(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                  Colour colour) {
    const std::int64_t end = std::min<std::int64_t>(bottom, surface.HeldBottom());
    for (std::int64_t y = std::max<std::int64_t>(top, surface.HeldTop()); y < end; ++y) {
      PaintRun(left, right, y, colour);
    }
  }

  Surface& Target() { return surface; }

 private:
  // The changed area grows as a box of pixels; it starts empty (left > right).
  void Touch(std::int32_t x, std::int32_t y) {
    left = x < left ? x : left;
    right = x > right ? x : right;
    top = y < top ? y : top;
    bottom = y > bottom ? y : bottom;
  }

  Surface& surface;
  DrawMode mode;
  std::int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
};

}  // namespace platform
