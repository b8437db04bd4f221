// Where a window's screen differs from its backing bitmap: what marks drawn on the window put
// there, for tests of the marks and the cursor line.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw/surface.h"

namespace testsupport {

// The columns (left to right) in which `screen` differs from `bitmap` somewhere.
inline std::vector<std::int32_t> ColumnsThatDiffer(const platform::Surface& screen,
                                                   const platform::Surface& bitmap) {
  std::vector<std::int32_t> columns;
  for (std::int32_t x = 0; x < screen.Width(); ++x) {
    for (std::int32_t y = 0; y < screen.Height(); ++y) {
      if (screen.PixelAt(x, y) != bitmap.PixelAt(x, y)) {
        columns.push_back(x);
        break;
      }
    }
  }
  return columns;
}

// How many pixels of `screen` differ from `bitmap`.
inline int PixelsThatDiffer(const platform::Surface& screen, const platform::Surface& bitmap) {
  int count = 0;
  for (std::int32_t y = 0; y < screen.Height(); ++y) {
    for (std::int32_t x = 0; x < screen.Width(); ++x) {
      count += screen.PixelAt(x, y) != bitmap.PixelAt(x, y);
    }
  }
  return count;
}

}  // namespace testsupport
