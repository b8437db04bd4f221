// The colours of the analysis dialogs' static texts: status lines by their state, result lines
// by ProgramStatus, and the fixed colours of the method group's captions and texts.
#pragma once

#include <cstdint>
#include <optional>

namespace dialogs {

// The state of a stage status line.
enum class LineState : std::uint8_t { Idle = 0, Working = 1, Accepted = 2, Rejected = 3 };

// The line states of the open analysis dialog (the ordinate line follows ProgramStatus).
struct StageLines {
  LineState expression = LineState::Idle;  // 1022; never Rejected
  LineState abscissa = LineState::Idle;    // 1023
  LineState parameter = LineState::Idle;   // 1040, family dialog
};
extern StageLines stageLines;

enum class TextColour { White, Black, Red };
enum class Background { White, LightGray, DarkGray, Black };  // the platform's stock brushes

struct StaticColours {
  TextColour text;
  Background background;
};

// The colours of static text `control` of the open analysis dialog, or nothing when the
// platform's defaults apply (the text background is transparent in every case). The method
// group's controls only exist in the single-function dialog; the family dialog never asks.
std::optional<StaticColours> StatusColours(int control, const StageLines& lines,
                                           std::int32_t programStatus);

}  // namespace dialogs
