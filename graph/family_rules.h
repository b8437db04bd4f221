// The small rules of family drawing: how the parameter advances, which blue each curve gets,
// and how long the sweep may pause.
#pragma once

#include <cstdint>

#include "analysis/family_walk.h"

namespace graph {

// The parameter walk lives with the other family rules of the analysis layer.
using analysis::AdvanceParameter;
using analysis::InFamilyRange;

// Blue component of the family colour after the one given: steps of 15, restarting at 2.
int NextFamilyBlue(int blue);

// The pause the sweep makes for a stored delay: all of it, however long (Escape cuts it short);
// a negative delay means none.
std::int64_t SweepPauseMs(std::int64_t delayMs);

}  // namespace graph
