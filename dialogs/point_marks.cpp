// Reading a point field as it is typed, evaluating F there and keeping one exclusive-or mark
// per point on the window, so that drawing a mark again at its stored place erases it.
#include "dialogs/point_marks.h"

#include "analysis/method_runs.h"
#include "analysis/picture.h"
#include "analysis/result_texts.h"
#include "dialogs/analysis_controls.h"
#include "dialogs/field_reading.h"
#include "dialogs/method_state.h"
#include "graph/graph_window.h"
#include "interpreter/status_table.h"
#include "plot/overlays.h"
#include "plot/plot_state.h"
#include "resources/control_numbers.h"

namespace dialogs {

namespace {

// Keeps the marks on the picture in step with the zero-finding and integration point fields. Each
// edit handler first opens an XorOnWindow scope, then reads its field, erases the old mark at the
// place held in pointMarks, and draws and stores the new one. Because erasing is a second
// exclusive-or drawing, the stored place must always be the one last drawn. MarkFoundZero stands
// apart: it neither switches the mode nor stores a place.
constexpr int kViewport = analysis::kViewport;
constexpr int kMarkerSlot = 1;  // markerColour[1], olive

constexpr std::int32_t kZeroFields[2] = {controls::ZeroLeft, controls::ZeroRight};
constexpr std::int32_t kZeroReadouts[2] = {controls::ZeroLeftValue, controls::ZeroRightValue};
constexpr std::int32_t kLimitFields[2] = {controls::IntegralLeft, controls::IntegralRight};

// Draws the marks in exclusive-or mode on the window while it lives; false without a window.
class XorOnWindow {
 public:
  XorOnWindow() : dc(plot::PlotStateOf(kViewport).windowDc) {
    // Dropping the context here lets the destructor and the bool test rely on the one pointer.
    if (graph::CurrentGraphWindow() == nullptr) dc = nullptr;
    if (dc != nullptr) previous = dc->SetDrawMode(platform::DrawMode::XorPen);
  }
  ~XorOnWindow() {
    if (dc != nullptr) dc->SetDrawMode(previous);
  }
  // A copy would restore the old mode while the first object still counts on exclusive-or.
  XorOnWindow(const XorOnWindow&) = delete;
  XorOnWindow& operator=(const XorOnWindow&) = delete;
  explicit operator bool() const { return dc != nullptr; }

 private:
  platform::DeviceContext* dc;
  platform::DrawMode previous = platform::DrawMode::Copy;
};

void DrawCross(const platform::Point& at) {
  plot::MarkPointCross(at.x, at.y, kViewport, kMarkerSlot);
}

void EraseCross(int index) {
  platform::Point& cross = pointMarks.crosses[static_cast<std::size_t>(index)];
  DrawCross(cross);
  // -1 stands for no stored place; call this only inside an XorOnWindow scope, or the cross is
  // painted again instead of removed.
  cross = {-1, -1};
}

void EraseLine(int index) {
  std::int32_t& line = pointMarks.lines[static_cast<std::size_t>(index)];
  plot::MarkAbscissa(line, kViewport, kMarkerSlot);
  line = -1;
}

std::string FaultText() {
  return analysis::PointFaultLine(interpreter::ProgramStatus);
}

}  // namespace

void ZeroPointEdited(int index) {
  XorOnWindow xorMode;
  if (!xorMode) return;
  Item(controls::ZeroLine2).SetText(analysis::TextOf(analysis::ProductText::LineCleared));
  const std::optional<double> read = RealFieldValue(Item(kZeroFields[index]), 0);
  if (!read) {
    EraseCross(index);
    return;
  }
  const double x = *read;
  // Evaluation comes before the erasure, but the old cross goes whether or not F has a value here;
  // after a fault no cross is left, and the readout keeps its earlier text.
  const std::optional<double> f = analysis::EvaluateAtPoint(x);
  EraseCross(index);
  if (!f) {
    Item(controls::ZeroLine1).SetText(FaultText());
    return;
  }
  // Line 1 once a point evaluates.
  Item(controls::ZeroLine1).SetText(analysis::TextOf(analysis::ProductText::FourBlanks));
  Item(kZeroReadouts[index]).SetText(analysis::PointReadout(*f));
  const plot::DevicePoint at = plot::WorldToDevice(x, *f, kViewport);
  // The device position is stored, not x and F(x), so the next edit draws over exactly the same
  // pixels.
  pointMarks.crosses[static_cast<std::size_t>(index)] = {at.x, at.y};
  DrawCross(pointMarks.crosses[static_cast<std::size_t>(index)]);
}

void LimitPointEdited(int index) {
  XorOnWindow xorMode;
  if (!xorMode) return;
  const std::optional<double> read = RealFieldValue(Item(kLimitFields[index]), 0);
  if (!read) {
    EraseLine(index);
    return;
  }
  const double x = *read;
  // Cleared so that FaultText below does not report a status left over from earlier work.
  interpreter::ProgramStatus = 0;
  EraseLine(index);
  // Only the column matters for a vertical line, so 0 serves as the ordinate and the line is drawn
  // even where F cannot be evaluated.
  const std::int32_t column = plot::WorldToDevice(x, 0, kViewport).x;
  pointMarks.lines[static_cast<std::size_t>(index)] = column;
  plot::MarkAbscissa(column, kViewport, kMarkerSlot);
  Item(controls::IntegralLine1)
      .SetText(analysis::EvaluateAtPoint(x)
                   ? analysis::TextString(analysis::ProductText::FourBlanks)
                   : FaultText());
}

void MarkFoundZero(double x, double y) {
  if (graph::CurrentGraphWindow() == nullptr) return;
  const plot::DevicePoint at = plot::WorldToDevice(x, y, kViewport);
  plot::MarkZero(at.x, at.y, kViewport);
}

}  // namespace dialogs
