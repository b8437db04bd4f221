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

extern DialogStage InputStage;

extern bool pictureReady;         // the backing bitmap holds the finished picture of the state
extern bool waitPictureShown;     // the wait picture is already on the window
extern bool familyDrawRequested;  // the next paint draws the whole family in one picture
extern bool autoRefresh;          // family pictures follow each other without the user
extern bool readoutsEnabled;      // mouse readouts are active
extern bool cursorInPlot;         // the mouse was last seen inside the plot area
extern int cursorLineX;           // column of the cursor line now on the window, -1 for none

// Pause between sweep pictures as the delay dialog stored it (whole seconds x 1000). Wide
// enough that any integer the dialog reads, times 1000, fits; the sweep clamps what it uses.
extern std::int64_t sweepDelayMs;

// Puts every record above back to its value at program start.
void ResetGraphState();

}  // namespace graph
