// The marks of the picture menu's "Mark all zeros" and "Mark extrema": every zero or extremum of
// the single function over the picture's abscissa interval, drawn on the window over the picture,
// and the tooltip that names the one under the pointer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw/geometry.h"

namespace graph {

// How a listed point is marked: the zero mark, or an extremum's triangle or diamond.
enum class ListingShape : std::uint8_t { Zero, Minimum, Maximum, PossibleExtremum };

struct ListingMark {
  std::int32_t px, py;  // where it is drawn on the window
  std::string text;     // its tooltip: "zero at x = 1.0005072, proven unique",
                        // "minimum at x = 3.1415927, f = -1, proven unique", ...
  double x, y;          // where it lies in the picture's world, for a new framing
  ListingShape shape;
};

// Lists the zeros of f over [x_left, x_right] and marks each with the zero mark; returns the
// count marked. Nothing without a graph window showing a finished picture.
std::size_t MarkAllZeros();
// The same for the minima and maxima, each with its triangle.
std::size_t MarkExtrema();

// The marks now on the window, in the order they were drawn.
const std::vector<ListingMark>& ListingMarks();
// The picture came back from the backing bitmap (or was drawn again): the marks are gone.
void ForgetListingMarks();
// The picture is framed anew: the marks now on the window are kept for the new picture, which
// draws again those that fall inside its plot area (x range and y range) and drops the rest.
void KeepListingMarksForNextPicture();
void DrawKeptListingMarks();
// The window goes: nothing is kept for a picture of another.
void DropKeptListingMarks();

// The text of the mark nearest `client` within a few pixels, or empty.
std::string ListingMarkToolTipAt(platform::Point client);

}  // namespace graph
