// A block of 32-bit RGB pixels of any size: the target of all drawing and the form of bitmaps.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/draw/colour.h"
#include "platform/draw/drawing_record.h"
#include "platform/draw/geometry.h"

namespace platform {

// Pixels are 0xFFRRGGBB words, row by row from the top, Width() words per row, so the buffer can
// be shown as it is by the window layer. Reading or writing a pixel outside the surface is ignored
// (reads give black).
//
// A surface may hold only a band of its rows (HeldTop() <= y < HeldBottom()): drawing keeps its
// geometry on the whole surface and paints the held rows alone, the others counting as outside.
// A large picture is so drawn again from its record a band at a time (EncodePng), instead of
// faulting in all of its pixels at once.
class Surface {
 public:
  // Called with the area that a drawing operation of a DeviceContext (or a blit) changed.
  using ChangeListener = std::function<void(const Rect& changed)>;

  Surface() = default;
  // Negative sizes count as 0. A new surface is black, like a freshly created compatible bitmap.
  Surface(std::int32_t width, std::int32_t height, Colour fill = colours::Black);
  // Holds rows 0 <= y < rows (cut to the height), black, to be moved down with MoveBand.
  static Surface Band(std::int32_t width, std::int32_t height, std::int32_t rows);
  // Holds no pixels and keeps its drawing record, starting from a fill: a picture drawn for a
  // file, whose pixels are made band by band from the record when it is written.
  static Surface RecordingOnly(std::int32_t width, std::int32_t height, Colour fill);
  // Copies take the pixels and their record only: the listener stays with the surface shown.
  Surface(const Surface& other);
  Surface& operator=(const Surface& other);
  Surface(Surface&&) = default;
  Surface& operator=(Surface&&) = default;

  std::int32_t Width() const { return width; }
  std::int32_t Height() const { return height; }
  bool IsEmpty() const { return width == 0 || height == 0; }
  Rect Bounds() const { return Rect{0, 0, width, height}; }
  std::int32_t HeldTop() const { return heldTop; }
  std::int32_t HeldBottom() const { return heldBottom; }
  Rect HeldBounds() const { return Rect{0, heldTop, width, heldBottom}; }
  bool HoldsAllRows() const { return heldTop == 0 && heldBottom == height; }
  // Holds the rows from `top` on, as many as it was made with (fewer at the bottom), in the same
  // storage; their pixels are left as they were, to be drawn over.
  void MoveBand(std::int32_t top);

  Colour PixelAt(std::int32_t x, std::int32_t y) const;
  void SetPixel(std::int32_t x, std::int32_t y, Colour colour);
  void Fill(Colour colour);

  // The held rows' pixels, from row HeldTop(); Row(y) only for a held row.
  std::uint32_t* Bits() { return pixels.data(); }
  const std::uint32_t* Bits() const { return pixels.data(); }
  std::uint32_t* Row(std::int32_t y) {
    return pixels.data() + std::size_t(y - heldTop) * std::size_t(width);
  }
  const std::uint32_t* Row(std::int32_t y) const {
    return pixels.data() + std::size_t(y - heldTop) * std::size_t(width);
  }

  // One listener at a time (the window that shows this surface); an empty function removes it.
  // Direct pixel writes through SetPixel, Fill and Bits do not notify.
  void SetChangeListener(ChangeListener listener) { changeListener = std::move(listener); }
  // Tells the listener, if any, that the area (cut to the surface) changed. The check is inline:
  // most surfaces (bitmaps) have no listener, and lines notify once each.
  void NotifyChanged(const Rect& area) {
    if (changeListener) NotifyListener(area);
  }

  // From now on the drawing calls on this surface are kept beside its pixels (DrawingRecord),
  // starting from one fill in the colour of its first pixel: call it on a surface of one colour.
  void StartRecording();
  // The calls that made the pixels, or null when they are not kept.
  const DrawingRecord* Record() const { return record.get(); }
  DrawingRecord* Record() { return record.get(); }

  friend bool operator==(const Surface& a, const Surface& b) {
    return a.width == b.width && a.height == b.height && a.heldTop == b.heldTop &&
           a.heldBottom == b.heldBottom && a.pixels == b.pixels;
  }

 private:
  void NotifyListener(const Rect& area);

  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t heldTop = 0, heldBottom = 0;  // the rows that `pixels` holds
  std::vector<std::uint32_t> pixels;
  ChangeListener changeListener;
  std::unique_ptr<DrawingRecord> record;
};

}  // namespace platform
