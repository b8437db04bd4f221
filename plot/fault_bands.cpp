// Finding the fault bands of a curve's samples and the band under a pixel column.
#include "plot/fault_bands.h"

#include <cassert>

#include "plot/plot_state.h"

namespace plot {

std::vector<FaultBand> FindFaultBands(std::span<const double> x,
                                      std::span<const std::int32_t> status) {
  assert(x.size() == status.size());
  std::vector<FaultBand> bands;
  for (std::size_t i = 0; i < status.size(); ++i) {
    if (status[i] == 0) continue;
    const bool continues = i > 0 && status[i - 1] == status[i];
    if (continues) {
      bands.back().xLast = x[i];
      ++bands.back().samples;
    } else {
      bands.push_back(FaultBand{x[i], x[i], 1, status[i]});
    }
  }
  return bands;
}

const FaultBand* FaultBandAtColumn(const PlotState& state, std::int32_t px) {
  // The bands run left to right, so the last one that starts at or before px is the candidate.
  const FaultBand* found = nullptr;
  for (const FaultBand& band : state.faultBands) {
    if (WorldToDevice(state, band.xFirst, state.yBottom).x > px) break;
    if (WorldToDevice(state, band.xLast, state.yBottom).x >= px) found = &band;
  }
  return found;
}

}  // namespace plot
