// What the graph window and its drawing runs tell the analysis dialog that holds the window,
// through one interface that the dialogs implement: the lines, buttons and readouts a run leaves,
// whether it drew a picture, and the little the window asks of the dialog. graph/ knows no
// control and no stage; the dialogs know which control each of these is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/window/dialog.h"

namespace graph {

// The buttons the runs enable or disable.
enum class RunButton : std::uint8_t { Draw, NewFunction, Prev, Next };

struct ButtonChange {
  RunButton button;
  bool enabled;
};

// The two message lines of the results group.
struct MessageLines {
  std::string first;
  std::string second;
};

// What a run, one picture of a sweep, or a step on the way leaves in the dialog, applied in the
// order of the fields. Unset fields leave the dialog as it is.
struct RunOutcome {
  bool pictureDrawn = false;             // a curve was traced: the first one ends drawing
  std::optional<MessageLines> lines{};   // the message lines
  std::optional<bool> cursorReadouts{};  // the x and f(x) readouts shown or hidden
  std::optional<double> parameter{};     // the family member now drawn
  std::optional<std::pair<double, double>> range{};  // the ordinate limits the curve was traced in
  std::vector<ButtonChange> buttons{};               // in this order
};

// How a picture is framed: its abscissa interval and its ordinate rule with the limits.
struct PictureFraming {
  double xLeft = 0.0;
  double xRight = 1.0;
  bool manualYScale = false;
  double ymin = 0.0;  // the manual limits; kept as they were under auto-detection
  double ymax = 1.0;
  bool typed = false;  // the limits the user typed ("Home"): the fields get their typed texts back

  // The same framing of the picture, however it was reached.
  bool SameAs(const PictureFraming& other) const {
    return xLeft == other.xLeft && xRight == other.xRight && manualYScale == other.manualYScale &&
           (!manualYScale || (ymin == other.ymin && ymax == other.ymax));
  }
};

class RunOutcomeReceiver {
 public:
  virtual ~RunOutcomeReceiver() = default;

  virtual void Report(const RunOutcome& outcome) { (void)outcome; }
  // x and f(x) under the pointer; nothing empties the readouts.
  virtual void ShowCursorReadout(std::optional<std::pair<double, double>> point) { (void)point; }
  // The f'(x) readout's text while Show derivative is checked; empty empties it.
  virtual void ShowSlopeReadout(const std::string& text) { (void)text; }
  // Show derivative was checked or unchecked: the f'(x) readout comes or goes with it.
  virtual void SlopeReadoutWanted(bool wanted) { (void)wanted; }
  // The window was restored from the backing bitmap, so the point marks are off the screen and
  // the open dialog forgets where they stood.
  virtual void PointMarksWiped() {}
  // The sweep's pause between two pictures (ms may be 0, or days): the platform's blocking
  // pause, which keeps the finished pictures on screen and lets no input through, watching for
  // Escape. Returns true, at once, when the user pressed Escape to end the sweep.
  virtual bool SweepPause(std::int64_t ms);
  // Takes the input that came since the last look, and tells whether Escape was among it.
  virtual bool EscapePressedMeanwhile();
  // Whether the dialog's stage lets the picture be framed anew (zoomed, panned, Back, Home).
  virtual bool PictureMayBeFramed() const { return false; }
  // A new framing for the picture: checked by the stage rules, its limits stored and written
  // into the dialog's fields, true; or refused, nothing changed but the line saying why, false.
  virtual bool ApplyFraming(const PictureFraming& framing) {
    (void)framing;
    return false;
  }
  // The dialog that holds the window: the owner of the picture's file dialog and warnings.
  virtual platform::Dialog Owner() const { return {}; }
};

// Installs the receiver of the open dialog; null restores the silent one (no dialog: a test or
// a benchmark of the runs alone). The window does not own it.
void SetRunOutcomeReceiver(RunOutcomeReceiver* receiver);
RunOutcomeReceiver& CurrentRunOutcomeReceiver();

}  // namespace graph
