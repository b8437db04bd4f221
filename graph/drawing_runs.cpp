// The four drawing runs and the message lines and buttons they leave in the analysis dialog.
#include "graph/drawing_runs.h"

#include <algorithm>
#include <string>

#include "graph/family_rules.h"
#include "graph/graph_dialog_link.h"
#include "graph/graph_link.h"
#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "graph/readouts.h"
#include "interpreter/numeric_text.h"
#include "platform/window/system.h"
#include "plot/analysis_inputs.h"
#include "plot/frame.h"
#include "plot/palette.h"
#include "plot/plot_state.h"
#include "plot/tracing.h"
#include "resources/control_numbers.h"

namespace graph {

namespace {

constexpr int viewport = 1;
constexpr char waitLine[] = "Wait please...";
constexpr char fourBlanks[] = "    ";

plot::AnalysisInputsRecord& Inputs() {
  return plot::AnalysisInputs;
}
plot::PlotState& State() {
  return plot::PlotStateOf(viewport);
}

void EnableControl(GraphWindow& window, int control, bool enabled) {
  window.OwnerDialog().Control(control).Enable(enabled);
}

// The x and y readouts under the mouse.
void ShowCursorFields(GraphWindow& window, bool visible) {
  window.OwnerDialog().Control(ctl::CursorX).Show(visible);
  window.OwnerDialog().Control(ctl::CursorY).Show(visible);
}

std::string ParameterLine(double p) {
  return "parameter value now =" + interpreter::FormatNumber(p, interpreter::GEN18_10);
}

// Frame, ordinate range and curve of one picture into the bitmap, then onto the window; false
// when the function has no point to draw.
bool DrawOnePicture(GraphWindow& window) {
  window.ClearBitmap();
  plot::DrawFrameWithLimits(viewport);
  if (State().noValidPoint != 0) return false;
  plot::TraceCurve(viewport);
  window.CopyBitmapToWindow();
  window.MarkPictureShown();
  return true;
}

void ShowNoFunction(GraphWindow& window, std::int32_t x, std::int32_t y) {
  window.ClearWindow();
  window.PutPicture(graphResources.noFunctionPicture, x, y);
}

// A finished single or step picture: the mouse readouts take over.
void OfferReadouts(GraphWindow& window, const char* first, const char* second) {
  GraphState.pictureReady = true;
  SetResultLines(first, second);
  ShowCursorFields(window, true);
  GraphState.readoutsEnabled = true;
}

// The range over every member of the family that has a drawable point; false when none has.
// The members' samples are kept for their curves.
bool SearchFamilyRange(GraphWindow& window, double& yLow, double& yHigh,
                       plot::FamilySampleStore& samples) {
  window.OwnerDialog().SetControlText(ctl::MessageLine1, "Y-scale limits are searching now...");
  bool found = false;
  Inputs().pCurrent = Inputs().p_init;
  while (InFamilyRange(Inputs().pCurrent, Inputs().p_init, Inputs().p_last)) {
    State().noValidPoint = 0;
    window.OwnerDialog().SetControlText(ctl::MessageLine2, ParameterLine(Inputs().pCurrent));
    double low = 0.0;
    double high = 0.0;
    plot::FindOrdinateLimitsQuiet(viewport, low, high, &samples);
    if (State().noValidPoint == 0) {
      yLow = found ? std::min(yLow, low) : low;
      yHigh = found ? std::max(yHigh, high) : high;
      found = true;
    }
    if (!AdvanceParameter(Inputs().pCurrent, Inputs().p_init, Inputs().p_last, Inputs().p_step))
      break;
  }
  return found;
}

// Every member into the bitmap in its own colour (150, 50, blue), the window following each:
// the whole bitmap after the first member, then what each member's curve changed.
void DrawFamilyCurves(GraphWindow& window, plot::FamilySampleStore& samples) {
  plot::PlotState& state = State();
  const std::int32_t keptTitleColour = state.titleSegmentColour[1];
  const std::uint32_t keptBlack = plot::palette[1];
  state.titleSegmentColour[1] = 1;
  int blue = 0;
  bool first = true;
  window.OwnerDialog().SetControlText(ctl::MessageLine1, "Drawing now...");
  Inputs().pCurrent = Inputs().p_init;
  while (InFamilyRange(Inputs().pCurrent, Inputs().p_init, Inputs().p_last)) {
    plot::palette[1] = plot::PackRgb(150, 50, blue);
    window.OwnerDialog().SetControlText(ctl::MessageLine2, ParameterLine(Inputs().pCurrent));
    showParameterReadout(Inputs().pCurrent);
    const platform::Rect changed =
        window.BitmapAreaChangedBy([&] { plot::TraceFamilyCurve(viewport, &samples); });
    if (first) {
      window.CopyBitmapToWindow();
      first = false;
    } else {
      window.CopyBitmapAreaToWindow(changed);
    }
    blue = NextFamilyBlue(blue);
    if (!AdvanceParameter(Inputs().pCurrent, Inputs().p_init, Inputs().p_last, Inputs().p_step))
      break;
  }
  plot::palette[1] = keptBlack;
  state.titleSegmentColour[1] = keptTitleColour;
}

}  // namespace

void runSingleFunction(GraphWindow& window) {
  if (GraphState.pictureReady) {
    window.CopyBitmapToWindow();
    return;
  }
  window.PutPicture(graphResources.waitPicture, 10, 0);
  if (DrawOnePicture(window)) {
    OfferReadouts(window, "Drawing is complete. Select the method you want,",
                  "or experiment with mouse on graphical window...");
  } else {
    // pictureReady stays clear: the next paint tries the whole run again.
    ShowNoFunction(window, 20, 0);
    EnableControl(window, ctl::NewFunction, true);
  }
}

void runStepPicture(GraphWindow& window) {
  if (GraphState.pictureReady) {
    window.CopyBitmapToWindow();
  } else {
    SetResultLines(waitLine, fourBlanks);
    GraphState.readoutsEnabled = false;
    ShowCursorFields(window, false);
    if (!GraphState.waitPictureShown) {
      window.PutPicture(graphResources.waitPicture, 0, 10);
      GraphState.waitPictureShown = true;
    }
    if (DrawOnePicture(window)) {
      OfferReadouts(window, "Drawing is complete. Experiment with mouse,",
                    "or click PREV/NEXT to continue...");
    } else {
      ShowNoFunction(window, 0, 10);
      EnableControl(window, ctl::NewFunction, true);
    }
  }
  const plot::AnalysisInputsRecord& inputs = Inputs();
  EnableControl(window, ctl::Draw, true);
  // pCurrent never leaves the range, so "not at an end" reads the same walked either way.
  EnableControl(window, ctl::Prev, inputs.pCurrent != inputs.p_init);
  EnableControl(window, ctl::Next, inputs.pCurrent != inputs.p_last);
}

void runSweep(GraphWindow& window) {
  GraphState.waitPictureShown = false;
  GraphState.readoutsEnabled = false;
  ShowCursorFields(window, false);
  plot::AnalysisInputsRecord& inputs = Inputs();
  inputs.pCurrent = inputs.p_init;
  window.PutPicture(graphResources.waitPicture, 0, 10);
  while (InFamilyRange(inputs.pCurrent, inputs.p_init, inputs.p_last)) {
    SetResultLines(waitLine, fourBlanks);
    showParameterReadout(inputs.pCurrent);
    if (DrawOnePicture(window)) {
      SetResultLines("Drawing is complete.", "Next picture is preparing now...");
    } else {
      ShowNoFunction(window, 0, 10);
    }
    const double drawn = inputs.pCurrent;
    if (!AdvanceParameter(inputs.pCurrent, inputs.p_init, inputs.p_last, inputs.p_step)) break;
    // Escape ends the sweep after the picture in progress, as if it had reached its end: the
    // parameter stays that of the picture on screen.
    if (CurrentGraphLink().SweepPause(SweepPauseMs(GraphState.sweepDelayMs))) {
      inputs.pCurrent = drawn;
      break;
    }
  }
  SetResultLines("Drawing is complete.", "   ");
  EnableControl(window, ctl::Draw, true);
  EnableControl(window, ctl::NewFunction, true);
}

void runAllInOne(GraphWindow& window) {
  plot::AnalysisInputsRecord& inputs = Inputs();
  const bool manual = inputs.manualYScale;
  const double keptYmin = inputs.ymin;
  const double keptYmax = inputs.ymax;

  plot::DrawBackgroundPanel(viewport);
  plot::CreateFrameFonts(viewport);
  plot::LayoutPlotArea(viewport);
  plot::DrawFrameTicksGrid(viewport);
  plot::DrawXLabels(viewport);
  plot::DrawTitle(viewport);

  double yLow = 0.0;
  double yHigh = 0.0;
  plot::FamilySampleStore samples;
  if (SearchFamilyRange(window, yLow, yHigh, samples)) {
    plot::SetYWindow(viewport, yLow, yHigh);
    plot::DrawYLabels(viewport);
    plot::ComputeMapping(viewport);
    plot::DrawZeroAxes(viewport);
    DrawFamilyCurves(window, samples);
    window.MarkPictureShown();
    if (manual) {
      // The family picture always uses the searched range; later pictures the manual one.
      inputs.ymin = keptYmin;
      inputs.ymax = keptYmax;
      plot::SetYWindow(viewport, inputs.ymin, inputs.ymax);
    }
  } else {
    ShowNoFunction(window, 0, 10);
  }

  GraphState.familyDrawRequested = false;
  EnableControl(window, ctl::Next, false);
  EnableControl(window, ctl::Prev, true);
  EnableControl(window, ctl::Draw, true);
  EnableControl(window, ctl::NewFunction, true);
  inputs.pCurrent = inputs.p_last;
  SetResultLines("Drawing is complete...", " ");
  GraphState.readoutsEnabled = false;
}

}  // namespace graph
