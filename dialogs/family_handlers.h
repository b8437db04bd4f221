// The family dialog's own handlers: the sweep mode, the parameter range, the all-in-one picture
// and the steps through the family.
#pragma once

namespace dialogs {

void SelectAutomaticRefresh();
void SelectStepByStep();
void AcceptParameters();
void DrawAllInOne();
// "Next >>" towards p_last and "<< Prev" towards p_init, the last step shortened to land on
// the end, which both buttons never pass.
void StepForward();
void StepBack();

}  // namespace dialogs
