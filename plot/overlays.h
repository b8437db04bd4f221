// Marks drawn over a finished picture, straight onto the window (never the backing bitmap):
// the crosses and limit lines of a method's points, the zero mark and the mouse cursor line.
#pragma once

#include <cstdint>

namespace plot {

inline constexpr std::int32_t crossHalfWidth = 7;
inline constexpr std::int32_t crossHalfHeight = 14;
inline constexpr std::int32_t zeroMarkRadius = 3;
inline constexpr std::int32_t zeroMarkColour = 17;  // blue
inline constexpr std::int32_t cursorColour = 15;    // green
inline constexpr std::int32_t extremumMarkHalfWidth = 4;
inline constexpr std::int32_t extremumMarkHeight = 7;
inline constexpr std::int32_t extremumMarkColour = 6;  // purple

// A minimum's triangle points up at the point from below it, a maximum's down from above; an
// extremum not told apart gets a diamond centred on it.
enum class ExtremumMark : std::uint8_t { Minimum, Maximum, Possible };

// Each draws only when the point lies in the plot area, edges included (a stored position of
// -1 therefore draws nothing), with a solid pen of width 2 in the window's current drawing mode.

// A cross of 15 x 29 pixels centred on the point, in markerColour[k].
void MarkPointCross(std::int32_t px, std::int32_t py, int vp, int k);
// A vertical line over the rows of the plot area at column px, in markerColour[k].
void MarkAbscissa(std::int32_t px, int vp, int k);
// The same line in cursorColour.
void DrawCursorLine(std::int32_t px, int vp);
// A circle of radius zeroMarkRadius, filled with the window's selected brush.
void MarkZero(std::int32_t px, std::int32_t py, int vp);
// A triangle extremumMarkHalfWidth * 2 + 1 wide and extremumMarkHeight high with its apex on the
// point (a diamond of the same size for Possible), in extremumMarkColour.
void MarkExtremum(std::int32_t px, std::int32_t py, int vp, ExtremumMark mark);

}  // namespace plot
