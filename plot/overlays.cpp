// Result overlays on the window's own context.
#include "plot/overlays.h"

#include "plot/plot_state.h"
#include "plot/primitives.h"

namespace plot {

namespace {

// Draws crosses, column lines, circles and small outlines straight onto a viewport's window
// context. Each mark gives up before touching any pen when that context is null or its point lies
// outside the plot rectangle; otherwise it selects a pen and then draws. Pens are set through a
// primitive that works on drawDc, so drawDc is swapped to the window for that step and put back at
// scope exit. Lines then go directly to windowDc, while the circle is itself a primitive and needs
// the swap until it is drawn.
constexpr int SolidStyle = 1;
constexpr int OverlayWidth = 2;

bool ColumnInside(const PlotState& s, std::int32_t px) {
  return s.plotRect.left <= px && px <= s.plotRect.right;
}

bool PointInside(const PlotState& s, std::int32_t px, std::int32_t py) {
  return ColumnInside(s, px) && s.plotRect.top <= py && py <= s.plotRect.bottom;
}

// The primitives draw on drawDc, so drawDc points at the window while the pen is selected.
class WindowAsDrawDc {
 public:
  explicit WindowAsDrawDc(int vp) : state(PlotStateOf(vp)), kept(state.drawDc) {
    state.drawDc = state.windowDc;
  }
  ~WindowAsDrawDc() { state.drawDc = kept; }
  WindowAsDrawDc(const WindowAsDrawDc&) = delete;
  WindowAsDrawDc& operator=(const WindowAsDrawDc&) = delete;

 private:
  // Must stay declared before kept, whose initialiser reads drawDc through this reference.
  PlotState& state;
  platform::DeviceContext* kept;
};

// markerColour[k]; an index outside 1 to 10 has no colour and gets palette 0 (black).
int MarkerColourOf(const PlotState& s, int k) {
  return k >= 1 && k <= MarkerColourCount ? s.markerColour[static_cast<std::size_t>(k)] : 0;
}

// The swap ends on return, but the pen stays selected in the window's context for the WindowLine
// calls that follow.
void SelectWindowPen(int vp, int colour) {
  WindowAsDrawDc swap(vp);
  SetPen(vp, SolidStyle, colour, OverlayWidth);
}

void WindowLine(const PlotState& s, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                std::int32_t y1) {
  s.windowDc->MoveTo(x0, y0);
  s.windowDc->LineTo(x1, y1);
}

// Rows T ... B: the end point B + 1 is not painted.
void PlotAreaColumn(int vp, std::int32_t px, int colour) {
  const PlotState& s = PlotStateOf(vp);
  if (s.windowDc == nullptr || !ColumnInside(s, px)) return;
  SelectWindowPen(vp, colour);
  WindowLine(s, px, s.plotRect.top, px, s.plotRect.bottom + 1);
}

}  // namespace

void MarkPointCross(std::int32_t px, std::int32_t py, int vp, int k) {
  const PlotState& s = PlotStateOf(vp);
  if (s.windowDc == nullptr || !PointInside(s, px, py)) return;
  SelectWindowPen(vp, MarkerColourOf(s, k));
  // LineTo leaves out its end point, hence the + 1: px = 100 paints columns 93 to 107. Only the
  // centre was tested, so the arms may reach past the plot area.
  WindowLine(s, px - crossHalfWidth, py, px + crossHalfWidth + 1, py);
  WindowLine(s, px, py - crossHalfHeight, px, py + crossHalfHeight + 1);
}

void MarkAbscissa(std::int32_t px, int vp, int k) {
  PlotAreaColumn(vp, px, MarkerColourOf(PlotStateOf(vp), k));
}

void DrawCursorLine(std::int32_t px, int vp) {
  PlotAreaColumn(vp, px, cursorColour);
}

void MarkZero(std::int32_t px, std::int32_t py, int vp) {
  const PlotState& s = PlotStateOf(vp);
  if (s.windowDc == nullptr || !PointInside(s, px, py)) return;
  WindowAsDrawDc swap(vp);
  SetPen(vp, SolidStyle, zeroMarkColour, OverlayWidth);
  DrawCircle(vp, px, py, zeroMarkRadius);
}

void MarkExtremum(std::int32_t px, std::int32_t py, int vp, ExtremumMark mark) {
  const PlotState& s = PlotStateOf(vp);
  if (s.windowDc == nullptr || !PointInside(s, px, py)) return;
  SelectWindowPen(vp, extremumMarkColour);
  const std::int32_t w = extremumMarkHalfWidth, h = extremumMarkHeight;
  if (mark == ExtremumMark::Possible) {
    // Integer division gives 7 / 2 = 3, so the diamond spans rows py - 3 to py + 3. Each side
    // starts on the end point the previous one left unpainted, which closes the outline.
    const std::int32_t half = h / 2;
    WindowLine(s, px, py - half, px + w, py);
    WindowLine(s, px + w, py, px, py + half);
    WindowLine(s, px, py + half, px - w, py);
    WindowLine(s, px - w, py, px, py - half);
    return;
  }
  // The base row lies below a minimum (y grows downwards) and above a maximum.
  const std::int32_t base = mark == ExtremumMark::Minimum ? py + h : py - h;
  WindowLine(s, px, py, px + w, base);
  WindowLine(s, px + w, base, px - w, base);
  WindowLine(s, px - w, base, px, py);
}

}  // namespace plot
