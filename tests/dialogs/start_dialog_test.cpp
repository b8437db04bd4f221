// The start dialog: collapsed at first, the About toggle and Escape, the date line and colours,
// the two mode buttons opening the compact analysis dialogs, and the about box.
#include "dialogs/start_dialog.h"

#include "dialog_driver.h"
#include "dialogs/analysis_controls.h"
#include "gui_fixture.h"

namespace {

using dialog_driver::Click;
using dialog_driver::OnNextDialog;
using dialog_driver::PressKey;
using dialog_driver::Visible;

using StartDialogTest = DialogTest;

// Control rectangles come in screen coordinates, so the top edge is converted to the dialog's
// client area. The result does not depend on where the dialog stands.
std::int32_t ClientTop(platform::Dialog dialog, std::int32_t control) {
  const platform::Rect r = dialog.Control(control).WindowRect();
  return dialog.ScreenToClient({r.left, r.top}).y;
}

TEST_F(StartDialogTest, OpensCollapsedWithTheDateAndColours) {
  OnNextDialog([](platform::Dialog start) {
    const platform::Rect window = start.WindowRect();
    EXPECT_EQ(window.left, 0);
    EXPECT_EQ(window.top, 0);
    // The collapsed height is derived from the layout: the window ends 10 units past the
    // client-area top of control 1065. With that top at 200, for example, the height would be 210.
    // The control is hidden at this point, but its rectangle is still used.
    EXPECT_EQ(window.Height(), ClientTop(start, 1065) + 10);
    EXPECT_EQ(window.Width(), dialogs::startDialog.fullWidth);
    EXPECT_GT(dialogs::startDialog.fullHeight, window.Height());
    EXPECT_FALSE(Visible(start, 1065));
    EXPECT_FALSE(Visible(start, 1066));
    // The opening caption has a space before the arrows, while the captions set by the toggle,
    // "About<<" and "About>>", have none. Exact comparison therefore tells a dialog that was never
    // toggled from one collapsed again.
    EXPECT_EQ(start.Control(2).Text(), "About >>");
    // The expected date is fixed, so this passes only if the dialog sees 5 March 1997 as today.
    // The two trailing spaces belong to the text: 8 characters of prefix, 9 of date and 2 spaces
    // make the 19 checked next.
    EXPECT_EQ(start.Control(1073).Text(), "Today - 05-Mar-97  ");
    EXPECT_EQ(start.Control(1073).Text().size(), 19u);  // 20 with the terminator

    const auto name = dialog_driver::ColoursOf(start, 1072);
    EXPECT_EQ(name.text, (platform::Colour{255, 255, 255}));
    EXPECT_TRUE(name.transparentText);
    EXPECT_EQ(name.background, platform::StockBrush(platform::StockBrushKind::Gray));
    const auto date = dialog_driver::ColoursOf(start, 1073);
    EXPECT_EQ(date.text, (platform::Colour{0, 0, 0}));
    EXPECT_EQ(date.background, platform::StockBrush(platform::StockBrushKind::White));
    Click(start, 1);
  });
  EXPECT_EQ(dialogs::RunStartDialog({}), 1);
}

TEST_F(StartDialogTest, AboutToggleAndEscapeExpandAndCollapse) {
  OnNextDialog([](platform::Dialog start) {
    // The height at opening is kept so that collapsing can be shown to restore it exactly.
    const std::int32_t collapsed = start.WindowRect().Height();
    Click(start, 2);
    EXPECT_TRUE(dialogs::startDialog.aboutExpanded);
    EXPECT_EQ(start.WindowRect().Height(), dialogs::startDialog.fullHeight);
    EXPECT_TRUE(Visible(start, 1065));
    EXPECT_TRUE(Visible(start, 1066));
    EXPECT_EQ(start.Control(2).Text(), "About<<");

    PressKey(start, Qt::Key_Escape);  // Escape is the toggle, not the way out
    EXPECT_FALSE(dialogs::startDialog.aboutExpanded);
    EXPECT_EQ(start.WindowRect().Height(), collapsed);
    EXPECT_FALSE(Visible(start, 1065));
    EXPECT_EQ(start.Control(2).Text(), "About>>");

    // A second Escape expands the dialog again, which shows that the key flips the state both ways
    // instead of just collapsing. The dialog stays open until control 1 is clicked.
    PressKey(start, Qt::Key_Escape);
    EXPECT_TRUE(dialogs::startDialog.aboutExpanded);
    EXPECT_TRUE(start.IsShown());
    Click(start, 1);
  });
  EXPECT_EQ(dialogs::RunStartDialog({}), 1);
}

// Both mode buttons: the mode is set, the start dialog hides while the compact analysis dialog
// is up, and comes back as it was once Exit ends that dialog.
TEST_F(StartDialogTest, ModeButtonsOpenTheAnalysisDialogs) {
  // Each case ties a mode button to the number expected in plot::analysisMode and to the caption
  // of the dialog it opens.
  struct Case {
    std::int32_t button;
    int mode;
    const char* caption;
  };
  for (const Case c :
       {Case{1001, 1, "Graphical analysis for  y=f(x)"},
        Case{1002, 2, "Graphical analysis for function  y=f(x,p), where p - parameter"}}) {
    SCOPED_TRACE(c.button);
    // The handlers nest: the one for the analysis dialog is queued inside the one for the start
    // dialog, and before the mode button is clicked, since that click opens the analysis dialog.
    // The click returns once that dialog has ended, so the checks after it see the start dialog
    // restored.
    OnNextDialog([c](platform::Dialog start) {
      Click(start, 2);  // expanded, to see that it stays so
      // The date line is remembered as found, to check that hiding and showing the dialog leaves
      // it unchanged.
      const std::string date = start.Control(1073).Text();
      bool analysisOpened = false;
      OnNextDialog([&, start](platform::Dialog analysis) {
        analysisOpened = true;
        EXPECT_EQ(static_cast<int>(plot::analysisMode), c.mode);
        EXPECT_FALSE(start.IsShown());
        EXPECT_EQ(analysis.Text(), c.caption);
        // The shared record of current controls must refer to the dialog now open, not to one left
        // from the previous case.
        EXPECT_EQ(dialogs::CurrentDialogControls().dialog, analysis);
        EXPECT_FALSE(Visible(analysis, 1028));  // compact: the expression group only
        Click(analysis, 2);
      });
      Click(start, c.button);
      EXPECT_TRUE(analysisOpened);
      EXPECT_TRUE(start.IsShown());
      EXPECT_TRUE(dialogs::startDialog.aboutExpanded);
      EXPECT_EQ(start.WindowRect().Height(), dialogs::startDialog.fullHeight);
      EXPECT_EQ(start.Control(1073).Text(), date);
      Click(start, 1);
    });
    EXPECT_EQ(dialogs::RunStartDialog({}), 1);
  }
}

TEST_F(StartDialogTest, AboutBoxClosesOnlyByItsButton) {
  OnNextDialog([](platform::Dialog start) {
    // Button 1066, which opens the about box, is hidden while the dialog is collapsed, so it is
    // expanded first.
    Click(start, 2);
    bool opened = false;
    OnNextDialog([&](platform::Dialog about) {
      opened = true;
      EXPECT_EQ(about.Text(), "About program....");
      EXPECT_EQ(about.Control(1).Text(), "OK ?");
      PressKey(about, Qt::Key_Escape);
      // Escape must not end the about box, in contrast to the start dialog, where it toggles. The
      // handle is checked for validity before the window is asked whether it is shown.
      EXPECT_TRUE(about.IsValid());
      EXPECT_TRUE(about.IsShown());
      Click(about, 1);
    });
    // The about box runs inside this click, so its handler is already queued, and the start dialog
    // can be closed only after the click returns.
    Click(start, 1066);
    EXPECT_TRUE(opened);
    Click(start, 1);
  });
  EXPECT_EQ(dialogs::RunStartDialog({}), 1);
}

}  // namespace
