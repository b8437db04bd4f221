// The live marks of the method groups: every change of a point field evaluates the function
// there and moves the point's cross (zero finding) or limit line (integration) on the picture.
#pragma once

#include <cstdint>

namespace dialogs {

// A notification of the zero group's point field 1109 (index 0) or 1111 (index 1).
void ZeroPointEdited(int index);
// A notification of the integration group's limit field 1134 (index 0) or 1135 (index 1).
void LimitPointEdited(int index);

// Marks the found zero (normal drawing) on the window.
void MarkFoundZero(double x, double y);

}  // namespace dialogs
