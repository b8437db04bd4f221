// The fault bands of a traced curve: the runs of neighbouring samples that failed with one
// status code, each painted as gray lines, found from the samples' abscissas and statuses.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace plot {

struct PlotState;

struct FaultBand {
  double xFirst = 0.0;       // abscissa of the band's first sample
  double xLast = 0.0;        // and of its last
  std::int64_t samples = 0;  // failed samples in the band
  std::int32_t code = 0;     // the status each of them left

  friend bool operator==(const FaultBand&, const FaultBand&) = default;
};

// The maximal runs of consecutive samples with a status other than 0, split where the status
// changes; x and status are one entry per sample, in the order of the samples.
std::vector<FaultBand> FindFaultBands(std::span<const double> x,
                                      std::span<const std::int32_t> status);

// The band of the state's last traced curve whose gray lines cover pixel column px, or null.
// A column holding the ends of two bands gives the later one, whose line was painted last.
const FaultBand* FaultBandAtColumn(const PlotState& state, std::int32_t px);

}  // namespace plot
