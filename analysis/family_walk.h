// How a family's parameter walks its range: one step at a time, counted from the start so that
// the members land on the grid and the last one exactly on the end.
#pragma once

#include <vector>

namespace analysis {

// Moves pCurrent one step of pStep from pFrom towards pTowards (either way), landing exactly on
// pTowards for the last step (also when the step is too small to change pCurrent). Returns false
// (and leaves pCurrent alone) when pCurrent already is pTowards: the family is done. The runs
// and "Next >>" walk from p_init to p_last, "<< Prev" from p_last to p_init.
bool AdvanceParameter(double& pCurrent, double pFrom, double pTowards, double pStep);

// Whether p lies in the closed range between the family's two ends, whichever is larger.
bool InFamilyRange(double p, double pInit, double pLast);

// Every member's parameter from pInit to pLast, in the order the drawing runs visit them.
std::vector<double> FamilyMembers(double pInit, double pLast, double pStep);

}  // namespace analysis
