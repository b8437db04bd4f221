// The words for the graph window's picture, read from the plot state it was drawn from.
#include "graph/picture_description.h"

#include <algorithm>
#include <iterator>

#include "analysis/result_texts.h"
#include "graph/fault_tooltip.h"
#include "graph/graph_window.h"
#include "interpreter/numeric_text.h"
#include "plot/analysis_inputs.h"
#include "plot/plot_state.h"

namespace graph {
namespace {

constexpr int viewport = 1;
// A curve full of poles has hundreds of bands or breaks; a listener wants the first few and a
// count.
constexpr std::size_t kListed = 5;

// The readouts' number format, as a sentence takes it.
std::string Number(double value) {
  return analysis::NumberInSentence(value, interpreter::SCI10_3);
}

std::string Formula() {
  return "y = " + plot::PlotStateOf(viewport).titleText;
}

// " KIND: ..." for the first few of `items` and a count of the rest, each in the words of
// its tooltip on one line.
template <typename Item, typename Words>
std::string Listed(const std::vector<Item>& items, const char* kind, const char* kinds,
                   Words words) {
  std::string text;
  for (std::size_t i = 0; i < std::min(items.size(), kListed); ++i) {
    std::string item = words(items[i]);
    std::replace(item.begin(), item.end(), '\n', ' ');
    text.append(" ").append(kind).append(": ").append(item).append(".");
  }
  if (items.size() > kListed) {
    text.append(" And ")
        .append(std::to_string(items.size() - kListed))
        .append(" more ")
        .append(kinds)
        .append(".");
  }
  return text;
}

std::string FaultBands(const std::vector<plot::FaultBand>& bands) {
  return Listed(bands, "Gray band", "gray bands", FaultBandToolTipText);
}

// The breaks between valid samples; those at a band's ends are told with the band.
std::string CurveBreaks(const plot::PlotState& state) {
  std::vector<plot::CurveBreak> named;
  std::copy_if(
      state.curveBreaks.begin(), state.curveBreaks.end(), std::back_inserter(named),
      [&state](const plot::CurveBreak& b) { return !EndsAFaultBand(state.faultBands, b); });
  return Listed(named, "Break", "breaks", analysis::CurveBreakText);
}

}  // namespace

std::string PictureDescription(PictureContent content) {
  const plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  const plot::PlotState& state = plot::PlotStateOf(viewport);
  std::string text = Formula();
  if (content == PictureContent::Family) {
    text += " for p from " + Number(inputs.p_init) + " to " + Number(inputs.p_last) +
            " in steps of " + Number(inputs.p_step);
  } else if (plot::analysisMode == plot::AnalysisDialog::Funpar) {
    text += " with p = " + Number(inputs.pCurrent);
  }
  text += ", x from " + Number(inputs.x_left) + " to " + Number(inputs.x_right);
  if (content == PictureContent::NoFunction) return text + ": no point of it can be drawn.";
  // The whole family always takes the range it searched, whatever the manual limits say.
  const bool manual = inputs.manualYScale && content != PictureContent::Family;
  text += ", y from " + Number(state.yBottom) + " to " + Number(state.yTop) +
          (manual ? " as set." : " as found.");
  return text + FaultBands(state.faultBands) + CurveBreaks(state);
}

void DescribePicture(const GraphWindow& window, PictureContent content) {
  window.Handle().SetAccessibleName("Graph of " + Formula());
  window.Handle().SetAccessibleDescription(PictureDescription(content));
}

}  // namespace graph
