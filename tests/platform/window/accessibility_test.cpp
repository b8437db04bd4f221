// What assistive technology reads of a dialog through Qt's accessibility interface: each kind's
// role and name, radio buttons' check state and press, static texts as they change, the list's
// entries, and the names and descriptions the program sets.
#include <QAccessible>
#include <QAccessibleInterface>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/dialog.h"
#include "test_template.h"
#include "window_test_support.h"

namespace window_test {
namespace {

using platform::Dialog;
using platform::Window;
using testing::ElementsAre;

QAccessibleInterface* InterfaceOf(Window window) {
  return QAccessible::queryAccessibleInterface(WidgetOf(window));
}

class AccessibilityTest : public testing::Test {
 protected:
  void SetUp() override { RegisterChildClass({}); }
};

TEST_F(AccessibilityTest, EveryKindReadsItsRoleAndName) {
  struct Expected {
    int id;
    QAccessible::Role role;
    const char* name;
  };
  const Expected table[] = {
      {groupBox, QAccessible::Grouping, "Formula"},
      {leftText, QAccessible::StaticText, "y = "},
      {lowerCaseEdit, QAccessible::EditableText, "y"},  // the label to its left
      {plainEdit, QAccessible::EditableText, "x_left"},
      {centredText, QAccessible::StaticText, "x_right"},
      {readOnlyEdit, QAccessible::EditableText, "x_right"},
      {manualRadio, QAccessible::RadioButton, "Manual"},
      {autoRadio, QAccessible::RadioButton, "Auto-detection"},
      {listBox, QAccessible::List, ""},  // nothing beside, above or around it
      {bitmap, QAccessible::Graphic, ""},
      {statusText, QAccessible::StaticText, "OK. Accepted..."},
      {childWindow, QAccessible::Graphic, ""},
      {okButton, QAccessible::Button, "Draw"},
  };
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    for (const Expected& row : table) {
      SCOPED_TRACE(row.id);
      QAccessibleInterface* face = InterfaceOf(dialog.Control(row.id));
      ASSERT_NE(face, nullptr);
      EXPECT_EQ(face->role(), row.role);
      EXPECT_EQ(dialog.Control(row.id).AccessibleName(), row.name);
    }
    // A static text offers its whole text to the reader's text interface.
    QAccessibleTextInterface* text = InterfaceOf(dialog.Control(statusText))->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 15);
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), "OK. Accepted...");
    dialog.end(0);
  });
}

// Checked only by the program: the reader sees the mark it sets, and pressing is a click.
TEST_F(AccessibilityTest, RadioButtonsShowTheProgramsCheckAndPressAsAClick) {
  Recorder recorder;
  RunScripted(everyKind, recorder.Handler(), [&](Dialog dialog) {
    QAccessibleInterface* manual = InterfaceOf(dialog.Control(manualRadio));
    EXPECT_TRUE(manual->state().checkable);
    EXPECT_FALSE(manual->state().checked);
    dialog.CheckRadioButton(manualRadio, autoRadio, manualRadio);
    EXPECT_TRUE(manual->state().checked);
    EXPECT_FALSE(InterfaceOf(dialog.Control(autoRadio))->state().checked);

    QAccessibleActionInterface* action = InterfaceOf(dialog.Control(autoRadio))->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(dialog.Control(autoRadio).IsChecked());
    dialog.end(0);
  });
  EXPECT_THAT(ClicksOnly(recorder.commands), ElementsAre("command 108 clicked"));
}

// The text a reader reads follows the program's; a name the program gave stays. (That changes
// are announced needs a reader on the bus: the accessibility journey listens for them.)
TEST_F(AccessibilityTest, StaticTextsReadWhatTheyShowNow) {
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    const Window status = dialog.Control(statusText);
    status.SetText("Xzero =  7.39091058D-01");
    EXPECT_EQ(status.AccessibleName(), "Xzero =  7.39091058D-01");
    QAccessibleTextInterface* text = InterfaceOf(status)->textInterface();
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), "Xzero =  7.39091058D-01");
    status.SetAccessibleName("Zero");
    status.SetText("Xzero =  1.0D+00");
    EXPECT_EQ(status.AccessibleName(), "Zero");
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), "Xzero =  1.0D+00");
    dialog.end(0);
  });
}

TEST_F(AccessibilityTest, ProgramSetsNamesAndDescriptions) {
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    const Window field = dialog.Control(plainEdit);
    field.SetAccessibleName("Left end of the interval");
    EXPECT_EQ(field.AccessibleName(), "Left end of the interval");

    const Window picture = dialog.Control(childWindow);
    picture.SetAccessibleName("Graph of y = ln(x)");
    picture.SetAccessibleDescription("y = ln(x), x from -2 to 2");
    EXPECT_EQ(picture.AccessibleName(), "Graph of y = ln(x)");
    EXPECT_EQ(picture.AccessibleDescription(), "y = ln(x), x from -2 to 2");
    EXPECT_EQ(Window().AccessibleName(), "");  // a null handle reads nothing
    dialog.end(0);
  });
}

// The start dialog has no caption: its first shown text names it.
TEST_F(AccessibilityTest, DialogsAreNamedByTheirCaptionOrFirstText) {
  static constexpr ControlTemplate uncaptionedControls[] = {
      {1, ControlKind::PushButton, "Exit", 5, 40, 40, 14},
      {2, ControlKind::CentredText, "Hidden", 5, 5, 90, 12, ControlFlag::Hidden},
      {3, ControlKind::CentredText, " ", 5, 5, 90, 12},
      {4, ControlKind::CentredText, "Curvimo", 5, 20, 90, 12},
  };
  static constexpr DialogTemplate uncaptioned{
      "NOCAPTION", "", 100, 60, DialogStyle::None, {"Sans", 8}, uncaptionedControls};
  const std::pair<const DialogTemplate*, const char*> cases[] = {
      {&everyKind, "Every control"},
      {&uncaptioned, "Curvimo"},
  };
  for (const auto& [dialogTemplate, name] : cases) {
    RunScripted(*dialogTemplate, {}, [&](Dialog dialog) {
      EXPECT_EQ(InterfaceOf(dialog)->role(), QAccessible::Dialog);
      EXPECT_EQ(dialog.AccessibleName(), name);
      dialog.end(0);
    });
  }
}

TEST_F(AccessibilityTest, ListEntriesAreReadAsItems) {
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    const Window list = dialog.Control(listBox);
    list.AddString("DZBREN");
    list.AddString("DZREAL");
    QAccessibleInterface* face = InterfaceOf(list);
    std::vector<std::string> items;
    for (int i = 0; i < face->childCount(); ++i) {
      if (face->child(i)->role() == QAccessible::ListItem) {
        items.push_back(face->child(i)->text(QAccessible::Name).toStdString());
      }
    }
    EXPECT_THAT(items, ElementsAre("DZBREN", "DZREAL"));
    dialog.end(0);
  });
}

}  // namespace
}  // namespace window_test
