// Drawing given samples as the tracer draws a formula's.
#include "plot/sample_picture.h"

namespace plot {

// Borrows a viewport to draw supplied samples through the frame and tracing code that formulas
// use. The frame step lays out the plot area, searches the ordinate range and builds the mapping,
// which the trace then needs.
SamplePictureOutcome DrawSamplePicture(int vp, platform::DeviceContext& drawDc,
                                       const PixelRect& outer, const SamplePicture& picture) {
  PlotState& state = PlotStateOf(vp);
  state.drawDc = &drawDc;
  state.windowDc = nullptr;
  // Needs drawDc already set for its pen, and must precede the title settings because it resets
  // the segment count.
  SetupViewport(vp);
  state.outerRect = outer;
  SetXWindow(vp, picture.xLeft, picture.xRight);
  state.titleText = picture.title;
  state.titleSegmentCount = 1;
  state.titleSegmentLength[1] = static_cast<std::int32_t>(picture.title.size());
  state.titleSegmentColour[1] = picture.titleColour;
  DrawFrameWithSearch(vp, [vp, &picture](double& low, double& high) {
    FindOrdinateLimitsOf(vp, picture.samples, low, high);
  });
  SamplePictureOutcome outcome;
  outcome.roomForPlot =
      state.plotRect.right > state.plotRect.left && state.plotRect.bottom > state.plotRect.top;
  // The search inside the frame step sets noValidPoint when every sample failed or there were
  // none.
  outcome.drawn = outcome.roomForPlot && state.noValidPoint == 0;
  if (outcome.drawn) TraceGivenSamples(vp, picture.samples);
  state.drawDc = nullptr;  // the context is the caller's
  return outcome;
}

}  // namespace plot
