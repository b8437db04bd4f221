// The drawing calls that made a surface's pixels, kept beside them so that the same picture can
// be drawn again: into another surface pixel for pixel, or as vectors into a file or a printer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/colour.h"
#include "platform/draw/drawing_objects.h"
#include "platform/draw/geometry.h"

namespace platform {

class Surface;

enum class DrawMode : std::uint8_t {
  Copy,    // pen and brush colours replace the pixels
  XorPen,  // pixels become pixel XOR colour: drawing the same thing twice restores them
};

enum class BackgroundMode : std::uint8_t {
  Opaque,       // text cells, pen gaps and hatch gaps take the background colour
  Transparent,  // they leave the pixels as they are
};

// What a DeviceContext had selected when it drew one call.
struct DrawState {
  Pen pen;
  Brush brush;
  Font font;
  Colour textColour = colours::Black;
  Colour backgroundColour = colours::White;
  BackgroundMode backgroundMode = BackgroundMode::Opaque;
  DrawMode drawMode = DrawMode::Copy;

  friend bool operator==(const DrawState&, const DrawState&) = default;
};

struct DrawCall;
using DrawCalls = std::vector<DrawCall>;

enum class DrawKind : std::uint8_t {
  Polyline,   // lines from points[0] through the rest, each end point not painted by its line
  Ellipse,    // inscribed in box
  RoundRect,  // box with corners of cornerWidth x cornerHeight
  FillRect,   // box filled with state.brush
  Text,       // text with its first cell's top-left corner at origin
  Image,      // pixels (box's size, 0xFFRRGGBB rows) copied onto box
  Picture,    // another surface's calls, moved by origin, onto box only
};

struct DrawCall {
  DrawKind kind = DrawKind::Polyline;
  DrawState state;
  std::vector<Point> points;  // Polyline
  Rect box;                   // the figure's box; for Image and Picture where they land
  std::int32_t cornerWidth = 0, cornerHeight = 0;    // RoundRect
  Point origin;                                      // Text; Picture: the source's (0, 0) here
  std::string text;                                  // Text
  std::vector<std::uint32_t> pixels;                 // Image
  std::shared_ptr<const DrawCalls> picture;          // Picture, opaque over its whole box
  std::int32_t pictureWidth = 0, pictureHeight = 0;  // Picture: the source surface's size

  friend bool operator==(const DrawCall&, const DrawCall&) = default;
};

// The calls of one surface of width x height, oldest first. It starts with a fill of the whole
// surface, so it is opaque everywhere; a call that covers the area of older calls opaquely drops
// them, and an exclusive-or call drawn again takes the first off, so a record of a window that
// is drawn on for hours stays the size of what it shows.
class DrawingRecord {
 public:
  DrawingRecord(std::int32_t width, std::int32_t height, Colour fill);

  std::int32_t Width() const { return width; }
  std::int32_t Height() const { return height; }
  const DrawCalls& Calls() const { return calls; }

  void AddLine(const DrawState& state, Point from, Point to);
  void Add(DrawCall call);
  // The whole surface became one colour.
  void Reset(Colour fill);
  // The whole surface became another's picture (whose calls are opaque over it).
  void ReplaceCalls(const DrawCalls& source) { calls = source; }

 private:
  std::int32_t width = 0;
  std::int32_t height = 0;
  DrawCalls calls;
};

// The area a call may change, cut to nothing beyond what its rasterising touches.
Rect CallBounds(const DrawCall& call);

// Draws the calls into `target` through a DeviceContext: the pixels the calls made at first.
void ReplayCalls(const DrawCalls& calls, Surface& target);

// Draws the record's picture again band by band, from the top, into `band` (Surface::Band, of
// the record's size, moved down a band at a time: its storage serves every band and pass), and
// hands each band to `take`, which returns false to stop. The pixels are never all held.
void ReplayInBands(const DrawingRecord& record, Surface& band,
                   const std::function<bool(const Surface& band)>& take);

}  // namespace platform
