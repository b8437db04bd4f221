// Sampling, the two ordinate searches and the two curve tracers.
#include "plot/tracing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "interpreter/compiled_formula.h"
#include "interpreter/evaluator.h"
#include "interpreter/point_derivative.h"
#include "interpreter/status_table.h"
#include "platform/draw/colour.h"
#include "plot/analysis_inputs.h"
#include "plot/curve_breaks.h"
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
constexpr int HoleWidth = 1;
constexpr std::int32_t HoleRadius = 3;

// The samples of one operation; they live only for that call.
struct SampleArrays {
  std::vector<double> sampleX;
  std::vector<double> sampleY;
  std::vector<std::int32_t> sampleFault;
  std::vector<CurveBreak> breaks;  // the proof's, in step order; none for a sampled picture
};

// N = plot columns x samplesPerPixel; fewer than two samples means a plot area too small to
// carry a curve, and nothing is sampled.
std::int64_t SampleCount(const PlotState& s) {
  const std::int64_t n =
      (std::int64_t{s.plotRect.right} - s.plotRect.left + 1) * std::int64_t{samplesPerPixel};
  return n >= 2 ? n : 0;
}

// x_i = (i - 1) dx + xLeft, i = 1 ... N, for the i from first + 1 on that fill `x`.
void FillAbscissas(const PlotState& s, std::size_t count, std::size_t first, std::span<double> x) {
  const double dx = (s.xRight - s.xLeft) / double(count - 1);
  for (std::size_t k = 0; k < x.size(); ++k) x[k] = double(first + k) * dx + s.xLeft;
}

std::vector<double> Abscissas(const PlotState& s, std::size_t count) {
  std::vector<double> x(count);
  FillAbscissas(s, count, 0, x);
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

void SearchValues(int vp, std::span<const double> y, std::span<const std::int32_t> status,
                  double& low, double& high, bool withNotice) {
  const std::size_t n = y.size();
  std::size_t failed = 0;
  double minimum = std::numeric_limits<double>::infinity();
  double maximum = -std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < n; ++i) {
    if (status[i] != 0) {
      ++failed;
      continue;
    }
    minimum = std::min(minimum, y[i]);
    maximum = std::max(maximum, y[i]);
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
    const RangeGrowth range = GrowOrdinateRange(Samples{y, status});
    low = range.low;
    high = range.high;
  }
  WidenOrdinateRange(low, high);
}

// The samples of a picture of the formula and the proof of the steps between them.
SampleArrays ProvenSamples(const PlotState& s) {
  SampleArrays samples = SampleFormula(s, SampleCount(s));
  samples.breaks = ProveCurve(samples.sampleX, samples.sampleFault);
  return samples;
}

// A pole or a gap between two valid samples counts as a failed sample there, as one at a sample
// does.
void SearchSamples(int vp, const SampleArrays& samples, double& low, double& high,
                   bool withNotice) {
  if (HasFailureBetweenValidSamples(samples.breaks, samples.sampleFault)) {
    const SearchView view =
        WithFailuresBetweenSamples(samples.sampleY, samples.sampleFault, samples.breaks);
    SearchValues(vp, view.y, view.status, low, high, withNotice);
  } else {
    SearchValues(vp, samples.sampleY, samples.sampleFault, low, high, withNotice);
  }
}

// The samples the single picture's search took, for its trace.
FamilySampleStore singlePicture;

std::string_view FormulaText() {
  const interpreter::CompiledFormulaRecord& f = interpreter::CompiledFormula;
  return {f.text, static_cast<std::size_t>(f.textLength)};
}

void SearchLimits(int vp, double& low, double& high, bool withNotice, FamilySampleStore* keep) {
  const PlotState& s = PlotStateOf(vp);
  SampleArrays samples = ProvenSamples(s);
  SearchSamples(vp, samples, low, high, withNotice);
  if (keep != nullptr) {
    keep->Keep({AnalysisInputs.pCurrent, s.xLeft, s.xRight, std::move(samples.sampleY),
                std::move(samples.sampleFault), std::move(samples.breaks),
                std::string(FormulaText())});
  }
}

// The kept samples of the member being traced, or its samples evaluated now.
SampleArrays TraceSamples(const PlotState& s, FamilySampleStore* kept) {
  const std::size_t count = static_cast<std::size_t>(SampleCount(s));
  std::optional<FamilySampleStore::Member> member;
  if (kept != nullptr && count > 0) {
    member = kept->TakeNext(AnalysisInputs.pCurrent, s.xLeft, s.xRight, count, FormulaText());
  }
  if (!member) return ProvenSamples(s);
  return SampleArrays{Abscissas(s, count), std::move(member->values), std::move(member->faults),
                      std::move(member->breaks)};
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
  CurvePainter(platform::DeviceContext& dc, const PixelRect& area, platform::Colour faultColour,
               bool dashed)
      : dc(dc), area(area), faultBrush(platform::Brush::SolidBrush(faultColour)), dashed(dashed) {}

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
    if (dashed) {
      PaintRun();
      Dashes(from, to);
      return;
    }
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
  // The pen's own pattern starts again at every line, and a curve's lines are a pixel or two
  // long: the dashes are laid along the whole curve instead, kDash pixels on and kGap off.
  void Dashes(DevicePoint from, DevicePoint to) {
    const double length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    const auto along = [&](double t) {
      return DevicePoint{static_cast<std::int32_t>(std::lround(from.x + t * (to.x - from.x))),
                         static_cast<std::int32_t>(std::lround(from.y + t * (to.y - from.y)))};
    };
    double done = 0;
    while (done < length) {
      const double piece = std::min(length - done, (dashOn ? kDash : kGap) - dashPhase);
      if (dashOn) {
        const DevicePoint a = along(done / length), b = along((done + piece) / length);
        dc.MoveTo(a.x, a.y);
        dc.LineTo(b.x, b.y);
      }
      done += piece;
      dashPhase += piece;
      if (dashPhase >= (dashOn ? kDash : kGap)) {
        dashPhase = 0;
        dashOn = !dashOn;
      }
    }
  }
  static constexpr double kDash = 6, kGap = 4;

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
  const bool dashed;
  bool dashOn = true;    // where the last segment left the dashes
  double dashPhase = 0;  // pixels into the current dash or gap
};

// The value at x, or NaN where the point evaluator faults.
double PointValue(double x) {
  interpreter::SetVariable('x', x);
  interpreter::ProgramStatus = 0;
  const double y = interpreter::EvaluateFormula();
  return interpreter::ProgramStatus == 0 ? y : std::numeric_limits<double>::quiet_NaN();
}

// The value a curve is led with towards a break: f's or f''s, NaN where it fails.
using CurveValue = double (*)(double x);

// One curve into drawDc: the samples joined step by step, as the breaks of their proof allow.
// The viewport's record, its mapping and its drawDc are read once for the whole curve.
class CurveTrace {
 public:
  CurveTrace(PlotState& s, const SampleArrays& samples, bool withFaultLines, bool dashed = false,
             CurveValue value = PointValue)
      : s(s),
        samples(samples),
        withFaultLines(withFaultLines),
        value(value),
        area(s.plotRect),
        painter(*s.drawDc, area, PaletteColour(s.gridColour), dashed) {
    const std::size_t n = samples.sampleY.size();
    // A failed sample keeps only its column, the x of its fault line.
    samplePixel.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      const bool valid = samples.sampleFault[i] == 0;
      samplePixel[i] = Pixel(samples.sampleX[i], valid ? samples.sampleY[i] : s.yBottom);
    }
  }

  void Run() {
    const std::size_t n = samplePixel.size();
    const auto& fault = samples.sampleFault;
    std::size_t next = 0;  // the first break not passed
    for (std::size_t i = 0; i < n; ++i) {
      const bool valid = fault[i] == 0;
      if (!valid && withFaultLines && !FailsAgainInColumn(samples, samplePixel, i)) {
        painter.FaultColumn(samplePixel[i].x);
      }
      if (i + 1 >= n) break;
      const CurveBreak* at = nullptr;
      if (next < samples.breaks.size() && samples.breaks[next].step == i) {
        at = &samples.breaks[next++];
      }
      const bool nextValid = fault[i + 1] == 0;
      if (at != nullptr && valid != nextValid) {
        LeadToEdge(i, *at);
      } else if (valid && nextValid) {
        Step(i, at);
      }
    }
    painter.Finish();
  }

  const std::vector<DevicePoint>& Holes() const { return holes; }

 private:
  DevicePoint Pixel(double x, double y) const { return WorldToDevice(s, x, y); }
  bool Visible(std::int32_t py) const { return area.top <= py && py <= area.bottom; }

  // A segment inside the plot area, cut at the edge row where one end lies beyond it, nothing
  // where both do.
  void Join(DevicePoint a, DevicePoint b) {
    const bool aVisible = Visible(a.y), bVisible = Visible(b.y);
    if (aVisible && bVisible) {
      painter.Segment(a, b);
    } else if (aVisible) {
      painter.Segment(a, {b.x, EdgeRow(area, b.y)});
    } else if (bVisible) {
      painter.Segment({a.x, EdgeRow(area, a.y)}, b);
    }
  }

  // Two valid samples: joined, unless the proof broke the step between them.
  void Step(std::size_t i, const CurveBreak* at) {
    if (at == nullptr || at->cause == BreakCause::Hole) {
      if (at != nullptr && withFaultLines) holes.push_back(Pixel(BreakAbscissa(*at), at->value));
      Join(samplePixel[i], samplePixel[i + 1]);
      return;
    }
    if (!FailsBetweenValidSamples(*at, samples.sampleFault)) return;
    LeadTowards(i, at->lo);
    if (withFaultLines) {
      // A pole's column, or the columns of a gap.
      const bool gap = at->cause == BreakCause::DomainEdge;
      const std::int32_t first = Pixel(gap ? at->lo : BreakAbscissa(*at), s.yBottom).x;
      const std::int32_t last = gap ? Pixel(at->hi, s.yBottom).x : first;
      for (std::int32_t column = first; column <= last; ++column) painter.FaultColumn(column);
    }
    LeadTowards(i + 1, at->hi);
  }

  // From sample i towards `to`, the proven end of f's continuous side at a pole or a gap: points
  // ever closer to it until one leaves the plot area, so that a branch reaches the edge.
  void LeadTowards(std::size_t i, double to) {
    const double from = samples.sampleX[i];
    std::vector<DevicePoint> points{samplePixel[i]};
    for (int k = 1; k <= kLeadPoints && Visible(points.back().y); ++k) {
      const double x = to + (from - to) * std::ldexp(1.0, -k);
      if (x == to || x == from) break;
      const double y = value(x);
      if (std::isnan(y)) break;
      points.push_back(Pixel(x, y));
    }
    if (to < from) std::reverse(points.begin(), points.end());
    for (std::size_t k = 0; k + 1 < points.size(); ++k) Join(points[k], points[k + 1]);
  }

  // A valid and a failed sample with the domain's edge located between them: the curve is led up
  // to the edge and the band of the failed sample starts there.
  void LeadToEdge(std::size_t i, const CurveBreak& edge) {
    if (edge.cause != BreakCause::DomainEdge) return;
    const bool curveOnLeft = samples.sampleFault[i] == 0;
    const bool reaches = std::isfinite(edge.value);
    if (curveOnLeft) {
      if (reaches) Join(samplePixel[i], Pixel(edge.lo, edge.value));
      if (withFaultLines) painter.FaultColumn(Pixel(edge.hi, s.yBottom).x);
    } else {
      if (withFaultLines) painter.FaultColumn(Pixel(edge.lo, s.yBottom).x);
      if (reaches) Join(Pixel(edge.hi, edge.value), samplePixel[i + 1]);
    }
  }

  static constexpr int kLeadPoints = 60;

  PlotState& s;
  const SampleArrays& samples;
  const bool withFaultLines;
  const CurveValue value;
  const PixelRect area;
  CurvePainter painter;
  std::vector<DevicePoint> samplePixel;
  std::vector<DevicePoint> holes;
};

// A small open circle in the curve's colour at each hole inside the plot area.
void PaintHoles(int vp, const std::vector<DevicePoint>& holes) {
  PlotState& s = PlotStateOf(vp);
  if (holes.empty()) return;
  const platform::Brush inside = platform::Brush::SolidBrush(PaletteColour(s.backgroundColour));
  const platform::Brush kept = s.drawDc->SelectBrush(inside);
  SetPen(vp, SolidStyle, s.titleSegmentColour[1], HoleWidth);
  for (const DevicePoint& hole : holes) {
    const bool inArea = s.plotRect.left <= hole.x && hole.x <= s.plotRect.right &&
                        s.plotRect.top <= hole.y && hole.y <= s.plotRect.bottom;
    if (inArea) DrawCircle(vp, hole.x, hole.y, HoleRadius);
  }
  s.drawDc->SelectBrush(kept);
}

// Runs `draw` at this picture's p, leaving x, p and ProgramStatus as they were.
template <typename Draw>
void AtPicturesParameter(Draw draw) {
  const std::int32_t keptStatus = interpreter::ProgramStatus;
  const double keptX = interpreter::CompiledFormula.variables['x' - 'a'];
  const double keptP = interpreter::CompiledFormula.variables['p' - 'a'];
  if (analysisMode == AnalysisDialog::Funpar)
    interpreter::SetVariable('p', AnalysisInputs.pCurrent);
  draw();
  interpreter::SetVariable('x', keptX);
  interpreter::SetVariable('p', keptP);
  interpreter::ProgramStatus = keptStatus;
}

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
  s.faultBands = withFaultLines
                     ? FindFaultBands(samples.sampleX, samples.sampleFault, samples.breaks)
                     : std::vector<FaultBand>{};
  s.curveBreaks = withFaultLines ? samples.breaks : std::vector<CurveBreak>{};
  if (s.drawDc == nullptr) return;
  // Leading a branch to a pole evaluates the formula again, at this member's p.
  AtPicturesParameter([&] {
    SetPen(vp, SolidStyle, s.titleSegmentColour[1], CurveWidth);
    CurveTrace trace(s, samples, withFaultLines);
    trace.Run();
    PaintHoles(vp, trace.Holes());
  });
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
  s.curveBreaks.clear();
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
  singlePicture.Clear();
  if (AnalysisInputs.manualYScale) {
    low = AnalysisInputs.ymin;
    high = AnalysisInputs.ymax;
    return;
  }
  SearchLimits(vp, low, high, true, &singlePicture);
}

void FindOrdinateLimitsQuiet(int vp, double& low, double& high, FamilySampleStore* keep) {
  SearchLimits(vp, low, high, false, keep);
}

void TraceCurve(int vp) {
  Trace(vp, true, &singlePicture);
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
                                                                     std::size_t count,
                                                                     std::string_view formula) {
  if (members.empty()) return std::nullopt;
  Member member = std::move(members.front());
  members.pop_front();
  samplesHeld -= member.values.size();
  if (member.p != p || member.xLeft != xLeft || member.xRight != xRight ||
      member.values.size() != count || member.formula != formula) {
    return std::nullopt;
  }
  return member;
}

void FamilySampleStore::Clear() {
  members.clear();
  samplesHeld = 0;
}

void FindOrdinateLimitsOf(int vp, const CurveSamples& samples, double& low, double& high) {
  SearchSamples(vp, SampleArrays{samples.x, samples.y, samples.status, {}}, low, high, false);
}

void TraceGivenSamples(int vp, const CurveSamples& samples) {
  const SampleArrays arrays{samples.x, samples.y, samples.status, {}};
  Trace(vp, true, nullptr, &arrays);
}

std::vector<CurveBreak> TraceDerivative(int vp, int colour) {
  PlotState& s = PlotStateOf(vp);
  const std::int64_t n = SampleCount(s);
  if (s.drawDc == nullptr || n < 2) return {};
  SampleArrays slopes;
  AtPicturesParameter([&] {
    slopes.sampleX = Abscissas(s, static_cast<std::size_t>(n));
    slopes.sampleY.resize(slopes.sampleX.size());
    slopes.sampleFault.resize(slopes.sampleX.size());
    for (std::size_t i = 0; i < slopes.sampleX.size(); ++i) {
      slopes.sampleY[i] = interpreter::SlopeAt(slopes.sampleX[i]);
      // Where f is not differentiable the sample fails as one where f faults does.
      slopes.sampleFault[i] = std::isnan(slopes.sampleY[i]) ? 1 : 0;
    }
    slopes.breaks = ProveDerivativeCurve(slopes.sampleX, slopes.sampleFault);
    SetPen(vp, SolidStyle, colour, 1);
    CurveTrace(s, slopes, false, true, interpreter::SlopeAt).Run();
  });
  return std::move(slopes.breaks);
}

SampleTally TallySamples(int vp) {
  const SampleArrays samples = SampleFormula(PlotStateOf(vp), SampleCount(PlotStateOf(vp)));
  const auto& faults = samples.sampleFault;
  return SampleTally{
      static_cast<std::int64_t>(faults.size()),
      static_cast<std::int64_t>(faults.size()) - std::count(faults.begin(), faults.end(), 0)};
}

CurveSamples SampleCurve(int vp, std::int64_t count) {
  const PlotState& s = PlotStateOf(vp);
  SampleArrays samples = SampleFormula(s, count == 0 ? SampleCount(s) : count);
  return CurveSamples{std::move(samples.sampleX), std::move(samples.sampleY),
                      std::move(samples.sampleFault)};
}

void SampleCurveInBlocks(int vp, std::int64_t count, std::size_t blockSize,
                         const std::function<bool(const CurveSamples&)>& take) {
  const PlotState& s = PlotStateOf(vp);
  const std::int64_t n = count == 0 ? SampleCount(s) : count;
  if (n < 2 || blockSize == 0) return;
  const std::size_t total = static_cast<std::size_t>(n);
  if (analysisMode == AnalysisDialog::Funpar)
    interpreter::SetVariable('p', AnalysisInputs.pCurrent);
  CurveSamples block;
  for (std::size_t first = 0; first < total; first += blockSize) {
    const std::size_t size = std::min(blockSize, total - first);
    block.x.resize(size);
    block.y.resize(size);
    block.status.resize(size);
    FillAbscissas(s, total, first, block.x);
    interpreter::EvaluateBlock(block.x.data(), size, block.y.data(), block.status.data());
    if (!take(block)) return;
  }
}

}  // namespace plot
