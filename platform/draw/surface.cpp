// Pixel storage of a Surface and the change notice the window layer listens to.
#include "platform/draw/surface.h"

#include <algorithm>

namespace platform {

// A negative size is cut to 0 before the pixel count is computed, as it would otherwise convert to
// a huge unsigned count; `this->` picks the cut members over the parameters.
Surface::Surface(std::int32_t width, std::int32_t height, Colour fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      heldBottom(this->height),
      pixels(std::size_t(this->width) * std::size_t(this->height), fill.Pixel()) {}

// Starts at height 0 so that storage is allocated for the band's rows alone; with height 50,
// asking for 80 rows holds 50.
Surface Surface::Band(std::int32_t width, std::int32_t height, std::int32_t rows) {
  Surface band(width, 0);
  band.height = std::max(height, 0);
  band.heldBottom = std::clamp(rows, 0, band.height);
  band.pixels.assign(std::size_t(band.width) * std::size_t(band.heldBottom), 0xFF000000u);
  return band;
}

// With no row held, reads give black everywhere; the fill colour is kept in the record alone.
Surface Surface::RecordingOnly(std::int32_t width, std::int32_t height, Colour fill) {
  Surface surface = Band(width, height, 0);
  surface.record = std::make_unique<DrawingRecord>(surface.width, surface.height, fill);
  return surface;
}

Surface::Surface(const Surface& other)
    : width(other.width),
      height(other.height),
      heldTop(other.heldTop),
      heldBottom(other.heldBottom),
      pixels(other.pixels),
      record(other.record ? std::make_unique<DrawingRecord>(*other.record) : nullptr) {}

// This surface keeps its own listener. The record is cloned, so the two surfaces record separately
// afterwards.
Surface& Surface::operator=(const Surface& other) {
  width = other.width;
  height = other.height;
  heldTop = other.heldTop;
  heldBottom = other.heldBottom;
  pixels = other.pixels;
  record = other.record ? std::make_unique<DrawingRecord>(*other.record) : nullptr;
  return *this;
}

void Surface::StartRecording() {
  record = std::make_unique<DrawingRecord>(width, height, PixelAt(0, 0));
}

// The row count comes from the storage because the held range may have shrunk: at height 100 with
// 40 rows, a move to 80 holds 80 to 99, and a later move to 0 holds 40 rows again.
void Surface::MoveBand(std::int32_t top) {
  // The storage's rows, which the last band of a surface may not all use.
  const std::int32_t rows = width > 0
                                ? static_cast<std::int32_t>(pixels.size() / std::size_t(width))
                                : heldBottom - heldTop;
  heldTop = std::clamp(top, 0, height);
  heldBottom = std::min(heldTop + rows, height);
}

// Row does no range check, so the held bounds are tested first.
Colour Surface::PixelAt(std::int32_t x, std::int32_t y) const {
  if (!HeldBounds().Contains({x, y})) return colours::Black;
  return Colour::FromPixel(Row(y)[x]);
}

// Changes the pixel but adds nothing to the record.
void Surface::SetPixel(std::int32_t x, std::int32_t y, Colour colour) {
  if (HeldBounds().Contains({x, y})) Row(y)[x] = colour.Pixel();
}

void Surface::Fill(Colour colour) {
  std::fill(pixels.begin(), pixels.end(), colour.Pixel());
  if (record) record->Reset(colour);
}

// Calls the listener unchecked, so it must be set; NotifyChanged tests that. The area is cut to
// the whole surface, not to the held rows.
void Surface::NotifyListener(const Rect& area) {
  const Rect changed = Intersect(area, Bounds());
  if (!changed.IsEmpty()) changeListener(changed);
}

}  // namespace platform
