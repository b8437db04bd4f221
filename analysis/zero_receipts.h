// Receipts of the zero runs: whether the result is a zero, a pole or no sign change at all.
#pragma once

#include "analysis/method_parameters.h"
#include "analysis/receipts.h"

namespace analysis {

// The verdict texts of a zero.
inline constexpr char kVerdictZero[] = "zero";
inline constexpr char kVerdictPole[] = "pole, not a zero";
inline constexpr char kVerdictNoSignChange[] = "no sign change seen";

// After RunZeroFinder(method) on the current MethodParameters and formula; leaves
// ProgramStatus, MethodResults and the log file exactly as the run left them.
Receipt ZeroReceipt(ZeroMethod method);

}  // namespace analysis
