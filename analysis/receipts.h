// Receipts: what a zero or integral run did and whether its answer deserves trust, told after
// the run from what it saw and from one extra, quiet run of the same cost order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "analysis/method_parameters.h"

namespace analysis {

// The verdict texts; the unbounded one is followed by the abscissa.
inline constexpr char kVerdictZero[] = "zero";
inline constexpr char kVerdictPole[] = "pole, not a zero";
inline constexpr char kVerdictNoSignChange[] = "no sign change seen";
inline constexpr char kVerdictAgrees[] = "agrees";
inline constexpr char kVerdictOptimistic[] = "estimate optimistic";
inline constexpr char kVerdictUnboundedNear[] = "the integrand is unbounded near x = ";
inline constexpr char kVerdictDivergent[] = "probably divergent";

struct Receipt {
  std::string verdict;                                     // one of the verdict texts
  std::vector<std::pair<std::string, std::string>> items;  // name, value: what the run did
  std::string Text() const;  // the lines shown in a tooltip / printed by --receipt
};

// After RunZeroFinder(method) / RunIntegration(method) on the current MethodParameters and
// formula; leaves ProgramStatus, MethodResults and the log file exactly as the run left them.
Receipt ZeroReceipt(ZeroMethod method);
Receipt IntegralReceipt(IntegrationMethod method);

}  // namespace analysis
