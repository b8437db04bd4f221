// The colour table of the analysis dialogs' static texts.
#include "dialogs/static_text_colours.h"

#include "resources/control_numbers.h"

namespace dialogs {

StageLines stageLines;

namespace {

constexpr StaticColours kWhiteOnDarkGray{TextColour::White, Background::DarkGray};
constexpr StaticColours kBlackOnLightGray{TextColour::Black, Background::LightGray};
constexpr StaticColours kRedOnBlack{TextColour::Red, Background::Black};
constexpr StaticColours kWhiteOnBlack{TextColour::White, Background::Black};
constexpr StaticColours kBlackOnWhite{TextColour::Black, Background::White};

std::optional<StaticColours> LineColours(LineState state, bool mayReject) {
  switch (state) {
    case LineState::Working:
      return kWhiteOnDarkGray;
    case LineState::Accepted:
      return kBlackOnLightGray;
    case LineState::Rejected:
      if (mayReject) return kRedOnBlack;
      return std::nullopt;
    case LineState::Idle:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<StaticColours> StatusColours(int control, const StageLines& lines,
                                           std::int32_t programStatus) {
  switch (control) {
    case ctl::ExpressionLine:
      return LineColours(lines.expression, false);
    case ctl::AbscissaLine:
      return LineColours(lines.abscissa, true);
    case ctl::ParameterLine:
      return LineColours(lines.parameter, true);
    case ctl::OrdinateLine:
      return programStatus < 2 ? kBlackOnLightGray : kRedOnBlack;
    case ctl::MessageLine1:
    case ctl::MessageLine2:
    case ctl::MethodProgramHeader:
    case ctl::MethodDescriptionHeader:
      return kWhiteOnBlack;
    case ctl::MethodDescription:
    case ctl::ZeroLine2:
      return kBlackOnWhite;
    case ctl::ZeroLine1:
    case ctl::IntegralLine1:
    case ctl::IntegralLine2:
      return programStatus == 0 ? kBlackOnWhite : kRedOnBlack;
    default:
      return std::nullopt;
  }
}

}  // namespace dialogs
