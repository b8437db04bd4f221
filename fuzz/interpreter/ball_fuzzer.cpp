// Fuzz target: a formula (or, in one mode, raw code) run by the ball evaluator over an interval
// chosen by the input; at points inside it every value of the point evaluator must lie in the
// enclosure, and a DefinedContinuous or Defined interval must hold no fault. The derivative over
// balls, to first and second order, runs on the same code and must give ordered ends.
// Input: mode byte, width byte, centre (a byte choosing one of kCentres, or with mode bit 4
// eight bytes of a double), then the formula text or code.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "interpreter/ball_derivative.h"
#include "interpreter/ball_evaluator.h"
#include "interpreter/compiled_formula.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/formula_limits.h"
#include "interpreter/status_table.h"

namespace {

using namespace interpreter;

constexpr double kCentres[] = {0.0,    1.0,   -1.0, 0.5,    -2.75,  1e-300, 1e155,
                               -1e200, 710.0, 1e17, 3.1416, 1e-160, 1e153,  1.5707963267948966};
// Half-widths relative to max(1, |centre|).
constexpr double kWidths[] = {0, 0x1p-52, 0x1p-40, 1e-9, 1e-4, 0.01, 0.3, 2, 100};
// Where the point evaluator is asked, as fractions of the interval.
constexpr double kFractions[] = {0, 1, 0.5, 0.1, 0.25, 0.37, 0.8, 0.999};

void Check(bool condition) {
  if (!condition) std::abort();
}

bool Ordered(const SlopeEnclosure& s) {
  return s.lo <= s.hi;
}

void EvaluateAround(double centre, double halfWidth) {
  static BallEvaluator evaluator;
  static BallDerivative derivative;
  const double lo = centre - halfWidth, hi = centre + halfWidth;
  const Enclosure e = evaluator.Evaluate(lo, hi);
  Check(e.lo <= e.hi);
  Check(Ordered(derivative.Evaluate(lo, hi)));
  const SecondOrderEnclosure jet = derivative.EvaluateSecondOrder(lo, hi);
  Check(Ordered(jet.slope) && Ordered(jet.curvature));
  if (!(lo <= hi) || !std::isfinite(lo) || !std::isfinite(hi)) {
    Check(e.decoration == Decoration::PossiblyUndefined);
    return;
  }
  for (const double fraction : kFractions) {
    const double x = std::fmin(hi, std::fmax(lo, lo + (hi - lo) * fraction));
    SetVariable('x', x);
    ProgramStatus = 0;
    const double value = EvaluateFormula();
    if (ProgramStatus != 0) {
      Check(e.decoration == Decoration::PossiblyUndefined);
    } else {
      Check(e.lo <= value && value <= e.hi);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool initialised = (InitInterpreter(), true);
  (void)initialised;
  if (size < 3) return 0;
  const std::uint8_t mode = data[0];
  const double width = kWidths[data[1] % std::size(kWidths)];
  double centre = kCentres[data[2] % std::size(kCentres)];
  std::size_t used = 3;
  if (mode & 4) {
    if (size < 10) return 0;
    std::memcpy(&centre, data + 2, sizeof centre);
    used = 10;
  }
  const std::string_view text(reinterpret_cast<const char*>(data + used), size - used);
  SetVariable('p', (mode & 2) ? 1.5 : -3.0);
  if ((mode & 0xf0) == 0xf0) {  // raw code: the ball evaluator must survive any byte string
    const std::size_t length = text.size() < kCodeCapacity ? text.size() : kCodeCapacity;
    std::memcpy(CompiledFormula.code, text.data(), length);
    CompiledFormula.codeLength = static_cast<std::int32_t>(length);
  } else {
    PrepareFormulaText(text, (mode & 1) ? "xp" : "x");
    if (ProgramStatus != 0) return 0;
  }
  EvaluateAround(centre, width * std::fmax(1.0, std::fabs(centre)));
  return 0;
}
