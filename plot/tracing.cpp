// Sampling, the two ordinate searches and the two curve tracers.
#include "plot/tracing.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "interpreter/evaluator.h"
#include "platform/draw/colour.h"
#include "plot/analysis_inputs.h"
#include "plot/dialog_link.h"
#include "plot/frame.h"
#include "plot/ordinate_search.h"
#include "plot/palette.h"
#include "plot/plot_state.h"
#include "plot/primitives.h"

namespace plot {

namespace {

constexpr int SolidStyle = 1;
constexpr int CurveWidth = 2;

// The samples of one operation; they live only for that call.
struct SampleArrays {
  std::vector<double> sampleX;
  std::vector<double> sampleY;
  std::vector<std::int32_t> sampleFault;

  Samples View() const { return Samples{sampleY, sampleFault}; }
};

// N = plot columns x samplesPerPixel; fewer than two samples means a plot area too small to
// carry a curve, and nothing is sampled.
std::int64_t SampleCount(const PlotState& s) {
  const std::int64_t n =
      (std::int64_t{s.plotRect.right} - s.plotRect.left + 1) * std::int64_t{samplesPerPixel};
  return n >= 2 ? n : 0;
}

// Evaluates the formula at x_i = (i - 1) dx + xLeft, i = 1 ... N, with p = pCurrent for a
// family; each sample keeps its value and the status its evaluation left.
SampleArrays SampleFormula(int vp, std::int64_t n) {
  const PlotState& s = PlotStateOf(vp);
  SampleArrays samples;
  if (n < 2) return samples;
  const std::size_t count = static_cast<std::size_t>(n);
  samples.sampleX.resize(count);
  samples.sampleY.resize(count);
  samples.sampleFault.resize(count);
  const double dx = (s.xRight - s.xLeft) / double(n - 1);
  for (std::size_t i = 0; i < count; ++i) samples.sampleX[i] = double(i) * dx + s.xLeft;
  if (analysisMode == AnalysisDialog::Funpar)
    interpreter::SetVariable('p', AnalysisInputs.pCurrent);
  interpreter::EvaluateBlock(samples.sampleX.data(), count, samples.sampleY.data(),
                             samples.sampleFault.data());
  return samples;
}

SampleArrays SampleFormula(int vp) {
  return SampleFormula(vp, SampleCount(PlotStateOf(vp)));
}

// The singularity notice: the dialog's two lines, then the window cleared and BSING on it.
void ShowSingularityNotice(int vp) {
  DialogLink& dialog = CurrentDialogLink();
  dialog.ShowResultLines("Your function has computational problems",
                         "within the interval. Wait, please...");
  platform::DeviceContext* window = PlotStateOf(vp).windowDc;
  if (window == nullptr) return;
  const bool single = analysisMode == AnalysisDialog::Funsimp;
  window->FillRect(platform::Rect{0, 0, single ? 439 : 409, single ? 369 : 386},
                   platform::Brush::SolidBrush(platform::colours::White));
  if (const platform::Surface* picture = dialog.SingularityPicture()) {
    BlitBitmap(*window, *picture, single ? 20 : 0, single ? 0 : 10, 410, 370, 0, 0);
  }
}

void SearchLimits(int vp, double& low, double& high, bool withNotice) {
  const SampleArrays samples = SampleFormula(vp);
  const std::size_t n = samples.sampleY.size();
  std::size_t failed = 0;
  double minimum = std::numeric_limits<double>::infinity();
  double maximum = -std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < n; ++i) {
    if (samples.sampleFault[i] != 0) {
      ++failed;
      continue;
    }
    minimum = std::min(minimum, samples.sampleY[i]);
    maximum = std::max(maximum, samples.sampleY[i]);
  }
  if (n == 0 || failed == n) {
    PlotStateOf(vp).noValidPoint = 1;
    return;
  }
  if (failed == 0) {
    low = minimum;
    high = maximum;
  } else {
    if (withNotice) ShowSingularityNotice(vp);
    const RangeGrowth range = GrowOrdinateRange(samples.View());
    low = range.low;
    high = range.high;
  }
  WidenOrdinateRange(low, high);
}

void DrawSegment(int vp, DevicePoint from, DevicePoint to) {
  MoveOrLine(vp, 0, from.x, from.y);
  MoveOrLine(vp, 1, to.x, to.y);
}

// The edge row a segment is cut at when its far end lies beyond it.
std::int32_t EdgeRow(const PlotState& s, std::int32_t outsideY) {
  return outsideY > s.plotRect.bottom ? s.plotRect.bottom : s.plotRect.top;
}

void Trace(int vp, bool withFaultLines) {
  PlotState& s = PlotStateOf(vp);
  AnalysisInputs.ymax = s.yTop;
  AnalysisInputs.ymin = s.yBottom;
  CurrentDialogLink().OrdinateRangeChosen();

  const SampleArrays samples = SampleFormula(vp);
  const std::size_t n = samples.sampleY.size();
  std::vector<DevicePoint> samplePixel(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (samples.sampleFault[i] == 0) {
      samplePixel[i] = WorldToDevice(samples.sampleX[i], samples.sampleY[i], vp);
    }
  }
  const int curveColour = s.titleSegmentColour[1];
  SetPen(vp, SolidStyle, curveColour, CurveWidth);
  for (std::size_t i = 0; i < n; ++i) {
    const bool valid = samples.sampleFault[i] == 0;
    if (!valid && withFaultLines) {
      // Ending at top - 1 (not painted) makes the line cover exactly the rows top ... bottom.
      const std::int32_t px = WorldToDevice(samples.sampleX[i], s.yBottom, vp).x;
      SetPen(vp, SolidStyle, s.gridColour, 1);
      DrawSegment(vp, {px, s.plotRect.bottom}, {px, s.plotRect.top - 1});
      SetPen(vp, SolidStyle, curveColour, CurveWidth);
    }
    if (!valid || i + 1 >= n || samples.sampleFault[i + 1] != 0) continue;
    const DevicePoint a = samplePixel[i], b = samplePixel[i + 1];
    const bool aVisible = RowVisible(vp, a.y), bVisible = RowVisible(vp, b.y);
    if (aVisible && bVisible) {
      DrawSegment(vp, a, b);
    } else if (aVisible) {
      DrawSegment(vp, a, {b.x, EdgeRow(s, b.y)});
    } else if (bVisible) {
      DrawSegment(vp, {a.x, EdgeRow(s, a.y)}, b);
    }
  }
}

}  // namespace

void DrawFrameWithLimits(int vp) {
  CreateFrameFonts(vp);
  LayoutPlotArea(vp);
  DrawFrameTicksGrid(vp);
  DrawXLabels(vp);
  DrawTitle(vp);
  PlotState& s = PlotStateOf(vp);
  s.noValidPoint = 0;
  double low = s.yBottom, high = s.yTop;
  FindOrdinateLimits(vp, low, high);
  if (s.noValidPoint != 0) return;
  SetYWindow(vp, low, high);
  DrawYLabels(vp);
  ComputeMapping(vp);
  DrawZeroAxes(vp);
}

void FindOrdinateLimits(int vp, double& low, double& high) {
  if (AnalysisInputs.manualYScale) {
    low = AnalysisInputs.ymin;
    high = AnalysisInputs.ymax;
    return;
  }
  SearchLimits(vp, low, high, true);
}

void FindOrdinateLimitsQuiet(int vp, double& low, double& high) {
  SearchLimits(vp, low, high, false);
}

void TraceCurve(int vp) {
  Trace(vp, true);
  DialogLink& dialog = CurrentDialogLink();
  if (!dialog.StageIsDrawing()) return;
  dialog.SetStageDrawn();
  if (AnalysisInputs.zeroChecked != 0 || AnalysisInputs.integralChecked != 0) {
    dialog.EnableDrawButton();
  }
  dialog.EnableNewButton();
}

void TraceFamilyCurve(int vp) {
  Trace(vp, false);
}

SampleTally TallySamples(int vp) {
  const SampleArrays samples = SampleFormula(vp);
  const auto& faults = samples.sampleFault;
  return SampleTally{
      static_cast<std::int64_t>(faults.size()),
      static_cast<std::int64_t>(faults.size()) - std::count(faults.begin(), faults.end(), 0)};
}

CurveSamples SampleCurve(int vp, std::int64_t count) {
  SampleArrays samples = count == 0 ? SampleFormula(vp) : SampleFormula(vp, count);
  return CurveSamples{std::move(samples.sampleX), std::move(samples.sampleY),
                      std::move(samples.sampleFault)};
}

bool RowVisible(int vp, std::int32_t py) {
  const PixelRect& p = PlotStateOf(vp).plotRect;
  return p.top <= py && py <= p.bottom;
}

}  // namespace plot
