// The one definition of the analysis inputs and the analysis mode.
#include "plot/analysis_inputs.h"

namespace plot {

AnalysisInputsRecord AnalysisInputs;
int analysisMode = 1;

void ResetAnalysisInputs() {
  AnalysisInputs = AnalysisInputsRecord{};
  analysisMode = 1;
}

}  // namespace plot
