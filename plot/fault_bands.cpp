// Finding the fault bands of a curve's samples and the band under a pixel column.
#include "plot/fault_bands.h"

#include <algorithm>
#include <cassert>

#include "plot/plot_state.h"

namespace plot {

namespace {

// The located edge in the step from sample `step` to the next, if the breaks hold one.
BandEdge EdgeAtStep(std::span<const CurveBreak> breaks, std::size_t step) {
  const auto it = std::lower_bound(breaks.begin(), breaks.end(), step,
                                   [](const CurveBreak& b, std::size_t s) { return b.step < s; });
  if (it == breaks.end() || it->step != step) return {};
  if (it->cause != BreakCause::DomainEdge && it->cause != BreakCause::Pole) return {};
  return BandEdge{true, it->cause, it->lo, it->hi};
}

}  // namespace

std::vector<FaultBand> FindFaultBands(std::span<const double> x,
                                      std::span<const std::int32_t> status,
                                      std::span<const CurveBreak> breaks) {
  assert(x.size() == status.size());
  std::vector<FaultBand> bands;
  for (std::size_t i = 0; i < status.size(); ++i) {
    if (status[i] == 0) continue;
    const bool continues = i > 0 && status[i - 1] == status[i];
    if (continues) {
      bands.back().xLast = x[i];
      ++bands.back().samples;
    } else {
      bands.push_back(FaultBand{x[i], x[i], 1, status[i], {}, {}});
      if (i > 0 && status[i - 1] == 0) bands.back().left = EdgeAtStep(breaks, i - 1);
    }
    if (i + 1 < status.size() && status[i + 1] == 0) bands.back().right = EdgeAtStep(breaks, i);
  }
  return bands;
}

const FaultBand* FaultBandAtColumn(const PlotState& state, std::int32_t px) {
  // The bands run left to right, so the last one that starts at or before px is the candidate.
  const FaultBand* found = nullptr;
  for (const FaultBand& band : state.faultBands) {
    if (WorldToDevice(state, BandStart(band), state.yBottom).x > px) break;
    if (WorldToDevice(state, BandEnd(band), state.yBottom).x >= px) found = &band;
  }
  return found;
}

}  // namespace plot
