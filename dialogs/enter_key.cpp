// Enter in a field presses the button of its stage or group.
#include "dialogs/enter_key.h"

#include <array>
#include <utility>

#include "analysis/method_parameters.h"
#include "resources/control_numbers.h"

namespace dialogs {

namespace {

// Maps each input field of the analysis dialogs to the button that Enter stands for, searched from
// the top by ButtonForEnter. Several fields may share a button, but a field should appear once, as
// the first match wins.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 18> kEnterButtons{{
    {controls::ExpressionField, controls::ExpressionReady},
    {controls::LeftField, controls::AbscissaReady},
    {controls::RightField, controls::AbscissaReady},
    {controls::PInitField, controls::ParameterReady},
    {controls::PLastField, controls::ParameterReady},
    {controls::PStepField, controls::ParameterReady},
    {controls::MethodList, controls::MethodReady},
    {controls::ZeroErrAbs, controls::ZeroStart},
    {controls::ZeroErrRel, controls::ZeroStart},
    {controls::ZeroLimit, controls::ZeroStart},
    {controls::ZeroLeft, controls::ZeroStart},
    {controls::ZeroRight, controls::ZeroStart},
    {controls::IntegralErrAbs, controls::IntegralStart},
    {controls::IntegralErrRel, controls::IntegralStart},
    {controls::Irule, controls::IntegralStart},
    {controls::IntegralLeft, controls::IntegralStart},
    {controls::IntegralRight, controls::IntegralStart},
    {controls::SingularCount, controls::SingularityOk},
}};

}  // namespace

std::optional<std::int32_t> ButtonForEnter(std::int32_t control) {
  for (const auto& [field, button] : kEnterButtons) {
    if (field == control) return button;
  }
  // The singular point fields are compared in a loop because their number follows
  // kMaxSingularPoints; all of them lead to SingularityOk, like the count field in the table.
  for (int k = 1; k <= analysis::kMaxSingularPoints; ++k) {
    if (control == controls::SingularField(k)) return controls::SingularityOk;
  }
  // YminField and YmaxField, for example, have no row and end here.
  return std::nullopt;
}

}  // namespace dialogs
