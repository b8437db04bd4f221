// The shared flags of the graph window and the analysis dialogs: what the next paint draws,
// whether the mouse readouts work, and the sweep delay.
#pragma once

#include <cstdint>

namespace graph {

// The flags the graph window, the drawing runs and the analysis dialogs share.
struct GraphStateRecord {
  bool pictureReady = false;         // the backing bitmap holds the finished picture of the state
  bool waitPictureShown = false;     // the wait picture is already on the window
  bool familyDrawRequested = false;  // the next paint draws the whole family in one picture
  bool autoRefresh = false;          // family pictures follow each other without the user
  bool readoutsEnabled = false;      // mouse readouts are active
  bool allInOneShown = false;        // the window shows the whole family in one picture
  bool showDerivative = false;       // pictures of one curve show f' over it
  bool cursorInPlot = false;         // the mouse was last seen inside the plot area
  int cursorLineX = -1;              // column of the cursor line now on the window, -1 for none
  // Pause between sweep pictures as the delay dialog stored it (whole seconds x 1000). Wide
  // enough that any integer the dialog reads, times 1000, fits; negative means no pause.
  std::int64_t sweepDelayMs = 0;
};
extern GraphStateRecord GraphState;

// Puts the record back to its value at program start.
void ResetGraphState();

}  // namespace graph
