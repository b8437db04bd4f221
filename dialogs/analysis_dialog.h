// The analysis dialogs FUNSIMP and FUNPAR: their initialisation, the colours of their static
// texts and Exit. The stage handlers build on this.
#pragma once

#include <cstdint>

#include "dialogs/control_groups.h"
#include "platform/window/dialog.h"

namespace dialogs {

// Runs the dialog of `kind` modally, owned by `owner`, until Exit; returns 1.
std::int32_t RunAnalysisDialog(AnalysisDialog kind, platform::Window owner);

// Resets the inputs a new dialog starts from, collects the controls, writes the defaults and
// lays the compact dialog out with only the expression group and Exit.
void InitAnalysisDialog(platform::Dialog dialog, AnalysisDialog kind);

// The dialog procedure of both analysis dialogs.
bool AnalysisDialogProcedure(AnalysisDialog kind, platform::Dialog& dialog,
                             const platform::DialogMessage& message);

}  // namespace dialogs
