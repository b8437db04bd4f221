// The one definition of the graph window's shared flags.
#include "graph/graph_state.h"

namespace graph {

GraphStateRecord GraphState;

void ResetGraphState() {
  GraphState = GraphStateRecord{};
}

}  // namespace graph
