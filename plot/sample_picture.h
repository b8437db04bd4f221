// A picture of samples given rather than of a formula (a result against the family's
// parameter): the frame, the automatic ordinate range and the curve by the tracer's rules.
#pragma once

#include <string>

#include "platform/draw/device_context.h"
#include "plot/plot_state.h"
#include "plot/tracing.h"

namespace plot {

// Viewport vp with its defaults over `outer`, drawing into `drawDc`: the x window from the first
// to the last sample (x ascending, the ends apart and mappable), `title` in titleColour, then
// the frame, the searched ordinate range and the curve with a gray line at every sample whose
// status is not 0. Without room for a plot area, or when no sample is valid, only the frame,
// the x labels and the title are drawn.
struct SamplePictureOutcome {
  bool roomForPlot = false;  // the plot area has more than one row and column
  bool drawn = false;        // some sample is valid and the curve was traced
};
SamplePictureOutcome DrawSamplePicture(int vp, platform::DeviceContext& drawDc,
                                       const PixelRect& outer, const std::string& title,
                                       int titleColour, const CurveSamples& samples);

}  // namespace plot
