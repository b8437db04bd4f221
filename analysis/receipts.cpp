// What the zero and integral receipts share: their text, the quiet run and the item values.
#include "analysis/receipts.h"

#include <cmath>

#include "analysis/method_runs.h"
#include "interpreter/compiled_formula.h"
#include "interpreter/numeric_text.h"
#include "interpreter/status_table.h"

namespace analysis {

std::string Receipt::Text() const {
  std::string text = "Verdict: " + verdict;
  for (const auto& [name, value] : items) text += "\n" + name + ": " + value;
  return text;
}

QuietRun::QuietRun()
    : status_(interpreter::ProgramStatus),
      results_(MethodResults),
      errors_(numerics::SaveErrorState()),
      x_(interpreter::CompiledFormula.variables['x' - 'a']) {
  numerics::ERSET(0, 0, -1);
}

QuietRun::~QuietRun() {
  interpreter::CompiledFormula.variables['x' - 'a'] = x_;
  numerics::RestoreErrorState(errors_);
  MethodResults = results_;
  interpreter::ProgramStatus = status_;
}

std::optional<double> Sample(double x) {
  return EvaluateAtPoint(x);
}

std::string Number(double value) {
  return interpreter::SignificantDigits(value, 12);
}

// Appended piece by piece: GCC 12's -Wrestrict misfires on the chained concatenation at -O3.
std::string Range(double a, double b) {
  std::string text = "[";
  text += Number(std::fmin(a, b));
  text += ", ";
  text += Number(std::fmax(a, b));
  text += "]";
  return text;
}

}  // namespace analysis
