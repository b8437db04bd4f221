// The acceptance rules of the analysis stages: the formula, the abscissa interval, the ordinate
// limits and the family's parameter range, each with the codes the dialogs show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "plot/analysis_inputs.h"

namespace analysis {

// Compiles the whole formula text with the variables "x" (single function) or "xp" (family).
// Returns ProgramStatus: 0 accepted, otherwise the compiler's code.
std::int32_t AcceptExpression(std::string_view text, plot::AnalysisDialog kind);
// What the expression line shows for a refused formula: -99 with the letter, -100, or the
// code's message.
std::string ExpressionRefusalText(std::int32_t code);

// A number read from a field, or nothing when the field is empty or not a number.
using FieldValue = std::optional<double>;

// What each stage rule returns, and leaves in ProgramStatus; 0 is accepted.
enum AbscissaRefusal : std::int32_t {
  kLeftUnreadable = 1,
  kRightUnreadable = 2,
  kIntervalRefused = 3,  // not left < right, or too wide or too narrow to map
};
enum OrdinateRefusal : std::int32_t {
  kYminUnreadable = 2,
  kYmaxUnreadable = 3,
  kLimitsRefused = 4,  // not ymax > ymin, or not mappable
};
enum ParameterRefusal : std::int32_t {
  kPInitUnreadable = 1,
  kPLastUnreadable = 2,
  kPStepUnreadable = 3,
  kFamilyRefused = 4,  // a step of 0, or more members than a run can draw
};

// The abscissa stage: 0 stores x_left and x_right, else an AbscissaRefusal. Sets ProgramStatus.
std::int32_t AcceptAbscissa(FieldValue left, FieldValue right);

// The manual ordinate limits: 0 stores ymin and ymax, else an OrdinateRefusal. Sets
// ProgramStatus.
std::int32_t AcceptOrdinateLimits(FieldValue low, FieldValue high);

// A new framing of the picture on screen (a zoom, a pan, a rectangle, Back, Home): the abscissa
// interval under the abscissa rule and, when given, manual ordinate limits under the ordinate
// rule, which makes the scaling manual (none: auto-detection). 0 stores them all;
// kIntervalRefused or kLimitsRefused stores none. Sets ProgramStatus.
std::int32_t AcceptFraming(double left, double right,
                           std::optional<std::pair<double, double>> limits);

// The most pictures a family may have: the all-in-one picture of so many members takes a few
// seconds, during which the window handles nothing.
inline constexpr double kMaxFamilyMembers = 10001;

// The pictures of the range from init to last by |step|, the last step shortened to land on it.
double FamilyMemberCount(double init, double last, double step);

// The family's parameter range: 0 stores the range with |p_step| signed towards p_last
// (positive when both ends are equal) and pCurrent at p_init, else a ParameterRefusal. Sets
// ProgramStatus.
std::int32_t AcceptParameterRange(FieldValue init, FieldValue last, FieldValue step);

}  // namespace analysis
