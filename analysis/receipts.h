// Receipts: what a zero or integral run did and whether its answer deserves trust, told after
// the run from what it saw and from one extra, quiet run of the same cost order. This is what
// both kinds share; each is made in zero_receipts.h or integral_receipts.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/method_parameters.h"
#include "numerics/error_state.h"

namespace analysis {

struct Receipt {
  std::string verdict;                                     // one of the verdict texts
  std::vector<std::pair<std::string, std::string>> items;  // name, value: what the run did
  std::string Text() const;  // the lines shown in a tooltip / printed by --receipt
};

// Everything a receipt's extra samples and run touch, put back when it ends; the library is
// quiet meanwhile, so the log file gets nothing.
class QuietRun {
 public:
  QuietRun();
  ~QuietRun();
  QuietRun(const QuietRun&) = delete;
  QuietRun& operator=(const QuietRun&) = delete;

 private:
  std::int32_t status_;
  MethodResultsRecord results_;
  numerics::ErrorStateSnapshot errors_;
  double x_;
};

// F at x, a fault there counting as no value.
std::optional<double> Sample(double x);

// A value and an interval as the items show them.
std::string Number(double value);
std::string Range(double a, double b);

}  // namespace analysis
