// The start-up state the dialogs rely on, built once for a GUI test.
#pragma once

#include <gtest/gtest.h>

#include "dialogs/analysis_controls.h"
#include "dialogs/date_text.h"
#include "dialogs/help_tables.h"
#include "dialogs/marker_images.h"
#include "dialogs/method_state.h"
#include "graph/graph_state.h"
#include "interpreter/status_table.h"
#include "plot/analysis_inputs.h"
#include "plot/palette.h"

class DialogTest : public testing::Test {
 protected:
  // Runs before each test, because the palette, inputs, graph state and status are shared by the
  // whole program and would otherwise carry over from the previous test.
  void SetUp() override {
    plot::BuildPalette();
    plot::ResetAnalysisInputs();
    graph::ResetGraphState();
    interpreter::ProgramStatus = 0;
    dialogs::FillFunctionHelp();
    dialogs::FillMethodDescriptions();
    dialogs::LoadMarkerBitmaps();
    dialogs::ResetMethodState();
    dialogs::ResetDialogControls();
    // A constant date keeps texts that show it independent of the day of the run.
    dialogs::dateText = dialogs::MakeDateText(5, 3, 1997);
  }
};
