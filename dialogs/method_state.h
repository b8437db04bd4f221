// The state of the method groups that the control groups touch when they are shown or hidden:
// the declared singular points, the point marks on the picture and the filled method list.
#pragma once

#include <array>
#include <cstdint>

#include "platform/draw/geometry.h"

namespace dialogs {

constexpr int kMaxSingularPoints = 10;

struct MethodParametersRecord {
  double errAbs = 0.0;
  double errRel = 0.0;
  std::int32_t iterationLimit = 0;  // MAXFN for the bracketing finder, ITMAX for Muller
  std::int32_t irule = 0;
  double a = 0.0;
  double b = 0.0;
  double fa = 0.0;
  double fb = 0.0;
  std::int32_t singularCount = 0;  // N, 0 to 10
  std::array<double, kMaxSingularPoints> singularPoints{};
};
extern MethodParametersRecord MethodParameters;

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

// Everything above back to its value at program start.
void ResetMethodState();

}  // namespace dialogs
