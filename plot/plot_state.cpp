// The table of plot states, their set-up, the plot-area layout, the mapping and the ticks.
#include "plot/plot_state.h"

#include <cmath>

#include "plot/palette.h"
#include "plot/primitives.h"

namespace plot {

// Holds the table of plot records and turns a record's settings into geometry. SetupViewport
// restores the defaults, LayoutPlotArea carves the plot area out of outerRect, and ComputeMapping
// then derives both directions of the mapping from that area and the world window. The order
// matters, because each step reads what the earlier one stored in the shared PlotState. The tick
// functions depend only on the plot area, the window and the tick counts, so they need no mapping.
std::vector<PlotState> plotStates(1);

// Replaces every entry, so settings and context pointers are lost and references obtained earlier
// from PlotStateOf become invalid.
void AllocatePlotStates(int count) {
  plotStates.assign(static_cast<std::size_t>(count), {});
}

void ResetPlotStates() {
  AllocatePlotStates(1);
}

void SetupViewport(int vp) {
  // The tables come first because SetPen and SetBrush below look up their colours and styles in
  // them.
  BuildPalette();
  BuildStyleTables();
  PlotState& state = PlotStateOf(vp);
  // Only the settings with a default go back to it; what the graph window filled in stays.
  PlotState reset;
  reset.drawDc = state.drawDc;
  reset.windowDc = state.windowDc;
  reset.outerRect = state.outerRect;
  reset.plotRect = state.plotRect;
  reset.yTop = state.yTop;
  reset.yBottom = state.yBottom;
  reset.xRight = state.xRight;
  reset.xLeft = state.xLeft;
  reset.invYScale = state.invYScale;
  reset.invYOffset = state.invYOffset;
  reset.invXOffset = state.invXOffset;
  reset.invXScale = state.invXScale;
  reset.yScale = state.yScale;
  reset.yOffset = state.yOffset;
  reset.xOffset = state.xOffset;
  reset.xScale = state.xScale;
  reset.fontHandle = state.fontHandle;
  reset.charWidth = state.charWidth;
  reset.titleText = state.titleText;
  reset.titleSegmentLength = state.titleSegmentLength;
  reset.titleSegmentColour = state.titleSegmentColour;
  reset.markerColour = state.markerColour;
  // Whatever was not copied above falls back here: titleSegmentCount becomes 0 although the text
  // is kept, so a caller that wants a title must set the count after this call.
  state = std::move(reset);
  SetPen(vp, 1, 20, 1);
  SetBrush(vp, -1, 20, 1);
}

// Works inward from outerRect using the font measures, so those must be set first. With the
// default settings and one title segment the top margin is 2 + 4 + (12 + 1) + (14 + 2) = 35
// pixels. Nothing is clamped: a small outerRect can leave right below left or bottom above top,
// which callers have to test.
void LayoutPlotArea(int vp) {
  PlotState& s = PlotStateOf(vp);
  const PixelRect& outer = s.outerRect;
  const std::int32_t yLabelWidth = s.charWidth[4];
  // On each side a margin counts only when every margin before it on that side does.
  std::int32_t left = outer.left;
  if (s.frameLeft) {
    left += 2;
    if (s.ticksLeft) {
      left += s.yTickLength;
      if (s.labelsLeft) left += yLabelWidth * s.labelCharsLeft;
    }
  }
  std::int32_t right = outer.right;
  if (s.frameRight) {
    right -= 4;
    if (s.ticksRight) {
      right -= s.yTickLength;
      if (s.labelsRight) right -= yLabelWidth * s.labelCharsRight + 2 * s.labelGap;
    }
  }
  std::int32_t top = outer.top;
  if (s.frameTop) {
    top += 2;
    if (s.ticksTop) {
      top += s.xTickLength;
      if (s.labelsTop) top += s.fontHeight[3] + s.labelGap;
    }
  }
  // Title and footer space does not depend on the frame switches, unlike the nested margins.
  if (s.titleSegmentCount != 0) top += s.fontHeight[1] + 2 * s.labelGap;
  std::int32_t bottom = outer.bottom;
  if (s.frameBottom) {
    bottom -= 2;
    if (s.ticksBottom) {
      bottom -= s.xTickLength;
      if (s.labelsBottom) bottom -= s.labelGap + s.fontHeight[3];
    }
  }
  if (s.footerLine) bottom -= 2 * s.labelGap + s.fontHeight[1];
  s.plotRect = PixelRect{left, top, right, bottom};
}

void SetXWindow(int vp, double xLeft, double xRight) {
  PlotState& s = PlotStateOf(vp);
  s.xLeft = xLeft;
  s.xRight = xRight;
}

void SetYWindow(int vp, double yBottom, double yTop) {
  PlotState& s = PlotStateOf(vp);
  s.yBottom = yBottom;
  s.yTop = yTop;
}

// A NaN limit or an overflowing difference fails the first test, and equal or reversed limits fail
// the second. The last rejects spans too small to divide by: 8000 / 1e-305 exceeds the largest
// double.
bool SpanIsMappable(double low, double high) {
  const double span = high - low;
  return std::isfinite(span) && span > 0 && std::isfinite(kLargestPictureSide / span);
}

// Needs a window and a plot area of nonzero width and height, since both are divisors. With
// columns 60 to 460 and x from 0 to 1, xScale is 400 and xOffset 60, so x = 0.5 lands on column
// 260.
void ComputeMapping(int vp) {
  PlotState& s = PlotStateOf(vp);
  const double L = s.plotRect.left, T = s.plotRect.top, R = s.plotRect.right, B = s.plotRect.bottom;
  const double xl = s.xLeft, xr = s.xRight, yb = s.yBottom, yt = s.yTop;
  s.xScale = (R - L) / (xr - xl);
  s.xOffset = (xl * R - xr * L) / (xl - xr);
  // Negative for an ascending window, because rows count downward while y grows upward.
  s.yScale = (B - T) / (yb - yt);
  s.yOffset = (yb * T - yt * B) / (yb - yt);
  s.invXScale = (xl - xr) / (L - R);
  s.invXOffset = (xr * L - xl * R) / (L - R);
  s.invYScale = (yb - yt) / (B - T);
  s.invYOffset = (yt * B - yb * T) / (B - T);
  // For windows near the largest doubles the products above overflow; the equal forms through
  // the scale stay finite there.
  if (!std::isfinite(s.xOffset)) s.xOffset = L - s.xScale * xl;
  if (!std::isfinite(s.yOffset)) s.yOffset = B - s.yScale * yb;
  if (!std::isfinite(s.invXOffset)) s.invXOffset = xl - s.invXScale * L;
  if (!std::isfinite(s.invYOffset)) s.invYOffset = yb - s.invYScale * B;
  s.mappedCorner = WorldPoint{xl, yb};
  s.mappedCornerPixel = DevicePoint{s.plotRect.left, s.plotRect.bottom};
}

// Measures from the same corner as WorldToDevice, so the two stay inverse up to rounding even if
// the window limits change later. The 64-bit difference cannot overflow for any pair of 32-bit
// pixels.
WorldPoint DeviceToWorld(std::int32_t px, std::int32_t py, int vp) {
  const PlotState& s = PlotStateOf(vp);
  return WorldPoint{s.invXScale * (std::int64_t{px} - s.mappedCornerPixel.x) + s.mappedCorner.x,
                    s.invYScale * (std::int64_t{py} - s.mappedCornerPixel.y) + s.mappedCorner.y};
}

// Needs at least two ticks. For columns 60 to 459 and 11 ticks the step is 400 / 10 = 40, putting
// tick 1 at 459 and tick 11 at 59.
std::int32_t XTickPosition(const PlotState& s, int k) {
  const double step = double(s.plotRect.right - s.plotRect.left + 1) / (s.xTickCount - 1);
  return s.plotRect.right - static_cast<std::int32_t>(std::trunc((k - 1) * step));
}

std::int32_t YTickPosition(const PlotState& s, int k) {
  const double step = double(s.plotRect.bottom - s.plotRect.top + 1) / (s.yTickCount - 1);
  return s.plotRect.bottom - static_cast<std::int32_t>(std::trunc((k - 1) * step));
}

namespace {
// from + (k - 1) (to - from) / (n - 1); the product overflows for windows near the largest
// doubles, where dividing first keeps it finite.
double NominalValue(double from, double to, int k, int n) {
  const double value = from + (k - 1) * (to - from) / (n - 1);
  return std::isfinite(value) ? value : from + (k - 1) * ((to - from) / (n - 1));
}
}  // namespace

// Runs from xRight to xLeft to match XTickPosition, which counts from the right edge. With a
// window of 0 to 1 and 11 ticks, tick 3 is 1 + 2 * (-1) / 10 = 0.8.
double XTickValue(const PlotState& s, int k) {
  return NominalValue(s.xRight, s.xLeft, k, s.xTickCount);
}

double YTickValue(const PlotState& s, int k) {
  return NominalValue(s.yBottom, s.yTop, k, s.yTickCount);
}

bool TickLabelled(int k, int stride) {
  // The stride test must come first, as it keeps a zero stride from reaching the remainder; zero
  // or less means no labels.
  return stride > 0 && (k - 1) % stride == 0;
}

}  // namespace plot
