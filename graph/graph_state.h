// The shared flags of the graph window and the analysis dialogs: what the next paint draws,
// whether the mouse readouts work, the dialog's stage and the sweep delay.
#pragma once

#include <cstdint>

namespace graph {

// The stage of the open analysis dialog.
enum class DialogStage : std::uint8_t {
  Entering = 0,      // input stages; no picture yet
  Drawing = 1,       // the first picture is being drawn
  Drawn = 2,         // a picture exists; the input groups are frozen
  MethodChoice = 3,  // a method is being chosen or run (single-function dialog only)
};

// The flags the graph window, the drawing runs and the analysis dialogs share.
struct GraphStateRecord {
  DialogStage InputStage = DialogStage::Entering;
  bool pictureReady = false;         // the backing bitmap holds the finished picture of the state
  bool waitPictureShown = false;     // the wait picture is already on the window
  bool familyDrawRequested = false;  // the next paint draws the whole family in one picture
  bool autoRefresh = false;          // family pictures follow each other without the user
  bool readoutsEnabled = false;      // mouse readouts are active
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
