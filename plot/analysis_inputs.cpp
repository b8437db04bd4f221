// The one definition of the analysis inputs and the analysis mode.
#include "plot/analysis_inputs.h"

namespace plot {

AnalysisInputsRecord AnalysisInputs;
AnalysisDialog analysisMode = AnalysisDialog::Funsimp;

void ResetAnalysisInputs() {
  AnalysisInputs = AnalysisInputsRecord{};
  analysisMode = AnalysisDialog::Funsimp;
}

}  // namespace plot
