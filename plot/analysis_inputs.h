// The accepted inputs of the analysis dialogs (AnalysisInputs) and the analysis mode: written by
// the dialogs, read by the plot engine, the drawing runs and the method runs.
#pragma once

#include <cstdint>

namespace plot {

struct AnalysisInputsRecord {
  double x_left = 0.0;  // abscissa interval, x_left < x_right once accepted
  double x_right = 1.0;
  bool manualYScale = true;  // the user fixed ymin and ymax; otherwise the search finds them
  double ymin = 0.0;         // ordinate limits in use
  double ymax = 1.0;
  std::int32_t zeroChecked = 0;  // a zero is wanted (never together with an integral)
  std::int32_t integralChecked = 0;
  std::int32_t method = 1;  // 1 or 2: first or second entry of the method list
  // The family's parameter range and the value of the picture shown.
  double p_init = 0.0;
  double p_last = 0.0;
  double p_step = 1.0;
  double pCurrent = 0.0;
};

extern AnalysisInputsRecord AnalysisInputs;

// The two analysis dialogs: y = f(x) and the family y = f(x,p).
enum class AnalysisDialog { Funsimp = 1, Funpar = 2 };

// The kind of the analysis under way: set as an analysis dialog opens, and by curvimo-cli's
// picture and track commands.
extern AnalysisDialog analysisMode;

// Both back to their values at program start (for tests).
void ResetAnalysisInputs();

}  // namespace plot
