// The small rules of family drawing: parameter advance, family colours, sweep pause.
#include "graph/family_rules.h"

#include <algorithm>

namespace graph {

bool AdvanceParameter(double& pCurrent, double pLast, double pStep) {
  const double next = pCurrent + pStep;
  // A step lost in the rounding of a large pCurrent would never finish the family: such a step
  // goes straight to pLast instead.
  if (next <= pLast && next > pCurrent) {
    pCurrent = next;
    return true;
  }
  if (pCurrent < pLast) {
    pCurrent = pLast;
    return true;
  }
  return false;
}

int NextFamilyBlue(int blue) {
  blue += 15;
  return blue >= 250 ? 2 : blue;
}

int SweepPauseMs(std::int64_t delayMs) {
  return static_cast<int>(std::clamp<std::int64_t>(delayMs, 0, maxSweepPauseMs));
}

}  // namespace graph
