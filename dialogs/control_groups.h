// The control groups of the two analysis dialogs: which controls are shown and hidden together,
// in which order, and which of them is the stage marker or an ordinate limit.
#pragma once

#include <span>

#include "plot/analysis_inputs.h"

#include "resources/control_numbers.h"

namespace dialogs {

using plot::AnalysisDialog;

enum class ControlGroup {
  Abscissa,
  Parameters,  // family dialog only
  Ordinate,
  Check,  // single-function dialog only
  Results,
  PictureArea,
  MethodSelection,  // single-function dialog only, as are the three below
  ZeroFinding,
  Integration,
  Singularity,
};

enum class MemberRole {
  Plain,
  Marker,  // left alone while markers are suppressed
  Limit,   // an ordinate limit: shown only with manual scaling
};

struct GroupMember {
  int control;
  MemberRole role;
};

// The members of a group in the order they are shown or hidden; empty when the dialog has no
// such group.
std::span<const GroupMember> GroupMembers(AnalysisDialog dialog, ControlGroup group);

}  // namespace dialogs
