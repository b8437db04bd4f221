// The single-function run in FUNSIMP: texts, stage change, buttons, the no-function picture,
// repaints that only copy the bitmap, and the command line's picture being the window's.
#include <cmath>
#include <cstdio>
#include <string>

#include "command_run.h"

#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "graph_fixture.h"
#include "interpreter/compiled_formula.h"
#include "interpreter/evaluator.h"
#include "platform/image/image_files.h"
#include "plot/analysis_inputs.h"
#include "plot/plot_state.h"
#include "resources/control_numbers.h"

namespace graph_test {
namespace {

class SingleRunTest : public GraphWindowTest {
 protected:
  // The state StartDrawing leaves before it creates the window.
  static void StartDrawing(platform::Dialog dialog, double xLeft, double xRight) {
    plot::AnalysisInputs.x_left = xLeft;
    plot::AnalysisInputs.x_right = xRight;
    plot::AnalysisInputs.manualYScale = false;
    dialogs::InputStage = dialogs::DialogStage::Drawing;
    dialog.Control(controls::Draw).Enable(false);
    dialog.Control(controls::NewFunction).Enable(false);
    dialog.Control(controls::CursorX).Show(false);
    dialog.Control(controls::CursorY).Show(false);
  }
};

TEST_F(SingleRunTest, FinishedPictureSetsTextsStageReadoutsAndButtons) {
  struct Case {
    int zeroChecked, integralChecked;
    bool selectMethodEnabled;
  };
  for (const Case c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 1, true}}) {
    SCOPED_TRACE(testing::Message()
                 << "zero " << c.zeroChecked << " integral " << c.integralChecked);
    UseFormula("sin(x)", "x");
    InDialog(1, [&](platform::Dialog dialog) {
      StartDrawing(dialog, 0, 6.28);
      plot::AnalysisInputs.zeroChecked = c.zeroChecked;
      plot::AnalysisInputs.integralChecked = c.integralChecked;
      const platform::Window window = CreateGraphWindow();
      ASSERT_TRUE(window);
      ProcessEvents();

      EXPECT_EQ(TextOf(dialog, controls::MessageLine1),
                "Drawing is complete. Select the method you want,");
      EXPECT_EQ(TextOf(dialog, controls::MessageLine2),
                "or experiment with mouse on graphical window...");
      EXPECT_EQ(dialogs::InputStage, dialogs::DialogStage::Drawn);
      EXPECT_TRUE(graph::GraphState.pictureReady);
      EXPECT_TRUE(graph::GraphState.readoutsEnabled);
      EXPECT_TRUE(dialog.Control(controls::CursorX).IsShown());
      EXPECT_TRUE(dialog.Control(controls::CursorY).IsShown());
      EXPECT_EQ(dialog.Control(controls::Draw).IsEnabled(), c.selectMethodEnabled);
      EXPECT_TRUE(dialog.Control(controls::NewFunction).IsEnabled());
      // The found range, as the trace reported it.
      EXPECT_EQ(TextOf(dialog, controls::RangeLow).substr(0, 5), "Vmin=");
      EXPECT_EQ(TextOf(dialog, controls::RangeLow).size(), 15u);
      EXPECT_LT(plot::AnalysisInputs.ymin, -0.99);
      EXPECT_GT(plot::AnalysisInputs.ymax, 0.99);
      EXPECT_TRUE(ScreenShowsBitmap(window));
      if (c.zeroChecked == 0 && c.integralChecked == 0) SaveGrabs(dialog, window, "single");
    });
  }
}

// Failed samples beside valid ones: while the curve is traced the window is cleared, shows
// "BSING" at (20, 0), and the lines say why the run takes longer.
TEST_F(SingleRunTest, SamplesFailingBesideValidOnesShowTheSingularityNotice) {
  UseFormula("ln(x)", "x");
  InDialog(1, [&](platform::Dialog dialog) {
    StartDrawing(dialog, -2, 2);
    const platform::Window window = CreateGraphWindow();
    ASSERT_TRUE(window);
    bool noticeShown = false;
    std::string line1, line2;
    TraceWatch watch([&] {
      noticeShown = ShowsWholePicture(window, graph::graphResources.singularityPicture, 20, 0);
      line1 = TextOf(dialog, controls::MessageLine1);
      line2 = TextOf(dialog, controls::MessageLine2);
    });
    graph::SetRunOutcomeReceiver(&watch);
    ProcessEvents();
    EXPECT_TRUE(noticeShown);
    EXPECT_EQ(Screen(window).PixelAt(2, 2), platform::colours::White);
    EXPECT_EQ(line1, "Your function has computational problems");
    EXPECT_EQ(line2, "within the interval. Wait, please...");
    EXPECT_TRUE(ScreenShowsBitmap(window)) << "the picture replaces the notice";
  });
}

TEST_F(SingleRunTest, WindowIsOnePixelLargerThanTheFrameAndTheBitmapOneLargerStill) {
  UseFormula("x", "x");
  InDialog(1, [&](platform::Dialog dialog) {
    StartDrawing(dialog, 0, 1);
    const platform::Rect frame = dialog.Control(controls::PictureFrame).ClientRect();
    const platform::Window window = CreateGraphWindow();
    ASSERT_TRUE(window);
    // A one-pixel border on each side of the client area.
    EXPECT_EQ(window.ClientRect().right, frame.right + 1 - 2);
    EXPECT_EQ(window.ClientRect().bottom, frame.bottom + 1 - 2);
    const platform::Surface& bitmap = graph::CurrentGraphWindow()->BackingBitmap();
    EXPECT_EQ(bitmap.Width(), window.ClientRect().right + 1);
    EXPECT_EQ(bitmap.Height(), window.ClientRect().bottom + 1);
    const plot::PlotState& state = plot::PlotStateOf(1);
    EXPECT_EQ(state.titleText, "x");
    EXPECT_EQ(state.titleSegmentColour[1], 14);
    EXPECT_EQ(state.markerColour[1], 4);
    EXPECT_EQ(state.xLeft, 0);
    EXPECT_EQ(state.xRight, 1);
  });
}

// curvimo-cli plot without --size draws exactly what the window shows: the notice, fault band
// and curve of a logarithm, and the proven pictures of poles (no line through them, the range
// from the branches) and of a hole (the open circle).
TEST_F(SingleRunTest, CommandLinePictureIsTheWindowsPicture) {
  struct Case {
    const char* formula;
    const char* from;
    const char* to;
    std::size_t breaks;  // the proof's, in the window's picture
  };
  const Case cases[] = {
      {"ln(x)", "-2", "2", 1},      // the band's end
      {"tan(x)", "-5", "5", 4},     // four poles
      {"sin(x)/x", "-7", "8", 1},   // a hole at 0, not a sample
      {"atan(1/x)", "-1", "1", 1},  // a jump
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    UseFormula(c.formula, "x");
    InDialog(1, [&](platform::Dialog dialog) {
      StartDrawing(dialog, std::stod(c.from), std::stod(c.to));
      const platform::Window window = CreateGraphWindow();
      ASSERT_TRUE(window);
      ProcessEvents();
      ASSERT_TRUE(graph::GraphState.pictureReady);
      EXPECT_EQ(plot::PlotStateOf(1).curveBreaks.size(), c.breaks);
      const std::string file = std::string(CURVIMO_TEST_OUTPUT) + "cli_picture.png";
      const testsupport::CommandRun run =
          testsupport::RunCommand(std::string(CURVIMO_CLI) + " plot '" + c.formula + "' --from " +
                                  c.from + " --to " + c.to + " -o " + file);
      ASSERT_EQ(run.exitCode, 0) << run.err;
      const auto picture = platform::LoadImageFile(file);
      ASSERT_TRUE(picture.has_value());
      const platform::Surface& screen = Screen(window);
      EXPECT_EQ(picture->Width(), screen.Width());
      EXPECT_EQ(picture->Height(), screen.Height());
      EXPECT_TRUE(*picture == screen);
      std::remove(file.c_str());
    });
  }
}

TEST_F(SingleRunTest, RepaintAfterAFinishedPictureOnlyCopiesTheBitmap) {
  UseFormula("x*x", "x");
  InDialog(1, [&](platform::Dialog dialog) {
    StartDrawing(dialog, -1, 1);
    const platform::Window window = CreateGraphWindow();
    ProcessEvents();
    ASSERT_TRUE(graph::GraphState.pictureReady);
    const platform::Surface picture = Screen(window);

    // Every sample sets x; a repaint that sampled would overwrite these.
    interpreter::SetVariable('x', 12345.0);
    dialog.SetControlText(controls::MessageLine1, "untouched");
    graph::RequestGraphRepaint();  // erases the window first
    ProcessEvents();
    EXPECT_EQ(interpreter::CompiledFormula.variables['x' - 'a'], 12345.0);
    EXPECT_EQ(TextOf(dialog, controls::MessageLine1), "untouched");
    EXPECT_TRUE(Screen(window) == picture);
  });
}

TEST_F(SingleRunTest, FunctionWithoutDrawablePointShowsNoFunctionAndStaysUnfinished) {
  UseFormula("ln(-1-x*x)", "x");
  InDialog(1, [&](platform::Dialog dialog) {
    StartDrawing(dialog, -1, 1);
    dialog.SetControlText(controls::MessageLine1, "Analyse now...");
    const platform::Window window = CreateGraphWindow();
    ProcessEvents();
    EXPECT_TRUE(ShowsPicture(window, graph::graphResources.noFunctionPicture, 20, 0));
    EXPECT_FALSE(graph::GraphState.pictureReady);
    EXPECT_FALSE(graph::GraphState.readoutsEnabled);
    EXPECT_EQ(dialogs::InputStage, dialogs::DialogStage::Drawing);
    EXPECT_TRUE(dialog.Control(controls::NewFunction).IsEnabled());
    EXPECT_FALSE(dialog.Control(controls::Draw).IsEnabled());
    EXPECT_EQ(TextOf(dialog, controls::MessageLine1), "Analyse now...");

    // The next paint runs the whole run again.
    interpreter::SetVariable('x', 12345.0);
    graph::RequestGraphRepaint();
    ProcessEvents();
    EXPECT_NE(interpreter::CompiledFormula.variables['x' - 'a'], 12345.0);
    EXPECT_TRUE(ShowsPicture(window, graph::graphResources.noFunctionPicture, 20, 0));
    SaveGrabs(dialog, window, "single_nofun");
  });
}

}  // namespace
}  // namespace graph_test
