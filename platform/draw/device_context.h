// A drawing context on one Surface: the selected pen, brush and font, the text and background
// settings, the drawing mode and the current position, and the primitives that use them.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/draw/colour.h"
#include "platform/draw/drawing_objects.h"
#include "platform/draw/drawing_record.h"
#include "platform/draw/geometry.h"
#include "platform/draw/surface.h"

namespace platform {

namespace raster {
struct RoundedBox;
}

// Only one unit per pixel, y growing downwards, exists; kept so a memory context can take the
// mapping mode of a window's context.
enum class MapMode : std::uint8_t { Text };

// Every coordinate may be any 32-bit value: the primitives cut their figure to the surface
// first, so the work is bounded by the surface size, not by the coordinates. A context without
// a surface draws nothing. Lines, outlines and shape fills obey the drawing mode; FillRect,
// text and the blits always copy.
class DeviceContext {
 public:
  DeviceContext() = default;
  explicit DeviceContext(Surface& target) : surface(&target) {}

  // Returns the surface drawn on before.
  Surface* SelectSurface(Surface* target);
  Surface* Target() const { return surface; }

  // Selection returns what was selected before. The defaults are a black one-pixel solid pen, a
  // white solid brush and a font of the default cell height.
  Pen SelectPen(const Pen& newPen);
  Brush SelectBrush(const Brush& newBrush);
  Font SelectFont(const Font& newFont);
  const Pen& SelectedPen() const { return state.pen; }
  const Brush& SelectedBrush() const { return state.brush; }
  const Font& SelectedFont() const { return state.font; }

  // Each setter returns the previous value. Defaults: black text, white opaque background,
  // copy mode, one unit per pixel.
  Colour SetTextColour(Colour colour);
  Colour SetBackgroundColour(Colour colour);
  BackgroundMode SetBackgroundMode(BackgroundMode mode);
  DrawMode SetDrawMode(DrawMode mode);
  MapMode SetMapMode(MapMode mode);
  Colour TextColour() const { return state.textColour; }
  Colour BackgroundColour() const { return state.backgroundColour; }
  BackgroundMode GetBackgroundMode() const { return state.backgroundMode; }
  DrawMode GetDrawMode() const { return state.drawMode; }
  MapMode GetMapMode() const { return mapMode; }
  // The selections and settings a drawing call uses, as its surface's record keeps them.
  DrawState State() const { return state; }
  void SelectState(const DrawState& selected) { state = selected; }

  // Sets the current position and returns the previous one.
  Point MoveTo(Point to) {
    const Point previous = position;
    position = to;
    return previous;
  }
  Point MoveTo(std::int32_t x, std::int32_t y) { return MoveTo(Point{x, y}); }
  Point CurrentPosition() const { return position; }

  // Draws from the current position to `to` with the selected pen; `to` itself is not painted
  // and becomes the current position. A wider solid pen paints, at each step along the longer
  // axis, a run of `width` pixels across it, from width / 2 before the line to the rest after.
  void LineTo(Point to);
  void LineTo(std::int32_t x, std::int32_t y) { LineTo(Point{x, y}); }

  // The ellipse inscribed in the box left <= x < right, top <= y < bottom (the right and bottom
  // edges are outside): outlined with the pen, the inside filled with the brush. A pen of width
  // w paints a band w pixels deep, its outer edge on the box for the inside-frame style and
  // (w - 1) / 2 pixels outside it for the others.
  void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  // The same for a rectangle whose corners are quarters of a cornerWidth x cornerHeight ellipse.
  void RoundRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                 std::int32_t cornerWidth, std::int32_t cornerHeight);
  // Fills the rectangle (right and bottom edges excluded) with the brush, whatever the
  // selected brush and the drawing mode.
  void FillRect(const Rect& area, const Brush& with);

  // One-byte characters (Latin-1) in the selected font, the cell's top-left corner at (x, y),
  // each character in a cell of averageCharWidth x height pixels. In opaque mode the cells
  // are first filled with the background colour.
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text);
  TextMetrics GetTextMetrics() const { return MeasureFont(state.font); }

  // Copies a width x height block of source, from (sourceX, sourceY), to (x, y). Only the
  // pixels that lie inside both surfaces are copied; the rest of the target stays as it was.
  void BitBlt(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
              const Surface& source, std::int32_t sourceX, std::int32_t sourceY);
  // Copies the source block sourceWidth x sourceHeight at (sourceX, sourceY) onto the target
  // block width x height at (x, y), each target pixel taking the source pixel under its centre.
  // Equal sizes copy one to one. Non-positive sizes copy nothing.
  void StretchBlt(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                  const Surface& source, std::int32_t sourceX, std::int32_t sourceY,
                  std::int32_t sourceWidth, std::int32_t sourceHeight);

 private:
  void DrawRoundedBox(const raster::RoundedBox& box);
  // The calls kept by a recording surface (Surface::StartRecording).
  void Record(DrawKind kind, std::int32_t left, std::int32_t top, std::int32_t right,
              std::int32_t bottom, std::int32_t cornerWidth, std::int32_t cornerHeight);
  void RecordPixels(DrawingRecord& record, const Rect& area) const;

  Surface* surface = nullptr;
  DrawState state;
  MapMode mapMode = MapMode::Text;
  Point position;
};

}  // namespace platform
