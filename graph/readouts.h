// The readout fields of the analysis dialogs: the pointer's x and f(x), the ordinate limits in
// use and the parameter value, each a prefix followed by exactly one formatted number.
#pragma once

#include <array>
#include <string>

#include "platform/window/dialog.h"

namespace graph {

// The open analysis dialog of each mode, indexed by analysisMode (1 FUNSIMP, 2 FUNPAR); the
// dialog records itself when it opens. A null handle while it is closed makes writes do nothing.
extern std::array<platform::Dialog, 3> analysisDialogWindows;

// The dialog of the current analysisMode (a null handle for any other mode).
platform::Dialog CurrentAnalysisDialogWindow();

// "x = " and "y = " followed by the values in SCI10_3, into controls 1015 and 1016.
void showCursorReadout(double x, double y);
// "Vmin=" and "Vmax=" followed by AnalysisInputs.ymin and ymax in SCI10_3, into 1013 and 1014.
void showRangeReadout();
// "parameter=" followed by p in SCI12_5, into control 1048 of the family dialog.
void showParameterReadout(double p);

// The composed texts, for the readouts above and their tests.
std::string CursorReadoutText(char axis, double value);
std::string RangeReadoutText(const char* prefix, double limit);
std::string ParameterReadoutText(double p);

}  // namespace graph
