// The small rules of family drawing: parameter advance, family colours, sweep pause.
#include "graph/family_rules.h"

#include <algorithm>
#include <cmath>

namespace graph {

bool AdvanceParameter(double& pCurrent, double pLast, double pStep) {
  // Walked downwards, the family is the upward walk mirrored.
  const double sign = pLast < pCurrent ? -1.0 : 1.0;
  const double next = pCurrent + sign * std::fabs(pStep);
  // A step lost in the rounding of a large pCurrent would never finish the family: such a step
  // goes straight to pLast instead.
  if (sign * next <= sign * pLast && sign * next > sign * pCurrent) {
    pCurrent = next;
    return true;
  }
  if (pCurrent != pLast) {
    pCurrent = pLast;
    return true;
  }
  return false;
}

bool InFamilyRange(double p, double pInit, double pLast) {
  return std::min(pInit, pLast) <= p && p <= std::max(pInit, pLast);
}

int NextFamilyBlue(int blue) {
  blue += 15;
  return blue >= 250 ? 2 : blue;
}

std::int64_t SweepPauseMs(std::int64_t delayMs) {
  return std::max<std::int64_t>(delayMs, 0);
}

}  // namespace graph
