// The analysis dialogs driven as a user drives them: typing into its fields, pressing its
// buttons, answering the warning, and looking at the graph window's pixels.
#pragma once

#include <functional>
#include <string>

#include "dialog_driver.h"
#include "dialogs/control_groups.h"
#include "gui_fixture.h"
#include "platform/draw/surface.h"
#include "platform/window/dialog.h"

class JourneyTest : public DialogTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the dialog (FUNSIMP unless told), runs `journey` inside it and leaves it with Exit.
  void Journey(const std::function<void(platform::Dialog)>& journey,
               dialogs::AnalysisDialog kind = dialogs::AnalysisDialog::Funsimp);

  // Presses `control`, expecting the warning BECARE: `whileWarned` runs while it is up (the
  // dialog as it shows the refusal), then OK closes it. Fails the test when no warning comes.
  static void PressExpectingWarning(platform::Dialog dialog, std::int32_t control,
                                    const std::function<void()>& whileWarned = {});

  // Types the formula and the interval and accepts both stages (both must be accepted).
  // In the family dialog the parameter group opens next.
  static void AcceptFormulaAndInterval(platform::Dialog dialog, const char* formula,
                                       const char* left, const char* right);
  // Chooses auto-detection or types manual limits, then presses Draw and lets the picture paint.
  static void Draw(platform::Dialog dialog, const char* ymin = nullptr, const char* ymax = nullptr);

  static std::string Text(platform::Dialog dialog, std::int32_t control);
  // The graph window's screen and its backing bitmap.
  static const platform::Surface& WindowPixels();
  static bool WindowShowsBitmap();
};

// Lets queued events (paints among them) reach the program.
void DeliverEvents();
