// The whole program on the offscreen platform: start-up state, the start dialog on top of the
// hidden main window, Exit ending the message loop with 0 and releasing the resources, a failed
// class registration ending it before any window; and the program going on without its log file.
#include "shell/startup.h"

#include <unistd.h>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "analysis/method_runs.h"
#include "dialog_driver.h"
#include "dialogs/analysis_controls.h"
#include "dialogs/date_text.h"
#include "dialogs/help_tables.h"
#include "dialogs/marker_images.h"
#include "dialogs/method_state.h"
#include "dialogs/notices.h"
#include "dialogs/start_dialog.h"
#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "interpreter/status_table.h"
#include "numerics/error_state.h"
#include "platform/window/class_registry.h"
#include "platform/window/system.h"
#include "plot/overlays.h"
#include "plot/palette.h"
#include "plot/plot_state.h"
#include "plot/tracing.h"
#include "shell/log_file.h"
#include "toolkit_windows.h"

namespace {

namespace fs = std::filesystem;

// Runs each test in a folder of its own, where the program writes its log file.
class StartupTest : public testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    dir_ =
        fs::temp_directory_path() / ("curvimo-startup-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    shell::logFile.Close();
    // A process registers its classes once; every test here is a fresh start of the program.
    platform::UnregisterWindowClass(shell::kMainWindowClass);
    platform::UnregisterWindowClass(graph::graphWindowClassName);
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  fs::path old_, dir_;
};

TEST_F(StartupTest, InitialiseBuildsTheGlobalState) {
  interpreter::ProgramStatus = 5;
  dialogs::ResetHelpTables();
  dialogs::dateText.clear();
  // Left over as an earlier analysis would leave them.
  analysis::MethodParameters.singularCount = 4;
  dialogs::markersSuppressed = true;
  dialogs::methodListFilled = true;
  graph::GraphState.sweepDelayMs = 5000;
  graph::GraphState.pictureReady = true;
  shell::Initialise();
  EXPECT_EQ(interpreter::ProgramStatus, 0);
  EXPECT_EQ(analysis::MethodParameters.singularCount, 0);
  EXPECT_FALSE(dialogs::markersSuppressed);
  EXPECT_FALSE(dialogs::methodListFilled);
  EXPECT_EQ(graph::GraphState.sweepDelayMs, 0);
  EXPECT_FALSE(graph::GraphState.pictureReady);
  EXPECT_TRUE(fs::exists("kvel.log"));
  EXPECT_TRUE(shell::logFile.IsOpen());
  EXPECT_EQ(dialogs::functionHelp[14].listText, "exp");
  EXPECT_FALSE(dialogs::methodDescriptions[3].empty());
  const platform::LocalDate today = platform::CurrentLocalDate();
  EXPECT_EQ(dialogs::dateText, dialogs::MakeDateText(today.day, today.month, today.year));
  EXPECT_EQ(plot::PaletteColour(21), (platform::Colour{200, 24, 24}));
  EXPECT_EQ(dialogs::MarkerPicture(1012, dialogs::MarkerImage::Accepted).Width(), 32);
  EXPECT_EQ(graph::graphResources.waitPicture.Width(), 410);
  EXPECT_FALSE(graph::graphResources.selectCursor.IsNull());
  plot::PlotStateOf(1);  // the one viewport exists
  shell::ReleaseStartupResources();
  EXPECT_TRUE(dialogs::MarkerPicture(1012, dialogs::MarkerImage::Accepted).IsEmpty());
  EXPECT_TRUE(graph::graphResources.waitPicture.IsEmpty());
}

// The library's messages reach the log file through the unit that start-up attached to it.
TEST_F(StartupTest, LibraryMessagesGoToTheLogFile) {
  { std::ofstream("kvel.log") << "from an earlier run\n"; }
  shell::Initialise();
  std::int32_t unit = analysis::kLogUnit;
  numerics::UMACH(-3, unit);
  numerics::ERSET(0, 1, 0);
  numerics::RaiseError("DZBREN", numerics::kFatal, 1, "no convergence");
  std::ifstream in("kvel.log");
  std::string line, rest;
  std::getline(in, line);
  EXPECT_NE(line.find("DZBREN"), std::string::npos) << line;
  EXPECT_FALSE(std::getline(in, rest)) << "the earlier content is gone: " << rest;
  numerics::ResetLibraryState();
}

// The start dialog is the program: Exit ends it with 0, and the main window's end releases
// what start-up loaded.
TEST_F(StartupTest, ExitEndsTheProgramWithZero) {
  bool shown = false;
  dialog_driver::OnNextDialog([&](platform::Dialog start) {
    shown = true;
    EXPECT_EQ(start.Control(1072).Text(), "Curvimo");
    EXPECT_EQ(start.WindowRect().left, 0);
    EXPECT_EQ(start.WindowRect().top, 0);
    EXPECT_FALSE(dialogs::startDialog.aboutExpanded);
    dialog_driver::Click(start, 1);
  });
  EXPECT_EQ(shell::RunProgram(), 0);
  EXPECT_TRUE(shown);
  // The five bitmaps and two cursors loaded at start-up are gone.
  const std::initializer_list<const platform::Surface*> pictures = {
      &graph::graphResources.waitPicture, &graph::graphResources.noFunctionPicture,
      &graph::graphResources.singularityPicture,
      &dialogs::MarkerPicture(1012, dialogs::MarkerImage::Accepted),
      &dialogs::MarkerPicture(1012, dialogs::MarkerImage::Rejected)};
  for (const platform::Surface* picture : pictures) EXPECT_TRUE(picture->IsEmpty());
  EXPECT_TRUE(graph::graphResources.standardCursor.IsNull());
  EXPECT_TRUE(graph::graphResources.selectCursor.IsNull());
  EXPECT_TRUE(fs::exists("kvel.log"));
}

// With a class already taken the initialisation still runs, then the program ends with 0
// before any window exists.
TEST_F(StartupTest, AFailedRegistrationEndsBeforeAnyWindow) {
  platform::WindowClass taken;
  taken.name = graph::graphWindowClassName;
  ASSERT_TRUE(platform::RegisterWindowClass(taken));
  bool caughtOne = false;
  std::string caught;
  dialog_driver::OnNextDialog([&](platform::Dialog dialog) {
    caughtOne = true;
    caught = dialog.Text();
    dialog_driver::Click(dialog, 1);
  });
  EXPECT_EQ(shell::RunProgram(), 0);
  EXPECT_TRUE(shell::logFile.IsOpen());
  EXPECT_FALSE(dialogs::dateText.empty());
  // A driver still waiting means no start dialog opened: hand it a warning instead.
  if (!caughtOne) dialogs::RunNotice("BECARE", {});
  EXPECT_EQ(caught, "Warning");
}

TEST_F(StartupTest, RunsWithoutItsLogFile) {
  fs::create_directories("kvel.log");  // a folder where the file would be: it cannot open
  testing::internal::CaptureStderr();
  bool shown = false;
  QString notice;
  // The user is told before the start dialog, where a desktop user looks, not only on stderr.
  testsupport::OnNextToolkitWindow("warningBox", [&](QWidget* box) {
    notice = testsupport::CloseMessageBox(box);
    dialog_driver::OnNextDialog([&](platform::Dialog start) {
      shown = true;
      dialog_driver::Click(start, 1);
    });
  });
  EXPECT_EQ(shell::RunProgram(), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(notice.contains("cannot open the log file kvel.log")) << notice.toStdString();
  EXPECT_TRUE(shown) << "the program goes on to its start dialog";
  EXPECT_NE(err.find("cannot open the log file kvel.log"), std::string::npos) << err;
  EXPECT_FALSE(shell::logFile.IsOpen());
}

}  // namespace
