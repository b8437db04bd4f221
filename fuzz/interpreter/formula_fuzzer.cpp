// Fuzz target: arbitrary bytes compiled as a formula (or, in one mode, taken as raw code) and
// evaluated at a few points, point by point and as a block, which must agree exactly.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "interpreter/compiled_formula.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/formula_limits.h"
#include "interpreter/status_table.h"

namespace {

using namespace interpreter;

constexpr double kPoints[] = {0.0, 1.0, -1.0, 0.5, -2.75, 1e-300, 1e155, -1e200, 710.0, 1e17};
constexpr std::size_t kCount = sizeof kPoints / sizeof kPoints[0];

void Check(bool condition) {
  if (!condition) std::abort();
}

void EvaluateEverywhere() {
  double values[kCount];
  std::int32_t statuses[kCount];
  double blockValues[kCount];
  std::int32_t blockStatuses[kCount];
  for (std::size_t i = 0; i < kCount; ++i) {
    SetVariable('x', kPoints[i]);
    ProgramStatus = 0;
    values[i] = EvaluateFormula();
    statuses[i] = ProgramStatus;
    Check(statuses[i] <= 0);
  }
  EvaluateBlock(kPoints, kCount, blockValues, blockStatuses);
  Check(std::memcmp(values, blockValues, sizeof values) == 0);
  Check(std::memcmp(statuses, blockStatuses, sizeof statuses) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool initialised = (InitInterpreter(), true);
  (void)initialised;
  if (size == 0) return 0;
  const std::uint8_t mode = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  SetVariable('p', (mode & 2) ? 1.5 : -3.0);
  if ((mode & 0xf0) == 0xf0) {  // raw code: the evaluators must survive any byte string
    const std::size_t length = text.size() < kCodeCapacity ? text.size() : kCodeCapacity;
    std::memcpy(CompiledFormula.code, text.data(), length);
    CompiledFormula.codeLength = static_cast<std::int32_t>(length);
    EvaluateEverywhere();
    return 0;
  }
  PrepareFormulaText(text, (mode & 1) ? "xp" : "x");
  if (ProgramStatus != 0) {
    Check(ProgramStatus < 0);
    Check(!StatusText(ProgramStatus, undeclaredLetter).empty());
    return 0;
  }
  Check(CompiledFormula.codeLength > 0 && CompiledFormula.codeLength <= kCodeCapacity);
  Check(CompiledFormula.constantCount <= kConstantCapacity);
  Check(CompiledFormula.textLength <= kFormulaLength);
  EvaluateEverywhere();
  return 0;
}
