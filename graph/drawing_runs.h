// The four drawing runs that produce the picture in the graph window: one function, one family
// member, the automatic sweep over the family, and the whole family in one picture. Each is
// called by the window's paint handler and returns when its picture is finished.
#pragma once

#include <cstdint>

namespace graph {

class GraphWindow;

void runSingleFunction(GraphWindow& window);
void runStepPicture(GraphWindow& window);
void runSweep(GraphWindow& window);
void runAllInOne(GraphWindow& window);

}  // namespace graph
