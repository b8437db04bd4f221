// The one definition of the graph window's shared flags.
#include "graph/graph_state.h"

namespace graph {

DialogStage InputStage = DialogStage::Entering;
bool pictureReady = false;
bool waitPictureShown = false;
bool familyDrawRequested = false;
bool autoRefresh = false;
bool readoutsEnabled = false;
bool cursorInPlot = false;
int cursorLineX = -1;
std::int64_t sweepDelayMs = 0;

void ResetGraphState() {
  InputStage = DialogStage::Entering;
  pictureReady = false;
  waitPictureShown = false;
  familyDrawRequested = false;
  autoRefresh = false;
  readoutsEnabled = false;
  cursorInPlot = false;
  cursorLineX = -1;
  sweepDelayMs = 0;
}

}  // namespace graph
