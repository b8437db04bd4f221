// Framing the picture anew from the graph window: the wheel, the rubber band, panning with the
// middle button or the arrows, + and -, Back and Home. Each framing goes to the dialog's stage
// rules; an accepted one is drawn by the run of the picture on screen.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "graph/run_outcome.h"
#include "platform/draw/geometry.h"
#include "platform/window/class_registry.h"
#include "platform/window/dialog.h"

namespace graph {

class GraphWindow;

// Pixels a drag must cover each way to count as a rectangle (less is a click) or a pan.
inline constexpr std::int32_t kLeastDrag = 5;
// A key pans by this part of the window's width or height.
inline constexpr double kKeyPanShare = 0.1;

// The framings of the graph window now open: the one the user typed, and those before the one
// on screen, the last one first to come back.
struct FramingHistoryRecord {
  PictureFraming typed;
  std::vector<PictureFraming> previous;
};
extern FramingHistoryRecord FramingHistory;

// The picture on screen as the analysis inputs frame it.
PictureFraming ShownFraming();
// Starts the history of a new graph window at the limits the user typed.
void StartFramingHistory();

// The framing with the abscissa interval scaled by `factor` around `anchor` (2 zooms out).
PictureFraming ScaledAround(const PictureFraming& framing, double anchor, double factor);
// The framing moved by (dx, dy) in world units; a vertical move fixes the ordinate range shown,
// from `yBottom` to `yTop`, as manual limits.
PictureFraming MovedBy(const PictureFraming& framing, double dx, double dy, double yBottom,
                       double yTop);

// What became of a framing asked for.
enum class FramingAnswer {
  NotNow,   // no finished picture, or the dialog's stage does not allow it: nothing happened
  Refused,  // the stage rules refused it; the dialog says why
  Applied,  // the limits changed and the picture is drawn again
};

// Asks for the framing; an applied one is remembered for Back unless it came from Back.
FramingAnswer RequestFraming(const PictureFraming& framing, bool remember = true);
// The framing before the one on screen; NotNow when there is none.
FramingAnswer FrameBack();
// The limits the user typed; NotNow when they are on screen.
FramingAnswer FrameHome();
// Whether there is a framing for Back, and whether Home would change anything.
bool CanFrameBack();
bool CanFrameHome();

// A key offered by the dialog: arrows pan, + and - zoom around the middle, Backspace is Back.
// True when the key was taken (applied or refused), false when it is not the picture's now.
bool FramingKey(platform::NavigationKey key);

// The mouse over the graph window: the wheel zooms around the abscissa under the pointer, a
// left drag draws the rubber band, a middle drag shifts the picture. The move handler says
// whether a drag took the move (no cursor line then).
void FramingButtonDown(GraphWindow& window, platform::MouseButton button, platform::Point at);
bool FramingPointerMoved(GraphWindow& window, platform::Point at);
void FramingButtonUp(GraphWindow& window, platform::MouseButton button, platform::Point at);
void FramingWheel(platform::Point at, int notches);
// A drag in progress ends without a framing (the window goes or draws again).
void CancelFramingDrag();

}  // namespace graph
