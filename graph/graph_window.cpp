// The graph window: creation, painting through the drawing runs, cursor shapes, the mouse
// readouts and destruction.
#include "graph/graph_window.h"

#include <string>

#include "analysis/picture.h"
#include "analysis/result_texts.h"
#include "graph/drawing_runs.h"
#include "graph/fault_tooltip.h"
#include "graph/graph_state.h"
#include "graph/listing_marks.h"
#include "graph/member_tooltip.h"
#include "graph/picture_export.h"
#include "graph/picture_framing.h"
#include "graph/run_outcome.h"
#include "interpreter/evaluator.h"
#include "interpreter/point_derivative.h"
#include "interpreter/status_table.h"
#include "platform/window/system.h"
#include "plot/analysis_inputs.h"
#include "plot/overlays.h"
#include "plot/palette.h"
#include "plot/plot_state.h"
#include "plot/primitives.h"

namespace graph {

// Turns the messages of the one open graph window into drawing and readouts. A paint picks a
// drawing run from the dialog mode and the flags in GraphState; a curve run draws into the backing
// bitmap through drawDc, then copies it to the window through windowDc. The cursor line goes on
// the window alone, so copying the bitmap back wipes it. RegisterGraphWindowClass must run before
// CreateGraphWindow, since the registered handlers create and destroy the window object.
GraphResourcesRecord graphResources;

namespace {

constexpr int viewport = analysis::kViewport;
constexpr std::int32_t pictureMaxWidth = 410;
constexpr std::int32_t pictureMaxHeight = 370;
constexpr std::int32_t pictureWidth = 440;  // the single-function picture
constexpr std::int32_t pictureHeight = 370;

// Set by the class's onCreate handler and emptied by onDestroy; a pointer from CurrentGraphWindow
// must not be kept beyond that.
std::unique_ptr<GraphWindow> openWindow;

// Width and height of the backing bitmap and of every full copy: one more than the client area.
std::int32_t CopyWidth(const platform::Rect& client) {
  // A client area with left 0 and right 439 gives 440.
  return client.right - client.left + 1;
}
std::int32_t CopyHeight(const platform::Rect& client) {
  return client.bottom - client.top + 1;
}

// The slope readout is touched only while f' is shown, here as in MouseMoved.
void EmptyCursorReadouts() {
  CurrentRunOutcomeReceiver().ShowCursorReadout(std::nullopt);
  if (GraphState.showDerivative) CurrentRunOutcomeReceiver().ShowSlopeReadout("");
}

}  // namespace

// The bitmap's size is computed from clientRect, so the class must declare clientRect before
// backingBitmap: members are initialised in declaration order.
GraphWindow::GraphWindow(platform::Window handle)
    : window(handle),
      clientRect(handle.ClientRect()),
      backingBitmap(CopyWidth(clientRect), CopyHeight(clientRect)) {
  // With pictureReady left true, the first paint would copy the new bitmap to the window instead
  // of drawing the function.
  GraphState.pictureReady = false;
  GraphState.waitPictureShown = false;
  GraphState.familyDrawRequested = false;

  windowDc.SelectSurface(window.ScreenSurface());
  drawDc.SelectSurface(&backingBitmap);
  // Both keep their drawing calls, so that the picture shown can be saved and printed as vectors.
  backingBitmap.StartRecording();
  if (platform::Surface* screen = window.ScreenSurface()) screen->StartRecording();
  drawDc.SetMapMode(windowDc.GetMapMode());

  // The plot engine keeps the addresses of both contexts, so this object must stay where it is
  // until the destructor takes them back.
  analysis::SetUpPictureViewport(
      drawDc, &windowDc, {clientRect.left, clientRect.top, clientRect.right, clientRect.bottom});

  GraphState.readoutsEnabled = false;
  GraphState.allInOneShown = false;
  GraphState.cursorLineX = -1;
  ForgetListingMarks();
  DropKeptListingMarks();
  StartFramingHistory();
  // A new function's picture starts without the last one's readouts.
  EmptyCursorReadouts();
}

GraphWindow::~GraphWindow() {
  ForgetListingMarks();
  DropKeptListingMarks();
  // The engine must not draw through contexts that no longer exist.
  plot::PlotState& state = plot::PlotStateOf(viewport);
  // The pointers are compared first because onCreate builds a new window object before the old one
  // is released: by then the engine may already hold the newer object's contexts, which must stay.
  if (state.drawDc == &drawDc) state.drawDc = nullptr;
  if (state.windowDc == &windowDc) state.windowDc = nullptr;
}

platform::Dialog GraphWindow::Owner() const {
  return CurrentRunOutcomeReceiver().Owner();
}

// Source and destination have the same size, so nothing is scaled.
void GraphWindow::CopyBitmapToWindow() {
  const std::int32_t w = CopyWidth(clientRect);
  const std::int32_t h = CopyHeight(clientRect);
  windowDc.StretchBlt(0, 0, w, h, backingBitmap, 0, 0, w, h);
}

// The listener holds a reference to the local rectangle, so it has to be removed before this
// returns. DrawFamilyCurves uses the result to copy only what one member's curve touched.
platform::Rect GraphWindow::BitmapAreaChangedBy(const std::function<void()>& draw) {
  platform::Rect changed;
  backingBitmap.SetChangeListener(
      [&changed](const platform::Rect& area) { changed = platform::Union(changed, area); });
  draw();
  backingBitmap.SetChangeListener({});
  return changed;
}

void GraphWindow::CopyBitmapAreaToWindow(const platform::Rect& area) {
  const auto w = static_cast<std::int32_t>(area.Width());
  const auto h = static_cast<std::int32_t>(area.Height());
  windowDc.BitBlt(area.left, area.top, w, h, backingBitmap, area.left, area.top);
}

void GraphWindow::CopyPictureToWindow() {
  windowDc.StretchBlt(0, 0, pictureWidth, pictureHeight, backingBitmap, 0, 0, pictureWidth,
                      pictureHeight);
  // The copy has covered the cursor line. If its column were kept, the next XOR meant to erase it
  // would draw it instead.
  GraphState.cursorLineX = -1;
}

// Drops pictureShown although only the bitmap changes; the run sets it again through
// MarkPictureShown once the new picture is on the window.
void GraphWindow::ClearBitmap() {
  pictureShown = false;
  drawDc.FillRect(clientRect, platform::Brush::SolidBrush(plot::PaletteColour(20)));
}

void GraphWindow::ClearWindow() {
  pictureShown = false;
  windowDc.FillRect(clientRect, platform::Brush::SolidBrush(platform::colours::White));
}

void GraphWindow::ClearWindowArea(const platform::Rect& area) {
  pictureShown = false;
  windowDc.FillRect(area, platform::Brush::SolidBrush(platform::colours::White));
}

void GraphWindow::PutPicture(const platform::Surface& picture, std::int32_t x, std::int32_t y) {
  pictureShown = false;
  plot::BlitBitmap(windowDc, picture, x, y, pictureMaxWidth, pictureMaxHeight, 0, 0);
}

// The order of the tests matters: a request for the whole family wins over the automatic sweep.
// runAllInOne clears that request, so the following paint falls through to the sweep or the step
// picture.
void GraphWindow::Paint() {
  ForgetListingMarks();
  if (plot::analysisMode == plot::AnalysisDialog::Funsimp) {
    runSingleFunction(*this);
  } else if (GraphState.familyDrawRequested) {
    runAllInOne(*this);
  } else if (GraphState.autoRefresh) {
    runSweep(*this);
  } else {
    runStepPicture(*this);
  }
  // After a new framing, the marks that still fall inside come back on the new picture.
  DrawKeptListingMarks();
}

bool GraphWindow::SetCursorShape() {
  platform::SetCursor(GraphState.cursorInPlot ? graphResources.selectCursor
                                              : graphResources.standardCursor);
  return true;
}

void GraphWindow::MouseMoved(platform::Point client) {
  // A move that the framing code takes for itself changes neither tooltip nor readouts.
  if (FramingPointerMoved(*this, client)) return;
  const std::string mark = ListingMarkToolTipAt(client);
  // A listing mark under the pointer comes first, then fault texts, then family members; an empty
  // text removes the tooltip.
  window.SetToolTip(!mark.empty()                ? mark
                    : GraphState.readoutsEnabled ? FaultToolTipAt(viewport, client)
                    : GraphState.allInOneShown   ? MemberToolTipAt(viewport, client)
                                                 : "");
  if (!GraphState.readoutsEnabled) return;
  const plot::PixelRect& area = plot::PlotStateOf(viewport).plotRect;
  // Strictly inside: a pointer on the area's border counts as outside.
  const bool inside = area.left < client.x && client.x < area.right && area.top < client.y &&
                      client.y < area.bottom;
  if (!inside) {
    // Restoring also clears cursorInPlot, so further moves outside the plot area do not copy the
    // bitmap again.
    if (GraphState.cursorInPlot) RestoreFromBitmap();
    return;
  }
  GraphState.cursorInPlot = true;
  // In XOR mode, drawing the same line twice brings the pixels back, so the old column is drawn
  // again before the new one.
  const platform::DrawMode previousMode = windowDc.SetDrawMode(platform::DrawMode::XorPen);
  plot::DrawCursorLine(GraphState.cursorLineX, viewport);  // erases the old line

  const plot::WorldPoint world = plot::DeviceToWorld(client.x, client.y, viewport);
  // The interpreter's variables are shared, so p is set again on each move to match the member on
  // screen.
  if (plot::analysisMode == plot::AnalysisDialog::Funpar)
    interpreter::SetVariable('p', plot::AnalysisInputs.pCurrent);
  interpreter::SetVariable('x', world.x);
  // Cleared so that the test further down speaks of this evaluation and not of an earlier fault.
  interpreter::ProgramStatus = 0;
  // f(x), not the pointer's height; while f' is shown, the derivative's pass gives f(x) too.
  double value = 0.0;
  std::string slope;
  if (GraphState.showDerivative) {
    const interpreter::PointSlope point = interpreter::EvaluateDerivative();
    value = point.value;
    slope = analysis::SlopeReadoutText(point.slope, interpreter::ProgramStatus);
  } else {
    value = interpreter::EvaluateFormula();
  }

  GraphState.cursorLineX = client.x;
  plot::DrawCursorLine(GraphState.cursorLineX, viewport);
  // A fault of f empties x and y; the f'(x) readout names it.
  if (interpreter::ProgramStatus == 0) {
    CurrentRunOutcomeReceiver().ShowCursorReadout({{world.x, value}});
  } else {
    CurrentRunOutcomeReceiver().ShowCursorReadout(std::nullopt);
  }
  if (GraphState.showDerivative) CurrentRunOutcomeReceiver().ShowSlopeReadout(slope);
  // Without this, whatever is drawn next through windowDc would still be XORed.
  windowDc.SetDrawMode(previousMode);
}

// Once the pointer is outside, no move comes to erase the line, so it is wiped here.
void GraphWindow::MouseLeft() {
  window.SetToolTip("");
  if (GraphState.cursorInPlot) RestoreFromBitmap();
}

// Clearing pictureReady makes the next paint compute the picture anew instead of copying the
// bitmap. The drawing itself waits for that paint.
void GraphWindow::DrawPictureAgain() {
  window.SetToolTip("");
  RestoreFromBitmap();
  GraphState.readoutsEnabled = false;
  GraphState.pictureReady = false;
  // Without the request the next paint would draw the member of pCurrent alone.
  if (GraphState.allInOneShown) GraphState.familyDrawRequested = true;
  window.invalidate(true);
}

// With a line at column 120, the second XOR there erases it and the column becomes -1, so calling
// this again does nothing.
void GraphWindow::EraseCursorLine() {
  if (GraphState.cursorLineX < 0) return;
  const platform::DrawMode previous = windowDc.SetDrawMode(platform::DrawMode::XorPen);
  plot::DrawCursorLine(GraphState.cursorLineX, viewport);
  windowDc.SetDrawMode(previous);
  GraphState.cursorLineX = -1;
}

// The copy takes listing marks, point marks and cursor line off the window together, so each
// record of them must be dropped too; a stale one would describe something no longer on screen.
void GraphWindow::RestoreFromBitmap() {
  clientRect = window.ClientRect();
  CopyBitmapToWindow();
  ForgetListingMarks();
  CurrentRunOutcomeReceiver().PointMarksWiped();
  GraphState.cursorInPlot = false;
  GraphState.cursorLineX = -1;
  EmptyCursorReadouts();
}

GraphWindow* CurrentGraphWindow() {
  return openWindow.get();
}

void LoadGraphResources() {
  graphResources.waitPicture = platform::LoadBitmapResource("WS");
  graphResources.noFunctionPicture = platform::LoadBitmapResource("NOFUN");
  graphResources.singularityPicture = platform::LoadBitmapResource("BSING");
  graphResources.standardCursor = platform::LoadCursorResource("STANDCUR");
  graphResources.selectCursor = platform::LoadCursorResource("SELECTCUR");
}

void ReleaseGraphResources() {
  graphResources = GraphResourcesRecord{};
}

bool RegisterGraphWindowClass() {
  platform::WindowClass windowClass;
  windowClass.name = graphWindowClassName;
  windowClass.background = platform::colours::White;
  windowClass.onCreate = [](platform::Window handle) {
    // The pointer is assigned only after the constructor has finished, so code called from the
    // constructor cannot reach the new object through CurrentGraphWindow.
    openWindow = std::make_unique<GraphWindow>(handle);
  };
  windowClass.onPaint = [](platform::Window) {
    if (openWindow) openWindow->Paint();
  };
  windowClass.onSetCursor = [](platform::Window) {
    return openWindow ? openWindow->SetCursorShape() : false;
  };
  windowClass.onMouseMove = [](platform::Window, platform::Point client) {
    if (openWindow) openWindow->MouseMoved(client);
  };
  windowClass.onMouseLeave = [](platform::Window) {
    if (openWindow) openWindow->MouseLeft();
  };
  windowClass.onMouseDown = [](platform::Window, platform::MouseButton button,
                               platform::Point client) {
    if (openWindow) FramingButtonDown(*openWindow, button, client);
  };
  windowClass.onMouseUp = [](platform::Window, platform::MouseButton button,
                             platform::Point client) {
    if (openWindow) FramingButtonUp(*openWindow, button, client);
  };
  windowClass.onWheel = [](platform::Window, platform::Point client, int notches) {
    if (openWindow) FramingWheel(client, notches);
  };
  // Runs the destructor, which detaches the engine from the contexts.
  windowClass.onDestroy = [](platform::Window) { openWindow.reset(); };
  windowClass.onContextMenu = [](platform::Window, platform::Point client) {
    if (openWindow) ShowPictureMenu(client);
  };
  return platform::RegisterWindowClass(std::move(windowClass));
}

// Without a frame the result is an empty handle and no window object comes into being.
platform::Window CreateGraphWindow(platform::Window frame) {
  if (!frame) return {};
  return platform::CreateWindowOfClass(
      graphWindowClassName, "", frame, analysis::GraphWindowPlace(frame.ClientRect()),
      platform::WindowFlag::Visible | platform::WindowFlag::Border);
}

// Set the flags in GraphState that choose the run before the paint arrives; Paint reads them only
// then.
void RequestGraphRepaint() {
  if (openWindow) openWindow->Handle().invalidate(true);
}

void DestroyGraphWindow() {
  // The object is not released here: destroying the window leads to onDestroy, which does it.
  if (openWindow) openWindow->Handle().Destroy();
}

}  // namespace graph
