// The family runs in FUNPAR: the step picture, the sweep with its parameter values and pauses,
// and the all-in-one picture with its colours, its range and what it puts back.
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analysis/result_texts.h"
#include "dialogs/run_outcome_display.h"
#include "graph/drawing_runs.h"
#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "graph/run_outcome.h"
#include "graph_fixture.h"
#include "plot/analysis_inputs.h"
#include "plot/palette.h"
#include "plot/plot_state.h"
#include "resources/control_numbers.h"

namespace graph_test {
namespace {

// What the sweep showed at each of its pauses: the parameter readout of the picture just
// finished, the value it goes on with, and the pause asked for.
struct Pause {
  std::string readout;
  double next;
  std::int64_t ms;
  bool pictureOnScreen;  // the window shows the finished picture while the sweep waits
  bool noFunction;       // the window shows "NOFUN" at (0, 10)
  std::string line1, line2;
};
std::vector<Pause> pauses;
platform::Dialog pausingDialog;

void RecordPause(std::int64_t ms) {
  const platform::Window window = graph::CurrentGraphWindow()->Handle();
  pauses.push_back({TextOf(pausingDialog, controls::Parameter), plot::AnalysisInputs.pCurrent, ms,
                    ScreenShowsBitmap(window),
                    ShowsPicture(window, graph::graphResources.noFunctionPicture, 0, 10),
                    TextOf(pausingDialog, controls::MessageLine1),
                    TextOf(pausingDialog, controls::MessageLine2)});
}

// Records each pause instead of waiting it.
class RecordingPauses final : public dialogs::RunOutcomeDisplay {
 public:
  bool SweepPause(std::int64_t ms) override {
    if (ms > 0) RecordPause(ms);
    return false;
  }
};
RecordingPauses recordingPauses;

class FamilyRunTest : public GraphWindowTest {
 protected:
  void SetUp() override {
    GraphWindowTest::SetUp();
    pauses.clear();
    pausingDialog = {};
  }

  // The state the family dialog leaves before it creates the window.
  static void StartDrawing(platform::Dialog dialog, double pInit, double pLast, double pStep) {
    SetFamilyInputs(pInit, pLast, pStep);
    for (int control : {controls::Draw, controls::NewFunction, controls::Prev, controls::Next}) {
      dialog.Control(control).Enable(false);
    }
  }

  // Runs a whole sweep with the pauses recorded instead of waited.
  static void Sweep(platform::Dialog dialog, std::int64_t delayMs) {
    graph::GraphState.autoRefresh = true;
    graph::GraphState.sweepDelayMs = delayMs;
    graph::SetRunOutcomeReceiver(&recordingPauses);
    pausingDialog = dialog;
    ASSERT_TRUE(CreateGraphWindow());
    ProcessEvents();
  }
};

TEST_F(FamilyRunTest, StepPictureWithOneValueLeavesPrevAndNextDisabled) {
  UseFormula("p*x", "xp");
  InDialog(2, [&](platform::Dialog dialog) {
    StartDrawing(dialog, 2, 2, 1);
    dialog.Control(controls::Next).Enable(true);  // as showing the picture area leaves it
    const platform::Window window = CreateGraphWindow();
    ProcessEvents();
    EXPECT_EQ(TextOf(dialog, controls::MessageLine1),
              "Drawing is complete. Experiment with mouse,");
    EXPECT_EQ(TextOf(dialog, controls::MessageLine2), "or click PREV/NEXT to continue...");
    EXPECT_TRUE(graph::GraphState.pictureReady);
    EXPECT_TRUE(graph::GraphState.readoutsEnabled);
    EXPECT_TRUE(graph::GraphState.waitPictureShown);
    EXPECT_TRUE(dialog.Control(controls::CursorX).IsShown());
    EXPECT_TRUE(dialog.Control(controls::Draw).IsEnabled());
    EXPECT_FALSE(dialog.Control(controls::Prev).IsEnabled());
    EXPECT_FALSE(dialog.Control(controls::Next).IsEnabled());
    // A successful step picture leaves "New function/data" as the dialog had it.
    EXPECT_FALSE(dialog.Control(controls::NewFunction).IsEnabled());
    // y = 2x over -1 .. 1, widened by half a percent each way.
    EXPECT_DOUBLE_EQ(plot::AnalysisInputs.ymin, -2.02);
    EXPECT_DOUBLE_EQ(plot::AnalysisInputs.ymax, 2.02);
    EXPECT_TRUE(ScreenShowsBitmap(window));
    SaveGrabs(dialog, window, "step");
  });
}

// The family's pictures at (0, 10) are seen whole: "WS" before the first picture, "BSING" while
// the range of a member with faults is searched, "NOFUN" for a member without points.
TEST_F(FamilyRunTest, PicturesFitTheWindowWhole) {
  // Over -1 .. 1: p = 1 has no faults, p = -0.5 fails for |x| < 0.71, p = -2 everywhere.
  UseFormula("ln(p+x*x)", "xp");
  InDialog(2, [&](platform::Dialog dialog) {
    StartDrawing(dialog, -2, 1, 1.5);
    plot::AnalysisInputs.pCurrent = 1;
    const platform::Window window = CreateGraphWindow();
    ASSERT_TRUE(window);
    std::vector<std::pair<bool, bool>> atTraces;  // wait picture, singularity picture
    TraceWatch watch([&] {
      atTraces.emplace_back(
          ShowsWholePicture(window, graph::graphResources.waitPicture, 0, 10),
          ShowsWholePicture(window, graph::graphResources.singularityPicture, 0, 10));
      if (atTraces.size() == 2) SaveGrabs(dialog, window, "family_notice");
    });
    graph::SetRunOutcomeReceiver(&watch);
    ProcessEvents();
    for (double p : {-0.5, -2.0}) {
      plot::AnalysisInputs.pCurrent = p;
      graph::GraphState.pictureReady = false;
      graph::RequestGraphRepaint();
      ProcessEvents();
    }
    const std::vector<std::pair<bool, bool>> expected = {{true, false}, {false, true}};
    EXPECT_EQ(atTraces, expected);
    EXPECT_TRUE(ShowsWholePicture(window, graph::graphResources.noFunctionPicture, 0, 10));
  });
}

TEST_F(FamilyRunTest, StepPictureEnablesPrevAndNextInsideTheRange) {
  UseFormula("p*x", "xp");
  InDialog(2, [&](platform::Dialog dialog) {
    StartDrawing(dialog, 0, 10, 3);
    plot::AnalysisInputs.pCurrent = 6;
    CreateGraphWindow();
    ProcessEvents();
    EXPECT_TRUE(dialog.Control(controls::Prev).IsEnabled());
    EXPECT_TRUE(dialog.Control(controls::Next).IsEnabled());

    // The next value, as Next asks for it: the picture is drawn again for it.
    plot::AnalysisInputs.pCurrent = 10;
    graph::GraphState.pictureReady = false;
    graph::RequestGraphRepaint();
    ProcessEvents();
    EXPECT_DOUBLE_EQ(plot::AnalysisInputs.ymax, 10.1);
    EXPECT_TRUE(dialog.Control(controls::Prev).IsEnabled());
    EXPECT_FALSE(dialog.Control(controls::Next).IsEnabled());
  });
}

TEST_F(FamilyRunTest, StepPictureWithoutDrawablePointShowsNoFunctionAndEnablesNew) {
  UseFormula("ln(-1-p*p-x*x)", "xp");
  InDialog(2, [&](platform::Dialog dialog) {
    StartDrawing(dialog, 0, 1, 1);
    const platform::Window window = CreateGraphWindow();
    ProcessEvents();
    EXPECT_TRUE(ShowsPicture(window, graph::graphResources.noFunctionPicture, 0, 10));
    EXPECT_FALSE(graph::GraphState.pictureReady);
    EXPECT_FALSE(graph::GraphState.readoutsEnabled);
    EXPECT_TRUE(dialog.Control(controls::NewFunction).IsEnabled());
    EXPECT_TRUE(dialog.Control(controls::Draw).IsEnabled());
    EXPECT_EQ(TextOf(dialog, controls::MessageLine1), "Wait please...");
    EXPECT_EQ(TextOf(dialog, controls::MessageLine2), "    ");
  });
}

TEST_F(FamilyRunTest, SweepDrawsEveryStepAndEndsExactlyOnTheLastValue) {
  struct Case {
    double pInit, pLast, pStep;
    std::vector<double> pictures;
  };
  const Case cases[] = {
      {0, 1, 0.3, {0, 0.3, 0.6, 0.9, 1}},
      {0, 1, 5, {0, 1}},  // a step larger than the range
      {0.5, 0.5, 1, {0.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pInit << " to " << c.pLast << " by " << c.pStep);
    pauses.clear();
    UseFormula("p*x", "xp");
    InDialog(2, [&](platform::Dialog dialog) {
      StartDrawing(dialog, c.pInit, c.pLast, c.pStep);
      Sweep(dialog, 1000);
      // One pause between two pictures, none after the last.
      ASSERT_EQ(pauses.size(), c.pictures.size() - 1);
      for (std::size_t i = 0; i < pauses.size(); ++i) {
        EXPECT_EQ(pauses[i].readout, analysis::ParameterReadoutText(c.pictures[i]));
        EXPECT_NEAR(pauses[i].next, c.pictures[i + 1], 1e-15);
        EXPECT_EQ(pauses[i].ms, 1000);
        EXPECT_TRUE(pauses[i].pictureOnScreen);
        EXPECT_EQ(pauses[i].line1, "Drawing is complete.");
        EXPECT_EQ(pauses[i].line2, "Next picture is preparing now...");
      }
      EXPECT_EQ(plot::AnalysisInputs.pCurrent, c.pLast);
      EXPECT_EQ(TextOf(dialog, controls::Parameter), analysis::ParameterReadoutText(c.pLast));
      EXPECT_EQ(TextOf(dialog, controls::MessageLine1), "Drawing is complete.");
      EXPECT_EQ(TextOf(dialog, controls::MessageLine2), "   ");
      EXPECT_TRUE(dialog.Control(controls::Draw).IsEnabled());
      EXPECT_TRUE(dialog.Control(controls::NewFunction).IsEnabled());
      EXPECT_FALSE(graph::GraphState.pictureReady);
      EXPECT_FALSE(graph::GraphState.readoutsEnabled);
      EXPECT_FALSE(dialog.Control(controls::CursorX).IsShown());
      // The last picture is the one for pLast: its range is that of y = pLast x.
      EXPECT_DOUBLE_EQ(plot::AnalysisInputs.ymax, c.pLast * 1.01);
      if (c.pStep == 0.3) SaveGrabs(dialog, graph::CurrentGraphWindow()->Handle(), "sweep_last");
    });
  }
}

TEST_F(FamilyRunTest, SweepShowsNoFunctionForAMemberWithoutDrawablePointAndGoesOn) {
  // ln(-p - x^2) over -0.5 .. 0.5: defined for p = -1, nowhere for p = 0 and p = 1.
  UseFormula("ln(-p-x*x)", "xp");
  InDialog(2, [&](platform::Dialog dialog) {
    StartDrawing(dialog, -1, 1, 1);
    plot::AnalysisInputs.x_left = -0.5;
    plot::AnalysisInputs.x_right = 0.5;
    Sweep(dialog, 1000);
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_TRUE(pauses[0].pictureOnScreen);
    EXPECT_FALSE(pauses[0].noFunction);
    EXPECT_TRUE(pauses[1].noFunction);
    // A member without a picture leaves the lines of its start.
    EXPECT_EQ(pauses[1].line1, "Wait please...");
    EXPECT_EQ(pauses[1].line2, "    ");
    EXPECT_EQ(plot::AnalysisInputs.pCurrent, 1);
    EXPECT_TRUE(ShowsPicture(graph::CurrentGraphWindow()->Handle(),
                             graph::graphResources.noFunctionPicture, 0, 10));
    EXPECT_EQ(TextOf(dialog, controls::MessageLine1), "Drawing is complete.");
    EXPECT_EQ(TextOf(dialog, controls::MessageLine2), "   ");
    EXPECT_TRUE(dialog.Control(controls::Draw).IsEnabled());
    EXPECT_TRUE(dialog.Control(controls::NewFunction).IsEnabled());
  });
}

TEST_F(FamilyRunTest, SweepPausesForTheWholeDelayAndNotAtAllForZero) {
  const std::int64_t longest = std::int64_t{2147483647} * 1000;  // the dialog's largest
  const std::pair<std::int64_t, std::vector<std::int64_t>> cases[] = {
      {0, {}},  // the starting value: no pause at all
      {-5000, {}},
      {3000, {3000, 3000}},
      {120'000, {120'000, 120'000}},
      {longest, {longest, longest}},
  };
  for (const auto& [delay, expected] : cases) {
    SCOPED_TRACE(delay);
    pauses.clear();
    UseFormula("p+x", "xp");
    InDialog(2, [&](platform::Dialog dialog) {
      StartDrawing(dialog, 0, 2, 1);
      Sweep(dialog, delay);
      std::vector<std::int64_t> asked;
      for (const Pause& pause : pauses) asked.push_back(pause.ms);
      EXPECT_EQ(asked, expected);
    });
  }
}

// The platform's pause behind the default link lasts the whole delay, not a slice of it (that
// Escape cuts it short needs real key presses: the sweep journey on an X server shows it).
TEST_F(FamilyRunTest, DefaultPauseLastsTheWholeDelay) {
  using Clock = std::chrono::steady_clock;
  InDialog(2, [&](platform::Dialog) {
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(graph::CurrentRunOutcomeReceiver().SweepPause(250));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(250));
  });
}

TEST_F(FamilyRunTest, RepaintReplaysTheWholeSweep) {
  UseFormula("p*x", "xp");
  InDialog(2, [&](platform::Dialog dialog) {
    StartDrawing(dialog, 0, 1, 0.5);
    Sweep(dialog, 1000);
    ASSERT_EQ(pauses.size(), 2u);
    graph::RequestGraphRepaint();
    ProcessEvents();
    EXPECT_EQ(pauses.size(), 4u);
    EXPECT_EQ(pauses[2].readout, analysis::ParameterReadoutText(0));
  });
}

TEST_F(FamilyRunTest, AllInOneOverAnUndefinedFamilyShowsNoFunction) {
  UseFormula("ln(-1-p*p-x*x)", "xp");
  InDialog(2, [&](platform::Dialog dialog) {
    StartDrawing(dialog, 0, 1, 0.25);
    const platform::Window window = CreateGraphWindow();
    ProcessEvents();
    graph::GraphState.familyDrawRequested = true;  // "All in one..."
    dialog.Control(controls::Next).Enable(true);
    dialog.Control(controls::Prev).Enable(false);
    graph::RequestGraphRepaint();
    ProcessEvents();
    EXPECT_TRUE(ShowsPicture(window, graph::graphResources.noFunctionPicture, 0, 10));
    EXPECT_EQ(plot::AnalysisInputs.pCurrent, 1);
    EXPECT_TRUE(dialog.Control(controls::Prev).IsEnabled());
    EXPECT_FALSE(dialog.Control(controls::Next).IsEnabled());
    EXPECT_TRUE(dialog.Control(controls::Draw).IsEnabled());
    EXPECT_TRUE(dialog.Control(controls::NewFunction).IsEnabled());
    EXPECT_FALSE(graph::GraphState.familyDrawRequested);
    EXPECT_FALSE(graph::GraphState.readoutsEnabled);
    EXPECT_EQ(TextOf(dialog, controls::MessageLine1), "Drawing is complete...");
    EXPECT_EQ(TextOf(dialog, controls::MessageLine2), " ");
  });
}

// Escape stops the all-in-one run, in its range search or among its curves: the lines say where,
// the member shown before stays the current one, and the dialog can go on.
TEST_F(FamilyRunTest, EscapeStopsTheAllInOneRun) {
  struct EscapeAfter final : dialogs::RunOutcomeDisplay {
    int looks = 0, stopAt = 0;
    bool EscapePressedMeanwhile() override { return ++looks == stopAt; }
  };
  UseFormula("sin(p*x)+cos(x*x*p)", "xp");
  for (const int stopAt : {1, 3}) {
    SCOPED_TRACE(stopAt);
    InDialog(2, [&](platform::Dialog dialog) {
      StartDrawing(dialog, 0, 2000, 1);  // enough members for the watch to look several times
      const platform::Window window = CreateGraphWindow();
      ProcessEvents();
      EscapeAfter escape;
      escape.stopAt = stopAt;
      graph::SetRunOutcomeReceiver(&escape);
      graph::GraphState.familyDrawRequested = true;
      graph::RequestGraphRepaint();
      ProcessEvents();
      graph::SetRunOutcomeReceiver(&dialogs::runOutcomeDisplay);
      ASSERT_GE(escape.looks, stopAt);
      EXPECT_EQ(TextOf(dialog, controls::MessageLine1).rfind("Stopped at p = ", 0), 0u)
          << TextOf(dialog, controls::MessageLine1);
      EXPECT_EQ(plot::AnalysisInputs.pCurrent, 0) << "the member shown before";
      EXPECT_FALSE(graph::GraphState.familyDrawRequested);
      EXPECT_TRUE(dialog.Control(controls::Draw).IsEnabled());
      EXPECT_TRUE(dialog.Control(controls::NewFunction).IsEnabled());
      EXPECT_TRUE(dialog.Control(controls::Next).IsEnabled());
      EXPECT_FALSE(dialog.Control(controls::Prev).IsEnabled());
      (void)window;
    });
  }
}

// Over the all-in-one picture the curve under the pointer names its member, whose colour is
// hard to tell from its neighbours'; away from every curve, and on a step picture, nothing.
TEST_F(FamilyRunTest, AllInOneNamesTheMemberUnderThePointer) {
  UseFormula("p+0*x", "xp");  // the lines y = p
  InDialog(2, [&](platform::Dialog dialog) {
    StartDrawing(dialog, 0, 4, 2);
    const platform::Window window = CreateGraphWindow();
    ProcessEvents();
    const plot::PlotState& state = plot::PlotStateOf(1);
    const std::int32_t column = (state.plotRect.left + state.plotRect.right) / 2;
    MoveMouse(window, column, plot::WorldToDevice(0, 0, 1).y);
    EXPECT_EQ(window.ToolTip(), "") << "a step picture has the readouts instead";

    graph::GraphState.familyDrawRequested = true;
    graph::RequestGraphRepaint();
    ProcessEvents();
    for (const double p : {0.0, 2.0, 4.0}) {
      MoveMouse(window, column, plot::WorldToDevice(0, p, 1).y + 2);
      EXPECT_EQ(window.ToolTip(), analysis::MemberToolTipText(p)) << p;
    }
    EXPECT_EQ(analysis::MemberToolTipText(2), "p = 2.00000D+00");
    MoveMouse(window, column, plot::WorldToDevice(0, 1, 1).y);  // halfway between two lines
    EXPECT_EQ(window.ToolTip(), "");
  });
}

TEST_F(FamilyRunTest, AllInOneGivesEachCurveItsColourAndRestoresPaletteAndManualLimits) {
  // Horizontal lines y = p for p = 0 ... 19: twenty curves, more than one round of blues.
  UseFormula("p+0*x", "xp");
  InDialog(2, [&](platform::Dialog dialog) {
    StartDrawing(dialog, 0, 19, 1);
    plot::AnalysisInputs.manualYScale = true;
    plot::AnalysisInputs.ymin = -100;
    plot::AnalysisInputs.ymax = 100;
    // A step picture first, as the dialog offers "All in one..." only after one.
    const platform::Window window = CreateGraphWindow();
    ProcessEvents();
    DrawWholeFamily();

    const plot::PlotState& state = plot::PlotStateOf(1);
    const platform::Surface& bitmap = graph::CurrentGraphWindow()->BackingBitmap();
    const std::int32_t column = (state.plotRect.left + state.plotRect.right) / 2 + 3;
    // The mapping of the picture (the searched range) stays in use after the manual limits
    // are put back.
    int blue = 0;
    for (int p = 0; p <= 19; ++p) {
      const std::int32_t row = plot::WorldToDevice(0, p, 1).y;
      EXPECT_EQ(bitmap.PixelAt(column, row), (platform::Colour{150, 50, std::uint8_t(blue)}))
          << "p = " << p;
      blue = blue + 15 >= 250 ? 2 : blue + 15;
    }
    // Each flat member is widened on its own: p = 0 to (-0.1, 0.1), p = 19 to (18.05, 19.95).
    EXPECT_EQ(TextOf(dialog, controls::RangeLow), analysis::RangeReadoutText(false, -0.1));
    EXPECT_EQ(TextOf(dialog, controls::RangeHigh), analysis::RangeReadoutText(true, 19.95));
    EXPECT_EQ(TextOf(dialog, controls::Parameter), analysis::ParameterReadoutText(19));
    EXPECT_TRUE(ScreenShowsBitmap(window));

    EXPECT_EQ(plot::palette[1], plot::PackRgb(0, 0, 0));
    EXPECT_EQ(state.titleSegmentColour[1], 14);
    EXPECT_EQ(plot::AnalysisInputs.ymin, -100);
    EXPECT_EQ(plot::AnalysisInputs.ymax, 100);
    EXPECT_EQ(state.yBottom, -100);
    EXPECT_EQ(state.yTop, 100);
    EXPECT_EQ(plot::AnalysisInputs.pCurrent, 19);
    SaveGrabs(dialog, window, "all_in_one");
  });
}

}  // namespace
}  // namespace graph_test
