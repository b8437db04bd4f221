// Fixture of the graph window tests.
#include "graph_fixture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <algorithm>

#include "dialogs/run_outcome_display.h"
#include "graph/drawing_runs.h"
#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "graph/run_outcome.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "platform/draw/bitmap_io.h"
#include "platform/window/layer_state.h"
#include "platform/window/system.h"
#include "plot/analysis_inputs.h"
#include "plot/overlays.h"
#include "plot/palette.h"
#include "plot/plot_state.h"
#include "resources/control_numbers.h"
#include "resources/dialog_templates.h"

namespace graph_test {

namespace {

// The controls the runs write, hidden in the templates until the dialog shows its results
// group and picture area.
constexpr int shownControls[] = {
    controls::Draw,         controls::NewFunction,  controls::RangeLow,
    controls::RangeHigh,    controls::CursorX,      controls::CursorY,
    controls::MessageLine1, controls::MessageLine2, controls::PictureFrame};
// Shown only for mode 2, whose dialog steps through a parameter.
constexpr int familyControls[] = {controls::Parameter, controls::Prev, controls::Next};
// The stage markers, which the full layout of a drawing dialog hides.
constexpr int stageMarkers[] = {1012, 1019, 1027, 1047, 8};

}  // namespace

void GraphWindowTest::SetUp() {
  interpreter::InitInterpreter();
  plot::ResetAnalysisInputs();
  plot::ResetPlotStates();
  plot::BuildPalette();
  graph::ResetGraphState();
  dialogs::InputStage = dialogs::DialogStage::Entering;
  dialogs::analysisDialogWindows = {};
  graph::SetRunOutcomeReceiver(&dialogs::runOutcomeDisplay);
  graph::LoadGraphResources();
  graph::RegisterGraphWindowClass();  // false after the first test: the class stays registered
}

// A test that stops at a failed ASSERT may leave its own receiver installed, so the dialogs'
// display is put back here whatever the test did.
void GraphWindowTest::TearDown() {
  graph::DestroyGraphWindow();
  graph::SetRunOutcomeReceiver(&dialogs::runOutcomeDisplay);
}

void GraphWindowTest::UseFormula(const char* formula, const char* variables) {
  interpreter::PrepareFormulaText(formula, variables);
  // A failed ASSERT returns from this function only; the calling test runs on, already marked as
  // failed.
  ASSERT_EQ(interpreter::ProgramStatus, 0) << formula;
}

void GraphWindowTest::SetFamilyInputs(double pInit, double pLast, double pStep) {
  plot::AnalysisInputs.x_left = -1;
  plot::AnalysisInputs.x_right = 1;
  // A test that wants manual limits has to set them after this call, which switches them off.
  plot::AnalysisInputs.manualYScale = false;
  plot::AnalysisInputs.p_init = pInit;
  plot::AnalysisInputs.p_last = pLast;
  plot::AnalysisInputs.p_step = pStep;
  plot::AnalysisInputs.pCurrent = pInit;
  dialogs::InputStage = dialogs::DialogStage::Drawn;
}

// runModal blocks until the dialog ends, so the script is queued from the Init message and runs
// inside the modal loop, once the handler has returned. Ending the dialog after the script is what
// lets runModal return.
void GraphWindowTest::InDialog(int mode, const std::function<void(platform::Dialog)>& script) {
  const platform::DialogTemplate* dialogTemplate =
      resources::FindDialogTemplate(mode == 1 ? "FUNSIMP" : "FUNPAR");
  ASSERT_NE(dialogTemplate, nullptr);
  plot::analysisMode = static_cast<plot::AnalysisDialog>(mode);
  bool ran = false;
  auto handler = [&](platform::Dialog& dialog, const platform::DialogMessage& message) {
    if (message.kind != platform::DialogMessage::Kind::Init) return false;
    dialogs::analysisDialogWindows[mode] = dialog;
    for (int control : shownControls) dialog.Control(control).Show(true);
    for (int control : stageMarkers) dialog.Control(control).Show(false);
    if (mode == 2) {
      for (int control : familyControls) dialog.Control(control).Show(true);
    }
    // The timer fires after this handler is done, so it keeps its own copy of the handle. ran and
    // script can be captured by reference because this function is still waiting in runModal then.
    const platform::Dialog opened = dialog;
    QTimer::singleShot(0, WidgetOf(opened), [&ran, &script, opened] {
      ran = true;
      script(opened);
      // An ASSERT that fails in the script leaves only the script, so these two lines still run
      // and the modal loop still ends. The graph window goes first, while the dialog that holds it
      // is open.
      graph::DestroyGraphWindow();
      opened.end(0);
    });
    return true;
  };
  platform::runModal(*dialogTemplate, handler);
  // Without this check a script that never started would pass as a test without failures.
  EXPECT_TRUE(ran);
  dialogs::analysisDialogWindows[mode] = {};
}

// Call it from a script run by InDialog, which records the dialog's handle and clears it again
// afterwards.
platform::Window CreateGraphWindow() {
  return graph::CreateGraphWindow(
      dialogs::CurrentAnalysisDialogWindow().Control(controls::PictureFrame));
}

void ProcessEvents() {
  // Handling one event can queue another, such as a paint, so further passes pick up what the
  // earlier ones left.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void DrawWholeFamily() {
  // The flag goes up before events are processed, so that the paint finds the request.
  graph::GraphState.familyDrawRequested = true;
  graph::RequestGraphRepaint();
  ProcessEvents();
}

QWidget* WidgetOf(platform::Window window) {
  const platform::detail::WindowRecord* record = platform::detail::Find(window);
  return record != nullptr ? record->widget.data() : nullptr;
}

void MoveMouse(platform::Window graphWindow, std::int32_t x, std::int32_t y) {
  QWidget* widget = WidgetOf(graphWindow);
  ASSERT_NE(widget, nullptr);
  // The event needs widget coordinates: with a client origin of (4, 20), client point (10, 10)
  // becomes (14, 30).
  const QPointF local = QPointF(x, y) + QPointF(platform::detail::ClientOrigin(widget));
  QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  // sendEvent delivers before it returns, so a test can check readouts and pixels right after the
  // move.
  QCoreApplication::sendEvent(widget, &move);
}

const platform::Surface& Screen(platform::Window graphWindow) {
  return *graphWindow.ScreenSurface();
}

bool ScreenShowsBitmap(platform::Window graphWindow) {
  const platform::Surface& screen = Screen(graphWindow);
  // The bitmap comes from the current graph window, not from the handle, so one must be open.
  const platform::Surface& bitmap = graph::CurrentGraphWindow()->BackingBitmap();
  for (std::int32_t y = 0; y < screen.Height(); ++y) {
    for (std::int32_t x = 0; x < screen.Width(); ++x) {
      if (screen.PixelAt(x, y) != bitmap.PixelAt(x, y)) return false;
    }
  }
  return true;
}

std::string TextOf(platform::Dialog dialog, int control) {
  return dialog.Control(control).Text();
}

void SaveGrabs(platform::Dialog dialog, platform::Window graphWindow, const std::string& name) {
  // The name is joined to the output prefix without a separator: "mouse_inside" gives
  // graph_mouse_inside.png and dialog_mouse_inside.png.
  platform::SavePng(Screen(graphWindow),
                    std::string(CURVIMO_TEST_OUTPUT) + "graph_" + name + ".png");
  WidgetOf(dialog)->grab().save(
      QString::fromStdString(std::string(CURVIMO_TEST_OUTPUT) + "dialog_" + name + ".png"));
}

namespace {

int PictureWidth(const platform::Surface& picture) {
  return std::min(picture.Width(), 410);
}
int PictureHeight(const platform::Surface& picture) {
  return std::min(picture.Height(), 370);
}

}  // namespace

bool ShowsPicture(platform::Window graphWindow, const platform::Surface& picture, int x, int y) {
  const platform::Surface& screen = Screen(graphWindow);
  // With no pixels to compare, the loops below would report a match.
  if (picture.IsEmpty()) return false;
  const int width = PictureWidth(picture);
  const int height = PictureHeight(picture);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // Parts past the right or bottom edge are skipped: at x = 600 in a window 800 wide, columns
      // 0 to 199 are compared. A picture wholly past an edge therefore counts as shown.
      if (x + column >= screen.Width() || y + row >= screen.Height()) continue;
      if (screen.PixelAt(x + column, y + row) != picture.PixelAt(column, row)) return false;
    }
  }
  return true;
}

bool ShowsWholePicture(platform::Window graphWindow, const platform::Surface& picture, int x,
                       int y) {
  const platform::Surface& screen = Screen(graphWindow);
  // The bounds come first, so ShowsPicture is not reached with a negative corner. Touching the
  // edge is allowed: 390 + 410 <= 800 ends on column 799.
  return x >= 0 && y >= 0 && x + PictureWidth(picture) <= screen.Width() &&
         y + PictureHeight(picture) <= screen.Height() && ShowsPicture(graphWindow, picture, x, y);
}

}  // namespace graph_test
