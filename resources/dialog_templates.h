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

// Every template of the program, each once.
std::span<const platform::DialogTemplate* const> AllDialogTemplates();

}  // namespace resources
