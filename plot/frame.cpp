// Frame drawing: every part of a picture except the curve.
#include "plot/frame.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "interpreter/numeric_text.h"
#include "plot/palette.h"
#include "plot/plot_state.h"
#include "plot/primitives.h"

namespace plot {

namespace {

constexpr int SolidStyle = 1;
constexpr int DottedStyle = 3;
constexpr int InsideFrameStyle = 6;

struct FrameRect {
  std::int32_t left, top, right, bottom;
};

// The frame runs two pixels outside the plot area on every side.
FrameRect FrameOf(const PlotState& s) {
  return FrameRect{s.plotRect.left - 2, s.plotRect.top - 2, s.plotRect.right + 2,
                   s.plotRect.bottom + 2};
}

void Line(int vp, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  MoveOrLine(vp, 0, x0, y0);
  MoveOrLine(vp, 1, x1, y1);
}

// The first `count` characters of a label (fewer when the label is shorter).
std::string_view LabelPart(const std::string& label, std::int32_t count) {
  return std::string_view(label).substr(0, static_cast<std::size_t>(std::max(count, 0)));
}

void PrepareLabelText(int vp, int font) {
  PlotState& s = PlotStateOf(vp);
  SetPen(vp, SolidStyle, s.labelColour, 1);
  if (s.drawDc == nullptr) return;
  s.drawDc->SetTextColour(PaletteColour(s.labelColour));
  s.drawDc->SelectFont(s.fontHandle[static_cast<std::size_t>(font)]);
}

void DrawText(int vp, std::int32_t x, std::int32_t y, std::string_view text) {
  platform::DeviceContext* dc = PlotStateOf(vp).drawDc;
  if (dc != nullptr) dc->TextOut(x, y, text);
}

// trunc(v) as a pixel coordinate; a window that is not a real range (NaN) gives 0 rather than
// an undefined conversion, and magnitudes stop at 1e9 so two of them still add up in 32 bits.
std::int32_t TruncatedPixel(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<std::int32_t>(std::trunc(std::clamp(v, -1e9, 1e9)));
}

// The row or column of world 0, interpolated between one pixel outside each side of the plot
// area: trunc((sideA + 1) t1) + trunc((sideB - 1) t2), t1 = -b / (a - b), t2 = a / (a - b),
// where a is the world value at the larger pixel side sideA and b the one at sideB.
std::int32_t ZeroLine(double a, double b, std::int32_t sideA, std::int32_t sideB) {
  const double t1 = -b / (a - b);
  const double t2 = a / (a - b);
  return TruncatedPixel((sideA + 1) * t1) + TruncatedPixel((sideB - 1) * t2);
}

// Whether a window from a to b contains or touches 0. Decided by the signs: the product of two
// tiny bounds underflows to 0 and would put an axis on a window far from 0.
bool WindowReachesZero(double a, double b) {
  return !((a > 0 && b > 0) || (a < 0 && b < 0));
}

}  // namespace

void CreateFrameFonts(int vp) {
  PlotState& s = PlotStateOf(vp);
  for (std::size_t i = 1; i <= FrameFontCount; ++i) {
    s.fontHandle[i] = platform::Font{s.fontHeight[i]};
  }
  if (s.drawDc == nullptr) return;
  for (std::size_t i = 1; i <= FrameFontCount; ++i) {
    s.drawDc->SelectFont(s.fontHandle[i]);
    s.charWidth[i] = static_cast<std::int16_t>(s.drawDc->GetTextMetrics().averageCharWidth);
  }
}

void DrawBackgroundPanel(int vp) {
  const PlotState& s = PlotStateOf(vp);
  SetBrush(vp, 0, s.backgroundColour, 0);
  SetPen(vp, InsideFrameStyle, s.borderColour, 0);
  DrawRoundRect(vp, s.outerRect.left, s.outerRect.top, s.outerRect.right - 1,
                s.outerRect.bottom - 1, s.cornerWidth, s.cornerHeight);
}

void DrawFrameTicksGrid(int vp) {
  const PlotState& s = PlotStateOf(vp);
  const FrameRect f = FrameOf(s);
  SetPen(vp, SolidStyle, s.frameColour, 1);
  if (s.frameLeft) Line(vp, f.left, f.bottom, f.left, f.top);
  if (s.frameTop) Line(vp, f.left, f.top, f.right, f.top);
  if (s.frameRight) Line(vp, f.right, f.bottom, f.right, f.top);
  if (s.frameBottom) Line(vp, f.left, f.bottom, f.right, f.bottom);
  SetPen(vp, SolidStyle, s.frameColour, 1);

  if (s.ticksTop || s.ticksBottom) {
    for (int k = 1; k <= s.xTickCount; ++k) {
      const std::int32_t x = XTickPosition(s, k);
      if (s.ticksTop) Line(vp, x, f.top, x, f.top - s.xTickLength);
      if (s.ticksBottom) Line(vp, x, f.bottom, x, f.bottom + s.xTickLength);
    }
    if (s.xGrid != 0) {
      SetPen(vp, DottedStyle, s.gridColour, 1);
      for (int k = 2; k < s.xTickCount; ++k) {
        const std::int32_t x = XTickPosition(s, k);
        Line(vp, x, f.top, x, f.bottom + 1);
      }
    }
  }
  SetPen(vp, SolidStyle, s.frameColour, 1);
  if (s.ticksLeft || s.ticksRight) {
    for (int k = 1; k <= s.yTickCount; ++k) {
      const std::int32_t y = YTickPosition(s, k);
      if (s.ticksLeft) Line(vp, f.left, y, f.left - s.yTickLength, y);
      if (s.ticksRight) Line(vp, f.right, y, f.right + s.yTickLength, y);
    }
    if (s.yGrid != 0) {
      SetPen(vp, DottedStyle, s.gridColour, 1);
      for (int k = 2; k < s.yTickCount; ++k) {
        const std::int32_t y = YTickPosition(s, k);
        Line(vp, f.left, y, f.right + 1, y);
      }
    }
  }
}

void DrawXLabels(int vp) {
  const PlotState& s = PlotStateOf(vp);
  if (!s.ticksTop && !s.ticksBottom) return;
  PrepareLabelText(vp, 3);
  const FrameRect f = FrameOf(s);
  const std::int32_t topY = f.top - s.fontHeight[3] - s.labelGap - s.xTickLength;
  const std::int32_t topShift = (s.charWidth[3] * s.labelCharsTop) / 2;
  const std::int32_t bottomY = f.bottom + s.xTickLength;
  const std::int32_t bottomShift = (s.charWidth[3] * s.labelCharsBottom) / 2;
  for (int k = 1; k <= s.xTickCount; ++k) {
    if (!TickLabelled(k, s.xLabelStride)) continue;
    const std::string label = interpreter::FormatNumber(XTickValue(s, k), s.xLabelFormat);
    const std::int32_t x = XTickPosition(s, k);
    if (s.ticksTop) DrawText(vp, x - topShift, topY, LabelPart(label, s.labelCharsTop));
    if (s.ticksBottom) {
      DrawText(vp, x - bottomShift, bottomY, LabelPart(label, s.labelCharsBottom));
    }
  }
}

void DrawYLabels(int vp) {
  const PlotState& s = PlotStateOf(vp);
  if (!s.ticksLeft && !s.ticksRight) return;
  PrepareLabelText(vp, 4);
  const FrameRect f = FrameOf(s);
  const std::int32_t leftX = s.outerRect.left + 2;
  const std::int32_t rightX = f.right + s.yTickLength;
  for (int k = 1; k <= s.yTickCount; ++k) {
    if (!TickLabelled(k, s.yLabelStride)) continue;
    const std::string label = interpreter::FormatNumber(YTickValue(s, k), s.yLabelFormat);
    const std::int32_t y = YTickPosition(s, k) - s.fontHeight[4] / 2;
    if (s.ticksLeft) DrawText(vp, leftX, y, LabelPart(label, s.labelCharsLeft));
    if (s.ticksRight) DrawText(vp, rightX, y, LabelPart(label, s.labelCharsRight));
  }
}

void DrawZeroAxes(int vp) {
  const PlotState& s = PlotStateOf(vp);
  if (s.axesShown == 0) return;
  SetPen(vp, SolidStyle, s.frameColour, 0);
  const PixelRect& p = s.plotRect;
  if (WindowReachesZero(s.yBottom, s.yTop)) {
    const std::int32_t y0 = ZeroLine(s.yBottom, s.yTop, p.bottom, p.top);
    Line(vp, p.left, y0, p.right + 1, y0);
  }
  if (WindowReachesZero(s.xLeft, s.xRight)) {
    const std::int32_t x0 = ZeroLine(s.xRight, s.xLeft, p.right, p.left);
    Line(vp, x0, p.bottom, x0, p.top - 1);
  }
}

void DrawTitle(int vp) {
  const PlotState& s = PlotStateOf(vp);
  const std::int32_t count = std::min(s.titleSegmentCount, MaxTitleSegments);
  if (count <= 0) return;
  std::int32_t characters = count - 1;  // one cell between neighbouring segments
  for (std::size_t j = 1; j <= static_cast<std::size_t>(count); ++j) {
    characters += s.titleSegmentLength[j];
  }
  const std::int32_t width = s.charWidth[1] * characters;
  std::int32_t x = s.outerRect.right - s.cornerWidth - width;
  x = std::max(x, s.outerRect.left + s.cornerWidth / 2);
  const std::int32_t y = s.outerRect.top + 1;
  if (s.drawDc == nullptr) return;
  s.drawDc->SelectFont(s.fontHandle[1]);
  std::size_t start = 0;
  const std::string_view text = s.titleText;
  for (std::size_t j = 1; j <= static_cast<std::size_t>(count); ++j) {
    const std::size_t length = static_cast<std::size_t>(std::max(s.titleSegmentLength[j], 0));
    s.drawDc->SetTextColour(PaletteColour(s.titleSegmentColour[j]));
    if (start < text.size()) s.drawDc->TextOut(x, y, text.substr(start, length));
    start += length;
    x += (s.titleSegmentLength[j] + 1) * s.charWidth[1];
  }
}

}  // namespace plot
