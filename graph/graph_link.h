// What the graph window asks of the layer above it, behind an interface that the dialogs
// install, as the plot engine does with its DialogLink: that the point marks are gone, and the
// pause between the sweep's pictures.
#pragma once

#include <cstdint>

namespace graph {

class GraphLink {
 public:
  virtual ~GraphLink() = default;

  // The window was restored from the backing bitmap, so the point marks are off the screen and
  // the open dialog forgets where they stood.
  virtual void PointMarksWiped() {}
  // The sweep's pause between two pictures (ms may be 0, or days): the platform's blocking
  // pause, which keeps the finished pictures on screen and lets no input through, watching for
  // Escape. Returns true, at once, when the user pressed Escape to end the sweep.
  virtual bool SweepPause(std::int64_t ms);
};

// Installs the link of the open dialog; null restores the default (nothing to forget, the
// platform's pause). The graph window does not own it.
void SetGraphLink(GraphLink* link);
GraphLink& CurrentGraphLink();

}  // namespace graph
