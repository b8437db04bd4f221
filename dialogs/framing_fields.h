// The analysis dialog's side of framing the picture anew: whether its stage allows it, the stage
// rules' verdict shown on the abscissa line, and the new limits written into the frozen fields.
#pragma once

#include "graph/run_outcome.h"

namespace dialogs {

// At Draw: the texts of the limit fields and the scaling as the user typed them, for "Home".
void RememberTypedLimits();

// A finished picture with no method group open.
bool PictureMayBeFramedNow();

// The framing under the stage rules: accepted, its limits in AnalysisInputs and in the fields
// (the typed texts for the typed framing), Manual or Auto-detection checked as it says, true;
// refused, the abscissa line says why, false.
bool ApplyFramingToFields(const graph::PictureFraming& framing);

}  // namespace dialogs
