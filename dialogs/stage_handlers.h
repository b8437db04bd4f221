// The stage handlers that both analysis dialogs share: the formula, the abscissa limits, the
// ordinate rule and the Integral/Zero choice, Draw and "New function/data".
#pragma once

#include <cstdint>

#include "platform/window/dialog.h"

namespace dialogs {

// The warning BECARE, modal over the open dialog.
void ShowWarning();
// The checked one of Manual and Auto-detection takes the focus, when the ordinate stage opens.
void FocusOrdinateChoice();

void AcceptExpression();
void AcceptAbscissa();
// The pair Integral/Zero: a press toggles its own check and clears the other one.
void ToggleIntegral();
void ToggleZero();
// Manual and Auto-detection act only when they change the scaling.
void SelectManualScaling();
void SelectAutoDetection();
// The check marks of Manual and Auto-detection and the limit fields as the scaling says.
void ShowScalingChoice(bool manual);
void StartDrawing();
void ResetForNewFunction();

// Each edit field of the open dialog takes at most as many characters as its reading uses.
void LimitFieldLengths();

}  // namespace dialogs
