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

// x_i = (i - 1) dx + xLeft, i = 1 ... N.
std::vector<double> Abscissas(const PlotState& s, std::size_t count) {
  std::vector<double> x(count);
  const double dx = (s.xRight - s.xLeft) / double(count - 1);
  for (std::size_t i = 0; i < count; ++i) x[i] = double(i) * dx + s.xLeft;
  return x;
}

// Evaluates the formula at the abscissas, with p = pCurrent for a family; each sample keeps its
// value and the status its evaluation left.
SampleArrays SampleFormula(const PlotState& s) {
  SampleArrays samples;
  const std::int64_t n = SampleCount(s);
  if (n == 0) return samples;
  const std::size_t count = static_cast<std::size_t>(n);
  samples.sampleX = Abscissas(s, count);
  samples.sampleY.resize(count);
  samples.sampleFault.resize(count);
  if (analysisMode == AnalysisDialog::Funpar)
    interpreter::SetVariable('p', AnalysisInputs.pCurrent);
  interpreter::EvaluateBlock(samples.sampleX.data(), count, samples.sampleY.data(),
                             samples.sampleFault.data());
  return samples;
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

void SearchSamples(int vp, const SampleArrays& samples, double& low, double& high,
                   bool withNotice) {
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

void SearchLimits(int vp, double& low, double& high, bool withNotice, FamilySampleStore* keep) {
  const PlotState& s = PlotStateOf(vp);
  SampleArrays samples = SampleFormula(s);
  SearchSamples(vp, samples, low, high, withNotice);
  if (keep != nullptr) {
    keep->Keep({AnalysisInputs.pCurrent, s.xLeft, s.xRight, std::move(samples.sampleY),
                std::move(samples.sampleFault)});
  }
}

// The kept samples of the member being traced, or its samples evaluated now.
SampleArrays TraceSamples(const PlotState& s, FamilySampleStore* kept) {
  const std::size_t count = static_cast<std::size_t>(SampleCount(s));
  std::optional<FamilySampleStore::Member> member;
  if (kept != nullptr && count > 0) {
    member = kept->TakeNext(AnalysisInputs.pCurrent, s.xLeft, s.xRight, count);
  }
  if (!member) return SampleFormula(s);
  return SampleArrays{Abscissas(s, count), std::move(member->values), std::move(member->faults)};
}

void DrawSegment(platform::DeviceContext& dc, DevicePoint from, DevicePoint to) {
  dc.MoveTo(from.x, from.y);
  dc.LineTo(to.x, to.y);
}

// The edge row a segment is cut at when its far end lies beyond it.
std::int32_t EdgeRow(const PixelRect& plotRect, std::int32_t outsideY) {
  return outsideY > plotRect.bottom ? plotRect.bottom : plotRect.top;
}

// Whether a later sample of the same column fails too. Columns never decrease along the samples
// and drawDc copies, so the fault line of the column's last failed sample paints over every
// earlier one with the same pixels: one line per column gives the picture of one per sample.
bool FailsAgainInColumn(const SampleArrays& samples, const std::vector<DevicePoint>& samplePixel,
                        std::size_t i) {
  for (std::size_t j = i + 1; j < samplePixel.size() && samplePixel[j].x == samplePixel[i].x; ++j) {
    if (samples.sampleFault[j] != 0) return true;
  }
  return false;
}

// The viewport's record, its mapping and its drawDc are read once for the whole curve.
void Trace(int vp, bool withFaultLines, FamilySampleStore* kept) {
  PlotState& s = PlotStateOf(vp);
  AnalysisInputs.ymax = s.yTop;
  AnalysisInputs.ymin = s.yBottom;
  CurrentDialogLink().OrdinateRangeChosen();

  const SampleArrays samples = TraceSamples(s, kept);
  if (s.drawDc == nullptr) return;
  platform::DeviceContext& dc = *s.drawDc;
  const PixelRect area = s.plotRect;
  const std::size_t n = samples.sampleY.size();
  // A failed sample keeps only its column, the x of its fault line.
  std::vector<DevicePoint> samplePixel(n);
  for (std::size_t i = 0; i < n; ++i) {
    const bool valid = samples.sampleFault[i] == 0;
    samplePixel[i] = WorldToDevice(s, samples.sampleX[i], valid ? samples.sampleY[i] : s.yBottom);
  }
  const auto visible = [&area](std::int32_t py) { return area.top <= py && py <= area.bottom; };
  SetPen(vp, SolidStyle, s.titleSegmentColour[1], CurveWidth);
  // The gray line of a column covers its rows top ... bottom. Lines of neighbouring columns with
  // no curve piece between them are painted as one block, row by row, which a large bitmap
  // takes far faster than column by column; drawDc copies, so the pixels are the same.
  const platform::Brush faultBrush = platform::Brush::SolidBrush(PaletteColour(s.gridColour));
  std::int32_t bandLeft = 0, bandRight = -1;  // fault columns not painted yet
  const auto paintBand = [&] {
    if (bandLeft > bandRight) return;
    dc.FillRect(platform::Rect{bandLeft, area.top, bandRight + 1, area.bottom + 1}, faultBrush);
    bandRight = bandLeft - 1;
  };
  // Half the segments of a flat curve join two samples on one pixel: they paint nothing.
  const auto segment = [&](DevicePoint from, DevicePoint to) {
    if (from == to) {
      dc.MoveTo(to.x, to.y);
      return;
    }
    paintBand();
    DrawSegment(dc, from, to);
  };
  for (std::size_t i = 0; i < n; ++i) {
    const bool valid = samples.sampleFault[i] == 0;
    if (!valid && withFaultLines && !FailsAgainInColumn(samples, samplePixel, i)) {
      const std::int32_t px = samplePixel[i].x;
      if (bandLeft > bandRight || px != bandRight + 1) {
        paintBand();
        bandLeft = px;
      }
      bandRight = px;
    }
    if (!valid || i + 1 >= n || samples.sampleFault[i + 1] != 0) continue;
    const DevicePoint a = samplePixel[i], b = samplePixel[i + 1];
    const bool aVisible = visible(a.y), bVisible = visible(b.y);
    if (aVisible && bVisible) {
      segment(a, b);
    } else if (aVisible) {
      segment(a, {b.x, EdgeRow(area, b.y)});
    } else if (bVisible) {
      segment({a.x, EdgeRow(area, a.y)}, b);
    }
  }
  paintBand();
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
  SearchLimits(vp, low, high, true, nullptr);
}

void FindOrdinateLimitsQuiet(int vp, double& low, double& high, FamilySampleStore* keep) {
  SearchLimits(vp, low, high, false, keep);
}

void TraceCurve(int vp) {
  Trace(vp, true, nullptr);
  DialogLink& dialog = CurrentDialogLink();
  if (!dialog.StageIsDrawing()) return;
  dialog.SetStageDrawn();
  if (AnalysisInputs.zeroChecked != 0 || AnalysisInputs.integralChecked != 0) {
    dialog.EnableDrawButton();
  }
  dialog.EnableNewButton();
}

void TraceFamilyCurve(int vp, FamilySampleStore* kept) {
  Trace(vp, false, kept);
}

void FamilySampleStore::Keep(Member member) {
  if (samplesHeld + member.values.size() > maxSamples) return;
  samplesHeld += member.values.size();
  members.push_back(std::move(member));
}

std::optional<FamilySampleStore::Member> FamilySampleStore::TakeNext(double p, double xLeft,
                                                                     double xRight,
                                                                     std::size_t count) {
  if (members.empty()) return std::nullopt;
  Member member = std::move(members.front());
  members.pop_front();
  samplesHeld -= member.values.size();
  if (member.p != p || member.xLeft != xLeft || member.xRight != xRight ||
      member.values.size() != count) {
    return std::nullopt;
  }
  return member;
}

SampleTally TallySamples(int vp) {
  const SampleArrays samples = SampleFormula(PlotStateOf(vp));
  const auto& faults = samples.sampleFault;
  return SampleTally{
      static_cast<std::int64_t>(faults.size()),
      static_cast<std::int64_t>(faults.size()) - std::count(faults.begin(), faults.end(), 0)};
}

}  // namespace plot
