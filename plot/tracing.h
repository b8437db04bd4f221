// Curve tracing with fault marking and the ordinate-limit search: the formula is sampled ten
// times per pixel column, failed samples become gray lines and break the curve, and the
// automatic ordinate range grows from the flattest piece until nine tenths of the curve fits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plot/curve_breaks.h"
#include "plot/plot_state.h"

namespace plot {

// Samples per pixel column of the plot area.
inline constexpr std::int32_t samplesPerPixel = 10;

// Frame, ordinate search, y window, y labels, mapping and zero axes of one picture, in that
// order; stops after the search when it sets noValidPoint. The caller clears drawDc first.
void DrawFrameWithLimits(int vp);
// The same with the ordinate limits found by `search` in place of FindOrdinateLimits.
using OrdinateSearch = std::function<void(double& low, double& high)>;
void DrawFrameWithSearch(int vp, const OrdinateSearch& search);
// The ordinate limits for the current formula over the x window: the manual limits as they
// stand, or the searched range, widened; sets singularityNoticed when samples fail. When
// no sample is valid it sets noValidPoint (which the caller cleared) and leaves low and high.
void FindOrdinateLimits(int vp, double& low, double& high);
// The samples of the members of one all-in-one family run: each member's quiet ordinate search
// keeps them and its trace takes them back in the same order, so the run evaluates every member
// once. Members are kept up to maxSamples samples in all; a member not kept, or whose p, x window
// or count differ from the trace's, is evaluated again. The proof of each member's steps is kept
// with its samples.
class FamilySampleStore {
 public:
  static constexpr std::size_t kMaxSamples = std::size_t{1} << 22;  // 48 MiB of values and codes

  explicit FamilySampleStore(std::size_t maxSamples = kMaxSamples) : maxSamples(maxSamples) {}

  struct Member {
    double p = 0, xLeft = 0, xRight = 0;
    std::vector<double> values;
    std::vector<std::int32_t> faults;
    std::vector<CurveBreak> breaks;
    std::string formula;  // the compiled text they are samples of
  };
  void Keep(Member member);
  // The next member kept, taken out, when it matches; nothing otherwise.
  std::optional<Member> TakeNext(double p, double xLeft, double xRight, std::size_t count,
                                 std::string_view formula);
  void Clear();

 private:
  std::size_t maxSamples;
  std::deque<Member> members;
  std::size_t samplesHeld = 0;
};

// The same search without the manual branch and without the notice (one family member); with
// a store, the member's samples are kept in it for TraceFamilyCurve.
void FindOrdinateLimitsQuiet(int vp, double& low, double& high, FamilySampleStore* keep = nullptr);
// Draws the curve in titleSegmentColour[1] with a gray line at every failed sample and keeps the
// fault bands of those samples in the plot state. With a proof, the breaks it found shape the
// curve: no segment across a pole, a jump or a step not proven, a gray line at a pole or a gap of
// the domain, the curve led up to a domain edge and the band ended there, a small open circle at a
// hole; the breaks are kept in the plot state too. The samples of the picture's own ordinate search
// are reused.
void TraceCurve(int vp);
// Draws one family member: no fault lines, so no bands and no marks, but the curve is broken
// where its proof found a pole, a jump or a step not proven. With a store, the samples its
// search kept are used when they match.
void TraceFamilyCurve(int vp, FamilySampleStore* kept = nullptr);
// Draws f' over the traced picture, on its axes, in palette colour `colour` with a dashed pen:
// sampled as the curve is, by the point derivative; joined between valid samples and cut at the
// plot area's edge, broken where f faults or is not differentiable. With a proof of f''s steps
// (CurveProof's derivativeProver) its breaks shape the curve as the curve's shape it: no segment
// across a pole, a jump or a step not proven, each branch led towards a pole or a domain edge;
// but no fault lines and no circles, and the plot state's bands, breaks and ordinate window stay
// the curve's. Returns f''s breaks, left to right.
std::vector<CurveBreak> TraceDerivative(int vp, int colour);
// How many samples a curve over the current x window takes and how many of them fail, sampled
// as the tracers sample (for reports such as curvimo-cli's).
struct SampleTally {
  std::int64_t samples = 0;
  std::int64_t failed = 0;
};
SampleTally TallySamples(int vp);
// The samples themselves: x, y and the status each evaluation left (0 for a valid sample).
// With `count` 0 those the tracers take; otherwise `count` samples spread the same way from
// xLeft to xRight (none for fewer than two).
struct CurveSamples {
  std::vector<double> x;
  std::vector<double> y;
  std::vector<std::int32_t> status;
};
CurveSamples SampleCurve(int vp, std::int64_t count = 0);
// The same samples a block of at most `blockSize` at a time, in ascending x, each block handed to
// `take` before the next is evaluated; stops early when `take` answers false.
void SampleCurveInBlocks(int vp, std::int64_t count, std::size_t blockSize,
                         const std::function<bool(const CurveSamples&)>& take);
// The automatic search of FindOrdinateLimitsQuiet over samples given instead of the formula's.
void FindOrdinateLimitsOf(int vp, const CurveSamples& samples, double& low, double& high);
// Traces samples given in ascending x as TraceCurve traces the formula's, gray lines and all,
// leaving the dialog's stage alone.
void TraceGivenSamples(int vp, const CurveSamples& samples);

// top <= py <= bottom of the plot area.
inline bool RowVisible(int vp, std::int32_t py) {
  const PixelRect& p = PlotStateOf(vp).plotRect;
  return p.top <= py && py <= p.bottom;
}

}  // namespace plot
