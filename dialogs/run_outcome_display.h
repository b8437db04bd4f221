// The analysis dialogs' side of the graph window: what its runs report, shown in the controls of
// the open dialog, and the readouts beside the picture.
#pragma once

#include <array>
#include <string>

#include "graph/run_outcome.h"
#include "platform/window/dialog.h"

namespace dialogs {

// The open analysis dialog of each mode, indexed by analysisMode (1 FUNSIMP, 2 FUNPAR); the
// dialog records itself when it opens. A null handle while it is closed makes writes do nothing.
extern std::array<platform::Dialog, 3> analysisDialogWindows;

// The dialog of the current analysisMode (a null handle for any other mode).
platform::Dialog CurrentAnalysisDialogWindow();

// "Vmin=" and "Vmax=" with AnalysisInputs.ymin and ymax; "parameter=" with p in the family
// dialog.
void ShowRangeReadout();
void ShowParameterReadout(double p);

// The next report that leaves button 1 enabled gives it the keyboard focus: after Draw and "All
// in one...", Enter then presses "Select method" or "All in one..." once the picture is there.
void FocusButtonOneWhenEnabled();

class RunOutcomeDisplay : public graph::RunOutcomeReceiver {
 public:
  void Report(const graph::RunOutcome& outcome) override;
  void ShowCursorReadout(std::optional<std::pair<double, double>> point) override;
  void ShowSlopeReadout(const std::string& text) override;
  void SlopeReadoutWanted(bool wanted) override;
  void PointMarksWiped() override;
  bool PictureMayBeFramed() const override;
  bool ApplyFraming(const graph::PictureFraming& framing) override;
  platform::Dialog Owner() const override;
};

extern RunOutcomeDisplay runOutcomeDisplay;

}  // namespace dialogs
