// The colour table of the analysis dialogs' static texts.
#include "dialogs/static_text_colours.h"

#include "resources/control_numbers.h"

namespace dialogs {

// Maps a control number to a colour pair, or to nothing where the platform's defaults stay. Three
// of the stage lines are coloured from the states passed in `lines`, the ordinate and result lines
// from programStatus, and the remaining captions and texts have fixed pairs. The functions read
// just their arguments, not the stageLines object defined here.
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
      // With mayReject false, a Rejected line looks like an Idle one; the expression line is asked
      // for this way.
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
    case controls::ExpressionLine:
      return LineColours(lines.expression, false);
    case controls::AbscissaLine:
      return LineColours(lines.abscissa, true);
    case controls::ParameterLine:
      return LineColours(lines.parameter, true);
    case controls::OrdinateLine:
      // The limit differs from the result lines below: status 1 still gives black on light gray
      // here, but red on black at ZeroLine1.
      return programStatus < 2 ? kBlackOnLightGray : kRedOnBlack;
    case controls::MessageLine1:
    case controls::MessageLine2:
    case controls::MethodProgramHeader:
    case controls::MethodDescriptionHeader:
      return kWhiteOnBlack;
    case controls::MethodDescription:
    case controls::ZeroLine2:
      return kBlackOnWhite;
    case controls::ZeroLine1:
    case controls::IntegralLine1:
    case controls::IntegralLine2:
      return programStatus == 0 ? kBlackOnWhite : kRedOnBlack;
    default:
      return std::nullopt;
  }
}

}  // namespace dialogs
