// The single-function picture: the graph window's size in its frame, the viewport set-up that
// every picture of a formula starts from, the whole picture drawn into one surface, and its
// samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/draw/device_context.h"
#include "platform/draw/geometry.h"
#include "plot/curve_breaks.h"
#include "plot/fault_bands.h"
#include "plot/plot_state.h"
#include "plot/tracing.h"

namespace analysis {

inline constexpr int kViewport = 1;
inline constexpr int kCurveColour = 14;       // red: the title and the curve
inline constexpr int kMarkColour = 4;         // olive: the method marks
inline constexpr int kDerivativeColour = 17;  // blue: the derivative's dashed curve

// The bordered graph window in a picture frame whose client area is `frameClient`: at the
// frame's corner and one pixel larger each way than that area.
platform::Rect GraphWindowPlace(const platform::Rect& frameClient);
// Its client area (left and top 0), the size of every picture drawn in it.
platform::Rect GraphWindowClient(const platform::Rect& frameClient);

// Viewport 1 with its defaults over `outer`, drawing into `drawDc` (the backing bitmap) and
// `windowDc` (the window, or null), the x window of AnalysisInputs and the formula as title.
void SetUpPictureViewport(platform::DeviceContext& drawDc, platform::DeviceContext* windowDc,
                          const plot::PixelRect& outer);

struct PictureOutcome {
  bool roomForPlot = false;  // the size leaves a plot area of more than one row and column
  bool drawn = false;        // a curve was traced (some sample is valid)
  plot::SampleTally tally;
  std::vector<plot::FaultBand> faultBands;         // the gray bands of the curve, left to right
  std::vector<plot::CurveBreak> curveBreaks;       // its proven breaks, left to right
  std::vector<plot::CurveBreak> derivativeBreaks;  // those of f''s curve, when it is drawn
};

// Frame, ordinate range and curve of the compiled formula into `drawDc`'s surface of
// width x height, without a window; with `derivative`, f' over it on the same axes.
PictureOutcome DrawSingleFunctionPicture(platform::DeviceContext& drawDc, std::int32_t width,
                                         std::int32_t height, bool derivative = false);

// The samples that picture takes of the compiled formula, without drawing it; `count` of them
// over the same x window instead when `count` is not 0 (plot::SampleCurve).
plot::CurveSamples SampleSingleFunctionPicture(std::int32_t width, std::int32_t height,
                                               std::int64_t count);
// The same samples a block at a time (plot::SampleCurveInBlocks), so that any count streams
// through memory of one block.
void SampleSingleFunctionPictureInBlocks(
    std::int32_t width, std::int32_t height, std::int64_t count, std::size_t blockSize,
    const std::function<bool(const plot::CurveSamples&)>& take);

}  // namespace analysis
