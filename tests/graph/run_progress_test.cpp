// What the runs show while they work, seen at the start of each curve trace: the wait picture
// and where it stands, the message lines and the parameter readout of the picture being drawn.
#include <string>
#include <vector>

#include "dialogs/run_outcome_display.h"
#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "graph_fixture.h"
#include "plot/analysis_inputs.h"
#include "resources/control_numbers.h"

namespace graph_test {
namespace {

// The window and the dialog as one trace began.
struct TraceView {
  bool waitPictureAtRunPlace;  // "WS" at the place the run puts it
  bool waitPictureElsewhere;   // "WS" at the other run kind's place
  std::string line1, line2, parameter;
  bool cursorFieldsShown;
};

class RunProgressTest : public GraphWindowTest {
 protected:
  // Creates the window for the state set up, watches every trace of its first paint and of
  // `again` (run after that paint), and returns what each trace saw.
  static std::vector<TraceView> WatchTraces(platform::Dialog dialog, int waitX, int waitY,
                                            const std::function<void()>& again = {}) {
    std::vector<TraceView> views;
    const platform::Window window = CreateGraphWindow();
    EXPECT_TRUE(window);
    if (!window) return views;
    TraceWatch watch([&] {
      const platform::Surface& wait = graph::graphResources.waitPicture;
      views.push_back(
          {ShowsPicture(window, wait, waitX, waitY), ShowsPicture(window, wait, waitY, waitX),
           TextOf(dialog, controls::MessageLine1), TextOf(dialog, controls::MessageLine2),
           TextOf(dialog, controls::Parameter), dialog.Control(controls::CursorX).IsShown()});
    });
    graph::SetRunOutcomeReceiver(&watch);
    ProcessEvents();
    if (again) again();
    return views;
  }

  // The family dialog's state before its first picture: p*x over -1 .. 1.
  static void FamilyState(double pInit, double pLast, double pStep) {
    UseFormula("p*x", "xp");
    SetFamilyInputs(pInit, pLast, pStep);
  }
};

TEST_F(RunProgressTest, SingleRunShowsTheWaitPictureAtTenZeroWhileDrawing) {
  UseFormula("x", "x");
  plot::AnalysisInputs.x_left = 0;
  plot::AnalysisInputs.x_right = 1;
  dialogs::InputStage = dialogs::DialogStage::Drawing;
  InDialog(1, [&](platform::Dialog dialog) {
    const std::vector<TraceView> views = WatchTraces(dialog, 10, 0);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_TRUE(views[0].waitPictureAtRunPlace);
    EXPECT_FALSE(views[0].waitPictureElsewhere);
  });
}

TEST_F(RunProgressTest, StepRunShowsTheWaitPictureOnlyBeforeTheWindowsFirstPicture) {
  FamilyState(0, 1, 1);
  InDialog(2, [&](platform::Dialog dialog) {
    const std::vector<TraceView> views = WatchTraces(dialog, 0, 10, [] {
      // Next, as the dialog asks for it.
      plot::AnalysisInputs.pCurrent = 1;
      graph::GraphState.pictureReady = false;
      graph::RequestGraphRepaint();
      ProcessEvents();
    });
    ASSERT_EQ(views.size(), 2u);
    EXPECT_TRUE(views[0].waitPictureAtRunPlace);
    EXPECT_FALSE(views[0].waitPictureElsewhere);
    EXPECT_FALSE(views[1].waitPictureAtRunPlace);
    for (const TraceView& view : views) {
      EXPECT_EQ(view.line1, "Wait please...");
      EXPECT_EQ(view.line2, "    ");
      EXPECT_FALSE(view.cursorFieldsShown);
    }
  });
}

TEST_F(RunProgressTest, SweepShowsTheWaitPictureBeforeItsFirstPictureAndEachValueWhileDrawing) {
  FamilyState(0, 1, 0.5);
  graph::GraphState.autoRefresh = true;
  InDialog(2, [&](platform::Dialog dialog) {
    const std::vector<TraceView> views = WatchTraces(dialog, 0, 10);
    ASSERT_EQ(views.size(), 3u);
    EXPECT_TRUE(views[0].waitPictureAtRunPlace);
    EXPECT_FALSE(views[0].waitPictureElsewhere);
    // Later pictures are drawn while the one before stays on the window.
    EXPECT_FALSE(views[1].waitPictureAtRunPlace);
    const char* parameters[] = {"parameter= 0.00000D+00", "parameter= 5.00000D-01",
                                "parameter= 1.00000D+00"};
    for (std::size_t i = 0; i < views.size(); ++i) {
      EXPECT_EQ(views[i].line1, "Wait please...");
      EXPECT_EQ(views[i].line2, "    ");
      EXPECT_EQ(views[i].parameter, parameters[i]);
      EXPECT_FALSE(views[i].cursorFieldsShown);
    }
  });
}

TEST_F(RunProgressTest, AllInOneNamesEachMembersParameterWhileItDraws) {
  FamilyState(0, 1, 0.5);
  InDialog(2, [&](platform::Dialog dialog) {
    const std::vector<TraceView> views = WatchTraces(dialog, 0, 10, [] {
      graph::GraphState.familyDrawRequested = true;  // "All in one..." after the first step picture
      graph::RequestGraphRepaint();
      ProcessEvents();
    });
    // The parameter in GEN18_10 after its prefix, blanks of the field included.
    const char* lines[] = {"parameter value now =   .0000000000    ",
                           "parameter value now =   .5000000000    ",
                           "parameter value now =   1.000000000    "};
    const char* parameters[] = {"parameter= 0.00000D+00", "parameter= 5.00000D-01",
                                "parameter= 1.00000D+00"};
    ASSERT_EQ(views.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
      const TraceView& view = views[i + 1];
      EXPECT_EQ(view.line1, "Drawing now...");
      EXPECT_EQ(view.line2, lines[i]);
      EXPECT_EQ(view.line2.size(), 39u);
      EXPECT_EQ(view.parameter, parameters[i]);
    }
  });
}

}  // namespace
}  // namespace graph_test
