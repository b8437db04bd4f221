// What tests read off a picture column by column: where the curve's colour covers a band of
// rows whole, so that a line joining two branches of a curve across a pole shows, and a steep
// branch led up to the plot's edge does not.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/draw/colour.h"
#include "platform/draw/surface.h"

namespace testsupport {

// The curve's pixels: red for one function, (150, 50, blue) for a family's members.
inline bool CurveColoured(platform::Colour c) {
  return c.red >= 150 && c.green <= 50;
}

// The columns from `left` to `right` in which every row from `top` to `bottom` is of `kind`.
inline std::vector<std::int32_t> ColumnsCoveredWhole(
    const platform::Surface& picture, std::int32_t left, std::int32_t top, std::int32_t right,
    std::int32_t bottom, const std::function<bool(platform::Colour)>& kind) {
  std::vector<std::int32_t> columns;
  for (std::int32_t x = left; x <= right; ++x) {
    bool whole = true;
    for (std::int32_t y = top; y <= bottom && whole; ++y) whole = kind(picture.PixelAt(x, y));
    if (whole) columns.push_back(x);
  }
  return columns;
}

}  // namespace testsupport
