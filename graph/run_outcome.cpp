// The installed receiver of the runs' outcomes and the silent one.
#include "graph/run_outcome.h"

#include <algorithm>

#include "platform/window/system.h"

namespace graph {

namespace {

RunOutcomeReceiver silentReceiver;
RunOutcomeReceiver* installed = nullptr;

}  // namespace

bool RunOutcomeReceiver::SweepPause(std::int64_t ms) {
  // In short slices, so that Escape is seen within a tenth of a second even in a long pause.
  constexpr std::int64_t slice = 100;
  for (std::int64_t left = ms; left > 0; left -= slice) {
    platform::sleepMs(static_cast<std::int32_t>(std::min(left, slice)));
    if (EscapePressedMeanwhile()) return true;
  }
  return EscapePressedMeanwhile();
}

bool RunOutcomeReceiver::EscapePressedMeanwhile() {
  return platform::EscapePressedMeanwhile();
}

void SetRunOutcomeReceiver(RunOutcomeReceiver* receiver) {
  installed = receiver;
}

RunOutcomeReceiver& CurrentRunOutcomeReceiver() {
  return installed != nullptr ? *installed : silentReceiver;
}

}  // namespace graph
