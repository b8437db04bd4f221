// The readout fields of the analysis dialogs.
#include "graph/readouts.h"

#include <string>

#include "interpreter/numeric_text.h"
#include "plot/analysis_inputs.h"
#include "resources/control_numbers.h"

namespace graph {

// Composes the readout texts and writes them into the controls of an analysis dialog. Cursor and
// range readouts go to the dialog of the current analysisMode, while the parameter readout goes
// straight to slot 2. Text building is kept apart from writing, so it needs no open dialog.
std::array<platform::Dialog, 3> analysisDialogWindows{};

platform::Dialog CurrentAnalysisDialogWindow() {
  const int mode = static_cast<int>(plot::analysisMode);
  // The test also keeps the index inside the array of three; slot 0 is not handed out.
  return mode == 1 || mode == 2 ? analysisDialogWindows[mode] : platform::Dialog{};
}

std::string CursorReadoutText(char axis, double value) {
  // The character must become a string first: adding it to the literal directly would be pointer
  // arithmetic.
  return std::string{axis} + " = " + interpreter::FormatNumber(value, interpreter::SCI10_3);
}

std::string RangeReadoutText(const char* prefix, double limit) {
  return prefix + interpreter::FormatNumber(limit, interpreter::SCI10_3);
}

std::string ParameterReadoutText(double p) {
  return "parameter=" + interpreter::FormatNumber(p, interpreter::SCI12_5);
}

void showCursorReadout(double x, double y) {
  platform::Dialog dialog = CurrentAnalysisDialogWindow();
  dialog.SetControlText(ctl::CursorX, CursorReadoutText('x', x));
  dialog.SetControlText(ctl::CursorY, CursorReadoutText('y', y));
}

void showRangeReadout() {
  platform::Dialog dialog = CurrentAnalysisDialogWindow();
  dialog.SetControlText(ctl::RangeLow, RangeReadoutText("Vmin=", plot::AnalysisInputs.ymin));
  dialog.SetControlText(ctl::RangeHigh, RangeReadoutText("Vmax=", plot::AnalysisInputs.ymax));
}

void showParameterReadout(double p) {
  analysisDialogWindows[2].SetControlText(ctl::Parameter, ParameterReadoutText(p));
}

}  // namespace graph
