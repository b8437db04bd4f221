// Fixture of the graph window tests: a real analysis dialog on the offscreen platform with its
// picture area shown, the analysis state of one formula, and the widget-level drivers (paints,
// mouse moves, grabs) that go through the window layer.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "analysis/result_texts.h"
#include "dialogs/dialog_stage.h"
#include "dialogs/run_outcome_display.h"
#include "graph/run_outcome.h"
#include "platform/draw/surface.h"
#include "platform/window/dialog.h"

namespace graph_test {

// Every shared record back to program start, the graph window's class and pictures ready.
class GraphWindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Compiles the formula with the dialog's variables ("x" or "xp"); fails the test if refused.
  static void UseFormula(const char* formula, const char* variables);
  // The family dialog's accepted inputs before its first picture: x from -1 to 1, automatic
  // ordinates, the parameter range given and pCurrent at its start, the stage Drawn.
  static void SetFamilyInputs(double pInit, double pLast, double pStep);
  // Runs `script` inside the open dialog of mode 1 (FUNSIMP) or 2 (FUNPAR), with the controls
  // the runs write shown, as the dialog shows them before drawing starts.
  static void InDialog(int mode, const std::function<void(platform::Dialog)>& script);
};

// Lets the event loop deliver what is queued (the graph window's paints among it).
void ProcessEvents();

// The widget behind a handle.
QWidget* WidgetOf(platform::Window window);

// Sends a mouse move to the graph window at a point of its client area.
void MoveMouse(platform::Window graphWindow, std::int32_t x, std::int32_t y);

// What the window shows now (its client surface), and whether it equals the backing bitmap
// over the whole client area.
const platform::Surface& Screen(platform::Window graphWindow);
bool ScreenShowsBitmap(platform::Window graphWindow);

// Text of a control of the dialog.
std::string TextOf(platform::Dialog dialog, int control);

// The window's client surface and the whole dialog as PNG files under /tmp, for looking at.
void SaveGrabs(platform::Dialog dialog, platform::Window graphWindow, const std::string& name);

// Watches a run from inside: the runs report the ordinate range of every curve they trace
// before the window shows it, while the window still shows what the run put on it before
// drawing. Shows every outcome in the dialog as the program does; install it after the window
// is created. It puts the dialogs' own display back when it goes.
class TraceWatch final : public dialogs::RunOutcomeDisplay {
 public:
  explicit TraceWatch(std::function<void()> atTrace) : atTrace(std::move(atTrace)) {}
  ~TraceWatch() override { graph::SetRunOutcomeReceiver(&dialogs::runOutcomeDisplay); }
  void Report(const graph::RunOutcome& outcome) override {
    RunOutcomeDisplay::Report(outcome);
    if (outcome.range) atTrace();
  }

 private:
  std::function<void()> atTrace;
};

// Creates the graph window in the picture frame of the current analysis dialog, as Draw does.
platform::Window CreateGraphWindow();
// Asks for the whole family in one picture, as "All in one..." does, and lets it draw.
void DrawWholeFamily();

// True when the window shows `picture` (cut to 410 x 370) with its top-left corner at (x, y).
bool ShowsPicture(platform::Window graphWindow, const platform::Surface& picture, int x, int y);
// The same, and no part of the picture falls outside the window.
bool ShowsWholePicture(platform::Window graphWindow, const platform::Surface& picture, int x,
                       int y);

}  // namespace graph_test
