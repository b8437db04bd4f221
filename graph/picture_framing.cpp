// Framing the picture: the gestures and keys turned into framings, the dialog asked to accept
// each, the history for Back and Home, and the rubber band and the shifted picture of a drag.
#include "graph/picture_framing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "analysis/picture.h"
#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "graph/listing_marks.h"
#include "plot/analysis_inputs.h"
#include "plot/palette.h"
#include "plot/plot_state.h"

namespace graph {

// Wheel, key and mouse handlers each work out a PictureFraming in world units and hand it to
// RequestFraming, the one place that asks the dialog, records the framing being replaced and
// redraws. The history and the pending drag are shared by these handlers, so StartFramingHistory
// has to run for a new window before Home or Back mean anything. A drag lives from
// FramingButtonDown to FramingButtonUp or CancelFramingDrag; moves in between only paint feedback,
// and the release alone asks for a framing.
FramingHistoryRecord FramingHistory;

namespace {

constexpr int viewport = analysis::kViewport;
constexpr int bandColour = 15;  // the cursor line's green, drawn in exclusive-or mode

// Both ends are window pixels: `from` lies strictly inside the plot area, `to` is clamped onto it.
struct Drag {
  platform::MouseButton button;
  platform::Point from;
  platform::Point to;
  bool bandShown = false;  // the rubber band from `from` to `to` is on the window
};
std::optional<Drag> drag;

const plot::PlotState& State() {
  return plot::PlotStateOf(viewport);
}

// A finished single or step picture with its readouts, or the whole family in one picture: not
// a sweep's last picture, a wait picture or the no-function picture.
bool FramablePictureShown() {
  const GraphWindow* window = CurrentGraphWindow();
  if (window == nullptr || !window->PictureShown()) return false;
  return (GraphState.pictureReady && GraphState.readoutsEnabled) || GraphState.allInOneShown;
}

bool FramingOpen() {
  // The picture test also guarantees a current window, which RequestFraming later dereferences
  // without a check.
  return FramablePictureShown() && CurrentRunOutcomeReceiver().PictureMayBeFramed();
}

platform::Point InsidePlotArea(platform::Point at) {
  const plot::PixelRect& area = State().plotRect;
  return {std::clamp(at.x, area.left, area.right), std::clamp(at.y, area.top, area.bottom)};
}

bool StrictlyInsidePlotArea(platform::Point at) {
  const plot::PixelRect& area = State().plotRect;
  return area.left < at.x && at.x < area.right && area.top < at.y && at.y < area.bottom;
}

// The band's outline in exclusive-or mode: drawn twice, it is gone.
void DrawBand(platform::Point a, platform::Point b) {
  platform::DeviceContext* dc = State().windowDc;
  if (dc == nullptr) return;
  const platform::DrawMode mode = dc->SetDrawMode(platform::DrawMode::XorPen);
  const platform::Pen pen =
      dc->SelectPen({platform::PenStyle::Solid, 1, plot::PaletteColour(bandColour)});
  const std::int32_t left = std::min(a.x, b.x), right = std::max(a.x, b.x);
  const std::int32_t top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
  // Each side stops short of its end point, which the next side starts on: no pixel twice.
  dc->MoveTo(left, top);
  dc->LineTo(right, top);
  dc->LineTo(right, bottom);
  dc->LineTo(left, bottom);
  dc->LineTo(left, top);
  dc->SelectPen(pen);
  dc->SetDrawMode(mode);
}

// The plot area of the bitmap onto the window moved by (dx, dy), white where nothing comes.
void ShowShiftedPicture(GraphWindow& window, std::int32_t dx, std::int32_t dy) {
  platform::DeviceContext* dc = State().windowDc;
  if (dc == nullptr) return;
  const plot::PixelRect& area = State().plotRect;
  // The plot area includes its right and bottom pixels while this rectangle excludes them, hence
  // the + 1: 10 to 109 becomes 10 to 110, 100 pixels wide.
  const platform::Rect plot{area.left, area.top, area.right + 1, area.bottom + 1};
  dc->FillRect(plot, platform::Brush::SolidBrush(platform::colours::White));
  // The plot area cut with its shifted self. For 10 to 110 and dx = 30 the target is 40 to 110,
  // copied from bitmap column 40 - 30 = 10; for dx = -30 it is 10 to 80, copied from column 40.
  const platform::Rect target{
      std::max(plot.left, plot.left + dx), std::max(plot.top, plot.top + dy),
      std::min(plot.right, plot.right + dx), std::min(plot.bottom, plot.bottom + dy)};
  if (target.right <= target.left || target.bottom <= target.top) return;
  dc->BitBlt(target.left, target.top, target.right - target.left, target.bottom - target.top,
             window.BackingBitmap(), target.left - dx, target.top - dy);
}

bool Taken(FramingAnswer answer) {
  return answer != FramingAnswer::NotNow;
}

}  // namespace

PictureFraming ShownFraming() {
  const plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  // `typed` stays false here; StartFramingHistory sets it on the one framing Home returns to.
  return {inputs.x_left, inputs.x_right, inputs.manualYScale, inputs.ymin, inputs.ymax};
}

void StartFramingHistory() {
  FramingHistory.typed = ShownFraming();
  FramingHistory.typed.typed = true;
  FramingHistory.previous.clear();
  drag.reset();
}

PictureFraming ScaledAround(const PictureFraming& framing, double anchor, double factor) {
  PictureFraming scaled = framing;
  scaled.typed = false;
  // The anchor keeps its relative place: 0 to 10 around 2 with factor 0.5 becomes 1 to 6, with 2
  // still a fifth of the way in.
  scaled.xLeft = anchor - (anchor - framing.xLeft) * factor;
  scaled.xRight = anchor + (framing.xRight - anchor) * factor;
  return scaled;
}

PictureFraming MovedBy(const PictureFraming& framing, double dx, double dy, double yBottom,
                       double yTop) {
  PictureFraming moved = framing;
  moved.typed = false;
  moved.xLeft = framing.xLeft + dx;
  moved.xRight = framing.xRight + dx;
  // A purely horizontal move keeps the ordinate rule, so auto-detection stays on and yBottom and
  // yTop go unread; callers may then pass 0.
  if (dy != 0) {
    moved.manualYScale = true;
    moved.ymin = yBottom + dy;
    moved.ymax = yTop + dy;
  }
  return moved;
}

FramingAnswer RequestFraming(const PictureFraming& framing, bool remember) {
  if (!FramingOpen()) return FramingAnswer::NotNow;
  // Copied before ApplyFraming, which overwrites the inputs this is read from.
  const PictureFraming shown = ShownFraming();
  // An unchanged framing stops here, so it causes no redraw and no duplicate entry for Back.
  if (framing.SameAs(shown)) return FramingAnswer::NotNow;
  if (!CurrentRunOutcomeReceiver().ApplyFraming(framing)) return FramingAnswer::Refused;
  if (remember) FramingHistory.previous.push_back(shown);
  // Read again after ApplyFraming, so the x window follows the limits the dialog stored.
  const plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
  plot::SetXWindow(viewport, inputs.x_left, inputs.x_right);
  KeepListingMarksForNextPicture();
  CurrentGraphWindow()->DrawPictureAgain();
  return FramingAnswer::Applied;
}

FramingAnswer FrameBack() {
  if (FramingHistory.previous.empty() || !FramingOpen()) return FramingAnswer::NotNow;
  const FramingAnswer answer = RequestFraming(FramingHistory.previous.back(), false);
  // Removed only once applied: the request holds a reference to this entry, and a refused one
  // stays available for Back.
  if (answer == FramingAnswer::Applied) FramingHistory.previous.pop_back();
  return answer;
}

FramingAnswer FrameHome() {
  // Remembered like any other framing, so Back can undo Home.
  return RequestFraming(FramingHistory.typed);
}

bool CanFrameBack() {
  return FramingOpen() && !FramingHistory.previous.empty();
}

bool CanFrameHome() {
  return FramingOpen() && !FramingHistory.typed.SameAs(ShownFraming());
}

bool FramingKey(platform::NavigationKey key) {
  if (!FramingOpen()) return false;
  const PictureFraming shown = ShownFraming();
  // The limits come from the plot state because under auto-detection the manual ymin and ymax are
  // not those of the picture shown.
  const plot::PlotState& state = State();
  const double width = state.xRight - state.xLeft;
  const double height = state.yTop - state.yBottom;
  const double middle = state.xLeft + width / 2;
  using platform::NavigationKey;
  switch (key) {
    case NavigationKey::Left:
      return Taken(RequestFraming(MovedBy(shown, -kKeyPanShare * width, 0, 0, 0)));
    case NavigationKey::Right:
      return Taken(RequestFraming(MovedBy(shown, kKeyPanShare * width, 0, 0, 0)));
    case NavigationKey::Up:
      return Taken(
          RequestFraming(MovedBy(shown, 0, kKeyPanShare * height, state.yBottom, state.yTop)));
    case NavigationKey::Down:
      return Taken(
          RequestFraming(MovedBy(shown, 0, -kKeyPanShare * height, state.yBottom, state.yTop)));
    case NavigationKey::Plus:
      // For 0 to 10 the middle is 5: plus gives 2.5 to 7.5, minus gives -5 to 15.
      return Taken(RequestFraming(ScaledAround(shown, middle, 0.5)));
    case NavigationKey::Minus:
      return Taken(RequestFraming(ScaledAround(shown, middle, 2)));
    case NavigationKey::Backspace:
      return Taken(FrameBack());
  }
  return false;
}

void FramingButtonDown(GraphWindow& window, platform::MouseButton button, platform::Point at) {
  if (drag || button == platform::MouseButton::Right) return;
  if (!FramingOpen() || !StrictlyInsidePlotArea(at)) return;
  window.EraseCursorLine();
  drag = Drag{button, at, at};
}

bool FramingPointerMoved(GraphWindow& window, platform::Point at) {
  if (!drag) return false;
  const platform::Point to = InsidePlotArea(at);
  if (drag->button == platform::MouseButton::Left) {
    // The old band must be drawn over with its old end before `to` changes, or its outline would
    // stay on the window.
    if (drag->bandShown) DrawBand(drag->from, drag->to);
    drag->to = to;
    DrawBand(drag->from, drag->to);
    drag->bandShown = true;
  } else {
    drag->to = to;
    // The shift is measured from the start of the drag, since the bitmap itself never moves.
    ShowShiftedPicture(window, to.x - drag->from.x, to.y - drag->from.y);
  }
  return true;
}

void FramingButtonUp(GraphWindow& window, platform::MouseButton button, platform::Point at) {
  if (!drag || drag->button != button) return;
  // Copied and cleared first, so the redraw started by a request finds no drag in progress.
  const Drag ended = *drag;
  drag.reset();
  const platform::Point to = InsidePlotArea(at);
  const std::int32_t dx = to.x - ended.from.x;
  const std::int32_t dy = to.y - ended.from.y;
  // Both ends are converted before any request, while the plot state still describes the picture
  // dragged over.
  const plot::WorldPoint from = plot::DeviceToWorld(ended.from.x, ended.from.y, viewport);
  const plot::WorldPoint until = plot::DeviceToWorld(to.x, to.y, viewport);
  FramingAnswer answer = FramingAnswer::NotNow;
  if (button == platform::MouseButton::Left) {
    // Erased at the last drawn end, which may differ from the release point.
    if (ended.bandShown) DrawBand(ended.from, ended.to);
    if (std::abs(dx) >= kLeastDrag && std::abs(dy) >= kLeastDrag) {
      PictureFraming band = ShownFraming();
      // Sorting lets the band be drawn in any direction and still give ordered limits.
      band.xLeft = std::min(from.x, until.x);
      band.xRight = std::max(from.x, until.x);
      band.manualYScale = true;
      band.ymin = std::min(from.y, until.y);
      band.ymax = std::max(from.y, until.y);
      answer = RequestFraming(band);
    }
  } else {
    // A move too short to mean it leaves that direction alone: no ordinate fixed by a tremor.
    const double worldDx = std::abs(dx) >= kLeastDrag ? from.x - until.x : 0.0;
    // Start minus end, so the picture follows the pointer: dragging from x = 2 to x = 5 gives -3,
    // and 0 to 10 becomes -3 to 7.
    const double worldDy = std::abs(dy) >= kLeastDrag ? from.y - until.y : 0.0;
    if (worldDx != 0 || worldDy != 0) {
      const plot::PlotState& state = State();
      answer = RequestFraming(MovedBy(ShownFraming(), worldDx, worldDy, state.yBottom, state.yTop));
    }
    // Without a redraw the window still shows the shifted picture, so the untouched bitmap is
    // copied back.
    if (answer != FramingAnswer::Applied) window.CopyBitmapToWindow();
  }
}

void FramingWheel(platform::Point at, int notches) {
  if (!FramingOpen()) return;
  // Beyond the plot area's sides the nearest edge serves as anchor.
  const double anchor = plot::DeviceToWorld(InsidePlotArea(at).x, at.y, viewport).x;
  // One notch gives factor 0.5, two give 0.25, and -1 gives 2, which zooms out.
  RequestFraming(ScaledAround(ShownFraming(), anchor, std::pow(0.5, notches)));
}

void CancelFramingDrag() {
  // The window is not touched; a later button release finds no drag and does nothing.
  drag.reset();
}

}  // namespace graph
