// The tooltip texts of fault bands and proven breaks, and the one under the pointer.
#include "graph/fault_tooltip.h"

#include <algorithm>
#include <cstdlib>

#include "analysis/result_texts.h"
#include "interpreter/numeric_text.h"
#include "interpreter/status_table.h"
#include "plot/plot_state.h"

namespace graph {

namespace {

// A jump, a hole or a step not proven has no gray line to rest on: the pointer may miss its
// column by this many pixels.
constexpr std::int32_t kBreakReach = 2;

std::string ShortNumber(double value) {
  return analysis::NumberInSentence(value, interpreter::SCI10_3);
}

struct BreakNear {
  const plot::CurveBreak* found = nullptr;
  std::int32_t distance = 0;  // pixels between the pointer's column and the break's
};

// The break between valid samples whose column lies nearest px, within reach.
BreakNear NearestBreak(const plot::PlotState& state, std::int32_t px) {
  BreakNear nearest;
  for (const plot::CurveBreak& b : state.curveBreaks) {
    if (EndsAFaultBand(state.faultBands, b)) continue;
    const std::int32_t column = plot::WorldToDevice(state, plot::BreakAbscissa(b), state.yBottom).x;
    const std::int32_t distance = std::abs(column - px);
    if (distance > kBreakReach) continue;
    if (nearest.found == nullptr || distance < nearest.distance) nearest = {&b, distance};
  }
  return nearest;
}

}  // namespace

bool EndsAFaultBand(const std::vector<plot::FaultBand>& bands, const plot::CurveBreak& b) {
  if (b.cause == plot::BreakCause::DomainEdge) return true;
  const auto isB = [&b](const plot::BandEdge& edge) {
    return edge.located && edge.cause == b.cause && edge.lo == b.lo && edge.hi == b.hi;
  };
  return std::any_of(bands.begin(), bands.end(), [&isB](const plot::FaultBand& band) {
    return isB(band.left) || isB(band.right);
  });
}

std::string FaultBandToolTipText(const plot::FaultBand& band) {
  std::string text = interpreter::StatusText(band.code, interpreter::undeclaredLetter);
  const std::string edges = analysis::BandEdgesText(band);
  if (!edges.empty()) return text.append("\n").append(edges);
  return text.append("\nx from ")
      .append(ShortNumber(band.xFirst))
      .append(" to ")
      .append(ShortNumber(band.xLast));
}

std::string FaultToolTipAt(int vp, platform::Point client) {
  const plot::PlotState& state = plot::PlotStateOf(vp);
  const plot::PixelRect& area = state.plotRect;
  // The gray lines fill the area's rows and columns edge to edge, both edges included.
  const bool inside = area.left <= client.x && client.x <= area.right && area.top <= client.y &&
                      client.y <= area.bottom;
  if (!inside) return {};
  // A break's own column before a band's, a band's before a break's neighbouring columns.
  const BreakNear near = NearestBreak(state, client.x);
  if (near.found != nullptr && near.distance == 0) return analysis::CurveBreakText(*near.found);
  if (const plot::FaultBand* band = plot::FaultBandAtColumn(state, client.x)) {
    return FaultBandToolTipText(*band);
  }
  return near.found != nullptr ? analysis::CurveBreakText(*near.found) : std::string();
}

}  // namespace graph
