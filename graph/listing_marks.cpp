// Marking all zeros or extrema: the listing over the picture's interval, each entry drawn where
// it lies on the picture and kept with its text for the tooltip.
#include "graph/listing_marks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "analysis/picture.h"
#include "analysis/zero_listing.h"
#include "graph/graph_window.h"
#include "plot/analysis_inputs.h"
#include "plot/overlays.h"
#include "plot/plot_state.h"

namespace graph {

namespace {

constexpr int viewport = analysis::kViewport;
// The pointer may miss a mark's point by this many pixels each way and still name it.
constexpr std::int32_t kMarkReach = 5;

std::vector<ListingMark> marks;

plot::ExtremumMark ExtremumMarkOf(analysis::ListedKind kind) {
  switch (kind) {
    case analysis::ListedKind::Minimum:
    case analysis::ListedKind::UniqueMinimum:
      return plot::ExtremumMark::Minimum;
    case analysis::ListedKind::Maximum:
    case analysis::ListedKind::UniqueMaximum:
      return plot::ExtremumMark::Maximum;
    case analysis::ListedKind::UniqueZero:
    case analysis::ListedKind::PossibleZero:
    case analysis::ListedKind::PossibleExtremum:
      return plot::ExtremumMark::Possible;
  }
  return plot::ExtremumMark::Possible;
}

std::size_t MarkListing(bool extrema) {
  GraphWindow* window = CurrentGraphWindow();
  if (window == nullptr || !window->PictureShown() ||
      plot::analysisMode != plot::AnalysisDialog::Funsimp) {
    return 0;
  }
  const double from = plot::AnalysisInputs.x_left, to = plot::AnalysisInputs.x_right;
  const analysis::Listing listing =
      extrema ? analysis::ListExtrema(from, to) : analysis::ListZeros(from, to);
  std::size_t marked = 0;
  for (const analysis::ListedPoint& point : listing.points) {
    const double x = point.lo + (point.hi - point.lo) / 2;
    const bool valueKnown = std::isfinite(point.value.lo) && std::isfinite(point.value.hi);
    // A zero sits on the axis; an extremum at the middle of F's enclosure over its interval.
    const double y =
        extrema && valueKnown ? point.value.lo + (point.value.hi - point.value.lo) / 2 : 0.0;
    const plot::DevicePoint at = plot::WorldToDevice(x, y, viewport);
    const plot::PixelRect& area = plot::PlotStateOf(viewport).plotRect;
    // Off the plot area (an extremum beyond manual ordinate limits) nothing is drawn to name.
    if (at.x < area.left || at.x > area.right || at.y < area.top || at.y > area.bottom) continue;
    if (extrema) {
      plot::MarkExtremum(at.x, at.y, viewport, ExtremumMarkOf(point.kind));
    } else {
      plot::MarkZero(at.x, at.y, viewport);
    }
    marks.push_back({at.x, at.y, analysis::ListedPointText(point)});
    ++marked;
  }
  return marked;
}

}  // namespace

std::size_t MarkAllZeros() {
  return MarkListing(false);
}

std::size_t MarkExtrema() {
  return MarkListing(true);
}

const std::vector<ListingMark>& ListingMarks() {
  return marks;
}

void ForgetListingMarks() {
  marks.clear();
}

std::string ListingMarkToolTipAt(platform::Point client) {
  const ListingMark* nearest = nullptr;
  std::int32_t nearestDistance = 0;
  for (const ListingMark& mark : marks) {
    const std::int32_t distance =
        std::max(std::abs(mark.px - client.x), std::abs(mark.py - client.y));
    if (distance > kMarkReach) continue;
    if (nearest == nullptr || distance < nearestDistance) {
      nearest = &mark;
      nearestDistance = distance;
    }
  }
  return nearest != nullptr ? nearest->text : std::string();
}

}  // namespace graph
