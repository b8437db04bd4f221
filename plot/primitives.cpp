// Drawing primitives over the platform's device context.
#include "plot/primitives.h"

#include <algorithm>

#include "plot/palette.h"
#include "plot/plot_state.h"

namespace plot {

// Turns palette and style indices into pens and brushes and passes drawing calls to the viewport's
// drawDc. Calls that need drawDc do nothing while it is null, so callers need not check. The
// rectangle brush is one global shared by all viewports, and BlitBitmap works on a target it is
// handed instead of a viewport.
platform::Brush rectangleBrush = platform::Brush::SolidBrush(platform::colours::White);

namespace {
// A hatch index outside 1 to 6 has no style of its own; the first one stands in.
platform::HatchStyle HatchOf(int hatch) {
  return hatchStyles[static_cast<std::size_t>(hatch >= 1 && hatch <= 6 ? hatch : 1)];
}

// Indices outside 1 to 6 become solid; the check precedes the cast, which would turn a negative
// index into a huge one.
platform::PenStyle PenStyleOf(int style) {
  return penStyles[static_cast<std::size_t>(style >= 1 && style <= 6 ? style : 1)];
}

platform::DeviceContext* DrawDcOf(int vp) {
  // The result may be null, but a vp outside the table throws from PlotStateOf.
  return PlotStateOf(vp).drawDc;
}
}  // namespace

void SetPen(int vp, int style, int colour, std::int32_t width) {
  // Overrides the caller's width for broken styles only; solid (1) and inside frame (6) keep
  // theirs.
  if (style >= 2 && style <= 5) width = 0;
  platform::DeviceContext* dc = DrawDcOf(vp);
  if (dc == nullptr) return;
  dc->SelectPen(platform::Pen{PenStyleOf(style), width, PaletteColour(colour)});
}

void SetBrush(int vp, int mode, int colour, int hatch) {
  const platform::Colour c = PaletteColour(colour);
  // Handled before drawDc is looked up, so the rectangle brush can be made without a context.
  if (mode < 0) {
    rectangleBrush = hatch == 0 ? platform::Brush::SolidBrush(c)
                                : platform::Brush::HatchBrush(HatchOf(hatch), c);
    return;
  }
  platform::DeviceContext* dc = DrawDcOf(vp);
  if (dc == nullptr) return;
  dc->SelectBrush(mode == 0 ? platform::Brush::SolidBrush(c)
                            : platform::Brush::HatchBrush(HatchOf(hatch), c));
}

void MoveOrLine(int vp, int mode, std::int32_t x, std::int32_t y) {
  platform::DeviceContext* dc = DrawDcOf(vp);
  if (dc == nullptr) return;
  if (mode == 0) {
    dc->MoveTo(x, y);
  } else {
    // Starts from wherever the previous call left the position, so a new line needs a mode 0 call
    // first.
    dc->LineTo(x, y);
  }
}

void DrawCircle(int vp, std::int32_t cx, std::int32_t cy, std::int32_t r) {
  platform::DeviceContext* dc = DrawDcOf(vp);
  if (dc != nullptr) dc->Ellipse(cx - r, cy - r, cx + r, cy + r);
}

void DrawRoundRect(int vp, std::int32_t left, std::int32_t top, std::int32_t right,
                   std::int32_t bottom, std::int32_t cornerWidth, std::int32_t cornerHeight) {
  platform::DeviceContext* dc = DrawDcOf(vp);
  if (dc != nullptr) dc->RoundRect(left, top, right, bottom, cornerWidth, cornerHeight);
}

void BlitBitmap(platform::DeviceContext& target, const platform::Surface& bitmap, std::int32_t x,
                std::int32_t y, std::int32_t maxWidth, std::int32_t maxHeight, std::int32_t sourceX,
                std::int32_t sourceY) {
  // The limits only crop and never stretch: with maxWidth 410, a bitmap 500 wide copies 410
  // columns and one 300 wide copies 300.
  const std::int32_t width = std::min(bitmap.Width(), maxWidth);
  const std::int32_t height = std::min(bitmap.Height(), maxHeight);
  target.BitBlt(x, y, width, height, bitmap, sourceX, sourceY);
}

}  // namespace plot
