// The analysis dialogs' journey fixture.
#include "journey_fixture.h"

#include <QCoreApplication>

#include "dialogs/analysis_dialog.h"
#include "dialogs/run_outcome_display.h"
#include "graph/graph_window.h"
#include "graph/run_outcome.h"
#include "interpreter/evaluator.h"
#include "plot/plot_state.h"
#include "resources/control_numbers.h"

using dialog_driver::Click;
using dialog_driver::OnNextDialog;

// Carries a test through a modal analysis dialog. Journey arms a handler with OnNextDialog and
// then opens the dialog; the handler runs the test's steps while the dialog is up and presses
// Exit, so that the opening call can return. The other helpers work inside that handler: the
// formula and interval are accepted before Draw, and the pixel helpers dereference the current
// graph window, so one must exist when they are called. SetUp prepares the interpreter, plot and
// graph state these steps share.
void DeliverEvents() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

void JourneyTest::SetUp() {
  DialogTest::SetUp();
  interpreter::InitInterpreter();
  plot::AllocatePlotStates(1);
  plot::ResetPlotStates();
  graph::LoadGraphResources();
  graph::RegisterGraphWindowClass();  // false after the first test: the class stays registered
  graph::SetRunOutcomeReceiver(&dialogs::runOutcomeDisplay);
}

void JourneyTest::TearDown() {
  // Detaches the display installed in SetUp, so that no run outcome is sent to it between tests.
  graph::SetRunOutcomeReceiver(nullptr);
}

void JourneyTest::Journey(const std::function<void(platform::Dialog)>& journey,
                          dialogs::AnalysisDialog kind) {
  // Without this flag a journey that was never called would pass silently, with all its
  // expectations skipped.
  bool ran = false;
  OnNextDialog([&](platform::Dialog dialog) {
    ran = true;
    journey(dialog);
    Click(dialog, controls::Exit);
  });
  EXPECT_EQ(dialogs::RunAnalysisDialog(kind, {}), 1);
  EXPECT_TRUE(ran);
  EXPECT_EQ(graph::CurrentGraphWindow(), nullptr);  // the window goes with the dialog
}

void JourneyTest::PressExpectingWarning(platform::Dialog dialog, std::int32_t control,
                                        const std::function<void()>& whileWarned) {
  bool warned = false;
  OnNextDialog([&](platform::Dialog warning) {
    warned = true;
    EXPECT_EQ(warning.Control(1).Text(), "OK");
    if (whileWarned) whileWarned();
    Click(warning, 1);
  });
  // The handler has to be armed before this press, because the warning is answered while Click is
  // still running; `warned` is read as soon as it returns.
  Click(dialog, control);
  EXPECT_TRUE(warned) << "no warning after pressing " << control;
}

void JourneyTest::AcceptFormulaAndInterval(platform::Dialog dialog, const char* formula,
                                           const char* left, const char* right) {
  dialog_driver::TypeText(dialog, controls::ExpressionField, formula);
  Click(dialog, controls::ExpressionReady);
  // A failed ASSERT returns from this helper only; the calling test goes on with its next step.
  ASSERT_EQ(Text(dialog, controls::ExpressionLine), "OK. Your expression is accepted...")
      << formula;
  dialog_driver::TypeText(dialog, controls::LeftField, left);
  dialog_driver::TypeText(dialog, controls::RightField, right);
  Click(dialog, controls::AbscissaReady);
  ASSERT_EQ(Text(dialog, controls::AbscissaLine), "OK. Your input values are accepted...");
}

void JourneyTest::Draw(platform::Dialog dialog, const char* ymin, const char* ymax) {
  if (ymin == nullptr) {
    Click(dialog, controls::AutoDetection);
  } else {
    Click(dialog, controls::Manual);
    dialog_driver::TypeText(dialog, controls::YminField, ymin);
    dialog_driver::TypeText(dialog, controls::YmaxField, ymax);
  }
  Click(dialog, controls::Draw);
  // The paint is queued by the press, so pixels are compared only after the events have been
  // delivered.
  DeliverEvents();
}

std::string JourneyTest::Text(platform::Dialog dialog, std::int32_t control) {
  return dialog.Control(control).Text();
}

const platform::Surface& JourneyTest::WindowPixels() {
  return *graph::CurrentGraphWindow()->Handle().ScreenSurface();
}

bool JourneyTest::WindowShowsBitmap() {
  const platform::Surface& screen = WindowPixels();
  const platform::Surface& bitmap = graph::CurrentGraphWindow()->BackingBitmap();
  for (std::int32_t y = 0; y < screen.Height(); ++y) {
    for (std::int32_t x = 0; x < screen.Width(); ++x) {
      if (screen.PixelAt(x, y) != bitmap.PixelAt(x, y)) return false;
    }
  }
  return true;
}
