// The tooltip text of a fault band and the band under the pointer.
#include "graph/fault_tooltip.h"


#include "analysis/result_texts.h"
#include "interpreter/numeric_text.h"
#include "interpreter/status_table.h"
#include "plot/plot_state.h"

namespace graph {

namespace {

std::string ShortNumber(double value) {
  return analysis::NumberInSentence(value, interpreter::SCI10_3);
}

}  // namespace

std::string FaultBandToolTipText(const plot::FaultBand& band) {
  return interpreter::StatusText(band.code, interpreter::undeclaredLetter) + "\nx from " +
         ShortNumber(band.xFirst) + " to " + ShortNumber(band.xLast);
}

std::string FaultToolTipAt(int vp, platform::Point client) {
  const plot::PlotState& state = plot::PlotStateOf(vp);
  const plot::PixelRect& area = state.plotRect;
  // The gray lines fill the area's rows and columns edge to edge, both edges included.
  const bool inside = area.left <= client.x && client.x <= area.right && area.top <= client.y &&
                      client.y <= area.bottom;
  if (!inside) return {};
  const plot::FaultBand* band = plot::FaultBandAtColumn(state, client.x);
  return band == nullptr ? std::string() : FaultBandToolTipText(*band);
}

}  // namespace graph
