// The start-up sequence and the main window of class "Interpreter".
#include "shell/startup.h"

#include "analysis/method_runs.h"
#include "dialogs/analysis_controls.h"
#include "dialogs/date_text.h"
#include "dialogs/help_tables.h"
#include "dialogs/log_trouble.h"
#include "dialogs/marker_images.h"
#include "dialogs/method_state.h"
#include "dialogs/run_outcome_display.h"
#include "dialogs/start_dialog.h"
#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "graph/run_outcome.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"
#include "numerics/error_state.h"
#include "platform/window/class_registry.h"
#include "platform/window/system.h"
#include "plot/analysis_inputs.h"
#include "plot/overlays.h"
#include "plot/palette.h"
#include "plot/plot_state.h"
#include "plot/tracing.h"
#include "shell/log_file.h"

namespace shell {
namespace {

// The main window's creation runs the start dialog; when it ends the window goes.
void OnMainWindowCreate(platform::Window window) {
  // A log file that could not be opened is told before anything else.
  dialogs::TellLogTrouble(window);
  dialogs::RunStartDialog(window);
  window.Destroy();
}

void OnMainWindowDestroy(platform::Window) {
  ReleaseStartupResources();
  platform::PostQuit(0);
}

bool RegisterMainWindowClass() {
  platform::WindowClass main;
  main.name = kMainWindowClass;
  main.background = platform::colours::White;
  main.onCreate = OnMainWindowCreate;
  main.onDestroy = OnMainWindowDestroy;
  return platform::RegisterWindowClass(std::move(main));
}

}  // namespace

void Initialise() {
  plot::BuildPalette();
  plot::BuildStyleTables();

  // The library's messages go to the log file; when it cannot be opened they are dropped.
  logFile.Open(kLogFileName);
  numerics::ConnectUnit(analysis::kLogUnit, [](std::string_view line) { logFile.WriteLine(line); });
  dialogs::SetLogTroubleSource([] { return logFile.TakeFailureToTell(); });

  dialogs::LoadMarkerBitmaps();
  graph::LoadGraphResources();
  interpreter::ProgramStatus = 0;
  dialogs::FillFunctionHelp();
  dialogs::FillMethodDescriptions();
  interpreter::InitInterpreter();

  const platform::LocalDate today = platform::CurrentLocalDate();
  dialogs::dateText = dialogs::MakeDateText(today.day, today.month, today.year);

  plot::AllocatePlotStates(1);

  plot::ResetAnalysisInputs();
  dialogs::ResetMethodState();
  dialogs::ResetDialogControls();
  graph::ResetGraphState();
  // The graph window's runs report into the open analysis dialog.
  graph::SetRunOutcomeReceiver(&dialogs::runOutcomeDisplay);
}

void ReleaseStartupResources() {
  dialogs::ReleaseMarkerBitmaps();
  graph::ReleaseGraphResources();
}

std::int32_t RunProgram() {
  const bool mainRegistered = RegisterMainWindowClass();
  const bool graphRegistered = graph::RegisterGraphWindowClass();
  // The cursors belong with the bitmaps: LoadGraphResources in the initialisation loads both.
  Initialise();
  if (!mainRegistered || !graphRegistered) return 0;
  platform::CreateWindowOfClass(kMainWindowClass, "Curvimo", {}, platform::Rect{0, 0, 100, 100},
                                platform::WindowFlag::None);
  const std::int32_t code = platform::RunMessageLoop();
  logFile.Close();
  return code;
}

}  // namespace shell
