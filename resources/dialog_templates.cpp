// The program's dialog templates, found by their resource names.
#include "resources/dialog_templates.h"

#include <algorithm>
#include <array>

#include "resources/control_numbers.h"
#include "resources/templates/templates.h"

namespace resources {
namespace {

using namespace templates;

// Lookups scan this one table linearly and hand out pointers to the templates themselves, so
// callers share them and own nothing. A frame query chains the two searches, template by name and
// then control by number, and a miss in either ends in an empty rectangle. The array size must
// equal the number of entries: a larger size would leave null pointers at the end, which the name
// search dereferences.
constexpr std::array<const platform::DialogTemplate*, 14> kAllTemplates = {
    &MOXABOUT, &APROGRAM, &FUNSIMP,   &FUNPAR,    &SUPPFUNS, &SETYSCALE, &LIMITS,
    &PLIMITS,  &SETDELAY, &DETDZBREN, &DETDZREAL, &DETDQDAG, &DETDQDAGP, &BECARE,
};

}  // namespace

const platform::DialogTemplate* FindDialogTemplate(std::string_view name) {
  const auto found = std::find_if(kAllTemplates.begin(), kAllTemplates.end(),
                                  [name](const auto* dialog) { return dialog->name == name; });
  return found == kAllTemplates.end() ? nullptr : *found;
}

const platform::ControlTemplate* FindControl(const platform::DialogTemplate& dialog, int id) {
  const auto found = std::find_if(dialog.controls.begin(), dialog.controls.end(),
                                  [id](const auto& control) { return control.id == id; });
  // Points into the dialog's own controls, so the result must not outlive them.
  return found == dialog.controls.end() ? nullptr : &*found;
}

std::span<const platform::DialogTemplate* const> AllDialogTemplates() {
  // The span views the static table, so it stays valid for the whole run.
  return kAllTemplates;
}

platform::Rect PictureFrameClient(std::string_view name) {
  const platform::DialogTemplate* dialog = FindDialogTemplate(name);
  // FindControl takes a reference, so an unknown name has to be caught before the call.
  const platform::ControlTemplate* frame =
      dialog != nullptr ? FindControl(*dialog, controls::PictureFrame) : nullptr;
  return frame != nullptr ? platform::ControlClientRect(*frame) : platform::Rect{};
}

}  // namespace resources
