// Receipts of the integral runs: what the proof of the integral showed, and where it did not
// come out, whether the estimate holds against a cross-check, or the integrand has a pole or
// the integral diverges.
#pragma once

#include "analysis/method_parameters.h"
#include "analysis/receipts.h"

namespace analysis {

// After RunIntegration(method) on the current MethodParameters and formula (and its proof,
// IntegralProof); leaves ProgramStatus, MethodResults and the log file exactly as the run left
// them.
Receipt IntegralReceipt(IntegrationMethod method);

}  // namespace analysis
