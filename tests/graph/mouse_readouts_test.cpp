// Mouse movement over the graph window: the XOR cursor line, the x and f(x) readouts, the
// restore from the bitmap when the pointer leaves the plot area, and the cursor shapes.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/result_texts.h"
#include "dialogs/run_outcome_display.h"
#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "graph/run_outcome.h"
#include "graph_fixture.h"
#include "plot/analysis_inputs.h"
#include "plot/plot_state.h"
#include "resources/control_numbers.h"
#include "tests/support/pixel_diff.h"

namespace graph_test {
namespace {

class MouseReadoutTest : public GraphWindowTest {
 protected:
  // Draws the formula over x_left .. x_right in the dialog of `mode` and runs `script` on the
  // finished picture.
  static void OnPicture(int mode, double xLeft, double xRight,
                        const std::function<void(platform::Dialog, platform::Window)>& script) {
    InDialog(mode, [&](platform::Dialog dialog) {
      plot::AnalysisInputs.x_left = xLeft;
      plot::AnalysisInputs.x_right = xRight;
      plot::AnalysisInputs.manualYScale = false;
      dialogs::InputStage = mode == 1 ? dialogs::DialogStage::Drawing : dialogs::DialogStage::Drawn;
      const platform::Window window = CreateGraphWindow();
      ASSERT_TRUE(window);
      ProcessEvents();
      ASSERT_TRUE(graph::GraphState.readoutsEnabled);
      script(dialog, window);
    });
  }

  static const plot::PixelRect& Area() { return plot::PlotStateOf(1).plotRect; }

  // Columns of the plot area's rows where the window differs from the backing bitmap.
  static std::vector<std::int32_t> ColumnsOffBitmap(platform::Window window) {
    return testsupport::ColumnsThatDiffer(Screen(window),
                                          graph::CurrentGraphWindow()->BackingBitmap());
  }
};

TEST_F(MouseReadoutTest, InsideShowsXAndFOfXWithTheCursorLineOutsideRestores) {
  UseFormula("ln(x)", "x");
  OnPicture(1, -2, 2, [&](platform::Dialog dialog, platform::Window window) {
    struct WipeWatch final : dialogs::RunOutcomeDisplay {
      bool wiped = false;
      void PointMarksWiped() override { wiped = true; }
    } watch;
    graph::SetRunOutcomeReceiver(&watch);
    bool& marksWiped = watch.wiped;
    const std::int32_t row = (Area().top + Area().bottom) / 2;
    const std::int32_t right = Area().right - 20;  // x > 0: ln is defined

    MoveMouse(window, right, row);
    const plot::WorldPoint world = plot::DeviceToWorld(right, row, 1);
    EXPECT_EQ(TextOf(dialog, controls::CursorX), analysis::CursorReadoutText('x', world.x));
    // The readout is f(x), not the pointer's height.
    EXPECT_EQ(TextOf(dialog, controls::CursorY),
              analysis::CursorReadoutText('y', std::log(world.x)));
    EXPECT_TRUE(graph::GraphState.cursorInPlot);
    EXPECT_EQ(graph::GraphState.cursorLineX, right);
    // A two-pixel line at the pointer's column.
    EXPECT_EQ(ColumnsOffBitmap(window), (std::vector<std::int32_t>{right - 1, right}));
    SaveGrabs(dialog, window, "mouse_inside");

    // Left of 0 ln fails: both fields empty, the line still follows.
    const std::int32_t left = Area().left + 20;
    MoveMouse(window, left, row);
    EXPECT_EQ(TextOf(dialog, controls::CursorX), "");
    EXPECT_EQ(TextOf(dialog, controls::CursorY), "");
    EXPECT_EQ(ColumnsOffBitmap(window), (std::vector<std::int32_t>{left - 1, left}));

    // On the border counts as outside: the bitmap comes back, the readouts go.
    MoveMouse(window, right, row);
    ASSERT_FALSE(TextOf(dialog, controls::CursorX).empty());
    MoveMouse(window, Area().left, row);
    EXPECT_TRUE(ScreenShowsBitmap(window));
    EXPECT_TRUE(marksWiped);
    EXPECT_FALSE(graph::GraphState.cursorInPlot);
    EXPECT_EQ(graph::GraphState.cursorLineX, -1);
    EXPECT_EQ(TextOf(dialog, controls::CursorX), "");
    EXPECT_EQ(TextOf(dialog, controls::CursorY), "");
    graph::SetRunOutcomeReceiver(&dialogs::runOutcomeDisplay);  // the watch ends with this scope
  });
}

// A pointer that leaves the window in one jump, from inside the plot area to the dialog, takes
// the cursor line and the readouts with it; the next function's picture starts without them.
TEST_F(MouseReadoutTest, LeavingTheWindowInOneJumpClearsTheLineAndTheReadouts) {
  UseFormula("sin(x)", "x");
  OnPicture(1, -3, 3, [&](platform::Dialog dialog, platform::Window window) {
    const std::int32_t row = (Area().top + Area().bottom) / 2;
    MoveMouse(window, Area().left + 40, row);
    ASSERT_FALSE(TextOf(dialog, controls::CursorY).empty());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(WidgetOf(window), &leave);
    EXPECT_TRUE(ScreenShowsBitmap(window));
    EXPECT_EQ(graph::GraphState.cursorLineX, -1);
    EXPECT_EQ(TextOf(dialog, controls::CursorX), "");
    EXPECT_EQ(TextOf(dialog, controls::CursorY), "");

    MoveMouse(window, Area().left + 40, row);
    ASSERT_FALSE(TextOf(dialog, controls::CursorY).empty());
    graph::DestroyGraphWindow();
    UseFormula("x", "x");
    ASSERT_TRUE(CreateGraphWindow());
    EXPECT_EQ(TextOf(dialog, controls::CursorY), "") << "sin(x)'s readout beside y = x";
  });
}

TEST_F(MouseReadoutTest, EveryBorderOfThePlotAreaCountsAsOutside) {
  UseFormula("x", "x");
  OnPicture(1, 0, 1, [&](platform::Dialog, platform::Window window) {
    const std::int32_t midX = (Area().left + Area().right) / 2;
    const std::int32_t midY = (Area().top + Area().bottom) / 2;
    const platform::Point borders[] = {
        {Area().left, midY}, {Area().right, midY}, {midX, Area().top}, {midX, Area().bottom}};
    for (const platform::Point border : borders) {
      MoveMouse(window, midX, midY);
      ASSERT_TRUE(graph::GraphState.cursorInPlot);
      MoveMouse(window, border.x, border.y);
      EXPECT_FALSE(graph::GraphState.cursorInPlot) << border.x << ", " << border.y;
      EXPECT_TRUE(ScreenShowsBitmap(window));
    }
    // One pixel inside each border is inside.
    MoveMouse(window, Area().left + 1, Area().top + 1);
    EXPECT_TRUE(graph::GraphState.cursorInPlot);
  });
}

TEST_F(MouseReadoutTest, NothingHappensWhileReadoutsAreDisabled) {
  UseFormula("x", "x");
  OnPicture(1, 0, 1, [&](platform::Dialog dialog, platform::Window window) {
    graph::GraphState.readoutsEnabled = false;
    dialog.SetControlText(controls::CursorX, "kept");
    const std::int32_t midY = (Area().top + Area().bottom) / 2;
    MoveMouse(window, Area().left + 10, midY);
    EXPECT_FALSE(graph::GraphState.cursorInPlot);
    EXPECT_TRUE(ScreenShowsBitmap(window));
    EXPECT_EQ(TextOf(dialog, controls::CursorX), "kept");
  });
}

// Over a gray band the window's tooltip says why the samples there failed and where the band
// lies; the band of the overflow beside 0 has its own text, and elsewhere there is none.
TEST_F(MouseReadoutTest, OverAFaultBandTheTooltipNamesItsCauseAndExtent) {
  UseFormula("sqrt(x)+exp(1/x)", "x");
  OnPicture(1, -1, 1, [&](platform::Dialog, platform::Window window) {
    const std::vector<plot::FaultBand>& bands = plot::PlotStateOf(1).faultBands;
    ASSERT_EQ(bands.size(), 2u);
    const std::int32_t row = (Area().top + Area().bottom) / 2;
    const std::int32_t overflowColumn = plot::WorldToDevice(bands[1].xLast, 0.0, 1).x;
    struct Case {
      platform::Point at;
      std::string toolTip;
    };
    const std::string domain =
        "Math Exception - argument domain error...\nx from -1.000D+00 to -3.166D-04";
    const std::vector<Case> cases = {
        {{Area().left + 20, row}, domain},
        {{Area().left, Area().top}, domain},  // the area's corner: its edges belong to it
        {{overflowColumn, row},
         "Math Exception - Overflow range error...\nx from 3.166D-04 to 9.497D-04"},
        {{Area().right - 20, row}, ""},            // the curve
        {{Area().left + 20, Area().top - 1}, ""},  // above the plot area
    };
    for (const Case& c : cases) {
      MoveMouse(window, c.at.x, c.at.y);
      EXPECT_EQ(window.ToolTip(), c.toolTip) << c.at.x << ", " << c.at.y;
    }

    graph::GraphState.readoutsEnabled = false;  // a run under way
    MoveMouse(window, Area().left + 21, row);
    EXPECT_EQ(window.ToolTip(), "");
  });
}

TEST_F(MouseReadoutTest, FamilyReadoutUsesTheCurrentParameter) {
  UseFormula("p*x", "xp");
  plot::AnalysisInputs.p_init = plot::AnalysisInputs.p_last = plot::AnalysisInputs.pCurrent = 3;
  OnPicture(2, 0, 1, [&](platform::Dialog dialog, platform::Window window) {
    const std::int32_t column = Area().left + 40;
    const std::int32_t row = Area().top + 10;
    MoveMouse(window, column, row);
    const double x = plot::DeviceToWorld(column, row, 1).x;
    EXPECT_EQ(TextOf(dialog, controls::CursorY), analysis::CursorReadoutText('y', 3 * x));
  });
}

// Each readout is its prefix and exactly one field: 14, 15 and 22 characters.
TEST_F(MouseReadoutTest, ReadoutsWriteTheirPrefixAndOneFormattedField) {
  InDialog(2, [&](platform::Dialog dialog) {
    dialogs::runOutcomeDisplay.ShowCursorReadout({{-2.5, 0.125}});
    plot::AnalysisInputs.ymin = -1.7976931348623157e308;
    plot::AnalysisInputs.ymax = 1e-300;
    dialogs::ShowRangeReadout();
    dialogs::ShowParameterReadout(3);
    const std::pair<int, const char*> expected[] = {
        {controls::CursorX, "x = -2.500D+00"},           {controls::CursorY, "y =  1.250D-01"},
        {controls::RangeLow, "Vmin=-1.798+308"},         {controls::RangeHigh, "Vmax= 1.000-300"},
        {controls::Parameter, "parameter= 3.00000D+00"},
    };
    for (const auto& [control, text] : expected) EXPECT_EQ(TextOf(dialog, control), text);
  });
}

TEST_F(MouseReadoutTest, CursorShapeIsTheTargetOverThePlotAreaAndTheArrowElsewhere) {
  ASSERT_FALSE(graph::graphResources.selectCursor.IsNull());
  ASSERT_FALSE(graph::graphResources.standardCursor.IsNull());
  UseFormula("x", "x");
  OnPicture(1, 0, 1, [&](platform::Dialog, platform::Window window) {
    QWidget* widget = WidgetOf(window);
    // The shape is chosen before each move is handled, so it follows cursorInPlot as the
    // previous move left it.
    MoveMouse(window, Area().left + 10, Area().top + 10);
    EXPECT_EQ(widget->cursor().hotSpot(), QPoint(6, 7));  // STANDCUR
    MoveMouse(window, Area().left + 11, Area().top + 10);
    EXPECT_EQ(widget->cursor().hotSpot(), QPoint(15, 15));  // SELECTCUR
    MoveMouse(window, 1, 1);
    EXPECT_EQ(widget->cursor().hotSpot(), QPoint(15, 15));
    MoveMouse(window, 2, 1);
    EXPECT_EQ(widget->cursor().hotSpot(), QPoint(6, 7));
  });
}

}  // namespace
}  // namespace graph_test
