// The analysis dialogs open compact with their defaults, and Exit ends them; the control groups'
// rules, the compact and full layouts, the markers and the status colours on the real dialogs.
#include "dialogs/analysis_dialog.h"
#include "analysis/result_texts.h"
#include "dialogs/dialog_stage.h"

#include <QLabel>
#include <QPixmap>
#include <functional>

#include "dialog_driver.h"
#include "dialogs/analysis_controls.h"
#include "dialogs/method_state.h"
#include "dialogs/run_outcome_display.h"
#include "dialogs/static_text_colours.h"
#include "gui_fixture.h"
#include "platform/window/layer_state.h"
#include "resources/control_numbers.h"
#include "resources/dialog_templates.h"

namespace {

using dialog_driver::Click;
using dialog_driver::OnNextDialog;
using dialog_driver::Visible;
using dialogs::AnalysisDialog;
using dialogs::ControlGroup;
using dialogs::RectHeight;
using dialogs::RectWidth;
using dialogs::ShowGroup;

// Each test opens a real dialog and does its checks while it is open. The body is handed over
// before the dialog starts, because RunAnalysisDialog returns only once the dialog has ended.
class AnalysisDialogTest : public DialogTest {
 protected:
  // Opens the dialog, runs `body` inside it and leaves it with Exit.
  void WithDialog(AnalysisDialog kind, const std::function<void(platform::Dialog)>& body) {
    // Without this flag a dialog that never reached the body would skip its checks and the test
    // would still pass.
    bool ran = false;
    OnNextDialog([&](platform::Dialog dialog) {
      ran = true;
      // A failed ASSERT inside the body returns from the body alone, so the click on Exit below
      // still happens and the dialog does not stay open.
      body(dialog);
      Click(dialog, 2);
    });
    // The result 1 is what leaving by Exit gives.
    EXPECT_EQ(dialogs::RunAnalysisDialog(kind, {}), 1);
    EXPECT_TRUE(ran);
  }
};

// A control's place in client coordinates, its last column and row included.
platform::Rect ClientRectOf(platform::Dialog dialog, std::int32_t control) {
  // The window rectangle's right and bottom lie one past the control, while the captured
  // rectangles include the last pixel. Taking 1 off makes the two comparable: a control from 10 up
  // to 65 in client coordinates becomes 10 to 64.
  const platform::Rect r = dialog.Control(control).WindowRect();
  const platform::Point a = dialog.ScreenToClient({r.left, r.top});
  const platform::Point b = dialog.ScreenToClient({r.right, r.bottom});
  return {a.x, a.y, b.x - 1, b.y - 1};
}

// Runs the same layout checks on both dialogs; the table holds only the texts in which they
// differ.
TEST_F(AnalysisDialogTest, OpensCompactWithItsDefaults) {
  struct Case {
    AnalysisDialog kind;
    std::vector<std::pair<std::int32_t, const char*>> defaults;
  };
  const Case cases[] = {
      {AnalysisDialog::Funsimp,
       {{1050, "sin(3.14*x)"},
        {1005, "-2.0"},
        {1006, "2.0"},
        {1025, "-2.0"},
        {1026, "2.0"},
        {1106, "0.0001"},
        {1107, "0.0001"},
        {1108, "500"},
        {1131, "0.0001"},
        {1132, "0.0001"},
        {1133, "2"},
        {1109, ""},
        {1111, ""},
        {1134, ""},
        {1135, ""},
        {1167, ""},
        {1146, ""}}},
      {AnalysisDialog::Funpar,
       {{1050, "p*x^2"},
        {1005, "-2.0"},
        {1006, "2.0"},
        {1025, "-2.0"},
        {1026, "2.0"},
        {6, "0.0"},
        {7, "10.0"},
        {1037, "1.0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // These four values are set to the opposite of what opening must leave behind, so the checks
    // at the end of the body can pass only if opening the dialog sets them itself.
    plot::AnalysisInputs.manualYScale = false;
    plot::AnalysisInputs.zeroChecked = 1;
    graph::GraphState.autoRefresh = true;
    dialogs::InputStage = dialogs::DialogStage::Drawn;
    WithDialog(c.kind, [&](platform::Dialog dialog) {
      EXPECT_EQ(plot::analysisMode, c.kind);
      // The captured rectangles hold their last pixel: right and bottom included.
      const dialogs::DialogControlsRecord& controls = dialogs::CurrentDialogControls();
      // The compact window is measured from three controls: 1024 gives the lower edge, 1012 the
      // right edge, and 2, the Exit button, the height to add below.
      const platform::Rect g = controls.Captured(1024);
      const platform::Rect m = controls.Captured(1012);
      const platform::Rect e = controls.Captured(2);
      // The group itself has not moved: its place now equals the captured one.
      EXPECT_EQ(g, ClientRectOf(dialog, 1024));
      const platform::Rect window = dialog.WindowRect();
      const platform::Rect exit = ClientRectOf(dialog, 2);
      EXPECT_EQ(window.left, 0);
      EXPECT_EQ(window.top, 0);
      EXPECT_EQ(window.Width(), m.right + 20);
      // With a group ending at row 200 and an Exit button 23 pixels high, the window is 200 + 23 +
      // 40 = 263 high.
      EXPECT_EQ(window.Height(), g.bottom + RectHeight(e) + 40);
      EXPECT_EQ(exit.left, g.left);
      // Exit is moved up to stand 8 pixels under the group, in line with its left edge.
      EXPECT_EQ(exit.top, g.bottom + 8);
      // Exit keeps its template size: 55 x 14 dialog units.
      EXPECT_EQ(RectWidth(exit), platform::DialogUnitsToPixelsX(55));
      // Sizes are converted from dialog units instead of being written in pixels, so the check
      // holds whatever the dialog font's units come to.
      EXPECT_EQ(RectHeight(exit), platform::DialogUnitsToPixelsY(14));
      for (const auto& [control, text] : c.defaults) {
        EXPECT_EQ(dialog.Control(control).Text(), text) << control;
      }
      for (std::int32_t shown : {1024, 1049, 1050, 1004, 1033, 1012, 2}) {
        EXPECT_TRUE(Visible(dialog, shown)) << shown;
      }
      // Draw, control 1, is among the hidden ones: the compact layout at the start offers Exit
      // alone.
      for (std::int32_t hidden : {1022, 1028, 1019, 1101, 1, 3, 1052, 1011}) {
        EXPECT_FALSE(Visible(dialog, hidden)) << hidden;
      }
      EXPECT_TRUE(dialog.Control(controls::Manual).IsChecked());
      EXPECT_FALSE(dialog.Control(controls::AutoDetection).IsChecked());
      EXPECT_TRUE(plot::AnalysisInputs.manualYScale);
      EXPECT_EQ(plot::AnalysisInputs.zeroChecked, 0);
      EXPECT_FALSE(graph::GraphState.autoRefresh);
      EXPECT_EQ(dialogs::InputStage, dialogs::DialogStage::Entering);
      // The table of open dialogs is indexed by the kind of dialog and must hold this very window
      // while it is open.
      EXPECT_EQ(dialogs::analysisDialogWindows[static_cast<int>(c.kind)], dialog);
    });
  }
}

TEST_F(AnalysisDialogTest, EscapeIsExit) {
  // WithDialog is not used here because it would end the dialog with its own click on Exit. Escape
  // has to end it alone, and with the same result, 1.
  OnNextDialog([](platform::Dialog dialog) { dialog_driver::PressKey(dialog, Qt::Key_Escape); });
  EXPECT_EQ(dialogs::RunAnalysisDialog(AnalysisDialog::Funsimp, {}), 1);
}

TEST_F(AnalysisDialogTest, OrdinateLimitsFollowTheScalingRule) {
  WithDialog(AnalysisDialog::Funsimp, [](platform::Dialog dialog) {
    // Opening the dialog turns manual scaling on, so it has to be turned off here, inside the
    // body, and not before.
    plot::AnalysisInputs.manualYScale = false;
    ShowGroup(ControlGroup::Ordinate, true);
    for (std::int32_t shown : {1101, 1020, 1010, 1059, 1027}) EXPECT_TRUE(Visible(dialog, shown));
    // Under automatic scaling the two limit fields and their companions stay hidden while the rest
    // of the group is shown.
    for (std::int32_t limit : {1035, 1025, 1036, 1026}) EXPECT_FALSE(Visible(dialog, limit));
    plot::AnalysisInputs.manualYScale = true;
    // Changing the flag alone moves nothing on screen; the group has to be shown again for the
    // limits to appear.
    ShowGroup(ControlGroup::Ordinate, true);
    for (std::int32_t limit : {1035, 1025, 1036, 1026}) EXPECT_TRUE(Visible(dialog, limit));
    // Hiding does not depend on the scaling rule: the limits go too, although manual scaling is
    // still on.
    ShowGroup(ControlGroup::Ordinate, false);
    for (std::int32_t member : {1101, 1020, 1035, 1025, 1036, 1026, 1027}) {
      EXPECT_FALSE(Visible(dialog, member));
    }
  });
}

TEST_F(AnalysisDialogTest, SuppressedMarkersAreLeftAlone) {
  WithDialog(AnalysisDialog::Funsimp, [](platform::Dialog dialog) {
    // Suppression works both ways. Showing the group leaves marker 1019 hidden, as it was after
    // opening, and later hiding the group leaves it visible.
    dialogs::markersSuppressed = true;
    ShowGroup(ControlGroup::Abscissa, true);
    EXPECT_TRUE(Visible(dialog, 1028));
    EXPECT_TRUE(Visible(dialog, 1034));
    EXPECT_FALSE(Visible(dialog, 1019));
    dialogs::markersSuppressed = false;
    ShowGroup(ControlGroup::Abscissa, true);
    // The marker has to be visible before the next step, or staying visible through the hiding
    // would prove nothing.
    EXPECT_TRUE(Visible(dialog, 1019));
    dialogs::markersSuppressed = true;
    ShowGroup(ControlGroup::Abscissa, false);
    EXPECT_FALSE(Visible(dialog, 1028));
    EXPECT_TRUE(Visible(dialog, 1019));
    // The flag is global and outlives the dialog, so it is put back for the tests that follow.
    dialogs::markersSuppressed = false;
  });
}

TEST_F(AnalysisDialogTest, ParameterGroupSetsTheSweepPair) {
  WithDialog(AnalysisDialog::Funpar, [](platform::Dialog dialog) {
    ShowGroup(ControlGroup::Parameters, true);
    EXPECT_TRUE(Visible(dialog, 8));
    // Opening has left autoRefresh false, and step by step is the choice that gets checked.
    EXPECT_TRUE(dialog.Control(controls::StepByStep).IsChecked());
    EXPECT_FALSE(dialog.Control(controls::AutomaticRefresh).IsChecked());
    EXPECT_FALSE(Visible(dialog, 1055));
    // With the value now true, even the call that hides the group sets the pair, this time to
    // automatic refresh. The two buttons must end up opposite to each other in both cases.
    graph::GraphState.autoRefresh = true;
    ShowGroup(ControlGroup::Parameters, false);
    EXPECT_FALSE(Visible(dialog, 5));
    EXPECT_TRUE(dialog.Control(controls::AutomaticRefresh).IsChecked());
    EXPECT_FALSE(dialog.Control(controls::StepByStep).IsChecked());
    EXPECT_TRUE(
        dialog.Control(controls::SetDelay).IsShown());  // the caller hides it again when needed
  });
}

TEST_F(AnalysisDialogTest, MethodGroupsStartClean) {
  WithDialog(AnalysisDialog::Funsimp, [](platform::Dialog dialog) {
    // The fields get a text first, because an empty field that was never filled could not show
    // that the group clears it.
    for (std::int32_t field : {1109, 1111, 1120, 1122, 1113, 1114, 1134, 1135, 1139, 1140}) {
      dialog.Control(field).SetText("left over");
    }
    // A mark at -1 is a mark not set. Real positions are put in so that the reset can be seen.
    dialogs::pointMarks.crosses[0] = {10, 20};
    dialogs::pointMarks.lines[1] = 33;
    ShowGroup(ControlGroup::ZeroFinding, true);
    for (std::int32_t field : {1109, 1111, 1120, 1122}) EXPECT_EQ(dialog.Control(field).Text(), "");
    // The message lines are cleared to a single space, not to an empty text as the number fields
    // are.
    EXPECT_EQ(dialog.Control(controls::ZeroLine1).Text(), " ");
    EXPECT_EQ(dialog.Control(controls::ZeroLine2).Text(), " ");
    EXPECT_EQ(dialogs::pointMarks.crosses[0], (platform::Point{-1, -1}));
    EXPECT_TRUE(Visible(dialog, 1115));
    EXPECT_TRUE(Visible(dialog, 1123));
    ShowGroup(ControlGroup::ZeroFinding, false);
    EXPECT_FALSE(Visible(dialog, 1115));

    // The line mark is set again so that the check after Integration does not depend on what
    // showing ZeroFinding did to it.
    dialogs::pointMarks.lines[1] = 33;
    ShowGroup(ControlGroup::Integration, true);
    EXPECT_EQ(dialog.Control(controls::IntegralLeft).Text(), "");
    EXPECT_EQ(dialog.Control(controls::IntegralRight).Text(), "");
    EXPECT_EQ(dialog.Control(controls::IntegralLine1).Text(), " ");
    EXPECT_EQ(dialog.Control(controls::IntegralLine2).Text(), " ");
    EXPECT_EQ(dialogs::pointMarks.lines[1], -1);
    EXPECT_TRUE(Visible(dialog, 1141));
    ShowGroup(ControlGroup::Integration, false);

    // With no singular point entered there is nothing to confirm, so the OK button must start
    // disabled.
    analysis::MethodParameters.singularCount = 0;
    ShowGroup(ControlGroup::Singularity, true);
    EXPECT_TRUE(Visible(dialog, 1144));
    EXPECT_TRUE(Visible(dialog, 1164));
    EXPECT_FALSE(dialog.Control(controls::SingularityOk).IsEnabled());
    ShowGroup(ControlGroup::Singularity, false);
    EXPECT_FALSE(Visible(dialog, 1144));
  });
}

TEST_F(AnalysisDialogTest, CompactLayoutPlacesDraw) {
  WithDialog(AnalysisDialog::Funsimp, [](platform::Dialog dialog) {
    const dialogs::DialogControlsRecord& controls = dialogs::CurrentDialogControls();
    const platform::Rect g = controls.Captured(1046);
    const platform::Rect m = controls.Captured(1047);
    const platform::Rect e = controls.Captured(2);
    const platform::Rect d = controls.Captured(1);
    // Control 1046 sets the height and 1047 the width, by the same sums as when the dialog opens.
    // This time Draw must be visible as well.
    dialogs::FitDialogToGroup(1046, 1047, true);
    EXPECT_EQ(dialog.WindowRect().Width(), m.right + 20);
    EXPECT_EQ(dialog.WindowRect().Height(), g.bottom + RectHeight(e) + 40);
    const platform::Rect draw = ClientRectOf(dialog, 1);
    // Draw stands to the right of Exit with a gap of 30 pixels. For a group starting at 10 and an
    // Exit 80 wide it starts at 120.
    EXPECT_EQ(draw.left, g.left + RectWidth(e) + 30);
    EXPECT_EQ(draw.top, g.bottom + 8);
    // Draw is moved but not resized: its width stays at the 115 dialog units it was captured with.
    EXPECT_EQ(RectWidth(draw), RectWidth(d));
    EXPECT_EQ(RectWidth(d), platform::DialogUnitsToPixelsX(115));
    EXPECT_TRUE(Visible(dialog, 1));
  });
}

TEST_F(AnalysisDialogTest, FullLayoutTakesTheTemplateSize) {
  struct Case {
    AnalysisDialog kind;
    const char* drawCaption;
    std::vector<std::int32_t> markers;
  };
  const Case cases[] = {{AnalysisDialog::Funsimp, "Select method", {1012, 1019, 1027, 1047}},
                        {AnalysisDialog::Funpar, "All in one...", {1012, 1019, 1027, 8}}};
  for (const Case& c : cases) {
    // The template is looked up by its resource name to get the size the dialog should return to.
    const platform::DialogTemplate* tmpl =
        resources::FindDialogTemplate(c.kind == AnalysisDialog::Funpar ? "FUNPAR" : "FUNSIMP");
    ASSERT_NE(tmpl, nullptr);
    WithDialog(c.kind, [&](platform::Dialog dialog) {
      // The markers are shown first, so that finding them hidden afterwards is the work of
      // RestoreFullLayout.
      for (std::int32_t marker : c.markers) dialog.Control(marker).Show(true);
      const dialogs::DialogControlsRecord& controls = dialogs::CurrentDialogControls();
      dialogs::RestoreFullLayout();
      // The captured window rectangle holds its last pixel, so a right edge of 599 stands for a
      // width of 600.
      EXPECT_EQ(dialog.WindowRect().Width(), controls.windowRect.right + 1);
      EXPECT_EQ(dialog.WindowRect().Height(), controls.windowRect.bottom + 1);
      // The template's size is that of the client area; the window's own size, checked above, is
      // compared with the captured window instead.
      EXPECT_EQ(dialog.ClientRect().Width(), platform::DialogUnitsToPixelsX(tmpl->width));
      EXPECT_EQ(dialog.ClientRect().Height(), platform::DialogUnitsToPixelsY(tmpl->height));
      const platform::Rect exit = ClientRectOf(dialog, 2);
      // The compact layout had moved Exit under the first group; here it must be back at its
      // captured place.
      EXPECT_EQ(exit.left, controls.Captured(2).left);
      EXPECT_EQ(exit.top, controls.Captured(2).top);
      EXPECT_TRUE(Visible(dialog, 1));
      EXPECT_EQ(dialog.Control(controls::Draw).Text(), c.drawCaption);
      // Draw is visible again but cannot be pressed yet, and its caption differs between the two
      // dialogs.
      EXPECT_FALSE(dialog.Control(controls::Draw).IsEnabled());
      for (std::int32_t marker : c.markers) EXPECT_FALSE(Visible(dialog, marker)) << marker;
    });
  }
}

TEST_F(AnalysisDialogTest, PictureAreaWritesTheReadouts) {
  plot::AnalysisInputs.p_init = 0.125;
  WithDialog(AnalysisDialog::Funpar, [](platform::Dialog dialog) {
    // The values are set with the dialog open, right before the group is shown, so these are the
    // ones in force when the readouts are written.
    plot::AnalysisInputs.ymin = -2.0;
    plot::AnalysisInputs.ymax = 2.0;
    plot::AnalysisInputs.p_init = 0.125;
    ShowGroup(ControlGroup::PictureArea, true);
    for (std::int32_t member : {1013, 1014, 3, 1052, 1048, 1053, 1054}) {
      EXPECT_TRUE(Visible(dialog, member)) << member;
    }
    // The expected range text comes from RangeReadoutText and so follows a change in its format,
    // while the parameter text is fixed to the letter: 0.125 is written as 1.25000D-01.
    EXPECT_EQ(dialog.Control(controls::RangeLow).Text(), analysis::RangeReadoutText(false, -2.0));
    EXPECT_EQ(dialog.Control(controls::Parameter).Text(), "parameter= 1.25000D-01");
    EXPECT_FALSE(dialog.Control(controls::Prev).IsEnabled());
    EXPECT_TRUE(dialog.Control(controls::Next).IsEnabled());
  });
  WithDialog(AnalysisDialog::Funsimp, [](platform::Dialog dialog) {
    // With automatic scaling the ordinate limits are not known yet. The field is emptied first so
    // that a text written too early would be noticed.
    plot::AnalysisInputs.manualYScale = false;
    dialog.Control(controls::RangeLow).SetText("");
    ShowGroup(ControlGroup::PictureArea, true);
    EXPECT_TRUE(Visible(dialog, 1052));
    EXPECT_EQ(dialog.Control(controls::RangeLow).Text(),
              "");  // auto-detection: the search writes them
  });
}

TEST_F(AnalysisDialogTest, MarkersShowTheirImages) {
  WithDialog(AnalysisDialog::Funsimp, [](platform::Dialog dialog) {
    const auto& zolt = dialogs::MarkerPicture(1012, dialogs::MarkerImage::Accepted);
    const auto& bluel = dialogs::MarkerPicture(1012, dialogs::MarkerImage::Rejected);
    const auto& pin = dialogs::MarkerPicture(1012, dialogs::MarkerImage::Pending);
    const auto& pinky = dialogs::MarkerPicture(1047, dialogs::MarkerImage::Pending);
    ASSERT_EQ(zolt.Width(), 32);
    ASSERT_EQ(pinky.Height(), 32);
    // The marker already shows its pending image when the dialog opens; the steps below then take
    // it through the other two images and back.
    EXPECT_TRUE(dialog_driver::BitmapShows(dialog, 1012, pin));
    dialogs::SetMarker(1012, dialogs::MarkerImage::Accepted);
    EXPECT_TRUE(dialog_driver::BitmapShows(dialog, 1012, zolt));
    dialogs::SetMarker(1012, dialogs::MarkerImage::Rejected);
    EXPECT_TRUE(dialog_driver::BitmapShows(dialog, 1012, bluel));
    dialogs::SetMarker(1012, dialogs::MarkerImage::Pending);
    EXPECT_TRUE(dialog_driver::BitmapShows(dialog, 1012, pin));
    EXPECT_FALSE(Visible(dialog, 1019));
    // Marker 1019 is hidden in the compact layout, which lets this call show that setting an image
    // does not reveal it.
    dialogs::SetMarker(1019, dialogs::MarkerImage::Accepted);
    EXPECT_FALSE(Visible(dialog, 1019));  // the image changes, not the visibility
  });
}

TEST_F(AnalysisDialogTest, StatusLinesTakeTheirColoursAtEachRequest) {
  WithDialog(AnalysisDialog::Funsimp, [](platform::Dialog dialog) {
    using dialog_driver::ColoursOf;
    const platform::Colour red{255, 0, 0};
    const platform::Colour white{255, 255, 255};
    // Only the state changes here, and the colours are then asked for again. A colour remembered
    // from an earlier request would fail the checks after the change to Working.
    dialogs::stageLines.abscissa = dialogs::LineState::Rejected;
    EXPECT_EQ(ColoursOf(dialog, 1023).text, red);
    EXPECT_TRUE(ColoursOf(dialog, 1023).transparentText);
    EXPECT_EQ(ColoursOf(dialog, 1023).background,
              platform::StockBrush(platform::StockBrushKind::Black));
    dialogs::stageLines.abscissa = dialogs::LineState::Working;
    EXPECT_EQ(ColoursOf(dialog, 1023).text, white);
    EXPECT_EQ(ColoursOf(dialog, 1023).background,
              platform::StockBrush(platform::StockBrushKind::DarkGray));
    interpreter::ProgramStatus = 4;
    EXPECT_EQ(ColoursOf(dialog, 1102).text, red);
    // This also puts the global status back to 0, so that the tests that follow do not start with
    // an error.
    interpreter::ProgramStatus = 0;
    EXPECT_EQ(ColoursOf(dialog, 1102).background,
              platform::StockBrush(platform::StockBrushKind::LightGray));
    // A text the table does not name keeps the platform's defaults.
    EXPECT_EQ(ColoursOf(dialog, 1049).background, platform::StaticTextColours{}.background);
  });
}

}  // namespace
