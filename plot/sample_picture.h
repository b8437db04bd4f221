// A picture of samples given rather than of a formula (a result against the family's
// parameter): the frame, the automatic ordinate range and the curve by the tracer's rules.
#pragma once

#include <string>

#include "platform/draw/device_context.h"
#include "plot/plot_state.h"
#include "plot/tracing.h"

namespace plot {

struct SamplePicture {
  std::string title;
  int titleColour = 1;           // also the curve's
  double xLeft = 0, xRight = 1;  // the x window, mappable; the samples ascend within it
  CurveSamples samples;
};

struct SamplePictureOutcome {
  bool roomForPlot = false;  // the plot area has more than one row and column
  bool drawn = false;        // some sample is valid and the curve was traced
};

// Viewport vp with its defaults over `outer`, drawing into `drawDc`: the frame, the searched
// ordinate range and the curve with a gray line at every sample whose status is not 0. Without
// room for a plot area, or when no sample is valid, only the frame, the x labels and the title
// are drawn.
SamplePictureOutcome DrawSamplePicture(int vp, platform::DeviceContext& drawDc,
                                       const PixelRect& outer, const SamplePicture& picture);

}  // namespace plot
