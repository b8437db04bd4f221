// What the tests of curvimo-cli's pictures read off a PNG: the columns of its gray fault lines.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/draw/surface.h"

namespace clitest {

// The columns holding a gray run longer than half the picture's height: the fault lines, not
// the dotted grid.
inline std::vector<int> FaultColumns(const platform::Surface& picture) {
  const platform::Colour gray{160, 160, 164};
  std::vector<int> columns;
  for (int x = 0; x < picture.Width(); ++x) {
    int run = 0, longest = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      run = picture.PixelAt(x, y) == gray ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    if (longest > picture.Height() / 2) columns.push_back(x);
  }
  return columns;
}

}  // namespace clitest
