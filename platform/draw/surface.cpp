// Pixel storage of a Surface and the change notice the window layer listens to.
#include "platform/draw/surface.h"

#include <algorithm>

namespace platform {

Surface::Surface(std::int32_t width, std::int32_t height, Colour fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(std::size_t(this->width) * std::size_t(this->height), fill.Pixel()) {}

Surface::Surface(const Surface& other)
    : width(other.width),
      height(other.height),
      pixels(other.pixels),
      record(other.record ? std::make_unique<DrawingRecord>(*other.record) : nullptr) {}

Surface& Surface::operator=(const Surface& other) {
  width = other.width;
  height = other.height;
  pixels = other.pixels;
  record = other.record ? std::make_unique<DrawingRecord>(*other.record) : nullptr;
  return *this;
}

void Surface::StartRecording() {
  record = std::make_unique<DrawingRecord>(width, height, PixelAt(0, 0));
}

Colour Surface::PixelAt(std::int32_t x, std::int32_t y) const {
  if (!Bounds().Contains({x, y})) return colours::Black;
  return Colour::FromPixel(Row(y)[x]);
}

void Surface::SetPixel(std::int32_t x, std::int32_t y, Colour colour) {
  if (Bounds().Contains({x, y})) Row(y)[x] = colour.Pixel();
}

void Surface::Fill(Colour colour) {
  std::fill(pixels.begin(), pixels.end(), colour.Pixel());
  if (record) record->Reset(colour);
}

void Surface::NotifyListener(const Rect& area) {
  const Rect changed = Intersect(area, Bounds());
  if (!changed.IsEmpty()) changeListener(changed);
}

}  // namespace platform
