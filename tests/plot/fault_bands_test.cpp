// Fault bands from sample statuses: maximal runs split by code, and the band under a column
// where two bands meet.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "plot/fault_bands.h"
#include "plot/plot_state.h"

namespace {

using plot::FaultBand;

// A band as the samples alone give it: no located edges.
FaultBand Band(double xFirst, double xLast, std::int64_t samples, std::int32_t code) {
  return FaultBand{xFirst, xLast, samples, code, {}, {}};
}

TEST(FaultBands, AreTheMaximalRunsOfOneCode) {
  struct Case {
    std::string name;
    std::vector<std::int32_t> status;  // sample i lies at x = 10 i
    std::vector<FaultBand> bands;
  };
  const std::vector<Case> cases = {
      {"no samples", {}, {}},
      {"clean", {0, 0, 0}, {}},
      {"the first sample alone", {-10, 0, 0}, {Band(0, 0, 1, -10)}},
      {"the last sample alone", {0, 0, -16}, {Band(20, 20, 1, -16)}},
      {"every sample", {-9, -9, -9}, {Band(0, 20, 3, -9)}},
      {"one code parted by a valid sample",
       {-16, 0, -16},
       {Band(0, 0, 1, -16), Band(20, 20, 1, -16)}},
      {"a code change splits a run",
       {0, -16, -16, -18, -18, -18, 0, -16},
       {Band(10, 20, 2, -16), Band(30, 50, 3, -18), Band(70, 70, 1, -16)}},
      {"codes that alternate",
       {-16, -18, -16},
       {Band(0, 0, 1, -16), Band(10, 10, 1, -18), Band(20, 20, 1, -16)}},
  };
  for (const Case& c : cases) {
    std::vector<double> x(c.status.size());
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = 10.0 * double(i);
    EXPECT_EQ(plot::FindFaultBands(x, c.status), c.bands) << c.name;
  }
}

TEST(FaultBands, TheBandAtAColumnIsTheOneWhoseLineWasPaintedLast) {
  plot::PlotState s;
  s.plotRect = plot::PixelRect{0, 0, 9, 9};
  s.xLeft = 0;
  s.xRight = 9;
  s.yBottom = 0;
  s.yTop = 1;
  plot::AllocatePlotStates(1);
  plot::PlotStateOf(1) = s;
  plot::ComputeMapping(1);  // column = x, rounded
  plot::PlotState& mapped = plot::PlotStateOf(1);
  // Both of the first two bands reach column 5; the second was traced after the first.
  mapped.faultBands = {Band(2.0, 4.6, 4, -16), Band(4.8, 6.0, 3, -18), Band(8.0, 8.0, 1, -10)};
  const std::vector<int> expected = {-1, -1, 0, 0, 0, 1, 1, -1, 2, -1};  // band index per column
  for (std::int32_t px = 0; px < 10; ++px) {
    const FaultBand* band = plot::FaultBandAtColumn(mapped, px);
    const int index = band == nullptr ? -1 : int(band - mapped.faultBands.data());
    EXPECT_EQ(index, expected[std::size_t(px)]) << "column " << px;
  }
  plot::ResetPlotStates();
}

}  // namespace
