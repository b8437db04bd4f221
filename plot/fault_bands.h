// The fault bands of a traced curve: the runs of neighbouring samples that failed with one
// status code, each painted as gray lines, found from the samples' abscissas and statuses.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "plot/curve_breaks.h"

namespace plot {

struct PlotState;

// Where a proof put the end of a band between its last failed sample and the valid one beside
// it: [lo, hi] holds the edge (a domain edge, or a pole where the values overflow).
struct BandEdge {
  bool located = false;
  BreakCause cause = BreakCause::DomainEdge;
  double lo = 0.0, hi = 0.0;

  friend bool operator==(const BandEdge&, const BandEdge&) = default;
};

struct FaultBand {
  double xFirst = 0.0;       // abscissa of the band's first sample
  double xLast = 0.0;        // and of its last
  std::int64_t samples = 0;  // failed samples in the band
  std::int32_t code = 0;     // the status each of them left
  BandEdge left, right;      // not located at the ends of the samples, or without a proof

  friend bool operator==(const FaultBand&, const FaultBand&) = default;
};

// The maximal runs of consecutive samples with a status other than 0, split where the status
// changes; x and status are one entry per sample, in the order of the samples. The breaks of
// the steps beside a band give its located edges.
std::vector<FaultBand> FindFaultBands(std::span<const double> x,
                                      std::span<const std::int32_t> status,
                                      std::span<const CurveBreak> breaks = {});

// Where the band's gray lines start and end: at its located edges, else at its own samples.
inline double BandStart(const FaultBand& band) {
  return band.left.located ? band.left.hi : band.xFirst;
}
inline double BandEnd(const FaultBand& band) {
  return band.right.located ? band.right.lo : band.xLast;
}

// The band of the state's last traced curve whose gray lines cover pixel column px, or null.
// A column holding the ends of two bands gives the later one, whose line was painted last.
const FaultBand* FaultBandAtColumn(const PlotState& state, std::int32_t px);

}  // namespace plot
