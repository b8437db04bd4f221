// The family's parameter walk: the advance by one step and the members of a whole range.
#include "analysis/family_walk.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace analysis {

bool AdvanceParameter(double& pCurrent, double pFrom, double pTowards, double pStep) {
  // Walked downwards, the family is the upward walk mirrored.
  const double sign = pTowards < pCurrent ? -1.0 : 1.0;
  const double step = sign * std::fabs(pStep);
  // A value on the walk's grid goes on to the next grid value, counted from pFrom rather than
  // added up: ten steps of 0.1 add up to 0.9999999999999999, and the family would end with a
  // second picture at 1. A value off the grid (Prev after Next) takes a plain step.
  const double k = std::round((pCurrent - pFrom) / step);
  double next = pFrom + k * step == pCurrent ? pFrom + (k + 1) * step : pCurrent + step;
  // The grid value's own rounding may still fall short of the end by an ulp or two.
  const double slack =
      4 * std::numeric_limits<double>::epsilon() * (std::fabs(pFrom) + std::fabs(pTowards));
  if (sign * (pTowards - next) <= slack) next = pTowards;
  if (sign * next > sign * pCurrent) {
    pCurrent = next;
    return true;
  }
  // A step lost in the rounding of a large pCurrent would never finish the family: such a step
  // goes straight to the end instead.
  if (pCurrent != pTowards) {
    pCurrent = pTowards;
    return true;
  }
  return false;
}

bool InFamilyRange(double p, double pInit, double pLast) {
  return std::min(pInit, pLast) <= p && p <= std::max(pInit, pLast);
}

std::vector<double> FamilyMembers(double pInit, double pLast, double pStep) {
  std::vector<double> members;
  double p = pInit;
  while (InFamilyRange(p, pInit, pLast)) {
    members.push_back(p);
    if (!AdvanceParameter(p, pInit, pLast, pStep)) break;
  }
  return members;
}

}  // namespace analysis
