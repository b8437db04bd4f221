// Sampling, the two ordinate searches and the two curve tracers.
#include "plot/tracing.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "interpreter/evaluator.h"
#include "platform/draw/colour.h"
#include "plot/analysis_inputs.h"
#include "plot/fault_bands.h"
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

// Evaluates the formula at n abscissas from xLeft to xRight, with p = pCurrent for a family;
// each sample keeps its value and the status its evaluation left.
SampleArrays SampleFormula(const PlotState& s, std::int64_t n) {
  SampleArrays samples;
  if (n < 2) return samples;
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

SampleArrays SampleFormula(const PlotState& s) {
  return SampleFormula(s, SampleCount(s));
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
    if (withNotice) PlotStateOf(vp).singularityNoticed = true;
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

// Paints the pieces of a traced curve in the order of its samples, with three savings that keep
// every pixel, as drawDc copies and each kind of piece has one colour: a segment that joins two
// samples on one pixel paints nothing; the gray lines of neighbouring columns with no curve piece
// between them are one block, filled row by row (far faster than column by column on a large
// bitmap); and segments that go on one another along the same axis the same way are one line.
class CurvePainter {
 public:
  CurvePainter(platform::DeviceContext& dc, const PixelRect& area, platform::Colour faultColour)
      : dc(dc), area(area), faultBrush(platform::Brush::SolidBrush(faultColour)) {}

  // The gray line of column x, over the rows top ... bottom.
  void FaultColumn(std::int32_t x) {
    PaintRun();
    if (bandLeft > bandRight || x != bandRight + 1) {
      PaintBand();
      bandLeft = x;
    }
    bandRight = x;
  }

  // A line from `from` to `to` (not painted) with the pen selected in drawDc.
  void Segment(DevicePoint from, DevicePoint to) {
    end = to;
    moved = true;
    if (from == to) return;
    PaintBand();
    const int way = AxisWay(from, to);
    if (runPending && way != 0 && way == runWay && from == runTo) {
      runTo = to;
      return;
    }
    PaintRun();
    runFrom = from;
    runTo = to;
    runWay = way;
    runPending = true;
  }

  // Paints what is pending; drawDc's position ends where the last segment did.
  void Finish() {
    PaintBand();
    PaintRun();
    if (moved) dc.MoveTo(end.x, end.y);
  }

 private:
  // 1 to 4 for right, left, down and up along an axis; 0 for any other line.
  static int AxisWay(DevicePoint from, DevicePoint to) {
    if (from.y == to.y) return to.x > from.x ? 1 : 2;
    if (from.x == to.x) return to.y > from.y ? 3 : 4;
    return 0;
  }
  void PaintBand() {
    if (bandLeft > bandRight) return;
    dc.FillRect(platform::Rect{bandLeft, area.top, bandRight + 1, area.bottom + 1}, faultBrush);
    bandRight = bandLeft - 1;
  }
  void PaintRun() {
    if (!runPending) return;
    dc.MoveTo(runFrom.x, runFrom.y);
    dc.LineTo(runTo.x, runTo.y);
    runPending = false;
  }

  platform::DeviceContext& dc;
  const PixelRect area;
  const platform::Brush faultBrush;
  std::int32_t bandLeft = 0, bandRight = -1;  // fault columns not painted yet
  bool runPending = false;                    // a line not painted yet
  DevicePoint runFrom, runTo;
  int runWay = 0;
  bool moved = false;  // some segment came, ending at `end`
  DevicePoint end;
};

// The viewport's record, its mapping and its drawDc are read once for the whole curve.
// `given` samples, when there are, are traced in place of the formula's.
void Trace(int vp, bool withFaultLines, FamilySampleStore* kept,
           const SampleArrays* given = nullptr) {
  PlotState& s = PlotStateOf(vp);
  AnalysisInputs.ymax = s.yTop;
  AnalysisInputs.ymin = s.yBottom;

  SampleArrays own;
  if (given == nullptr) own = TraceSamples(s, kept);
  const SampleArrays& samples = given != nullptr ? *given : own;
  // A family member has no fault lines, so the picture has no bands.
  s.faultBands = withFaultLines ? FindFaultBands(samples.sampleX, samples.sampleFault)
                                : std::vector<FaultBand>{};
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
  CurvePainter painter(dc, area, PaletteColour(s.gridColour));
  for (std::size_t i = 0; i < n; ++i) {
    const bool valid = samples.sampleFault[i] == 0;
    if (!valid && withFaultLines && !FailsAgainInColumn(samples, samplePixel, i)) {
      painter.FaultColumn(samplePixel[i].x);
    }
    if (!valid || i + 1 >= n || samples.sampleFault[i + 1] != 0) continue;
    const DevicePoint a = samplePixel[i], b = samplePixel[i + 1];
    const bool aVisible = visible(a.y), bVisible = visible(b.y);
    if (aVisible && bVisible) {
      painter.Segment(a, b);
    } else if (aVisible) {
      painter.Segment(a, {b.x, EdgeRow(area, b.y)});
    } else if (bVisible) {
      painter.Segment({a.x, EdgeRow(area, a.y)}, b);
    }
  }
  painter.Finish();
}

}  // namespace

void DrawFrameWithLimits(int vp) {
  DrawFrameWithSearch(vp, [vp](double& low, double& high) { FindOrdinateLimits(vp, low, high); });
}

void DrawFrameWithSearch(int vp, const OrdinateSearch& search) {
  CreateFrameFonts(vp);
  LayoutPlotArea(vp);
  DrawFrameTicksGrid(vp);
  DrawXLabels(vp);
  DrawTitle(vp);
  PlotState& s = PlotStateOf(vp);
  s.faultBands.clear();  // a picture without a curve has no bands either
  s.noValidPoint = 0;
  s.singularityNoticed = false;
  double low = s.yBottom, high = s.yTop;
  search(low, high);
  if (s.noValidPoint != 0) return;
  SetYWindow(vp, low, high);
  DrawYLabels(vp);
  ComputeMapping(vp);
  DrawZeroAxes(vp);
}

void FindOrdinateLimits(int vp, double& low, double& high) {
  PlotStateOf(vp).singularityNoticed = false;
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

void FindOrdinateLimitsOf(int vp, const CurveSamples& samples, double& low, double& high) {
  SearchSamples(vp, SampleArrays{samples.x, samples.y, samples.status}, low, high, false);
}

void TraceGivenSamples(int vp, const CurveSamples& samples) {
  const SampleArrays arrays{samples.x, samples.y, samples.status};
  Trace(vp, true, nullptr, &arrays);
}

SampleTally TallySamples(int vp) {
  const SampleArrays samples = SampleFormula(PlotStateOf(vp));
  const auto& faults = samples.sampleFault;
  return SampleTally{
      static_cast<std::int64_t>(faults.size()),
      static_cast<std::int64_t>(faults.size()) - std::count(faults.begin(), faults.end(), 0)};
}

CurveSamples SampleCurve(int vp, std::int64_t count) {
  const PlotState& s = PlotStateOf(vp);
  SampleArrays samples = count == 0 ? SampleFormula(s) : SampleFormula(s, count);
  return CurveSamples{std::move(samples.sampleX), std::move(samples.sampleY),
                      std::move(samples.sampleFault)};
}

}  // namespace plot
