// The help and notice dialogs: the formula help with its list, the notices that only OK closes,
// and the delay dialog with its whole seconds.
#include "dialogs/notices.h"
#include "dialogs/help_tables.h"

#include <QCoreApplication>
#include <QEvent>

#include "dialog_driver.h"
#include "gui_fixture.h"
#include "platform/window/layer_state.h"

namespace {

using dialog_driver::Click;
using dialog_driver::OnNextDialog;
using dialog_driver::PressKey;

using NoticeTest = DialogTest;

// Opens each help and notice dialog through its Run function and answers it from a handler armed
// beforehand with OnNextDialog. The handler has to close the dialog, since the Run call returns
// its result only then: 1 for OK or Set, 2 for a cancelled delay. The delay tests also read and
// write the shared sweepDelayMs, which holds milliseconds while the dialog shows and takes whole
// seconds.
TEST_F(NoticeTest, NoticesCloseOnlyByOk) {
  const char* const names[] = {"SETYSCALE", "LIMITS",   "PLIMITS",   "DETDZBREN",
                               "DETDZREAL", "DETDQDAG", "DETDQDAGP", "BECARE"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    bool opened = false;
    OnNextDialog([&](platform::Dialog notice) {
      opened = true;
      PressKey(notice, Qt::Key_Escape);
      EXPECT_TRUE(notice.IsShown());
      // The close box sends the same command 2.
      platform::detail::Find(notice)->widget->close();
      EXPECT_TRUE(notice.IsShown());
      Click(notice, 1);
    });
    EXPECT_EQ(dialogs::RunNotice(name, {}), 1);
    EXPECT_TRUE(opened);
  }
  // The formula help is not among the notices RunNotice opens: its name gives -1, and
  // RunSupportedFunctions is the way to open it.
  EXPECT_EQ(dialogs::RunNotice("SUPPFUNS", {}), -1);
}

TEST_F(NoticeTest, WarningShowsItsText) {
  OnNextDialog([](platform::Dialog notice) {
    EXPECT_EQ(notice.Text(), "Warning");
    EXPECT_EQ(notice.Control(1).Text(), "OK");
    Click(notice, 1);
  });
  EXPECT_EQ(dialogs::RunNotice("BECARE", {}), 1);
}

TEST_F(NoticeTest, FormulaHelpShowsTheSelectedFunction) {
  OnNextDialog([](platform::Dialog help) {
    platform::Window list = help.Control(1054);
    EXPECT_EQ(list.ItemCount(), dialogs::kFunctionCount);
    EXPECT_EQ(list.ItemText(0), "abs");
    EXPECT_EQ(list.ItemText(14), "exp");
    // The first entry is selected on opening, so the two description lines are filled before the
    // user touches the list.
    EXPECT_EQ(list.CurrentSelection(), 0);
    EXPECT_EQ(help.Control(1059).Text(),
              "abs(x) - returns the absolute value of a real variable x");
    EXPECT_EQ(help.Control(1058).Text(), "dabs(x)");

    dialog_driver::SelectListEntry(help, 1054, 2);
    EXPECT_EQ(list.CurrentSelection(), 2);
    EXPECT_EQ(help.Control(1058).Text(), "dlog(x)");
    EXPECT_EQ(help.Control(1059).Text(), "ln(x) - returns the natural log of x");
    dialog_driver::SelectListEntry(help, 1054, 11);
    EXPECT_EQ(help.Control(1059).Text(),
              "asin(x) - returns the arc sine of x in radians between 0 and \xB1pi/2");

    const auto white = dialog_driver::ColoursOf(help, 1082);
    EXPECT_EQ(white.text, (platform::Colour{255, 255, 255}));
    EXPECT_TRUE(white.transparentText);
    EXPECT_EQ(white.background, platform::StockBrush(platform::StockBrushKind::DarkGray));
    for (std::int32_t control : {1058, 1059, 1076, 1077, 1078, 1079, 1080}) {
      const auto black = dialog_driver::ColoursOf(help, control);
      EXPECT_EQ(black.text, (platform::Colour{0, 0, 0})) << control;
      EXPECT_EQ(black.background, platform::StockBrush(platform::StockBrushKind::White));
    }
    EXPECT_EQ(dialog_driver::ColoursOf(help, 1074).background,
              platform::StaticTextColours{}.background);

    PressKey(help, Qt::Key_Escape);
    EXPECT_TRUE(help.IsShown());
    Click(help, 1);
  });
  EXPECT_EQ(dialogs::RunSupportedFunctions({}), 1);
}

TEST_F(NoticeTest, FormulaHelpGivesTheFocusToTheList) {
  OnNextDialog([](platform::Dialog help) {
    // The focus is first put on OK, so that finding it on the list afterwards can only be the work
    // of the activation.
    help.Control(1).SetFocus();
    // The platform tells the dialog it took the focus; the dialog hands it to the list.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(platform::detail::Find(help)->widget, &activate);
    EXPECT_TRUE(help.Control(1054).HasFocus());
    Click(help, 1);
  });
  EXPECT_EQ(dialogs::RunSupportedFunctions({}), 1);
}

// Opens SETDELAY, checks the old value shown, types `input` and presses Set.
std::int32_t SetDelay(const char* shownOld, const char* input, bool expectRefused) {
  // The handler runs inside RunSetDelay below, so the function's arguments are still valid when it
  // uses them.
  OnNextDialog([=](platform::Dialog dialog) {
    EXPECT_EQ(dialog.Control(1063).Text(), shownOld);
    dialog_driver::TypeText(dialog, 1064, input);
    Click(dialog, 1);
    // A refused input keeps the dialog open with its field overwritten, so it must be left with
    // button 2, which also becomes the result.
    if (expectRefused) {
      EXPECT_TRUE(dialog.IsShown());
      EXPECT_EQ(dialog.Control(1064).Text(), "???");
      Click(dialog, 2);
    }
  });
  return dialogs::RunSetDelay({});
}

// The calls form a chain: each one expects to be shown the delay the previous one left,
// right-aligned in nine characters. An empty text, letters and a fraction are refused and leave
// the 3000 ms as they were, while a negative number is accepted.
TEST_F(NoticeTest, DelayInWholeSeconds) {
  EXPECT_EQ(graph::GraphState.sweepDelayMs, 0);
  EXPECT_EQ(SetDelay("        0", "3", false), 1);
  EXPECT_EQ(graph::GraphState.sweepDelayMs, 3000);
  EXPECT_EQ(SetDelay("        3", "", true), 2);
  EXPECT_EQ(SetDelay("        3", "abc", true), 2);
  EXPECT_EQ(SetDelay("        3", "2.5", true), 2);
  EXPECT_EQ(graph::GraphState.sweepDelayMs, 3000);
  EXPECT_EQ(SetDelay("        3", "-1", false), 1);
  EXPECT_EQ(graph::GraphState.sweepDelayMs, -1000);
  EXPECT_EQ(SetDelay("       -1", "2147483647", false), 1);
  // 2147483647 seconds times 1000 does not fit in 32 bits, so the product has to be formed and
  // stored in a wider type.
  EXPECT_EQ(graph::GraphState.sweepDelayMs, 2147483647000);
  // Set directly, because the dialog takes whole seconds only. The old value is shown with its
  // fraction dropped: 2500 ms appears as 2.
  graph::GraphState.sweepDelayMs = 2500;
  EXPECT_EQ(SetDelay("        2", "0", false), 1);
  EXPECT_EQ(graph::GraphState.sweepDelayMs, 0);
}

// The typed 9 is discarded: Escape gives the cancel result 2 and the 7000 ms stay.
TEST_F(NoticeTest, DelayCancelledByEscape) {
  graph::GraphState.sweepDelayMs = 7000;
  OnNextDialog([](platform::Dialog dialog) {
    dialog_driver::TypeText(dialog, 1064, "9");
    PressKey(dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(dialogs::RunSetDelay({}), 2);
  EXPECT_EQ(graph::GraphState.sweepDelayMs, 7000);
}

}  // namespace
