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

// How the sweep pauses between pictures: the platform's blocking pause, which keeps the
// finished pictures on screen and lets no input through. Replaceable so tests can watch it.
using SweepPauseFunction = void (*)(std::int32_t ms);
extern SweepPauseFunction sweepPause;

}  // namespace graph
