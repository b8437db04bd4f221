// The one graph link of the analysis dialogs.
#include "dialogs/analysis_graph_link.h"

#include "dialogs/method_state.h"

namespace dialogs {

AnalysisGraphLink analysisGraphLink;

void AnalysisGraphLink::PointMarksWiped() {
  ForgetPointMarks();
}

}  // namespace dialogs
