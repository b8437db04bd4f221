// The installed graph link and its defaults.
#include "graph/graph_link.h"

#include "platform/window/system.h"

namespace graph {

namespace {

GraphLink defaultLink;
GraphLink* installed = nullptr;

}  // namespace

void GraphLink::SweepPause(std::int32_t ms) {
  platform::sleepMs(ms);
}

void SetGraphLink(GraphLink* link) {
  installed = link;
}

GraphLink& CurrentGraphLink() {
  return installed ? *installed : defaultLink;
}

}  // namespace graph
