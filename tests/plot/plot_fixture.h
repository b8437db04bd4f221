// A viewport on white test surfaces: the backing bitmap and the window, with every record of
// the plot engine back at its start values.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/picture.h"
#include "platform/draw/device_context.h"
#include "platform/draw/surface.h"
#include "plot/analysis_inputs.h"
#include "plot/overlays.h"
#include "plot/plot_state.h"
#include "resources/dialog_templates.h"

namespace plottest {

class ViewportTest : public ::testing::Test {
 protected:
  void SetUpViewport(std::int32_t width, std::int32_t height) {
    bitmap = platform::Surface(width, height, platform::colours::White);
    window = platform::Surface(width, height, platform::colours::White);
    drawDc = platform::DeviceContext(bitmap);
    windowDc = platform::DeviceContext(window);
    plot::ResetPlotStates();
    plot::ResetAnalysisInputs();
    plot::PlotState& s = State();
    s.drawDc = &drawDc;
    s.windowDc = &windowDc;
    plot::SetupViewport(1);
    s.outerRect = plot::PixelRect{0, 0, width, height};
  }
  // The single-function graph window, where the pictures of most tests are drawn.
  void SetUpWindowViewport() {
    const platform::Rect client =
        analysis::GraphWindowClient(resources::PictureFrameClient("FUNSIMP"));
    SetUpViewport(client.right, client.bottom);
  }
  void SetUp() override { SetUpWindowViewport(); }

  static plot::PlotState& State() { return plot::PlotStateOf(1); }

  // `text` as the one title segment, in the curve's red, as the single-function run sets it.
  static void SetOneSegmentTitle(const std::string& text) {
    plot::PlotState& s = State();
    s.titleText = text;
    s.titleSegmentCount = 1;
    // Segments are counted from 1, and the length has to cover the whole text.
    s.titleSegmentLength[1] = static_cast<int>(text.size());
    s.titleSegmentColour[1] = 14;
  }

  // Pixels of `surface` in column x (rows top..bottom) that have `colour`.
  static int CountInColumn(const platform::Surface& surface, int x, int top, int bottom,
                           platform::Colour colour) {
    int count = 0;
    for (int y = top; y <= bottom; ++y) count += surface.PixelAt(x, y) == colour;
    return count;
  }
  static int CountInRow(const platform::Surface& surface, int y, int left, int right,
                        platform::Colour colour) {
    int count = 0;
    for (int x = left; x <= right; ++x) count += surface.PixelAt(x, y) == colour;
    return count;
  }
  static int CountColour(const platform::Surface& surface, platform::Colour colour) {
    return CountInRowRange(surface, 0, surface.Height() - 1, colour);
  }
  static int CountInRowRange(const platform::Surface& surface, int top, int bottom,
                             platform::Colour colour) {
    int count = 0;
    for (int y = top; y <= bottom; ++y)
      count += CountInRow(surface, y, 0, surface.Width() - 1, colour);
    return count;
  }

  platform::Surface bitmap;
  platform::Surface window;
  platform::DeviceContext drawDc;
  platform::DeviceContext windowDc;
};

}  // namespace plottest
