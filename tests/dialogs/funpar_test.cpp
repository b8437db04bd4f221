// The family dialog driven with real clicks and typing: refused and accepted parameter ranges,
// the sweep mode and its delay button, Prev and Next over ranges walked either way, the sweep
// (also ended by Escape), all in one, and "New function/data", with pictures checked on the
// graph window's pixels.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analysis/result_texts.h"
#include "dialogs/family_handlers.h"
#include "dialogs/marker_images.h"
#include "dialogs/run_outcome_display.h"
#include "dialogs/static_text_colours.h"
#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "graph/run_outcome.h"
#include "journey_fixture.h"
#include "plot/analysis_inputs.h"
#include "resources/control_numbers.h"

namespace {

using dialog_driver::Click;
using dialog_driver::TypeText;
using dialog_driver::Visible;

constexpr char kAccepted[] = "OK. Your input values are accepted...";
constexpr char kStepDone[] = "Drawing is complete. Experiment with mouse,";

// The blue components of the family colours (150, 50, blue) on a picture.
std::set<int> FamilyBlues(const platform::Surface& pixels) {
  std::set<int> blues;
  for (std::int32_t y = 0; y < pixels.Height(); ++y) {
    for (std::int32_t x = 0; x < pixels.Width(); ++x) {
      const platform::Colour c = pixels.PixelAt(x, y);
      if (c.red == 150 && c.green == 50) blues.insert(c.blue);
    }
  }
  return blues;
}

class FunparTest : public JourneyTest {
 protected:
  void Family(const std::function<void(platform::Dialog)>& journey) {
    Journey(journey, dialogs::AnalysisDialog::Funpar);
  }

  // The formula over -2 .. 2 accepted: the parameter group is open.
  static void OpenParameterStage(platform::Dialog dialog, const char* formula = "p*x^2") {
    AcceptFormulaAndInterval(dialog, formula, "-2", "2");
  }
  static void TypeRange(platform::Dialog dialog, const char* init, const char* last,
                        const char* step) {
    TypeText(dialog, controls::PInitField, init);
    TypeText(dialog, controls::PLastField, last);
    TypeText(dialog, controls::PStepField, step);
  }
  // The formula accepted, the sweep mode chosen and the range typed, not yet accepted.
  static void EnterRange(platform::Dialog dialog, const char* formula, const char* init,
                         const char* last, const char* step, bool automatic) {
    OpenParameterStage(dialog, formula);
    if (automatic) Click(dialog, controls::AutomaticRefresh);
    TypeRange(dialog, init, last, step);
  }
  // From the formula to the first picture, with automatic ordinates.
  static void DrawFamily(platform::Dialog dialog, const char* formula, const char* init,
                         const char* last, const char* step, bool automatic = false) {
    EnterRange(dialog, formula, init, last, step, automatic);
    Click(dialog, controls::ParameterReady);
    ASSERT_EQ(Text(dialog, controls::ParameterLine), kAccepted);
    Draw(dialog);
  }

  static bool ParameterMarkerShows(platform::Dialog dialog, dialogs::MarkerImage image) {
    return dialog_driver::BitmapShows(dialog, controls::ParameterMarker,
                                      dialogs::MarkerPicture(controls::ParameterMarker, image));
  }
  static bool Enabled(platform::Dialog dialog, std::int32_t control) {
    return dialog.Control(control).IsEnabled();
  }
  static std::string Readout(platform::Dialog dialog) { return Text(dialog, controls::Parameter); }

  // Watches the sweep at each of its pauses, where the picture just finished is on the window;
  // at pause `escapeAt` (counted from 1) it queues a real Escape for the pause to find. The
  // pause itself is the real one.
  class SweepWatch final : public dialogs::RunOutcomeDisplay {
   public:
    struct Seen {
      std::string readout;  // the parameter of the picture on the window
      double ymax;          // its ordinate range, found for that parameter
      platform::Surface pixels;
      bool showsBitmap;
      std::string line1, line2;
    };
    std::vector<Seen> seen;
    platform::Dialog dialog;
    std::size_t escapeAt = 0;

    void PointMarksWiped() override { dialogs::runOutcomeDisplay.PointMarksWiped(); }
    bool SweepPause(std::int64_t ms) override {
      seen.push_back({Readout(dialog), plot::AnalysisInputs.ymax, WindowPixels(),
                      WindowShowsBitmap(), Text(dialog, controls::MessageLine1),
                      Text(dialog, controls::MessageLine2)});
      if (seen.size() == escapeAt) dialog_driver::PostKey(dialog, Qt::Key_Escape);
      return RunOutcomeDisplay::SweepPause(ms);
    }
  };
};

TEST_F(FunparTest, RefusedRangesMarkExactlyTheirField) {
  struct Case {
    const char *init, *last, *step;
    std::int32_t status;
    bool automatic;
  };
  const Case cases[] = {
      {"0", "10", "0", 4, false},
      {"0", "10", "0.0", 4, true},
      {"abc", "10", "1", 1, false},
      {"", "10", "1", 1, true},
      {"0", "abc", "1", 2, false},
      {"0", "10", "abc", 3, true},
      // More members than a run may draw: 11113, 1e12 and 10002.
      {"0", "1", "0.00009", 4, false},
      {"0", "1d6", "1d-6", 4, true},
      {"0", "10001", "1", 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.init) + " .. " + c.last + " by " + c.step);
    Family([&](platform::Dialog dialog) {
      EnterRange(dialog, "p*x^2", c.init, c.last, c.step, c.automatic);
      PressExpectingWarning(dialog, controls::ParameterReady, [&] {
        EXPECT_EQ(interpreter::ProgramStatus, c.status);
        EXPECT_EQ(Text(dialog, controls::ParameterLine), "Correct, please...");
        EXPECT_TRUE(Visible(dialog, controls::ParameterLine));
        EXPECT_EQ(dialogs::stageLines.parameter, dialogs::LineState::Rejected);
        EXPECT_FALSE(Visible(dialog, controls::SetDelay));
        EXPECT_FALSE(Visible(dialog, controls::ParameterDetails));
      });
      EXPECT_EQ(Text(dialog, controls::PInitField), c.status == 1 ? "???????" : c.init);
      EXPECT_EQ(Text(dialog, controls::PLastField), c.status == 2 ? "???????" : c.last);
      EXPECT_EQ(Text(dialog, controls::PStepField), c.status >= 3 ? "???????" : c.step);
      EXPECT_TRUE(ParameterMarkerShows(dialog, dialogs::MarkerImage::Rejected));
      // The stage is open again, with the delay button back in automatic mode.
      for (std::int32_t field :
           {controls::PInitField, controls::PLastField, controls::PStepField}) {
        EXPECT_FALSE(dialog.Control(field).IsReadOnly()) << field;
      }
      EXPECT_FALSE(Visible(dialog, controls::ParameterLine));
      EXPECT_TRUE(Visible(dialog, controls::ParameterDetails));
      EXPECT_EQ(Visible(dialog, controls::SetDelay), c.automatic);
      EXPECT_TRUE(Enabled(dialog, controls::AutomaticRefresh));
      EXPECT_TRUE(Enabled(dialog, controls::StepByStep));
      EXPECT_TRUE(Enabled(dialog, controls::ParameterReady));
      EXPECT_EQ(dialog.Control(controls::AutomaticRefresh).IsChecked(), c.automatic);
      EXPECT_FALSE(Visible(dialog, controls::OrdinateGroup));
      EXPECT_FALSE(Visible(dialog, controls::Draw));
      // The earlier stages stay frozen.
      EXPECT_TRUE(dialog.Control(controls::LeftField).IsReadOnly());
      EXPECT_FALSE(Enabled(dialog, controls::AbscissaReady));
    });
  }
}

TEST_F(FunparTest, AcceptedRangesSignTheStepTowardsTheLastValueAndFreezeTheStage) {
  struct Case {
    const char *init, *last, *step;
    double pInit, pLast, pStep;
    bool automatic;
  };
  const Case cases[] = {
      {"0", "10", "-1", 0, 10, 1, false},
      {"10", "0", "3", 10, 0, -3, true},
      {"10", "0", "-3", 10, 0, -3, false},
      {"5", "5", "-2", 5, 5, 2, true},  // equal ends: positive
      // The most members a run may draw, 10001.
      {"0", "1", "0.0001", 0, 1, 0.0001, false},
      {"0", "10000", "1", 0, 10000, 1, true},
      {"1d3", "-1d3", "0.2", 1000, -1000, -0.2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.init) + " .. " + c.last + " by " + c.step);
    Family([&](platform::Dialog dialog) {
      EnterRange(dialog, "p*x^2", c.init, c.last, c.step, c.automatic);
      Click(dialog, controls::ParameterReady);
      EXPECT_EQ(interpreter::ProgramStatus, 0);
      EXPECT_EQ(Text(dialog, controls::ParameterLine), kAccepted);
      const plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
      EXPECT_EQ(inputs.p_init, c.pInit);
      EXPECT_EQ(inputs.p_last, c.pLast);
      EXPECT_EQ(inputs.p_step, c.pStep);
      EXPECT_EQ(inputs.pCurrent, c.pInit);
      EXPECT_TRUE(ParameterMarkerShows(dialog, dialogs::MarkerImage::Accepted));
      for (std::int32_t field :
           {controls::PInitField, controls::PLastField, controls::PStepField}) {
        EXPECT_TRUE(dialog.Control(field).IsReadOnly()) << field;
      }
      for (std::int32_t frozen :
           {controls::ParameterReady, controls::AutomaticRefresh, controls::StepByStep}) {
        EXPECT_FALSE(Enabled(dialog, frozen)) << frozen;
      }
      EXPECT_FALSE(Visible(dialog, controls::SetDelay));  // whatever the mode
      EXPECT_FALSE(Visible(dialog, controls::ParameterDetails));
      EXPECT_TRUE(Visible(dialog, controls::OrdinateGroup));
      EXPECT_TRUE(Visible(dialog, controls::Draw));
      EXPECT_TRUE(Enabled(dialog, controls::Draw));
      EXPECT_EQ(Text(dialog, controls::Draw), "Draw");
    });
  }
}

TEST_F(FunparTest, SetDelayFollowsTheSweepModeUntilTheRangeIsAccepted) {
  Family([&](platform::Dialog dialog) {
    OpenParameterStage(dialog);
    EXPECT_TRUE(dialog.Control(controls::StepByStep).IsChecked());
    EXPECT_FALSE(Visible(dialog, controls::SetDelay));
    struct Press {
      std::int32_t button;
      bool automatic;
    };
    for (const Press& press :
         {Press{controls::AutomaticRefresh, true}, Press{controls::StepByStep, false},
          Press{controls::StepByStep, false}, Press{controls::AutomaticRefresh, true}}) {
      Click(dialog, press.button);
      EXPECT_EQ(graph::GraphState.autoRefresh, press.automatic);
      EXPECT_EQ(dialog.Control(controls::AutomaticRefresh).IsChecked(), press.automatic);
      EXPECT_EQ(dialog.Control(controls::StepByStep).IsChecked(), !press.automatic);
      EXPECT_EQ(Visible(dialog, controls::SetDelay), press.automatic) << press.button;
    }
    Click(dialog, controls::ParameterReady);
    EXPECT_FALSE(Visible(dialog, controls::SetDelay));
    EXPECT_TRUE(graph::GraphState.autoRefresh);
  });
}

// Each press draws the picture of the new value; Prev is enabled away from p_init and Next
// away from p_last.
TEST_F(FunparTest, PrevAndNextWalkTheRangeEitherWayAndStopAtItsEnds) {
  struct Case {
    const char *init, *last, *step;
    std::vector<double> next;  // the values Next visits, pressed first
    std::vector<double> prev;  // then those Prev visits
  };
  std::vector<double> tenths;
  for (int i = 1; i <= 10; ++i) tenths.push_back(i / 10.0);
  const Case cases[] = {
      {"0", "10", "3", {3, 6, 9, 10}, {7, 4, 1, 0}},
      {"10", "0", "3", {7, 4, 1, 0}, {3, 6, 9, 10}},
      {"0", "10", "3", {3, 6}, {3, 0}},
      {"0", "1", "0.1", tenths, {}},  // ten steps of 0.1 end on 1 with the tenth press
      {"5", "5", "1", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.init) + " .. " + c.last + " by " + c.step);
    Family([&](platform::Dialog dialog) {
      DrawFamily(dialog, "p*x^2", c.init, c.last, c.step);
      const plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
      EXPECT_EQ(inputs.pCurrent, inputs.p_init);
      EXPECT_EQ(Readout(dialog), analysis::ParameterReadoutText(inputs.p_init));
      EXPECT_FALSE(Enabled(dialog, controls::Prev));
      EXPECT_EQ(Enabled(dialog, controls::Next), inputs.p_init != inputs.p_last);
      const auto press = [&](std::int32_t button, double p) {
        SCOPED_TRACE(p);
        Click(dialog, button);
        DeliverEvents();
        EXPECT_DOUBLE_EQ(inputs.pCurrent, p);
        EXPECT_EQ(Readout(dialog), analysis::ParameterReadoutText(p));
        EXPECT_EQ(Enabled(dialog, controls::Prev), p != inputs.p_init);
        EXPECT_EQ(Enabled(dialog, controls::Next), p != inputs.p_last);
        EXPECT_EQ(Text(dialog, controls::MessageLine1), kStepDone);
        EXPECT_TRUE(WindowShowsBitmap());
      };
      for (double p : c.next) press(controls::Next, p);
      for (double p : c.prev) press(controls::Prev, p);
      // At an end the disabled button's command, should it come, changes nothing.
      const double end = inputs.pCurrent;
      if (!Enabled(dialog, controls::Next)) dialogs::StepForward();
      if (!Enabled(dialog, controls::Prev)) dialogs::StepBack();
      DeliverEvents();
      EXPECT_EQ(inputs.pCurrent, end);
      EXPECT_EQ(Readout(dialog), analysis::ParameterReadoutText(end));
      EXPECT_GE(inputs.pCurrent, std::min(inputs.p_init, inputs.p_last));
      EXPECT_LE(inputs.pCurrent, std::max(inputs.p_init, inputs.p_last));
    });
  }
}

// p*sin(x*p) from 0 to 2 by 0.5, stepped: every press shows a new curve and its value.
TEST_F(FunparTest, SteppedPicturesChangeWithTheParameter) {
  Family([&](platform::Dialog dialog) {
    DrawFamily(dialog, "p*sin(x*p)", "0", "2", "0.5");
    ASSERT_NE(graph::CurrentGraphWindow(), nullptr);
    EXPECT_EQ(Text(dialog, controls::MessageLine1), kStepDone);
    platform::Surface before = WindowPixels();
    for (double p : {0.5, 1.0, 1.5, 2.0}) {
      Click(dialog, controls::Next);
      DeliverEvents();
      EXPECT_EQ(Readout(dialog), analysis::ParameterReadoutText(p));
      EXPECT_FALSE(WindowPixels() == before) << p;
      EXPECT_TRUE(WindowShowsBitmap());
      before = WindowPixels();
    }
    // The last member reaches +-2: the automatic range holds it.
    EXPECT_NEAR(plot::AnalysisInputs.ymax, 2.02, 0.01);
    EXPECT_EQ(Text(dialog, controls::RangeHigh),
              analysis::RangeReadoutText(true, plot::AnalysisInputs.ymax));
  });
}

// Without p every member is the same curve.
TEST_F(FunparTest, FormulaWithoutTheParameterDrawsTheSameCurveForEveryValue) {
  Family([&](platform::Dialog dialog) {
    DrawFamily(dialog, "sin(3.14*x)", "0", "10", "1");
    ASSERT_NE(graph::CurrentGraphWindow(), nullptr);
    EXPECT_EQ(Text(dialog, controls::MessageLine1), kStepDone);
    const platform::Surface first = WindowPixels();
    Click(dialog, controls::Next);
    DeliverEvents();
    EXPECT_EQ(Readout(dialog), analysis::ParameterReadoutText(1));
    EXPECT_TRUE(WindowPixels() == first);
    EXPECT_NEAR(plot::AnalysisInputs.ymax, 1.01, 0.01);
  });
}

TEST_F(FunparTest, SweepDrawsEveryValueWalkedEitherWayWithoutDelay) {
  struct Case {
    const char *formula, *init, *last, *step;
    std::vector<double> drawn;
  };
  const Case cases[] = {
      {"p*sin(x*p)", "0", "2", "0.5", {0, 0.5, 1, 1.5, 2}},
      {"p*x^2", "10", "0", "3", {10, 7, 4, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.init) + " .. " + c.last + " by " + c.step);
    SweepWatch watch;
    graph::SetRunOutcomeReceiver(&watch);
    Family([&](platform::Dialog dialog) {
      watch.dialog = dialog;
      DrawFamily(dialog, c.formula, c.init, c.last, c.step, true);
      // A pause after every picture but the last; the last stays on the window.
      ASSERT_EQ(watch.seen.size() + 1, c.drawn.size());
      for (std::size_t i = 0; i < watch.seen.size(); ++i) {
        const SweepWatch::Seen& seen = watch.seen[i];
        SCOPED_TRACE(c.drawn[i]);
        EXPECT_EQ(seen.readout, analysis::ParameterReadoutText(c.drawn[i]));
        EXPECT_TRUE(seen.showsBitmap);
        EXPECT_EQ(seen.line1, "Drawing is complete.");
        EXPECT_EQ(seen.line2, "Next picture is preparing now...");
        if (i > 0) {
          EXPECT_FALSE(seen.pixels == watch.seen[i - 1].pixels);
        }
      }
      EXPECT_EQ(Readout(dialog), analysis::ParameterReadoutText(c.drawn.back()));
      EXPECT_FALSE(WindowPixels() == watch.seen.back().pixels);
      EXPECT_EQ(plot::AnalysisInputs.pCurrent, plot::AnalysisInputs.p_last);
      EXPECT_EQ(Text(dialog, controls::MessageLine1), "Drawing is complete.");
      EXPECT_EQ(Text(dialog, controls::MessageLine2), "   ");
      EXPECT_TRUE(Enabled(dialog, controls::Draw));
      EXPECT_TRUE(Enabled(dialog, controls::NewFunction));
      EXPECT_FALSE(Visible(dialog, controls::Prev));
      EXPECT_FALSE(Visible(dialog, controls::Next));
    });
    graph::SetRunOutcomeReceiver(&dialogs::runOutcomeDisplay);
  }
  // The ordinate range of each picture is that of its own value: 4p widened by half a percent.
  SweepWatch watch;
  graph::SetRunOutcomeReceiver(&watch);
  Family([&](platform::Dialog dialog) {
    watch.dialog = dialog;
    DrawFamily(dialog, "p*x^2", "10", "0", "3", true);
    ASSERT_EQ(watch.seen.size(), 4u);
    const double drawn[] = {10, 7, 4, 1};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(watch.seen[i].ymax, 4.02 * drawn[i], 1e-6);
  });
}

// A real Escape during the sweep: the sweep ends after the picture in progress as at its end,
// and the key does not reach the dialog, which stays open.
TEST_F(FunparTest, EscapeEndsTheSweepAfterThePictureInProgress) {
  SweepWatch watch;
  watch.escapeAt = 3;
  graph::SetRunOutcomeReceiver(&watch);
  Family([&](platform::Dialog dialog) {
    watch.dialog = dialog;
    DrawFamily(dialog, "p*x^2", "0", "10", "1", true);
    EXPECT_EQ(watch.seen.size(), 3u);  // no pause after the third picture's
    EXPECT_EQ(Readout(dialog), analysis::ParameterReadoutText(2));
    EXPECT_EQ(plot::AnalysisInputs.pCurrent, 2.0);  // the parameter of the picture on screen
    EXPECT_TRUE(WindowShowsBitmap());
    EXPECT_EQ(Text(dialog, controls::MessageLine1), "Stopped at p = 2.00000D+00");
    EXPECT_EQ(Text(dialog, controls::MessageLine2), "   ");
    EXPECT_TRUE(Enabled(dialog, controls::Draw));
    EXPECT_TRUE(Enabled(dialog, controls::NewFunction));
    DeliverEvents();
    ASSERT_TRUE(Visible(dialog, controls::Draw)) << "Escape closed the dialog";
    // The family can still be drawn in one picture.
    Click(dialog, controls::Draw);
    DeliverEvents();
    EXPECT_EQ(FamilyBlues(WindowPixels()).size(), 11u);
  });
  graph::SetRunOutcomeReceiver(&dialogs::runOutcomeDisplay);
}

TEST_F(FunparTest, AllInOneDisablesTheButtonsUntilItsPictureIsDone) {
  Family([&](platform::Dialog dialog) {
    DrawFamily(dialog, "p*x^2", "0", "10", "3");
    Click(dialog, controls::Next);
    DeliverEvents();
    ASSERT_TRUE(Enabled(dialog, controls::Prev));
    ASSERT_EQ(Text(dialog, controls::Draw), "All in one...");
    Click(dialog, controls::Draw);
    EXPECT_TRUE(graph::GraphState.familyDrawRequested);
    for (std::int32_t control :
         {controls::Prev, controls::Next, controls::Draw, controls::NewFunction}) {
      EXPECT_FALSE(Enabled(dialog, control)) << control;
    }
    DeliverEvents();
    EXPECT_FALSE(graph::GraphState.familyDrawRequested);
    EXPECT_TRUE(Enabled(dialog, controls::Prev));
    EXPECT_FALSE(Enabled(dialog, controls::Next));
    EXPECT_TRUE(Enabled(dialog, controls::Draw));
    EXPECT_TRUE(Enabled(dialog, controls::NewFunction));
    EXPECT_EQ(plot::AnalysisInputs.pCurrent, 10);
    EXPECT_EQ(Readout(dialog), analysis::ParameterReadoutText(10));
    EXPECT_EQ(Text(dialog, controls::MessageLine1), "Drawing is complete...");
    EXPECT_EQ(FamilyBlues(WindowPixels()), (std::set<int>{0, 15, 30, 45, 60}));
  });
}

// All in one over both directions: one colour per member, the common range in the readouts,
// and the picture ends on p_last from where Prev walks back.
TEST_F(FunparTest, AllInOneDrawsEveryMemberInItsColourOverTheCommonRange) {
  struct Case {
    const char *formula, *init, *last, *step;
    bool automatic;
    double ymax;       // of the widest member, widened by half a percent of the span
    double afterPrev;  // the value Prev moves to from p_last
  };
  const Case cases[] = {
      {"p*sin(x*p)", "0", "2", "0.5", true, 2.02, 1.5},
      {"p*x^2", "10", "0", "3", false, 40.2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    Family([&](platform::Dialog dialog) {
      DrawFamily(dialog, c.formula, c.init, c.last, c.step, c.automatic);
      Click(dialog, controls::Draw);
      DeliverEvents();
      const plot::AnalysisInputsRecord& inputs = plot::AnalysisInputs;
      EXPECT_EQ(FamilyBlues(WindowPixels()), (std::set<int>{0, 15, 30, 45, 60}));
      EXPECT_TRUE(WindowShowsBitmap());
      EXPECT_NEAR(inputs.ymax, c.ymax, 0.01 * c.ymax);
      EXPECT_EQ(Text(dialog, controls::RangeLow), analysis::RangeReadoutText(false, inputs.ymin));
      EXPECT_EQ(Text(dialog, controls::RangeHigh), analysis::RangeReadoutText(true, inputs.ymax));
      EXPECT_EQ(inputs.pCurrent, inputs.p_last);
      EXPECT_EQ(Readout(dialog), analysis::ParameterReadoutText(inputs.p_last));
      if (c.automatic) return;
      Click(dialog, controls::Prev);
      DeliverEvents();
      EXPECT_EQ(inputs.pCurrent, c.afterPrev);
      EXPECT_TRUE(FamilyBlues(WindowPixels()).empty());  // a single member's picture again
      EXPECT_NEAR(inputs.ymax, 4.02 * c.afterPrev, 1e-6);
    });
  }
}

TEST_F(FunparTest, NewFunctionKeepsTheModeAndTextsAndReopensTheParameterStage) {
  for (const bool automatic : {false, true}) {
    SCOPED_TRACE(automatic ? "automatic" : "step by step");
    Family([&](platform::Dialog dialog) {
      AcceptFormulaAndInterval(dialog, "p*x", "-3", "3");
      if (automatic) Click(dialog, controls::AutomaticRefresh);
      TypeRange(dialog, "1", "4", "0.5");
      Click(dialog, controls::ParameterReady);
      Draw(dialog);
      EXPECT_TRUE(Visible(dialog, controls::Parameter));
      EXPECT_EQ(Visible(dialog, controls::Next), !automatic);
      // A step picture leaves "New function/data" disabled; all in one enables it.
      EXPECT_EQ(Enabled(dialog, controls::NewFunction), automatic);
      if (!automatic) {
        Click(dialog, controls::Draw);
        DeliverEvents();
      }
      ASSERT_TRUE(Enabled(dialog, controls::NewFunction));

      Click(dialog, controls::NewFunction);
      EXPECT_EQ(graph::CurrentGraphWindow(), nullptr);
      EXPECT_EQ(graph::GraphState.autoRefresh, automatic);
      const std::pair<std::int32_t, const char*> texts[] = {
          {controls::ExpressionField, "p*x"}, {controls::LeftField, "-3"},
          {controls::RightField, "3"},        {controls::PInitField, "1"},
          {controls::PLastField, "4"},        {controls::PStepField, "0.5"}};
      for (const auto& [field, text] : texts) EXPECT_EQ(Text(dialog, field), text) << field;
      for (std::int32_t hidden :
           {controls::Prev, controls::Next, controls::Parameter, controls::ParameterGroup,
            controls::SetDelay, controls::ParameterLine, controls::NewFunction}) {
        EXPECT_FALSE(Visible(dialog, hidden)) << hidden;
      }
      EXPECT_TRUE(ParameterMarkerShows(dialog, dialogs::MarkerImage::Pending));

      // The stages again from the kept texts: the parameter group opens in the kept mode.
      Click(dialog, controls::ExpressionReady);
      Click(dialog, controls::AbscissaReady);
      EXPECT_TRUE(Visible(dialog, controls::ParameterGroup));
      EXPECT_EQ(dialog.Control(controls::AutomaticRefresh).IsChecked(), automatic);
      EXPECT_EQ(Visible(dialog, controls::SetDelay), automatic);
      EXPECT_FALSE(dialog.Control(controls::PStepField).IsReadOnly());
      for (std::int32_t thawed :
           {controls::ParameterReady, controls::AutomaticRefresh, controls::StepByStep}) {
        EXPECT_TRUE(Enabled(dialog, thawed)) << thawed;
      }
      Click(dialog, controls::ParameterReady);
      EXPECT_EQ(Text(dialog, controls::ParameterLine), kAccepted);
      Draw(dialog);
      EXPECT_EQ(Readout(dialog), analysis::ParameterReadoutText(automatic ? 4 : 1));
    });
  }
}

}  // namespace
