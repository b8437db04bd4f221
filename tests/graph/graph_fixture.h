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

#include "graph/graph_dialog_link.h"
#include "platform/draw/surface.h"
#include "platform/window/dialog.h"
#include "plot/dialog_link.h"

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

// Watches a run from inside: the engine reports the start of every curve trace through the
// dialog link, while the window still shows what the run put on it before drawing. Passes every
// call on to the graph window's own link; install it after the window is created (creation
// installs the window's link).
class TraceWatch final : public plot::DialogLink {
 public:
  explicit TraceWatch(std::function<void()> atTrace) : atTrace(std::move(atTrace)) {}
  void ShowResultLines(std::string_view first, std::string_view second) override {
    windowLink.ShowResultLines(first, second);
  }
  const platform::Surface* SingularityPicture() const override {
    return windowLink.SingularityPicture();
  }
  void OrdinateRangeChosen() override {
    windowLink.OrdinateRangeChosen();
    atTrace();
  }
  bool StageIsDrawing() const override { return windowLink.StageIsDrawing(); }
  void SetStageDrawn() override { windowLink.SetStageDrawn(); }
  void EnableDrawButton() override { windowLink.EnableDrawButton(); }
  void EnableNewButton() override { windowLink.EnableNewButton(); }

 private:
  graph::GraphDialogLink windowLink;
  std::function<void()> atTrace;
};

// True when the window shows `picture` (cut to 410 x 370) with its top-left corner at (x, y).
bool ShowsPicture(platform::Window graphWindow, const platform::Surface& picture, int x, int y);
// The same, and no part of the picture falls outside the window.
bool ShowsWholePicture(platform::Window graphWindow, const platform::Surface& picture, int x,
                       int y);

}  // namespace graph_test
