// Dialogs from templates: the controls built, the commands of clicks, typing and list selection,
// the gate for hidden and disabled controls, texts, radio buttons, lists and colour requests.
#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/surface.h"
#include "platform/window/dialog.h"
#include "platform/window/system.h"
#include "test_template.h"
#include "window_test_support.h"

namespace window_test {
namespace {

using platform::Dialog;
using platform::DialogMessage;
using platform::Rect;
using platform::Window;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// SetUp registers the child class ahead of each test, before a dialog with controls of every kind
// is built from the template.
class DialogTest : public testing::Test {
 protected:
  void SetUp() override { RegisterChildClass({}); }
};

// Positions are compared in the dialog's client coordinates: each control's screen corner is
// converted back through ScreenToClient, so the result does not depend on where the dialog appears
// on the screen.
TEST_F(DialogTest, BuildsEveryControlAtItsTemplatePlace) {
  struct Expected {
    int id;
    Rect pixels;  // dialog units times 22 / 15 and 19 / 12, rounded
  };
  // For the list box, 104 * 19 / 12 = 164.67 gives a top of 165 and 44 * 19 / 12 = 69.67 a height
  // of 70. The frame's place is 270, 14 with 170 x 152 pixels; two pixels of edge on every side
  // move its corner to 268, 12.
  const Expected table[] = {
      {groupBox, {7, 8, 7 + 249, 8 + 92}},           // 5, 5, 170 x 58
      {lowerCaseEdit, {44, 30, 44 + 202, 30 + 19}},  // 30, 19, 138 x 12
      {listBox, {7, 165, 7 + 88, 165 + 70}},         // 5, 104, 60 x 44
      {frame, {268, 12, 272 + 170, 16 + 152}},       // 184, 9, 116 x 96, edges outside
      {okButton, {270, 177, 270 + 79, 177 + 22}},    // 184, 112, 54 x 14
  };
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    for (const Expected& row : table) {
      const Window control = dialog.Control(row.id);
      ASSERT_TRUE(control.IsValid()) << row.id;
      const Rect screen = control.WindowRect();
      const platform::Point corner = dialog.ScreenToClient({screen.left, screen.top});
      EXPECT_EQ((Rect{corner.x, corner.y, corner.x + static_cast<int>(screen.Width()),
                      corner.y + static_cast<int>(screen.Height())}),
                row.pixels)
          << row.id;
    }
    // The client area of the dialog is its template size.
    EXPECT_EQ(dialog.ClientRect(), (Rect{0, 0, 447, 241}));
    // Every control number answers, and the flags of the template hold.
    for (const auto& control : everyKindControls)
      EXPECT_TRUE(dialog.Control(control.id)) << control.id;
    EXPECT_FALSE(dialog.Control(hiddenButton).IsShown());
    EXPECT_FALSE(dialog.Control(disabledButton).IsEnabled());
    EXPECT_TRUE(dialog.Control(readOnlyEdit).IsReadOnly());
    // A number the template does not use gives an invalid window, which callers can test for.
    EXPECT_FALSE(dialog.Control(999).IsValid());
    EXPECT_EQ(As<QGroupBox>(dialog.Control(centredGroup))->alignment(), Qt::AlignHCenter);
    // A frame's border and sunken edge lie around its rectangle, a text's inside it; the
    // template tells both without building the dialog.
    EXPECT_EQ(dialog.Control(frame).ClientRect(), (Rect{0, 0, 170, 152}));
    // The text's edges take two pixels from each dimension, so its 53 x 19 pixels leave a client
    // area of 51 x 17.
    EXPECT_EQ(dialog.Control(centredText).ClientRect(), (Rect{0, 0, 53 - 2, 19 - 2}));
    // ControlClientRect works from the template entry alone. It must agree with the built control
    // for both sorts of edges, or a size computed in advance would not match the dialog.
    for (const auto& control : everyKindControls) {
      if (control.id == frame || control.id == centredText || control.id == statusText) {
        EXPECT_EQ(dialog.Control(control.id).ClientRect(), platform::ControlClientRect(control))
            << control.id;
      }
    }
    dialog.end(5);
  });
}

// Real mouse and key events drive the controls here. The expectations use Contains because focus
// changes add commands of their own between the ones looked for.
TEST_F(DialogTest, ClicksTypingAndListSelectionSendTheirCommands) {
  Recorder recorder;
  RunScripted(everyKind, recorder.Handler(), [&](Dialog dialog) {
    dialog.Control(listBox).AddString("DZBREN");
    dialog.Control(listBox).AddString("DZREAL");
    QTest::mouseClick(As<QPushButton>(dialog.Control(cancelButton)), Qt::LeftButton);
    As<QLineEdit>(dialog.Control(plainEdit))->setFocus();
    QTest::keyClicks(As<QLineEdit>(dialog.Control(plainEdit)), "7");
    auto* list = As<QListWidget>(dialog.Control(listBox));
    // visualItemRect gives viewport coordinates, so the click has to be sent to the viewport and
    // not to the list widget itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(dialog.Control(listBox).CurrentSelection(), 1);
    QTest::mouseClick(As<QRadioButton>(dialog.Control(autoRadio)), Qt::LeftButton);
    dialog.end(0);
  });
  EXPECT_THAT(recorder.commands, Contains("command 2 clicked"));
  EXPECT_THAT(recorder.commands, Contains("command 105 text"));
  EXPECT_THAT(recorder.commands, Contains("command 105 focus-in"));
  EXPECT_THAT(recorder.commands, Contains("command 109 selection"));
  EXPECT_THAT(recorder.commands, Contains("command 108 clicked"));
}

// Qt's click() does nothing on a disabled button but still fires on a hidden one, so for hidden
// controls it is the dialog that must hold the command back.
TEST_F(DialogTest, HiddenAndDisabledControlsDeliverNothing) {
  Recorder recorder;
  RunScripted(everyKind, recorder.Handler(), [&](Dialog dialog) {
    As<QPushButton>(dialog.Control(hiddenButton))->click();
    As<QPushButton>(dialog.Control(disabledButton))->click();
    QTest::mouseClick(As<QPushButton>(dialog.Control(disabledButton)), Qt::LeftButton);
    // A field's text set while it is hidden sends nothing either.
    dialog.Control(plainEdit).Show(false);
    dialog.Control(plainEdit).SetText("???????");
    // Hiding the control hides its command; showing it again brings it back.
    dialog.Control(okButton).Show(false);
    As<QPushButton>(dialog.Control(okButton))->click();
    dialog.Control(okButton).Show(true);
    // The second of two identical clicks on OK. The first came while it was hidden, so the single
    // "command 1 clicked" expected below belongs to this one.
    As<QPushButton>(dialog.Control(okButton))->click();
    dialog.end(0);
  });
  EXPECT_THAT(ClicksOnly(recorder.commands), ElementsAre("command 1 clicked"));
  EXPECT_THAT(recorder.commands, Not(Contains("command 105 text")));
}

// The size includes the closing zero and the result does not: "sin(x)" with size 4 gives "sin" and
// returns 3.
TEST_F(DialogTest, GetTextCopiesAtMostSizeMinusOneLatin1Characters) {
  struct Case {
    const char* name;
    QString text;
    int size;
    const char* expected;
  };
  const Case cases[] = {
      {"fits", "sin(x)", 260, "sin(x)"},
      {"cut", "sin(x)", 4, "sin"},
      {"exactly full", "abc", 4, "abc"},
      {"one byte holds the zero only", "abc", 1, ""},
      {"outside Latin-1 becomes ?", QString::fromUtf8("x\u20ac\u03c0"), 10, "x??"},
      {"Latin-1 stays one byte", QString::fromLatin1("\xb1pi/2"), 10, "\xb1pi/2"},
  };
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    for (const Case& c : cases) {
      // Setting the text through the Qt widget lets the field hold characters that Latin-1 lacks.
      As<QLineEdit>(dialog.Control(plainEdit))->setText(c.text);
      char buffer[300];
      // The fill makes a write beyond the given size visible. Sizes in the table must stay below
      // 300, because buffer[c.size] is read as the guard byte.
      std::fill(std::begin(buffer), std::end(buffer), '#');
      const int copied = dialog.GetControlText(plainEdit, buffer, c.size);
      EXPECT_STREQ(buffer, c.expected) << c.name;
      EXPECT_EQ(copied, static_cast<int>(std::strlen(c.expected))) << c.name;
      EXPECT_EQ(buffer[c.size], '#') << c.name << ": wrote past the buffer";
    }
    // With size 0 there is no room even for the closing zero, so the byte must stay as it was.
    char untouched = '#';
    EXPECT_EQ(dialog.GetControlText(plainEdit, &untouched, 0), 0);
    EXPECT_EQ(untouched, '#');
    // Set and read back through every kind that has a text.
    for (int id : {leftText, centredText, okButton, manualRadio, groupBox}) {
      dialog.SetControlText(id, "Select method");
      EXPECT_EQ(dialog.Control(id).Text(), "Select method") << id;
    }
    dialog.SetText("Caption");
    EXPECT_EQ(dialog.Text(), "Caption");
    dialog.end(0);
  });
}

// Lowering applies to key input in the field that has the lower-case flag. The plain field keeps
// its "E", appended to its template text "-2.0".
TEST_F(DialogTest, LowerCaseFieldsLowerTypedLettersOnly) {
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    auto* lower = As<QLineEdit>(dialog.Control(lowerCaseEdit));
    lower->setFocus();
    QTest::keyClicks(lower, "SIN(X)*Exp(P)");
    EXPECT_EQ(dialog.Control(lowerCaseEdit).Text(), "sin(x)*exp(p)");
    QTest::keyClicks(As<QLineEdit>(dialog.Control(plainEdit)), "E");
    EXPECT_EQ(dialog.Control(plainEdit).Text(), "-2.0E");
    // The program's own texts stay as written.
    dialog.Control(lowerCaseEdit).SetText("???????");
    dialog.Control(lowerCaseEdit).SetText("Ab");
    EXPECT_EQ(dialog.Control(lowerCaseEdit).Text(), "Ab");
    dialog.end(0);
  });
}

// The read-only state can be switched while the dialog is open. The first "9" is refused, the
// second is appended after the switch back, giving "-2.09".
TEST_F(DialogTest, ReadOnlyFieldsTakeNoTyping) {
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    dialog.Control(plainEdit).SetReadOnly(true);
    QTest::keyClicks(As<QLineEdit>(dialog.Control(plainEdit)), "9");
    EXPECT_EQ(dialog.Control(plainEdit).Text(), "-2.0");
    dialog.Control(plainEdit).SetReadOnly(false);
    QTest::keyClicks(As<QLineEdit>(dialog.Control(plainEdit)), "9");
    EXPECT_EQ(dialog.Control(plainEdit).Text(), "-2.09");
    dialog.end(0);
  });
}

// A text set by the program is reported just like typing, so a handler that sets a field's text
// from its own text command must expect to be called again. A list selection set by the program is
// not reported.
TEST_F(DialogTest, SettingAFieldsTextSendsTextChanged) {
  Recorder recorder;
  RunScripted(everyKind, recorder.Handler(), [&](Dialog dialog) {
    dialog.Control(plainEdit).SetText("???????");
    EXPECT_EQ(dialog.Control(plainEdit).Text(), "???????");
    dialog.end(0);
  });
  EXPECT_THAT(recorder.commands, Contains("command 105 text"));
}

// A click on a radio button sends its command but leaves the mark alone; the program answers by
// setting the check itself. That is why the button stays unchecked after the first click.
TEST_F(DialogTest, RadioCheckStateChangesOnlyFromTheProgram) {
  Recorder recorder;
  RunScripted(everyKind, recorder.Handler(), [&](Dialog dialog) {
    auto* manual = As<QRadioButton>(dialog.Control(manualRadio));
    QTest::mouseClick(manual, Qt::LeftButton);
    EXPECT_FALSE(dialog.Control(manualRadio).IsChecked());
    // The first two arguments span the group and the third names the button to check; the others
    // in the span are cleared.
    dialog.CheckRadioButton(manualRadio, autoRadio, manualRadio);
    EXPECT_TRUE(dialog.Control(manualRadio).IsChecked());
    EXPECT_FALSE(dialog.Control(autoRadio).IsChecked());
    QTest::mouseClick(manual, Qt::LeftButton);
    QTest::keyClick(manual, Qt::Key_Space);
    EXPECT_TRUE(dialog.Control(manualRadio).IsChecked());
    dialog.CheckRadioButton(manualRadio, autoRadio, autoRadio);
    EXPECT_FALSE(dialog.Control(manualRadio).IsChecked());
    EXPECT_TRUE(dialog.Control(autoRadio).IsChecked());
    // Both may be checked when the program says so (the Integral / Zero pair is set one by one).
    dialog.Control(manualRadio).SetCheck(true);
    EXPECT_TRUE(dialog.Control(autoRadio).IsChecked());
    dialog.end(0);
  });
  // Two mouse clicks and one press of Space make three commands, including those on a button that
  // is already checked. The calls from the program add none.
  EXPECT_EQ(std::count(recorder.commands.begin(), recorder.commands.end(), "command 107 clicked"),
            3);
}

// AddString returns the index of the new entry, counted from 0 in the order of adding, and -1
// stands for no selection. Selections made by the program send no command.
TEST_F(DialogTest, ListBoxKeepsOrderAndReportsOnlyTheUsersSelection) {
  Recorder recorder;
  RunScripted(everyKind, recorder.Handler(), [&](Dialog dialog) {
    const Window list = dialog.Control(listBox);
    list.SetRedraw(false);
    EXPECT_EQ(list.AddString("sqrt"), 0);
    EXPECT_EQ(list.AddString("abs"), 1);
    EXPECT_EQ(list.AddString("ln"), 2);
    list.SetRedraw(true);
    list.invalidate();
    EXPECT_EQ(list.ItemText(1), "abs");  // not sorted
    EXPECT_EQ(list.CurrentSelection(), -1);
    EXPECT_TRUE(list.SetCurrentSelection(2));
    EXPECT_EQ(list.CurrentSelection(), 2);
    // With three entries, index 3 is past the end. The call fails and also clears the earlier
    // selection of entry 2, so a failed call does not leave the old state in place.
    EXPECT_FALSE(list.SetCurrentSelection(3));
    EXPECT_EQ(list.CurrentSelection(), -1);
    // Taking the focus with nothing selected selects nothing and reports nothing.
    list.SetFocus();
    ProcessEvents();
    EXPECT_TRUE(list.HasFocus());
    EXPECT_EQ(list.CurrentSelection(), -1);
    EXPECT_TRUE(list.SetCurrentSelection(0));
    // Emptying the list drops the selection with the entries; index 0 was selected just before.
    list.ResetContent();
    EXPECT_EQ(list.ItemCount(), 0);
    EXPECT_EQ(list.CurrentSelection(), -1);
    dialog.end(0);
  });
  EXPECT_THAT(recorder.commands, Not(Contains("command 109 selection")));
}

// The handler reads the selection back from the list instead of taking it from the message, so the
// list must already hold the new row when the command is sent.
TEST_F(DialogTest, EachChangeOfTheUsersSelectionIsReportedWithTheNewSelection) {
  std::vector<int> reported;  // the current selection as the handler reads it when told
  auto handler = [&](Dialog& dialog, const DialogMessage& message) {
    if (message.kind == DialogMessage::Kind::Command && message.control == listBox &&
        message.notification == platform::Notification::SelectionChanged) {
      reported.push_back(dialog.Control(listBox).CurrentSelection());
    }
    return message.kind == DialogMessage::Kind::Init;
  };
  RunScripted(everyKind, handler, [&](Dialog dialog) {
    for (const char* entry : {"abs", "cos", "ln"}) dialog.Control(listBox).AddString(entry);
    auto* list = As<QListWidget>(dialog.Control(listBox));
    const auto click = [list](int row) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->item(row)).center());
    };
    dialog.Control(listBox).SetFocus();  // makes a row current, selects none
    ProcessEvents();
    click(0);
    click(2);
    click(2);  // no change
    // The key moves the selection up from row 2 to row 1. With the repeated click left out, the
    // reports are 0, 2, 1.
    QTest::keyClick(list, Qt::Key_Up);
    dialog.end(0);
  });
  EXPECT_THAT(reported, ElementsAre(0, 2, 1));
}

// The handler picks the colours through the pointer in the message and returns true to have them
// used. Since it reads the red flag on each call, changing that variable is enough to change the
// next picture.
TEST_F(DialogTest, ColoursAreAskedAtEachRepaintAndHonoured) {
  int requests = 0;
  bool red = false;
  auto handler = [&](Dialog&, const DialogMessage& message) {
    if (message.kind != DialogMessage::Kind::StaticColour || message.control != statusText) {
      return false;
    }
    ++requests;
    message.colours->transparentText = true;
    message.colours->text = red ? platform::Colour{255, 0, 0} : platform::colours::White;
    message.colours->background = platform::StockBrush(platform::StockBrushKind::DarkGray);
    return true;
  };
  RunScripted(everyKind, handler, [&](Dialog dialog) {
    QWidget* status = WidgetOf(dialog.Control(statusText));
    // Painting once first means that the count taken next covers earlier requests, so the increase
    // after grab() can come from that grab alone.
    status->repaint();
    const int before = requests;
    QImage picture = status->grab().toImage();
    EXPECT_GT(requests, before);
    // A pixel near the corner, away from the glyphs, shows the background brush: dark gray is 64,
    // 64, 64.
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(64, 64, 64));
    bool hasWhite = false;  // glyphs are smoothed: their cores are nearly white
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        hasWhite |= picture.pixelColor(x, y).lightness() > 180;
    EXPECT_TRUE(hasWhite) << "the text colour is not used";
    // The answer follows the state at the time of the repaint.
    red = true;
    const int second = requests;
    picture = status->grab().toImage();
    EXPECT_GT(requests, second);
    bool hasRed = false;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        hasRed |= picture.pixelColor(x, y).red() > 200 && picture.pixelColor(x, y).green() < 60;
    // The test asks for much red and little green together. White glyphs have both high, so
    // leftovers of the first colour would not pass.
    EXPECT_TRUE(hasRed);
    dialog.end(0);
  });
  EXPECT_GT(requests, 0);
}

// A handler that starts long work does not return to the event loop, so a paint left waiting there
// would come too late. SetControlText has to paint before it returns.
TEST_F(DialogTest, AStaticTextSetInAHandlerReachesTheScreenAtOnce) {
  bool waiting = false;
  QColor onScreen;
  auto handler = [&](Dialog& dialog, const DialogMessage& message) {
    if (message.kind == DialogMessage::Kind::StaticColour && message.control == statusText) {
      // Until the click the default colours are used, so a dark gray pixel can come only from a
      // paint made after waiting was set.
      if (!waiting) return false;
      message.colours->transparentText = true;
      message.colours->background = platform::StockBrush(platform::StockBrushKind::DarkGray);
      return true;
    }
    if (message.kind == DialogMessage::Kind::Command && message.control == okButton) {
      waiting = true;
      dialog.SetControlText(statusText, "Wait, please...");
      // Still inside the handler, as before a long run: what the screen shows now.
      QWidget* status = WidgetOf(dialog.Control(statusText));
      const QPoint at = status->mapTo(status->window(), QPoint(1, 1));
      // This reads the screen and not the widget. grab() would paint the control anew and hide a
      // missing update. The point is mapped to the window because grabWindow counts from the
      // window's corner.
      onScreen = QGuiApplication::primaryScreen()
                     ->grabWindow(status->window()->winId(), at.x(), at.y(), 1, 1)
                     .toImage()
                     .pixelColor(0, 0);
    }
    return message.kind == DialogMessage::Kind::Init;
  };
  RunScripted(everyKind, handler, [&](Dialog dialog) {
    // The window must be on the screen, with its first paint done, before the click; otherwise the
    // grab would not show the dialog.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(dialog)));
    ProcessEvents();
    As<QPushButton>(dialog.Control(okButton))->click();
    dialog.end(0);
  });
  EXPECT_EQ(onScreen, QColor(64, 64, 64));
}

// The resting pointer is imitated by sending the help event straight to the widget. The second
// SetToolTip replaces the first, and an empty text takes down the tip that is showing.
TEST_F(DialogTest, ARestingPointerShowsTheToolTipSetLast) {
  std::string shown, after;
  bool visible = false, hidden = false;
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    const Window status = dialog.Control(statusText);
    status.SetToolTip("first");
    status.SetToolTip("pole near x = 0");
    after = status.ToolTip();
    QWidget* widget = WidgetOf(status);
    QHelpEvent rest(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &rest);
    shown = QToolTip::text().toStdString();
    visible = QToolTip::isVisible();
    status.SetToolTip("");  // the pointer moved on to where no tip applies
    // Qt may fade the tip out instead of removing it at once, so the test polls for up to two
    // seconds.
    hidden = QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);  // it fades out
    dialog.end(0);
  });
  EXPECT_EQ(after, "pole near x = 0");
  EXPECT_EQ(shown, "pole near x = 0");
  EXPECT_TRUE(visible);
  EXPECT_TRUE(hidden) << "a tip that no longer holds stays on screen";
  // A window handle that refers to no control answers with an empty text.
  EXPECT_EQ(Window().ToolTip(), "");
}

// The source is asked only when the pointer rests, each time; an empty source leaves the text.
TEST_F(DialogTest, AToolTipSourceIsAskedWhenThePointerRests) {
  int asked = 0;
  std::vector<std::string> shown;
  std::string afterDropped;
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    const Window status = dialog.Control(statusText);
    // Both sources raise the same counter, so the receipt numbers show how often they ran. If the
    // replaced source were still asked too, the first rest would not leave the count at 1.
    status.SetToolTipSource([&asked] { return "receipt " + std::to_string(++asked); });
    status.SetToolTipSource([&asked] { return "receipt " + std::to_string(++asked); });
    // The text lets the pointer through: the rest reaches the dialog, at the text's place.
    QWidget* widget = WidgetOf(status);
    QWidget* beneath = widget->window();
    ASSERT_TRUE(widget->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Hiding the old tip first means that the text noted afterwards comes from this rest and not
    // from an earlier one.
    const auto rest = [&] {
      QToolTip::hideText();
      const QPoint global = widget->mapToGlobal(QPoint(2, 2));
      QHelpEvent event(QEvent::ToolTip, beneath->mapFromGlobal(global), global);
      QApplication::sendEvent(beneath, &event);
      shown.push_back(QToolTip::isVisible() ? QToolTip::text().toStdString() : "");
    };
    shown.push_back(status.ToolTip());  // nothing asked before a rest
    rest();
    rest();
    // Three pixels left of and above the text the dialog still gets the event, but the place lies
    // outside the control. The count noted next must therefore still be 2.
    const QPoint beside(-3, -3);  // the dialog there: not asked, and it shows no tooltip
    QHelpEvent besideRest(QEvent::ToolTip, beneath->mapFromGlobal(widget->mapToGlobal(beside)),
                          widget->mapToGlobal(beside));
    QApplication::sendEvent(beneath, &besideRest);
    shown.push_back(std::to_string(asked));
    // The source is dropped before the fixed text is set; from then on a rest shows "plain" and
    // the counter stays put.
    status.SetToolTipSource(nullptr);
    status.SetToolTip("plain");
    rest();
    afterDropped = status.ToolTip();
    status.SetToolTip("");
    dialog.end(0);
  });
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(shown, (std::vector<std::string>{"", "receipt 1", "receipt 2", "2", "plain"}));
  EXPECT_EQ(afterDropped, "plain");
}

// The darkest pixel inside a control, its edges left out: the colour of its text.
int DarkestInside(QWidget* widget) {
  // The three-pixel margin keeps borders out of the result. A control of six pixels or fewer in
  // either direction has no inside left and gives 255.
  const QImage picture = widget->grab().toImage();
  int darkest = 255;
  for (int y = 3; y < picture.height() - 3; ++y)
    for (int x = 3; x < picture.width() - 3; ++x)
      darkest = std::min(darkest, picture.pixelColor(x, y).lightness());
  return darkest;
}

// Each control is compared with itself, drawn enabled and then disabled. The limits of 80 and 120
// leave a gap, so a slight difference in shade is not enough to pass.
TEST_F(DialogTest, DisabledControlsAreShownGray) {
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    for (int id : {okButton, leftText, manualRadio}) {
      QWidget* widget = WidgetOf(dialog.Control(id));
      const int enabled = DarkestInside(widget);
      dialog.Control(id).Enable(false);
      const int disabled = DarkestInside(widget);
      dialog.Control(id).Enable(true);
      EXPECT_LT(enabled, 80) << id;
      EXPECT_GT(disabled, 120) << id << ": a disabled control looks usable";
    }
    dialog.end(0);
  });
}

// A control's position counts from the dialog's client area, the dialog's own from the screen.
// Both are checked through WindowRect, which gives screen coordinates with the edges included.
TEST_F(DialogTest, ControlsMoveAndSizeInClientCoordinates) {
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    const Window exit = dialog.Control(cancelButton);
    exit.SetPosition(7, 100, 79, 22);
    const Rect screen = exit.WindowRect();
    EXPECT_EQ(dialog.ScreenToClient({screen.left, screen.top}), (platform::Point{7, 100}));
    EXPECT_EQ(screen.Width(), 79);
    // A bordered, sunken control's client area starts inside its two edges.
    const Window box = dialog.Control(frame);
    const Rect boxScreen = box.WindowRect();
    // The border and the sunken edge take two pixels together, so client point 0, 0 lies two
    // pixels in from the window's corner. The next check converts a point there and back, which
    // must return it unchanged.
    EXPECT_EQ(box.ClientToScreen({0, 0}), (platform::Point{boxScreen.left + 2, boxScreen.top + 2}));
    EXPECT_EQ(box.ScreenToClient(box.ClientToScreen({5, 9})), (platform::Point{5, 9}));
    // The dialog's own window: moved to the origin and sized, frame included.
    dialog.SetPosition(0, 0, 300, 200);
    const Rect whole = dialog.WindowRect();
    EXPECT_EQ(whole.left, 0);
    EXPECT_EQ(whole.top, 0);
    EXPECT_EQ(whole.Width(), 300);
    EXPECT_EQ(whole.Height(), 200);
    dialog.end(0);
  });
}

// The view is 47 x 51 pixels, so whole-number division puts the image's corner at 7, 9. Checking
// its first and last pixels, 31 apart, catches both a wrong place and a scaled image.
TEST_F(DialogTest, BitmapControlShowsItsImageCentred) {
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    QWidget* view = WidgetOf(dialog.Control(bitmap));
    const QImage shown = view->grab().toImage();
    // 32 x 32 dialog units are 47 x 51 pixels; the 32 x 32 image sits in the middle.
    const QPoint corner((view->width() - 32) / 2, (view->height() - 32) / 2);
    EXPECT_EQ(shown.pixelColor(corner), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(corner + QPoint(31, 31)), QColor(0, 0, 255));
    // A new image replaces it.
    dialog.Control(bitmap).SetImage(platform::Surface(32, 32, platform::Colour{0, 255, 0}));
    EXPECT_EQ(view->grab().toImage().pixelColor(corner), QColor(0, 255, 0));
    dialog.end(0);
  });
}

// The outer dialog opens level 2, which opens level 3, each with the dialog before it as owner.
// The results come back inside out: 33 from level 3, 33 - 11 = 22 from level 2, and 22 - 11 = 11
// from the outer one.
TEST_F(DialogTest, NestedDialogsReturnTheirResultsInOrder) {
  std::vector<std::string> events;
  // Level 3 ends at once with 33; level 2 opens it from a click and ends with what it got - 11.
  std::function<void(Dialog, int)> openLevel = [&](Dialog owner, int level) {
    const int got = RunScripted(
        everyKind, {},
        [&, level](Dialog dialog) {
          if (level == 3) {
            dialog.end(33);
            return;
          }
          openLevel(dialog, level + 1);
        },
        owner);
    events.push_back("level " + std::to_string(level) + " returned " + std::to_string(got));
    // The inner dialog has returned by now, so ending the owner closes the next one out. Its own
    // RunScripted call then returns the value passed here.
    if (level > 1) owner.end(got - 11);
  };
  const int outer = RunScripted(everyKind, {}, [&](Dialog dialog) { openLevel(dialog, 2); });
  EXPECT_THAT(events, ElementsAre("level 3 returned 33", "level 2 returned 22"));
  EXPECT_EQ(outer, 11);
}

// runModal is called directly because the end has to come while Init is being handled, before a
// script could run on an open dialog.
TEST_F(DialogTest, EndDuringInitReturnsWithoutShowing) {
  // Starts as true, so the test also fails if Init never reaches the handler.
  bool shown = true;
  const int result = platform::runModal(everyKind, [&](Dialog& dialog, const DialogMessage& m) {
    if (m.kind == DialogMessage::Kind::Init) {
      dialog.end(7);
      shown = WidgetOf(dialog)->isVisible();
    }
    return true;
  });
  EXPECT_EQ(result, 7);
  EXPECT_FALSE(shown);
}

// A Window kept past the end of its dialog does not keep the control alive. It turns invalid,
// changes are ignored, and reads give empty results.
TEST_F(DialogTest, StaleHandlesAreSafe) {
  Window kept;
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    kept = dialog.Control(plainEdit);
    dialog.end(0);
  });
  EXPECT_FALSE(kept.IsValid());
  kept.SetText("ignored");
  kept.Show(true);
  char buffer[8] = "xxxxxxx";
  // Even without a control, GetText writes the closing zero when there is room. The caller gets an
  // empty string instead of the old contents of the buffer.
  EXPECT_EQ(kept.GetText(buffer, 8), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(kept.Text(), "");
}

}  // namespace
}  // namespace window_test
