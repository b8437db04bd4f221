// Mouse movement over the graph window: the XOR cursor line, the x and f(x) readouts, the
// restore from the bitmap when the pointer leaves the plot area, and the cursor shapes.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cmath>
#include <limits>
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

// A tooltip's lines.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  lines.push_back(text.substr(from));
  return lines;
}

// Whether a "proven in [A, B]" line (or "... [A, B] and [C, D]") gives an interval that holds
// `point`, the trouble's true abscissa.
bool ProvenLineHolds(const std::string& line, double point) {
  const std::string prefix = "proven in ";
  if (line.rfind(prefix, 0) != 0) return false;
  for (std::size_t open = line.find('['); open != std::string::npos;
       open = line.find('[', open + 1)) {
    const std::size_t comma = line.find(", ", open);
    const std::size_t close = line.find(']', open);
    if (comma == std::string::npos || close == std::string::npos) return false;
    const double lo = std::stod(line.substr(open + 1, comma - open - 1));
    const double hi = std::stod(line.substr(comma + 2, close - comma - 2));
    if (lo <= point && point <= hi) return true;
  }
  return false;
}

// Over a gray band the window's tooltip says why the samples there failed, and where the band
// lies or, where the proof located an end, its cause there; elsewhere there is none.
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
    // The domain error meets the overflow at 0 between two failed samples: nothing to locate.
    const std::string domain =
        "Math Exception - argument domain error...\nx from -1.000D+00 to -3.166D-04";
    const std::vector<Case> cases = {
        {{Area().left + 20, row}, domain},
        {{Area().left, Area().top}, domain},       // the area's corner: its edges belong to it
        {{Area().right - 20, row}, ""},            // the curve
        {{Area().left + 20, Area().top - 1}, ""},  // above the plot area
    };
    for (const Case& c : cases) {
      MoveMouse(window, c.at.x, c.at.y);
      EXPECT_EQ(window.ToolTip(), c.toolTip) << c.at.x << ", " << c.at.y;
    }
    // Where exp(1/x) comes back below the largest double the proof put the band's end; left of
    // it the domain error's band goes on, so f is undefined all the way.
    MoveMouse(window, overflowColumn, row);
    const std::vector<std::string> lines = LinesOf(window.ToolTip());
    ASSERT_EQ(lines.size(), 3u) << window.ToolTip();
    EXPECT_EQ(lines[0], "Math Exception - Overflow range error...");
    EXPECT_EQ(lines[1], "undefined left of x = 0.0014088819");
    EXPECT_TRUE(ProvenLineHolds(lines[2], 1 / std::log(std::numeric_limits<double>::max())))
        << lines[2];

    graph::GraphState.readoutsEnabled = false;  // a run under way
    MoveMouse(window, Area().left + 21, row);
    EXPECT_EQ(window.ToolTip(), "");
  });
}

// Over a proven break the tooltip names its cause and the interval the proof holds it in, which
// must hold the true point: in the pole's gray line, and within two pixels of a jump's or a
// hole's column, where there is no line to rest on. Over a band whose ends the proof located,
// the band's cause follows its status.
TEST_F(MouseReadoutTest, OverAProvenBreakTheTooltipNamesItsCauseWithItsInterval) {
  constexpr double kHalfPi = 1.5707963267948966;
  struct Trouble {
    const char* sentence;
    double point;  // the true abscissa
  };
  struct Case {
    const char* formula;
    double xLeft, xRight;
    std::vector<Trouble> breaks;  // left to right
  };
  const Case cases[] = {
      {"tan(x)",
       -5,
       5,
       {{"pole near x = -4.712389", -3 * kHalfPi},
        {"pole near x = -1.5707963", -kHalfPi},
        {"pole near x = 1.5707963", kHalfPi},
        {"pole near x = 4.712389", 3 * kHalfPi}}},
      {"1/x", -5, 5, {{"pole near x = 0", 0}}},
      {"atan(1/x)", -1, 1, {{"jump at x = 0", 0}}},
      {"abs(x-0.3)/(x-0.3)", -1, 1, {{"jump at x = 0.3", 0.3}}},
      {"sin(x)/x", -7, 8, {{"undefined at x = 0, a hole", 0}}},
      {"(x^2-1)/(x-1)", -2, 3, {{"undefined at x = 1, a hole", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    UseFormula(c.formula, "x");
    OnPicture(1, c.xLeft, c.xRight, [&](platform::Dialog, platform::Window window) {
      const plot::PlotState& state = plot::PlotStateOf(1);
      ASSERT_TRUE(state.faultBands.empty());
      ASSERT_EQ(state.curveBreaks.size(), c.breaks.size());
      const std::int32_t row = (Area().top + Area().bottom) / 2;
      for (std::size_t i = 0; i < c.breaks.size(); ++i) {
        const plot::CurveBreak& b = state.curveBreaks[i];
        const std::int32_t column = plot::WorldToDevice(plot::BreakAbscissa(b), 0.0, 1).x;
        for (const std::int32_t off : {0, -2, 2}) {
          MoveMouse(window, column + off, row);
          const std::vector<std::string> lines = LinesOf(window.ToolTip());
          ASSERT_EQ(lines.size(), 2u) << off << ": " << window.ToolTip();
          EXPECT_EQ(lines[0], c.breaks[i].sentence) << off;
          EXPECT_TRUE(ProvenLineHolds(lines[1], c.breaks[i].point)) << lines[1];
        }
        for (const std::int32_t off : {-3, 3}) {
          MoveMouse(window, column + off, row);
          EXPECT_EQ(window.ToolTip(), "") << off;
        }
      }
    });
  }

  struct BandCase {
    const char* formula;
    double xLeft, xRight;
    const char* status;
    Trouble cause;
    double otherPoint;  // a band with both ends located: the other end
  };
  const BandCase bands[] = {
      {"sqrt(x)",
       -2,
       2,
       "Math Exception - argument domain error...",
       {"undefined left of x = 0", 0},
       0},
      {"sqrt(1-x)",
       -2,
       2,
       "Math Exception - argument domain error...",
       {"undefined right of x = 1", 1},
       1},
      {"ln(x^2-1)",
       -2,
       2,
       "Math Exception - argument domain error...",
       {"undefined from x = -1 to x = 1", -1},
       1},
      // 0 a sample: the domain ends on both sides of it.
      {"1/x", -1, 2, "Floating-Point Exception - divide problems...", {"undefined at x = 0", 0}, 0},
  };
  for (const BandCase& c : bands) {
    SCOPED_TRACE(c.formula);
    UseFormula(c.formula, "x");
    OnPicture(1, c.xLeft, c.xRight, [&](platform::Dialog, platform::Window window) {
      const std::vector<plot::FaultBand>& found = plot::PlotStateOf(1).faultBands;
      ASSERT_EQ(found.size(), 1u);
      const std::int32_t column = plot::WorldToDevice(found[0].xFirst, 0.0, 1).x;
      MoveMouse(window, column, (Area().top + Area().bottom) / 2);
      const std::vector<std::string> lines = LinesOf(window.ToolTip());
      ASSERT_EQ(lines.size(), 3u) << window.ToolTip();
      EXPECT_EQ(lines[0], c.status);
      EXPECT_EQ(lines[1], c.cause.sentence);
      EXPECT_TRUE(ProvenLineHolds(lines[2], c.cause.point)) << lines[2];
      EXPECT_TRUE(ProvenLineHolds(lines[2], c.otherPoint)) << lines[2];
    });
  }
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
