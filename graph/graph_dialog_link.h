// What the plot engine tells the open analysis dialog while it draws in the graph window: the
// singularity notice, the range readouts and the end of the first picture.
#pragma once

#include <string_view>

#include "plot/dialog_link.h"

namespace graph {

class GraphDialogLink final : public plot::DialogLink {
 public:
  void ShowResultLines(std::string_view first, std::string_view second) override;
  const platform::Surface* SingularityPicture() const override;
  void OrdinateRangeChosen() override;
  bool StageIsDrawing() const override;
  void SetStageDrawn() override;
  void EnableDrawButton() override;
  void EnableNewButton() override;
};

// The two message lines of the results group (controls 1017 and 1018) of the current dialog.
void SetResultLines(std::string_view first, std::string_view second);

}  // namespace graph
