// Receipts of the zero runs: whether the result is a zero, a pole or no sign change at all.
#pragma once

#include "analysis/method_parameters.h"
#include "analysis/receipts.h"

namespace analysis {

// After RunZeroFinder(method) on the current MethodParameters and formula; leaves
// ProgramStatus, MethodResults and the log file exactly as the run left them.
Receipt ZeroReceipt(ZeroMethod method);

}  // namespace analysis
