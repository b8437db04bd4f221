// The installed graph link and its defaults.
#include "graph/graph_link.h"

#include <algorithm>

#include "platform/window/system.h"

namespace graph {

namespace {

GraphLink defaultLink;
GraphLink* installed = nullptr;

}  // namespace

bool GraphLink::SweepPause(std::int64_t ms) {
  // In short slices, so that Escape is seen within a tenth of a second even in a long pause.
  constexpr std::int64_t slice = 100;
  for (std::int64_t left = ms; left > 0; left -= slice) {
    platform::sleepMs(static_cast<std::int32_t>(std::min(left, slice)));
    if (platform::EscapePressedMeanwhile()) return true;
  }
  return platform::EscapePressedMeanwhile();
}

void SetGraphLink(GraphLink* link) {
  installed = link;
}

GraphLink& CurrentGraphLink() {
  return installed ? *installed : defaultLink;
}

}  // namespace graph
