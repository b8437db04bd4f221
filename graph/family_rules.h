// The small rules of family drawing: how the parameter advances, which blue each curve gets,
// and how long the sweep may pause.
#pragma once

#include <cstdint>

namespace graph {

// Moves pCurrent one step of pStep from pFrom towards pTowards (either way), landing exactly on
// pTowards for the last step (also when the step is too small to change pCurrent). Returns false
// (and leaves pCurrent alone) when pCurrent already is pTowards: the family is done. The runs
// and "Next >>" walk from p_init to p_last, "<< Prev" from p_last to p_init.
bool AdvanceParameter(double& pCurrent, double pFrom, double pTowards, double pStep);

// Whether p lies in the closed range between the family's two ends, whichever is larger.
bool InFamilyRange(double p, double pInit, double pLast);

// Blue component of the family colour after the one given: steps of 15, restarting at 2.
int NextFamilyBlue(int blue);

// The pause the sweep makes for a stored delay: all of it, however long (Escape cuts it short);
// a negative delay means none.
std::int64_t SweepPauseMs(std::int64_t delayMs);

}  // namespace graph
