// The keys and the close box of a dialog: Escape and close send command 2, Enter the default
// button's command, Copy, Save and the menu keys their shortcut, and the dialog stays open until
// its handler ends it; the dialog's focus.
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/window/dialog.h"
#include "test_template.h"
#include "window_test_support.h"

namespace window_test {
namespace {

using platform::Dialog;
using platform::DialogMessage;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// SetUp registers the child class before the test body builds its dialog, so a test can call
// RunScripted straight away.
class DialogKeysTest : public testing::Test {
 protected:
  void SetUp() override { RegisterChildClass({}); }
};

// Both ways out reach the handler as a click of control 2. Neither the key nor close() ends the
// dialog, so the script has to call end(0) itself to let RunScripted return.
TEST_F(DialogKeysTest, EscapeAndTheCloseBoxSendCommandTwoAndCloseNothing) {
  Recorder recorder;
  bool stillOpen = false;
  RunScripted(everyKind, recorder.Handler(), [&](Dialog dialog) {
    QWidget* widget = WidgetOf(dialog);
    QTest::keyClick(As<QLineEdit>(dialog.Control(plainEdit)), Qt::Key_Escape);
    widget->close();
    // Read after both requests and before end(0), so a visible window here means that neither of
    // them closed it.
    stillOpen = widget->isVisible();
    dialog.end(0);
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_THAT(ClicksOnly(recorder.commands), ElementsAre("command 2 clicked", "command 2 clicked"));
}

// Escape counts as a press of control 2 and obeys that button's state. With the button enabled,
// the same key would record "command 2 clicked".
TEST_F(DialogKeysTest, EscapeIsHeldBackWhileControlTwoIsDisabled) {
  Recorder recorder;
  RunScripted(everyKind, recorder.Handler(), [&](Dialog dialog) {
    dialog.Control(cancelButton).Enable(false);
    QTest::keyClick(WidgetOf(dialog), Qt::Key_Escape);
    dialog.end(0);
  });
  EXPECT_THAT(ClicksOnly(recorder.commands), IsEmpty());
}

// Four presses give two commands. The first, from the edit field, presses OK (1); the second finds
// OK hidden and the third finds it disabled, so both send nothing; the fourth goes to the focused
// Exit button and sends 2.
TEST_F(DialogKeysTest, EnterPressesTheDefaultButtonOrTheFocusedOne) {
  Recorder recorder;
  RunScripted(everyKind, recorder.Handler(), [&](Dialog dialog) {
    QTest::keyClick(As<QLineEdit>(dialog.Control(plainEdit)), Qt::Key_Return);
    // A hidden or disabled default button is not pressed, and no other default push button
    // (Exit) stands in for it.
    dialog.Control(okButton).Show(false);
    // Key_Enter is the key of the number pad, Key_Return the main one; both have to respect a
    // default button that cannot be pressed.
    QTest::keyClick(As<QLineEdit>(dialog.Control(plainEdit)), Qt::Key_Enter);
    dialog.Control(okButton).Show(true);
    dialog.Control(okButton).Enable(false);
    QTest::keyClick(As<QLineEdit>(dialog.Control(plainEdit)), Qt::Key_Return);
    dialog.Control(okButton).Enable(true);
    // OK is usable again at this point, so command 2 shows that a focused push button goes before
    // the default one.
    auto* exit = As<QPushButton>(dialog.Control(cancelButton));
    exit->setFocus();
    QTest::keyClick(exit, Qt::Key_Return);
    dialog.end(0);
  });
  EXPECT_THAT(ClicksOnly(recorder.commands), ElementsAre("command 1 clicked", "command 2 clicked"));
}

// A field asks the handler first; only when it does not act does Enter press the default.
TEST_F(DialogKeysTest, EnterInAFieldIsOfferedToTheHandlerFirst) {
  std::vector<std::string> commands;
  auto handler = [&](Dialog&, const DialogMessage& message) {
    if (message.kind == DialogMessage::Kind::Command) commands.push_back(Describe(message));
    // The plain field's Enter is taken; the lower-case field's is not.
    return message.kind == DialogMessage::Kind::Init ||
           (message.kind == DialogMessage::Kind::Command &&
            message.notification == platform::Notification::EnterPressed &&
            message.control == plainEdit);
  };
  RunScripted(everyKind, handler, [&](Dialog dialog) {
    auto* plain = As<QLineEdit>(dialog.Control(plainEdit));
    plain->setFocus();
    QTest::keyClick(plain, Qt::Key_Return);
    auto* lower = As<QLineEdit>(dialog.Control(lowerCaseEdit));
    lower->setFocus();
    QTest::keyClick(lower, Qt::Key_Return);
    dialog.end(0);
  });
  EXPECT_THAT(commands, Contains("command 105 enter"));
  EXPECT_THAT(ClicksOnly(commands), ElementsAre("command 1 clicked"))
      << "only the field that was not taken falls through to the default button";
}

// A focused control that the program hides or disables leaves the focus with the dialog, so the
// next Enter or Space cannot press the next control in the chain (Exit).
TEST_F(DialogKeysTest, AControlHiddenOrDisabledWithTheFocusLeavesItWithTheDialog) {
  Recorder recorder;
  RunScripted(everyKind, recorder.Handler(), [&](Dialog dialog) {
    QWidget* widget = WidgetOf(dialog);
    for (const bool hide : {true, false}) {
      auto* draw = As<QPushButton>(dialog.Control(okButton));
      draw->setFocus();
      if (hide) {
        dialog.Control(okButton).Show(false);
      } else {
        dialog.Control(okButton).Enable(false);
      }
      EXPECT_EQ(widget->focusWidget(), widget) << (hide ? "hidden" : "disabled");
      QTest::keyClick(widget, Qt::Key_Space);
      QTest::keyClick(widget, Qt::Key_Return);
      dialog.Control(okButton).Show(true);
      dialog.Control(okButton).Enable(true);
    }
    dialog.end(0);
  });
  EXPECT_THAT(ClicksOnly(recorder.commands), IsEmpty())
      << "neither Space nor Enter reached Exit, and the default button was away";
}

// A radio button takes a click anywhere in its rectangle, also right of its text.
TEST_F(DialogKeysTest, ARadioButtonReactsToAClickAnywhereInItsRectangle) {
  Recorder recorder;
  RunScripted(everyKind, recorder.Handler(), [&](Dialog dialog) {
    QWidget* radio = WidgetOf(dialog.Control(manualRadio));
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier,
                      QPoint(radio->width() - 2, radio->height() / 2));
    dialog.end(0);
  });
  EXPECT_THAT(ClicksOnly(recorder.commands), ElementsAre("command 107 clicked"));
}

// A missing control 2 differs from a disabled one: the template holds controls 1 and -1, so no
// button state can hold the command back.
TEST_F(DialogKeysTest, WithoutControlTwoEscapeStillSendsCommandTwo) {
  static constexpr platform::ControlTemplate noticeControls[] = {
      {1, ControlKind::DefaultPushButton, "OK", 75, 34, 50, 14},
      {-1, ControlKind::CentredText, "Be accurate, please...", 40, 14, 130, 16},
  };
  static constexpr DialogTemplate notice{
      "NOTICE",
      "Warning",
      175,
      50,
      DialogStyle::Caption | DialogStyle::CloseBox | DialogStyle::Centred | DialogStyle::KeptOnTop,
      {"Sans", 8},
      noticeControls};
  Recorder recorder;
  RunScripted(notice, recorder.Handler(), [&](Dialog dialog) {
    QTest::keyClick(WidgetOf(dialog), Qt::Key_Escape);
    // The key goes to the dialog window instead of a field, and the default button is still found
    // from there.
    QTest::keyClick(WidgetOf(dialog), Qt::Key_Return);
    dialog.end(0);
  });
  EXPECT_THAT(ClicksOnly(recorder.commands), ElementsAre("command 2 clicked", "command 1 clicked"));
}

TEST_F(DialogKeysTest, InitComesFirstAndTheActivatedDialogHearsOfItsFocus) {
  std::vector<std::string> messages;
  auto handler = [&](Dialog& dialog, const DialogMessage& message) {
    // Colour requests come with painting, at moments the test does not control, so they are
    // declined and kept out of the list whose first entry must be "init".
    if (message.kind == DialogMessage::Kind::StaticColour) return false;
    messages.push_back(Describe(message));
    // The handler passes the focus on, as the help dialog does with its list.
    if (message.kind == DialogMessage::Kind::FocusGained) dialog.Control(listBox).SetFocus();
    return message.kind == DialogMessage::Kind::Init;
  };
  bool listHasFocus = false;
  RunScripted(everyKind, handler, [&](Dialog dialog) {
    QWidget* widget = WidgetOf(dialog);
    // Activation needs the window system's answer. The wait and the event processing give the
    // focus message time to arrive and the handler time to pass the focus on before HasFocus is
    // read.
    widget->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(widget));
    QApplication::processEvents();
    listHasFocus = dialog.Control(listBox).HasFocus();
    dialog.end(0);
  });
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.front(), "init");
  EXPECT_THAT(messages, Contains("focus"));
  EXPECT_TRUE(listHasFocus);
}

// Field 104 has the focus before the script acts, and its focus-in is the first command recorded.
TEST_F(DialogKeysTest, ThePlatformFocusesTheFirstControlWhenInitSaysSo) {
  Recorder recorder;
  bool editHasFocus = false;
  std::vector<std::string> whileOpen;
  RunScripted(everyKind, recorder.Handler(), [&](Dialog dialog) {
    editHasFocus = dialog.Control(lowerCaseEdit).HasFocus();
    // Gained and lost alternate: moving the focus on reports one loss and one gain.
    dialog.Control(plainEdit).SetFocus();
    // Copied while the dialog is open, so focus messages sent as it closes cannot enter the
    // comparison.
    whileOpen = recorder.commands;
    dialog.end(0);
  });
  EXPECT_TRUE(editHasFocus);
  EXPECT_THAT(whileOpen,
              ElementsAre("command 104 focus-in", "command 104 focus-out", "command 105 focus-in"));
}

// Copy and Save reach the handler from any control, except Copy in an edit field that holds a
// selection: the field copies its text, as a user expects.
TEST_F(DialogKeysTest, CopySaveAndPrintReachTheHandlerUnlessAFieldCopiesItsSelection) {
  struct Case {
    int control;
    bool selectAll;
    Qt::Key key;
    const char* received;  // nullptr: nothing
    const char* clipboard;
  };
  const Case cases[] = {
      {plainEdit, false, Qt::Key_C, "copy", "before"},
      {plainEdit, true, Qt::Key_C, nullptr, "-2.0"},
      {readOnlyEdit, true, Qt::Key_C, nullptr, "2.0"},
      {plainEdit, true, Qt::Key_S, "save", "before"},
      {listBox, false, Qt::Key_C, "copy", "before"},
      {okButton, false, Qt::Key_S, "save", "before"},
      {plainEdit, true, Qt::Key_P, "print", "before"},
      {okButton, false, Qt::Key_P, "print", "before"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.control) + (c.selectAll ? " selected" : "") + " key " +
                 std::to_string(c.key));
    QGuiApplication::clipboard()->setText("before");
    Recorder recorder;
    std::vector<std::string> received;
    RunScripted(everyKind, recorder.Handler(), [&](Dialog dialog) {
      dialog.Control(listBox).AddString("first entry");
      dialog.Control(listBox).SetCurrentSelection(0);
      QWidget* target = WidgetOf(dialog.Control(c.control));
      target->setFocus();
      if (c.selectAll) As<QLineEdit>(dialog.Control(c.control))->selectAll();
      recorder.commands.clear();
      QTest::keyClick(target, c.key, Qt::ControlModifier);
      for (const std::string& message : recorder.commands) {
        if (!message.starts_with("command")) received.push_back(message);
      }
      dialog.end(0);
    });
    if (c.received != nullptr) {
      EXPECT_THAT(received, ElementsAre(c.received));
    } else {
      EXPECT_THAT(received, IsEmpty());
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.clipboard);
  }
}

// Shift+F10 and the menu key (which the window system sends as a keyboard context menu request)
// ask the handler for a menu from any control, except that an edit field keeps the menu key for
// its own menu; a right click on the dialog's face is no menu key.
TEST_F(DialogKeysTest, TheMenuKeysReachTheHandlerUnlessAFieldOpensItsOwnMenu) {
  enum class Press { ShiftF10, MenuKey, RightClick };
  struct Case {
    int control;
    Press press;
    bool received;
  };
  const Case cases[] = {
      {plainEdit, Press::ShiftF10, true},   {okButton, Press::ShiftF10, true},
      {listBox, Press::ShiftF10, true},     {okButton, Press::MenuKey, true},
      {listBox, Press::MenuKey, true},      {plainEdit, Press::MenuKey, false},
      {okButton, Press::RightClick, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.control) + " press " + std::to_string(static_cast<int>(c.press)));
    Recorder recorder;
    std::vector<std::string> received;
    RunScripted(everyKind, recorder.Handler(), [&](Dialog dialog) {
      QWidget* target = WidgetOf(dialog.Control(c.control));
      target->setFocus();
      recorder.commands.clear();
      if (c.press == Press::ShiftF10) {
        QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
      } else {
        const QContextMenuEvent::Reason reason =
            c.press == Press::MenuKey ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse;
        QContextMenuEvent request(reason, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(target, &request);
      }
      // The field's own menu, if it opened one.
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      for (const std::string& message : recorder.commands) {
        if (!message.starts_with("command")) received.push_back(message);
      }
      dialog.end(0);
    });
    if (c.received) {
      EXPECT_THAT(received, ElementsAre("menu"));
    } else {
      EXPECT_THAT(received, IsEmpty());
    }
  }
}

}  // namespace
}  // namespace window_test
