// The one definition of the method groups' dialog state.
#include "dialogs/method_state.h"

namespace dialogs {

PointMarksRecord pointMarks;
bool methodListFilled = false;

void ForgetPointMarks() {
  pointMarks = PointMarksRecord{};
}

void ResetMethodState() {
  analysis::ResetMethodRecords();
  ForgetPointMarks();
  methodListFilled = false;
}

}  // namespace dialogs
