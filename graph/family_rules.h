// The small rules of family drawing: which blue each curve gets and how long the sweep may
// pause. The parameter's walk is the analysis layer's.
#pragma once

#include <cstdint>

namespace graph {

// Blue component of the family colour after the one given: steps of 15, restarting at 2.
int NextFamilyBlue(int blue);

// The pause the sweep makes for a stored delay: all of it, however long (Escape cuts it short);
// a negative delay means none.
std::int64_t SweepPauseMs(std::int64_t delayMs);

}  // namespace graph
