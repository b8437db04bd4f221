// Receipts of the integral runs: whether the estimate holds against a cross-check, or the
// integrand has a pole or the integral diverges.
#pragma once

#include "analysis/method_parameters.h"
#include "analysis/receipts.h"

namespace analysis {

// The verdict texts of an integral; the unbounded one is followed by the abscissa.
inline constexpr char kVerdictAgrees[] = "agrees";
inline constexpr char kVerdictOptimistic[] = "estimate optimistic";
inline constexpr char kVerdictUnboundedNear[] = "the integrand is unbounded near x = ";
inline constexpr char kVerdictDivergent[] = "probably divergent";

// After RunIntegration(method) on the current MethodParameters and formula; leaves
// ProgramStatus, MethodResults and the log file exactly as the run left them.
Receipt IntegralReceipt(IntegrationMethod method);

}  // namespace analysis
