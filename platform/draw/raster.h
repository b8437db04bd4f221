// Exact integer rasterising of lines and of rounded boxes (ellipses, rounded rectangles), cut to
// a window before any pixel is visited, so huge coordinates cost nothing.
#pragma once

#include <cstdint>

#include "platform/draw/geometry.h"

namespace platform::raster {

// Products of two 33-bit differences need more than 64 bits.
__extension__ using Wide = __int128;

// Lines shorter than this on both axes keep their products (2 * length * length) within 64 bits,
// so they skip the slow 128-bit division.
inline constexpr std::int64_t kNarrowLength = std::int64_t{1} << 30;

// A half-open window of positions: left <= x < right, top <= y < bottom.
struct Window {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
};

// One pixel of a line: its position and its step count from the start point.
struct LineStep {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t index = 0;
};

// Lines step along their longer axis; with equal axes along x.
inline bool IsXMajor(Point from, Point to) {
  const std::int64_t dx = std::int64_t{to.x} - from.x;
  const std::int64_t dy = std::int64_t{to.y} - from.y;
  return (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
}

// The range of steps of one line that fall inside a window, and how to walk it. For a line of
// n major steps and m minor steps, step i moves floor((2 i m + n - 1) / (2 n)) along the minor
// axis: the nearest pixel, ties going to the start's side. The end point (i = n) is excluded.
class LineWalk {
 public:
  LineWalk(Point from, Point to, const Window& window);

  bool IsEmpty() const { return firstStep > lastStep; }
  // Calls visit(LineStep) for each step inside the window, in order from the start.
  template <class Visit>
  void ForEach(Visit&& visit) const;

 private:
  bool xMajor = true;
  bool narrow = true;  // both lengths below kNarrowLength
  std::int64_t majorStart = 0, minorStart = 0;
  std::int64_t majorSign = 1, minorSign = 1;
  std::int64_t majorLength = 0, minorLength = 0;
  std::int64_t firstStep = 0, lastStep = -1;
};

template <class Visit>
void LineWalk::ForEach(Visit&& visit) const {
  if (IsEmpty()) return;
  const std::int64_t twiceMajor = 2 * majorLength;
  std::int64_t offset = 0, remainder = majorLength - 1;  // their values at step 0
  if (firstStep > 0 && narrow) {
    const std::int64_t numerator = 2 * firstStep * minorLength + majorLength - 1;
    offset = numerator / twiceMajor;
    remainder = numerator % twiceMajor;
  } else if (firstStep > 0) {
    const Wide numerator = Wide{2} * firstStep * minorLength + majorLength - 1;
    offset = static_cast<std::int64_t>(numerator / twiceMajor);
    remainder = static_cast<std::int64_t>(numerator % twiceMajor);
  }
  for (std::int64_t i = firstStep; i <= lastStep; ++i) {
    const std::int64_t major = majorStart + majorSign * i;
    const std::int64_t minor = minorStart + minorSign * offset;
    visit(xMajor ? LineStep{major, minor, i} : LineStep{minor, major, i});
    remainder += 2 * minorLength;
    if (remainder >= twiceMajor) {
      remainder -= twiceMajor;
      ++offset;
    }
  }
}

// A half-open run of columns begin <= x < end; empty when end <= begin.
struct Span {
  std::int64_t begin = 0;
  std::int64_t end = 0;
  bool IsEmpty() const { return end <= begin; }
};

// A box whose corners are quarters of a cornerWidth x cornerHeight ellipse. Corners as large as
// the box make an ellipse; a zero corner makes a plain rectangle. A pixel belongs to the figure
// when its centre lies inside the outline.
struct RoundedBox {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
  std::int64_t cornerWidth = 0;
  std::int64_t cornerHeight = 0;
};

// The columns of row y that belong to the figure (a figure's rows are single runs).
Span RowSpan(const RoundedBox& box, std::int64_t y);

// The same box grown by `by` pixels on every side (shrunk for a negative amount), its corner
// ellipse growing with it so the outline stays parallel.
RoundedBox Grow(const RoundedBox& box, std::int64_t by);

// The pixels of row y that belong to the figure and whose four neighbours do too.
Span InteriorRowSpan(const RoundedBox& box, std::int64_t y);

}  // namespace platform::raster
