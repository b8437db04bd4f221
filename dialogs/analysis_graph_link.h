// The analysis dialogs' side of the graph window's link: a restored picture wipes the point
// marks, so the method groups forget where they stood.
#pragma once

#include "graph/graph_link.h"

namespace dialogs {

class AnalysisGraphLink final : public graph::GraphLink {
 public:
  void PointMarksWiped() override;
};

extern AnalysisGraphLink analysisGraphLink;

}  // namespace dialogs
