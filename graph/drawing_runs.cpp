// The four drawing runs and the outcome each reports to the dialog that holds the window.
#include "graph/drawing_runs.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "analysis/family_walk.h"
#include "analysis/picture.h"
#include "analysis/result_texts.h"
#include "graph/family_rules.h"
#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "graph/picture_description.h"
#include "graph/run_outcome.h"
#include "plot/analysis_inputs.h"
#include "plot/frame.h"
#include "plot/palette.h"
#include "plot/plot_state.h"
#include "plot/tracing.h"

namespace graph {

namespace {

using analysis::ProductText;

constexpr int viewport = 1;

plot::AnalysisInputsRecord& Inputs() {
  return plot::AnalysisInputs;
}
plot::PlotState& State() {
  return plot::PlotStateOf(viewport);
}

void Report(const RunOutcome& outcome) {
  CurrentRunOutcomeReceiver().Report(outcome);
}

MessageLines Lines(ProductText first, ProductText second) {
  return {std::string(analysis::TextOf(first)), std::string(analysis::TextOf(second))};
}

// The members of the family in the order the runs visit them, from p_init to p_last.
std::vector<double> Members() {
  return analysis::FamilyMembers(Inputs().p_init, Inputs().p_last, Inputs().p_step);
}

// Failed samples beside valid ones: the two notice lines, then the window cleared and BSING on it,
// until the curve's picture replaces them.
void ShowSingularityNotice(GraphWindow& window) {
  const bool single = plot::analysisMode == plot::AnalysisDialog::Funsimp;
  window.ClearWindowArea(platform::Rect{0, 0, single ? 439 : 409, single ? 369 : 386});
  if (!graphResources.singularityPicture.IsEmpty()) {
    window.PutPicture(graphResources.singularityPicture, single ? 20 : 0, single ? 0 : 10);
  }
  Report({.lines = Lines(ProductText::SingularityNotice, ProductText::SingularityWait)});
}

// Frame, ordinate range and curve of one picture into the bitmap, then onto the window; false
// when the function has no point to draw.
bool DrawOnePicture(GraphWindow& window) {
  window.ClearBitmap();
  plot::DrawFrameWithLimits(viewport);
  if (State().singularityNoticed) ShowSingularityNotice(window);
  if (State().noValidPoint != 0) return false;
  plot::TraceCurve(viewport);
  if (GraphState.showDerivative) plot::TraceDerivative(viewport, analysis::kDerivativeColour);
  Report({.pictureDrawn = true, .range = {{Inputs().ymin, Inputs().ymax}}});
  window.CopyBitmapToWindow();
  window.MarkPictureShown();
  DescribePicture(window, PictureContent::Curve);
  return true;
}

void ShowNoFunction(GraphWindow& window, std::int32_t x, std::int32_t y) {
  window.ClearWindow();
  window.PutPicture(graphResources.noFunctionPicture, x, y);
  DescribePicture(window, PictureContent::NoFunction);
}

// A finished single or step picture: the mouse readouts take over.
void OfferReadouts(MessageLines lines) {
  GraphState.pictureReady = true;
  Report({.lines = std::move(lines), .cursorReadouts = true});
  GraphState.readoutsEnabled = true;
}

void HideReadouts() {
  GraphState.readoutsEnabled = false;
  Report({.cursorReadouts = false});
}

// Escape during a long run: asked of the window layer at most every 50 ms, so that a stop
// comes within a fifth of a second and the asking costs nothing against the members' work; the
// input taken meanwhile (the Escape among it) never reaches the dialog.
class EscapeWatch {
 public:
  bool StopAsked() {
    const Clock::time_point now = Clock::now();
    if (now - last < std::chrono::milliseconds(50)) return false;
    last = now;
    return CurrentRunOutcomeReceiver().EscapePressedMeanwhile();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
};

// The range over every member of the family that has a drawable point; false when none has.
// The members' samples are kept for their curves. Escape stops it, `stoppedAt` the member then.
bool SearchFamilyRange(double& yLow, double& yHigh, plot::FamilySampleStore& samples,
                       EscapeWatch& escape, std::optional<double>& stoppedAt) {
  const std::string searching(analysis::TextOf(ProductText::SearchingLimits));
  bool found = false;
  for (const double p : Members()) {
    if (escape.StopAsked()) {
      stoppedAt = p;
      return found;
    }
    Inputs().pCurrent = p;
    State().noValidPoint = 0;
    Report({.lines = MessageLines{searching, analysis::ParameterNowLine(p)}});
    double low = 0.0;
    double high = 0.0;
    plot::FindOrdinateLimitsQuiet(viewport, low, high, &samples);
    if (State().noValidPoint == 0) {
      yLow = found ? std::min(yLow, low) : low;
      yHigh = found ? std::max(yHigh, high) : high;
      found = true;
    }
  }
  return found;
}

// Every member into the bitmap in its own colour (150, 50, blue), the window following each:
// the whole bitmap after the first member, then what each member's curve changed. Escape stops
// it, `stoppedAt` the member then.
void DrawFamilyCurves(GraphWindow& window, plot::FamilySampleStore& samples, EscapeWatch& escape,
                      std::optional<double>& stoppedAt) {
  plot::PlotState& state = State();
  const std::int32_t keptTitleColour = state.titleSegmentColour[1];
  const std::uint32_t keptBlack = plot::palette[1];
  state.titleSegmentColour[1] = 1;
  const std::string drawing(analysis::TextOf(ProductText::DrawingNow));
  int blue = 0;
  bool first = true;
  for (const double p : Members()) {
    if (escape.StopAsked()) {
      stoppedAt = p;
      break;
    }
    Inputs().pCurrent = p;
    plot::palette[1] = plot::PackRgb(150, 50, blue);
    // The range readout shows the limits the member is traced in.
    Report({.lines = MessageLines{drawing, analysis::ParameterNowLine(p)},
            .parameter = p,
            .range = {{state.yBottom, state.yTop}}});
    const platform::Rect changed =
        window.BitmapAreaChangedBy([&] { plot::TraceFamilyCurve(viewport, &samples); });
    if (first) {
      window.CopyBitmapToWindow();
      first = false;
    } else {
      window.CopyBitmapAreaToWindow(changed);
    }
    blue = NextFamilyBlue(blue);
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
    OfferReadouts(Lines(ProductText::SingleDrawn, ProductText::SingleDrawnMouse));
  } else {
    // pictureReady stays clear: the next paint tries the whole run again.
    ShowNoFunction(window, 20, 0);
    Report({.buttons = {{RunButton::NewFunction, true}}});
  }
}

void runStepPicture(GraphWindow& window) {
  if (GraphState.pictureReady) {
    window.CopyBitmapToWindow();
  } else {
    GraphState.allInOneShown = false;
    Report({.lines = Lines(ProductText::WaitPlease, ProductText::FourBlanks)});
    HideReadouts();
    if (!GraphState.waitPictureShown) {
      window.PutPicture(graphResources.waitPicture, 0, 10);
      GraphState.waitPictureShown = true;
    }
    if (DrawOnePicture(window)) {
      OfferReadouts(Lines(ProductText::StepDrawn, ProductText::StepDrawnPrevNext));
    } else {
      ShowNoFunction(window, 0, 10);
      Report({.buttons = {{RunButton::NewFunction, true}}});
    }
  }
  const plot::AnalysisInputsRecord& inputs = Inputs();
  // pCurrent never leaves the range, so "not at an end" reads the same walked either way.
  Report({.buttons = {{RunButton::Draw, true},
                      {RunButton::Prev, inputs.pCurrent != inputs.p_init},
                      {RunButton::Next, inputs.pCurrent != inputs.p_last}}});
}

void runSweep(GraphWindow& window) {
  GraphState.waitPictureShown = false;
  GraphState.allInOneShown = false;
  HideReadouts();
  plot::AnalysisInputsRecord& inputs = Inputs();
  window.PutPicture(graphResources.waitPicture, 0, 10);
  const std::vector<double> members = Members();
  bool stopped = false;
  for (std::size_t i = 0; i < members.size(); ++i) {
    inputs.pCurrent = members[i];
    Report({.lines = Lines(ProductText::WaitPlease, ProductText::FourBlanks),
            .parameter = inputs.pCurrent});
    if (DrawOnePicture(window)) {
      Report({.lines = Lines(ProductText::SweepDrawn, ProductText::SweepNextPreparing)});
    } else {
      ShowNoFunction(window, 0, 10);
    }
    if (i + 1 == members.size()) break;
    inputs.pCurrent = members[i + 1];
    // Escape ends the sweep after the picture in progress, as if it had reached its end: the
    // parameter stays that of the picture on screen.
    if (CurrentRunOutcomeReceiver().SweepPause(SweepPauseMs(GraphState.sweepDelayMs))) {
      inputs.pCurrent = members[i];
      stopped = true;
      break;
    }
  }
  // An Escape pressed while the last picture was drawn belongs to the sweep: taken here, it
  // cannot reach the dialog afterwards as its Exit.
  if (!stopped) CurrentRunOutcomeReceiver().EscapePressedMeanwhile();
  MessageLines lines = Lines(ProductText::SweepDrawn, ProductText::LineCleared);
  if (stopped) lines.first = analysis::SweepStoppedLine(inputs.pCurrent);
  Report({.lines = std::move(lines),
          .buttons = {{RunButton::Draw, true}, {RunButton::NewFunction, true}}});
}

void runAllInOne(GraphWindow& window) {
  GraphState.allInOneShown = false;
  plot::AnalysisInputsRecord& inputs = Inputs();
  const double shownMember = inputs.pCurrent;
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
  EscapeWatch escape;
  std::optional<double> stoppedAt;
  const bool found = SearchFamilyRange(yLow, yHigh, samples, escape, stoppedAt);
  const bool drawn = found && !stoppedAt;  // stopped while drawing, the curves so far stay
  if (drawn) {
    plot::SetYWindow(viewport, yLow, yHigh);
    plot::DrawYLabels(viewport);
    plot::ComputeMapping(viewport);
    plot::DrawZeroAxes(viewport);
    DrawFamilyCurves(window, samples, escape, stoppedAt);
    window.MarkPictureShown();
    GraphState.allInOneShown = true;
    DescribePicture(window, PictureContent::Family);
  } else if (!stoppedAt) {
    ShowNoFunction(window, 0, 10);
  }
  if (manual) {
    // The family picture always uses the searched range; later pictures the manual one.
    inputs.ymin = keptYmin;
    inputs.ymax = keptYmax;
    if (drawn) plot::SetYWindow(viewport, inputs.ymin, inputs.ymax);
  }
  GraphState.familyDrawRequested = false;
  GraphState.readoutsEnabled = false;
  if (stoppedAt) {
    // Stopped: the member whose picture the window showed before stays the current one; a
    // search stopped has drawn only a frame into the bitmap, so a repaint draws that member again.
    inputs.pCurrent = shownMember;
    if (!drawn) GraphState.pictureReady = false;
    Report({.lines = MessageLines{analysis::SweepStoppedLine(*stoppedAt),
                                  std::string(analysis::TextOf(ProductText::OneBlank))},
            .buttons = {{RunButton::Next, inputs.pCurrent != inputs.p_last},
                        {RunButton::Prev, inputs.pCurrent != inputs.p_init},
                        {RunButton::Draw, true},
                        {RunButton::NewFunction, true}}});
    return;
  }
  // An Escape pressed after the last look belongs to the run too.
  CurrentRunOutcomeReceiver().EscapePressedMeanwhile();
  inputs.pCurrent = inputs.p_last;
  Report({.lines = Lines(ProductText::AllInOneDrawn, ProductText::OneBlank),
          .buttons = {{RunButton::Next, false},
                      {RunButton::Prev, true},
                      {RunButton::Draw, true},
                      {RunButton::NewFunction, true}}});
}

}  // namespace graph
