// The program's dialog templates, found by their resource names.
#pragma once

#include <span>
#include <string_view>

#include "platform/window/dialog_template.h"

namespace resources {

// The template named `name` (exact, upper case, e.g. "FUNSIMP"), or nullptr when there is none.
const platform::DialogTemplate* FindDialogTemplate(std::string_view name);

// The first control numbered `id` in the template, or nullptr when there is none.
const platform::ControlTemplate* FindControl(const platform::DialogTemplate& dialog, int id);

// The client area of the picture frame of the analysis dialog `name` ("FUNSIMP" or "FUNPAR"),
// as the dialog builds it from the template: where the graph window is placed. Empty when the
// template has no frame.
platform::Rect PictureFrameClient(std::string_view name);

// Dialog units the analysis dialogs grow by, under their buttons, while Show derivative puts the
// f'(x) readout there; the templates place that row below their height.
inline constexpr int kSlopeRowHeight = 19;

// Every template of the program, each once.
std::span<const platform::DialogTemplate* const> AllDialogTemplates();

}  // namespace resources
