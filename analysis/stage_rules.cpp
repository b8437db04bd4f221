// The stage acceptance rules over values read by the caller.
#include "analysis/stage_rules.h"

#include <cmath>

#include "interpreter/compiler.h"
#include "interpreter/status_table.h"
#include "plot/analysis_inputs.h"
#include "plot/plot_state.h"

namespace analysis {

namespace {

// Writes the shared ProgramStatus and hands the same code back, so a rule's return value and the
// status left behind agree on every path.
std::int32_t SetStatus(std::int32_t code) {
  interpreter::ProgramStatus = code;
  return code;
}

// The abscissa rule's check of two numbers, and the ordinate rule's.
bool IntervalAccepted(double left, double right) {
  // A NaN end makes the comparison false, so it is refused here before the span is looked at.
  return left < right && plot::SpanIsMappable(left, right);
}
bool LimitsAccepted(double low, double high) {
  return high > low && plot::SpanIsMappable(low, high);
}

}  // namespace

std::int32_t AcceptExpression(std::string_view text, plot::AnalysisDialog kind) {
  interpreter::PrepareFormulaText(text, kind == plot::AnalysisDialog::Funpar ? "xp" : "x");
  return interpreter::ProgramStatus;
}

std::string ExpressionRefusalText(std::int32_t code) {
  // The letter is read from the interpreter's shared state at the time of the call, not carried by
  // the code.
  return interpreter::StatusText(code, interpreter::undeclaredLetter);
}

std::int32_t AcceptAbscissa(FieldValue left, FieldValue right) {
  if (!left) return SetStatus(kLeftUnreadable);
  if (!right) return SetStatus(kRightUnreadable);
  // Nothing is stored until every check has passed, so a refusal keeps the previous interval.
  if (!IntervalAccepted(*left, *right)) return SetStatus(kIntervalRefused);
  plot::AnalysisInputs.x_left = *left;
  plot::AnalysisInputs.x_right = *right;
  return SetStatus(0);
}

// Unlike AcceptFraming, this leaves manualYScale as it is.
std::int32_t AcceptOrdinateLimits(FieldValue low, FieldValue high) {
  if (!low) return SetStatus(kYminUnreadable);
  if (!high) return SetStatus(kYmaxUnreadable);
  if (!LimitsAccepted(*low, *high)) return SetStatus(kLimitsRefused);
  plot::AnalysisInputs.ymin = *low;
  plot::AnalysisInputs.ymax = *high;
  return SetStatus(0);
}

std::int32_t AcceptFraming(double left, double right,
                           std::optional<std::pair<double, double>> limits) {
  if (!IntervalAccepted(left, right)) return SetStatus(kIntervalRefused);
  // Tested before the first store, so refused limits leave the old interval in place too.
  if (limits && !LimitsAccepted(limits->first, limits->second)) return SetStatus(kLimitsRefused);
  plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  inputs.x_left = left;
  inputs.x_right = right;
  // Without limits only the flag changes; ymin and ymax keep their former values.
  inputs.manualYScale = limits.has_value();
  if (limits) {
    inputs.ymin = limits->first;
    inputs.ymax = limits->second;
  }
  return SetStatus(0);
}

double FamilyMemberCount(double init, double last, double step) {
  // From 0 to 1 by 0.3 the quotient 3.33 rounds up to 4, plus the starting member gives 5: 0, 0.3,
  // 0.6, 0.9 and 1. Equal ends give 1.
  return std::ceil(std::fabs(last - init) / std::fabs(step)) + 1;
}

std::int32_t AcceptParameterRange(FieldValue init, FieldValue last, FieldValue step) {
  if (!init) return SetStatus(kPInitUnreadable);
  if (!last) return SetStatus(kPLastUnreadable);
  if (!step) return SetStatus(kPStepUnreadable);
  // NaN counts (an infinite span) are refused too.
  if (*step == 0 || !(FamilyMemberCount(*init, *last, *step) <= kMaxFamilyMembers)) {
    return SetStatus(kFamilyRefused);
  }
  plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  inputs.p_init = *init;
  inputs.p_last = *last;
  // The sign typed for the step is ignored: 5 to 1 with step 2 stores -2.
  inputs.p_step = *last < *init ? -std::fabs(*step) : std::fabs(*step);
  inputs.pCurrent = *init;
  return SetStatus(0);
}

}  // namespace analysis
