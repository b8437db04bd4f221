// The record of one plot (PlotState): placement, world window, mapping and frame settings, with
// the set-up, the layout of the plot area, the mapping both ways and the tick geometry.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "interpreter/numeric_text.h"
#include "platform/draw/device_context.h"
#include "platform/draw/drawing_objects.h"
#include "plot/fault_bands.h"

namespace plot {

// A pixel rectangle whose four sides all belong to it (the plot area spans left..right).
struct PixelRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct DevicePoint {
  std::int32_t x = 0;
  std::int32_t y = 0;

  friend constexpr bool operator==(DevicePoint, DevicePoint) = default;
};

struct WorldPoint {
  double x = 0.0;
  double y = 0.0;
};

// The largest side of any picture the program draws, in pixels: it keeps a bitmap within a few
// hundred megabytes and bounds the spans the mapping must cope with.
inline constexpr std::int32_t kLargestPictureSide = 8000;

// True when the mapping of [low, high] onto any plot area the program draws is finite: the span
// is a positive finite double, and the largest pixel extent divided by it stays finite.
bool SpanIsMappable(double low, double high);

inline constexpr int MaxTitleSegments = 10;
inline constexpr int FrameFontCount = 4;  // 1 title, 2 spare, 3 x labels, 4 y labels
inline constexpr int MarkerColourCount = 10;

// Arrays indexed from 1 keep slot 0 unused, so fontHeight[1] is the title font as documented.
struct PlotState {
  platform::DeviceContext* drawDc = nullptr;    // backing bitmap: frame, labels, curve
  platform::DeviceContext* windowDc = nullptr;  // the window itself: overlays, waiting pictures
  PixelRect outerRect;                          // client rectangle (right, bottom as GetClientRect)
  PixelRect plotRect;                           // plot area, from LayoutPlotArea

  double yTop = 1.0;
  double yBottom = 0.0;
  double xRight = 1.0;
  double xLeft = 0.0;
  double invYScale = 0.0, invYOffset = 0.0, invXOffset = 0.0, invXScale = 0.0;
  double yScale = 0.0, yOffset = 0.0, xOffset = 0.0, xScale = 0.0;
  // The corner (xLeft, yBottom) -> (L, B) that ComputeMapping sent the window through; both
  // directions of the mapping go through it. The window may change afterwards (a family run
  // puts the manual limits back) while the picture's mapping stays in use.
  WorldPoint mappedCorner;
  DevicePoint mappedCornerPixel;

  bool frameTop = true, frameBottom = true, frameRight = true, frameLeft = true;
  bool ticksTop = true, ticksBottom = true, ticksRight = true, ticksLeft = true;
  std::int32_t xTickCount = 11;
  std::int32_t yTickCount = 11;
  std::int32_t cornerWidth = 10, cornerHeight = 10;
  std::int16_t borderColour = 13;
  std::int16_t frameColour = 1;
  std::int16_t gridColour = 12;  // also the fault lines of a traced curve
  std::int16_t labelColour = 1;
  std::int16_t backgroundColour = 20;
  std::array<std::int16_t, FrameFontCount + 1> fontHeight{0, 14, 10, 12, 12};
  std::array<platform::Font, FrameFontCount + 1> fontHandle{};
  std::array<std::int16_t, FrameFontCount + 1> charWidth{};
  bool footerLine = true;
  bool labelsTop = true, labelsBottom = true, labelsRight = true, labelsLeft = true;
  std::int32_t xGrid = 1, yGrid = 1;
  std::int32_t xTickLength = 4, yTickLength = 4;
  interpreter::DisplayFormat xLabelFormat = interpreter::SCI9_2;
  interpreter::DisplayFormat yLabelFormat = interpreter::SCI9_2;
  std::string titleText;               // the segments are consecutive pieces of it
  std::int32_t titleSegmentCount = 0;  // 0 means no title
  std::array<std::int32_t, MaxTitleSegments + 1> titleSegmentLength{};
  std::array<std::int32_t, MaxTitleSegments + 1> titleSegmentColour{};  // [1] is the curve colour
  std::int32_t axesShown = 1;
  std::int32_t labelGap = 1;
  std::int32_t noValidPoint = 0;  // the last ordinate search found no sample to draw
  // The last automatic search of a picture met failed samples beside valid ones: the window
  // owes the user the singularity notice.
  bool singularityNoticed = false;
  std::array<std::int32_t, MarkerColourCount + 1> markerColour{};
  std::int32_t labelCharsLeft = 9, labelCharsTop = 9, labelCharsRight = 9, labelCharsBottom = 9;
  std::int32_t xLabelStride = 2, yLabelStride = 2;
  std::vector<FaultBand> faultBands;    // of the last curve traced with fault lines, left to right
  std::vector<CurveBreak> curveBreaks;  // the proven breaks of that curve, left to right
};

// The table of plot states, viewport numbers from 1. It starts with the one entry (viewport 1)
// that every caller uses.
extern std::vector<PlotState> plotStates;

// Start-up's allocation: `count` entries with their defaults.
void AllocatePlotStates(int count);
// Back to the single default entry of program start (for tests).
void ResetPlotStates();
// The entry of viewport vp (1-based); inline, as the drawing path asks for it often.
inline PlotState& PlotStateOf(int vp) {
  return plotStates.at(static_cast<std::size_t>(vp - 1));
}

// Rebuilds the palette and style tables, resets every setting that has a default, selects a
// white one-pixel pen into drawDc and creates the white rectangle brush. drawDc must exist.
void SetupViewport(int vp);
void LayoutPlotArea(int vp);
void SetXWindow(int vp, double xLeft, double xRight);
void SetYWindow(int vp, double yBottom, double yTop);  // bottom first
void ComputeMapping(int vp);

// Clamped to +-2 000 000 000 and rounded half away from zero (as std::lround rounds), so it
// always fits 32 bits; a NaN (which no valid sample has) gives the upper limit. Inline and free
// of branches and library calls, so the tracer's loop over every sample is vectorised.
inline std::int32_t ClampAndRound(double v) {
  constexpr double pixelLimit = 2'000'000'000.0;
  v = v < pixelLimit ? v : pixelLimit;
  v = v > -pixelLimit ? v : -pixelLimit;
  // Adding the largest double below one half, with v's sign, and cutting the fraction rounds
  // as lround does: a half reaches the next whole number, anything less stays below it.
  return static_cast<std::int32_t>(v + std::copysign(0.49999999999999994, v));
}

// Through the mapped corner: xScale * x + xOffset is the same line, but in a window only a few
// units in the last place wide (the automatic range of sin(x)^2+cos(x)^2 is 1 - 2^-52 to
// 1 + 2^-52) the product and the offset are huge and cancel, putting points dozens of pixels
// off; the difference to the corner does not.
inline DevicePoint WorldToDevice(const PlotState& s, double x, double y) {
  return DevicePoint{ClampAndRound(s.xScale * (x - s.mappedCorner.x) + s.mappedCornerPixel.x),
                     ClampAndRound(s.yScale * (y - s.mappedCorner.y) + s.mappedCornerPixel.y)};
}
inline DevicePoint WorldToDevice(double x, double y, int vp) {
  return WorldToDevice(PlotStateOf(vp), x, y);
}
WorldPoint DeviceToWorld(std::int32_t px, std::int32_t py, int vp);

// Tick k (1-based) of each axis: tick 1 at the right (x) or bottom (y) edge, the last one pixel
// beyond the opposite edge.
std::int32_t XTickPosition(const PlotState& state, int k);
std::int32_t YTickPosition(const PlotState& state, int k);
double XTickValue(const PlotState& state, int k);
double YTickValue(const PlotState& state, int k);
// Whether tick k carries a label with the given stride (ticks 1, 1 + s, 1 + 2s, ...).
bool TickLabelled(int k, int stride);

}  // namespace plot
