// The words for the graph window's picture, read from the plot state it was drawn from.
#include "graph/picture_description.h"

#include <algorithm>

#include "analysis/result_texts.h"
#include "graph/fault_tooltip.h"
#include "graph/graph_window.h"
#include "interpreter/numeric_text.h"
#include "plot/analysis_inputs.h"
#include "plot/plot_state.h"

namespace graph {
namespace {

constexpr int viewport = 1;
// A curve full of poles has hundreds of bands; a listener wants the first few and a count.
constexpr std::size_t kBandsListed = 5;

// The readouts' number format, as a sentence takes it.
std::string Number(double value) {
  return analysis::NumberInSentence(value, interpreter::SCI10_3);
}

std::string Formula() {
  return "y = " + plot::PlotStateOf(viewport).titleText;
}

std::string FaultBands(const std::vector<plot::FaultBand>& bands) {
  std::string text;
  for (std::size_t i = 0; i < std::min(bands.size(), kBandsListed); ++i) {
    std::string band = FaultBandToolTipText(bands[i]);
    std::replace(band.begin(), band.end(), '\n', ' ');
    text += " Gray band: " + band + ".";
  }
  if (bands.size() > kBandsListed) {
    text += " And " + std::to_string(bands.size() - kBandsListed) + " more gray bands.";
  }
  return text;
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
  return text + FaultBands(state.faultBands);
}

void DescribePicture(const GraphWindow& window, PictureContent content) {
  window.Handle().SetAccessibleName("Graph of " + Formula());
  window.Handle().SetAccessibleDescription(PictureDescription(content));
}

}  // namespace graph
