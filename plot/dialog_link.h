// What the plot engine tells the open analysis dialog, behind an interface that the graph window
// installs, so the engine itself knows nothing of dialogs.
//
// The engine calls it at three moments:
// - the singularity notice of the automatic ordinate search (ShowResultLines with the two notice
//   texts; the engine then clears the window and copies SingularityPicture() onto it itself);
// - the start of every curve trace (OrdinateRangeChosen, after the engine has copied the ordinate
//   window into AnalysisInputs.ymin and ymax);
// - the end of a single-function trace: when StageIsDrawing(), the engine calls SetStageDrawn(),
//   then EnableDrawButton() if a zero or an integral was asked for, then EnableNewButton().
#pragma once

#include <string_view>

#include "platform/draw/surface.h"

namespace plot {

class DialogLink {
 public:
  virtual ~DialogLink() = default;

  // The two message lines of the results group (controls 1017 and 1018).
  virtual void ShowResultLines(std::string_view first, std::string_view second) = 0;
  // The "BSING" bitmap loaded at start-up; null when it is missing (the notice then shows only
  // the cleared window).
  virtual const platform::Surface* SingularityPicture() const = 0;
  // The "Vmin="/"Vmax=" readouts (controls 1013 and 1014) from AnalysisInputs.ymin and ymax.
  virtual void OrdinateRangeChosen() = 0;
  // True while the dialog's InputStage is Drawing.
  virtual bool StageIsDrawing() const = 0;
  // InputStage := Drawn.
  virtual void SetStageDrawn() = 0;
  // Enables control 1 (captioned "Select method" at the drawn stage).
  virtual void EnableDrawButton() = 0;
  // Enables control 3, "New function/data".
  virtual void EnableNewButton() = 0;
};

// Installs the link of the open dialog; null (the start) makes every call do nothing, as when
// the engine draws for curvimo-cli or a test without a dialog. The engine does not own it.
void SetDialogLink(DialogLink* link);
DialogLink& CurrentDialogLink();

}  // namespace plot
