// Finding the family member whose curve passes under the pointer.
#include "graph/member_tooltip.h"

#include <cstdlib>
#include <optional>

#include "analysis/family_walk.h"
#include "analysis/result_texts.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "plot/analysis_inputs.h"
#include "plot/plot_state.h"

namespace graph {

namespace {

// How far from the pointer a curve may pass to be named: about its pen and a hand's slack.
constexpr std::int32_t kReach = 3;

}  // namespace

std::string MemberToolTipAt(int vp, platform::Point client) {
  const plot::PixelRect& area = plot::PlotStateOf(vp).plotRect;
  if (client.x <= area.left || client.x >= area.right || client.y <= area.top ||
      client.y >= area.bottom) {
    return {};
  }
  const plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  const double x = plot::DeviceToWorld(client.x, client.y, vp).x;
  std::optional<double> nearest;
  std::int32_t nearestDistance = kReach + 1;
  for (const double p : analysis::FamilyMembers(inputs.p_init, inputs.p_last, inputs.p_step)) {
    interpreter::SetVariable('p', p);
    interpreter::SetVariable('x', x);
    interpreter::ProgramStatus = 0;
    const double y = interpreter::EvaluateFormula();
    if (interpreter::ProgramStatus != 0) continue;
    const std::int32_t distance = std::abs(plot::WorldToDevice(x, y, vp).y - client.y);
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = p;
    }
  }
  interpreter::SetVariable('p', inputs.pCurrent);
  interpreter::ProgramStatus = 0;
  return nearest ? analysis::MemberToolTipText(*nearest) : std::string();
}

}  // namespace graph
