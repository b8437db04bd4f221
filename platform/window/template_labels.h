// The name a screen reader gives a control that has no text of its own (an edit field, a list
// box): the static text that labels it in the dialog template, found from the controls' places.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/window/dialog_template.h"

namespace platform {

// Whether the control's name comes from a label rather than from its own text.
bool NamedByLabel(ControlKind kind);

// The control that labels controls[index]: a static text to its left on its row, else one just
// above it; among several, the nearest before it in template order (a dialog's label is written
// just before its field; overlapping groups share rows), else the nearest after it. Failing
// both, the smallest captioned group box around it. Null when there is none.
const ControlTemplate* LabelOf(std::span<const ControlTemplate> controls, std::size_t index);

// A label's text as a name: blanks trimmed and collapsed, a trailing "=" or ":" dropped
// ("x_left = " names the field "x_left").
std::string NameOfLabel(std::string_view text);

// The name controls[index] gets from its label; empty when it has none or is named otherwise.
std::string NameFromLabel(std::span<const ControlTemplate> controls, std::size_t index);

}  // namespace platform
