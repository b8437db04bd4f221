// The state of the method groups that the control groups touch when they are shown or hidden:
// the point marks on the picture and the filled method list; the declared singular points are
// in MethodParameters.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/method_parameters.h"
#include "platform/draw/geometry.h"

namespace dialogs {

using analysis::MethodParameters;

// Where the point marks stand on the graph window; -1 means no mark. The zero group marks its
// points with crosses, the integration group its limits with vertical lines.
struct PointMarksRecord {
  std::array<platform::Point, 2> crosses{{{-1, -1}, {-1, -1}}};
  std::array<std::int32_t, 2> lines{{-1, -1}};
};
extern PointMarksRecord pointMarks;

// Both point marks of each group count as not drawn.
void ForgetPointMarks();

// The method list of the single-function dialog holds its two entries.
extern bool methodListFilled;

// Everything above, and the method records, back to their value at program start.
void ResetMethodState();

}  // namespace dialogs
