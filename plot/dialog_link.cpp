// The installed dialog link and the silent one used when no dialog is open.
#include "plot/dialog_link.h"

namespace plot {

namespace {
class NoDialog final : public DialogLink {
 public:
  void ShowResultLines(std::string_view, std::string_view) override {}
  const platform::Surface* SingularityPicture() const override { return nullptr; }
  void OrdinateRangeChosen() override {}
  bool StageIsDrawing() const override { return false; }
  void SetStageDrawn() override {}
  void EnableDrawButton() override {}
  void EnableNewButton() override {}
};

NoDialog noDialog;
DialogLink* installedLink = nullptr;
}  // namespace

void SetDialogLink(DialogLink* link) {
  installedLink = link;
}

DialogLink& CurrentDialogLink() {
  return installedLink != nullptr ? *installedLink : noDialog;
}

}  // namespace plot
