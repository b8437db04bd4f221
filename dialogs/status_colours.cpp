// The colour table of the analysis dialogs' static texts.
#include "dialogs/status_colours.h"

namespace dialogs {

// Selects the colours of a static text from its control number, using line states for some
// controls, the program status for others and constants for the rest. An empty result means that
// no colours are chosen here, which covers idle lines as well as unlisted controls.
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
  // Reached only when `state` holds a value outside the four enumerators, as a cast could produce;
  // such a line is treated like an idle one.
  return std::nullopt;
}

}  // namespace

std::optional<StaticColours> StatusColours(int control, const StageLines& lines,
                                           std::int32_t programStatus) {
  switch (control) {
    case 1022:
      return LineColours(lines.expression, false);
    case 1023:
      return LineColours(lines.abscissa, true);
    case 1040:
      return LineColours(lines.parameter, true);
    case 1102:
      return programStatus < 2 ? kBlackOnLightGray : kRedOnBlack;
    case 1017:
    case 1018:
    case 1086:
    case 1087:
      return kWhiteOnBlack;
    case 1085:
    case 1114:
      return kBlackOnWhite;
    case 1113:
    case 1139:
    case 1140:
      // Any nonzero status turns these red, negative ones included, while 1102 turns red only from
      // 2 upwards.
      return programStatus == 0 ? kBlackOnWhite : kRedOnBlack;
    default:
      return std::nullopt;
  }
}

}  // namespace dialogs
