// The one definition of the method groups' state.
#include "dialogs/method_state.h"

namespace dialogs {

MethodParametersRecord MethodParameters;
PointMarksRecord pointMarks;
bool methodListFilled = false;

void ForgetPointMarks() {
  pointMarks = PointMarksRecord{};
}

void ResetMethodState() {
  MethodParameters = MethodParametersRecord{};
  ForgetPointMarks();
  methodListFilled = false;
}

}  // namespace dialogs
