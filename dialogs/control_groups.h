// The control groups of the two analysis dialogs: which controls are shown and hidden together,
// in which order, and which of them is the stage marker or an ordinate limit.
#pragma once

#include <span>

#include "graph/control_numbers.h"

namespace dialogs {

// The two analysis dialogs; the values are those of analysisMode.
enum class AnalysisDialog { Funsimp = 1, Funpar = 2 };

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

// Control numbers shared by both analysis dialogs; those the graph window also writes come
// from its table.
namespace ctl {
using graph::ctl::Draw;
using graph::ctl::NewFunction;
using graph::ctl::Next;
using graph::ctl::PictureFrame;
using graph::ctl::Prev;
constexpr int Exit = 2;
constexpr int ExpressionGroup = 1024;
constexpr int ExpressionField = 1050;
constexpr int ExpressionMarker = 1012;
constexpr int AbscissaGroup = 1028;
constexpr int AbscissaMarker = 1019;
constexpr int OrdinateGroup = 1101;
constexpr int OrdinateMarker = 1027;
constexpr int CheckGroup = 1046;    // single-function dialog
constexpr int CheckMarker = 1047;   // single-function dialog
constexpr int ParameterGroup = 5;   // family dialog
constexpr int ParameterMarker = 8;  // family dialog
constexpr int ResultsGroup = 1011;
constexpr int Manual = 1020;
constexpr int AutoDetection = 1010;
constexpr int ExpressionLine = 1022;
constexpr int AbscissaLine = 1023;
constexpr int OrdinateLine = 1102;
constexpr int ParameterLine = 1040;  // family dialog
constexpr int AutomaticRefresh = 1041;
constexpr int StepByStep = 1044;
constexpr int SetDelay = 1055;
constexpr int SingularityOk = 1142;
}  // namespace ctl

}  // namespace dialogs
