// Marking all zeros or extrema: the listing over the picture's interval, each entry drawn where
// it lies on the picture and kept with its text for the tooltip.
#include "graph/listing_marks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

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
std::vector<ListingMark> kept;  // from the picture before a new framing

ListingShape ShapeOf(analysis::ListedKind kind, bool extrema) {
  if (!extrema) return ListingShape::Zero;
  switch (kind) {
    case analysis::ListedKind::Minimum:
    case analysis::ListedKind::UniqueMinimum:
      return ListingShape::Minimum;
    case analysis::ListedKind::Maximum:
    case analysis::ListedKind::UniqueMaximum:
      return ListingShape::Maximum;
    case analysis::ListedKind::UniqueZero:
    case analysis::ListedKind::PossibleZero:
    case analysis::ListedKind::PossibleExtremum:
      return ListingShape::PossibleExtremum;
  }
  return ListingShape::PossibleExtremum;
}

// Draws the mark where its point lies on the picture now; false, and nothing drawn, when that is
// off the plot area (beyond the abscissa interval or the ordinate limits).
bool DrawMark(ListingMark mark) {
  const plot::DevicePoint at = plot::WorldToDevice(mark.x, mark.y, viewport);
  const plot::PixelRect& area = plot::PlotStateOf(viewport).plotRect;
  if (at.x < area.left || at.x > area.right || at.y < area.top || at.y > area.bottom) return false;
  switch (mark.shape) {
    case ListingShape::Zero:
      plot::MarkZero(at.x, at.y, viewport);
      break;
    case ListingShape::Minimum:
      plot::MarkExtremum(at.x, at.y, viewport, plot::ExtremumMark::Minimum);
      break;
    case ListingShape::Maximum:
      plot::MarkExtremum(at.x, at.y, viewport, plot::ExtremumMark::Maximum);
      break;
    case ListingShape::PossibleExtremum:
      plot::MarkExtremum(at.x, at.y, viewport, plot::ExtremumMark::Possible);
      break;
  }
  mark.px = at.x;
  mark.py = at.y;
  marks.push_back(std::move(mark));
  return true;
}

bool PictureOfOneFunctionShown() {
  const GraphWindow* window = CurrentGraphWindow();
  return window != nullptr && window->PictureShown() &&
         plot::analysisMode == plot::AnalysisDialog::Funsimp;
}

std::size_t MarkListing(bool extrema) {
  if (!PictureOfOneFunctionShown()) return 0;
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
    // Off the plot area (an extremum beyond manual ordinate limits) nothing is drawn to name.
    if (DrawMark({0, 0, analysis::ListedPointText(point), x, y, ShapeOf(point.kind, extrema)})) {
      ++marked;
    }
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

void KeepListingMarksForNextPicture() {
  kept = marks;
}

void DrawKeptListingMarks() {
  std::vector<ListingMark> framed;
  framed.swap(kept);
  if (!PictureOfOneFunctionShown()) return;
  for (ListingMark& mark : framed) DrawMark(std::move(mark));
}

void DropKeptListingMarks() {
  kept.clear();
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
