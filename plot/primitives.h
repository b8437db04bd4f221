// The plot engine's drawing primitives: pens and brushes by palette and style index, lines,
// circles, rounded rectangles and bitmap copies on a viewport's drawDc.
#pragma once

#include <cstdint>

#include "platform/draw/device_context.h"
#include "platform/draw/drawing_objects.h"
#include "platform/draw/surface.h"

namespace plot {

// The brush that rectangles are filled with, held apart from the brush selected in drawDc.
extern platform::Brush rectangleBrush;

// Style index 1 to 6 (solid, dash, dot, dash-dot, dash-dot-dot, inside frame); the broken
// styles 2 to 5 are always one pixel wide.
void SetPen(int vp, int style, int colour, std::int32_t width);
// mode < 0: makes the rectangle brush (hatch 0 solid, 1 to 6 hatched) without selecting it;
// mode = 0: selects a solid brush; mode > 0: selects a hatched brush (hatch 1 to 6).
void SetBrush(int vp, int mode, int colour, int hatch);
// mode 0 moves the current position; any other mode draws a line to the point, which itself
// is not painted.
void MoveOrLine(int vp, int mode, std::int32_t x, std::int32_t y);
// The ellipse in the square (cx - r, cy - r)-(cx + r, cy + r): pen outline, brush inside.
void DrawCircle(int vp, std::int32_t cx, std::int32_t cy, std::int32_t r);
void DrawRoundRect(int vp, std::int32_t left, std::int32_t top, std::int32_t right,
                   std::int32_t bottom, std::int32_t cornerWidth, std::int32_t cornerHeight);
// Copies the bitmap to (x, y) of the target, its size cut down to maxWidth x maxHeight.
void BlitBitmap(platform::DeviceContext& target, const platform::Surface& bitmap, std::int32_t x,
                std::int32_t y, std::int32_t maxWidth, std::int32_t maxHeight, std::int32_t sourceX,
                std::int32_t sourceY);

}  // namespace plot
