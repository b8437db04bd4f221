// The small rules of family drawing: family colours and the sweep pause.
#include "graph/family_rules.h"

#include <algorithm>

namespace graph {

int NextFamilyBlue(int blue) {
  blue += 15;
  return blue >= 250 ? 2 : blue;
}

std::int64_t SweepPauseMs(std::int64_t delayMs) {
  return std::max<std::int64_t>(delayMs, 0);
}

}  // namespace graph
