// What the window layer offers for handing a picture on: the clipboard image, the context-menu
// request of a class window with the pop-up menu it opens (and what a screen reader reads of
// it), the save-file dialog and the warning.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QContextMenuEvent>
#include <QDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/draw/surface.h"
#include "platform/window/clipboard.h"
#include "platform/window/common_dialogs.h"
#include "platform/window/popup_menu.h"
#include "test_template.h"
#include "toolkit_windows.h"
#include "window_test_support.h"

namespace window_test {
namespace {

using platform::Dialog;
using platform::Point;
using platform::Surface;
using platform::Window;
using testing::ElementsAre;

// A picture whose every pixel differs from its neighbours, so a shift or a lost row shows.
Surface Pattern(std::int32_t width, std::int32_t height) {
  Surface surface(width, height);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      surface.SetPixel(x, y,
                       {static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 53),
                        static_cast<std::uint8_t>(x * y)});
    }
  }
  return surface;
}

bool SamePixels(const Surface& a, const Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (std::int32_t y = 0; y < a.Height(); ++y) {
    for (std::int32_t x = 0; x < a.Width(); ++x) {
      if (a.PixelAt(x, y) != b.PixelAt(x, y)) return false;
    }
  }
  return true;
}

TEST(PictureExchangeTest, TheClipboardKeepsACopyOfTheSurfaceAsItWas) {
  Surface picture = Pattern(7, 5);
  const Surface original = picture;
  ASSERT_TRUE(platform::PutImageOnClipboard(picture));
  picture.Fill(platform::colours::White);  // the clipboard holds its own pixels
  EXPECT_TRUE(SamePixels(platform::ImageOnClipboard(), original));
  EXPECT_FALSE(platform::PutImageOnClipboard(Surface{}));
  EXPECT_TRUE(SamePixels(platform::ImageOnClipboard(), original));
}

// What the accessibility interface tells of each entry of an open menu.
std::vector<std::string> ReadAloud(QWidget* menu) {
  std::vector<std::string> entries;
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
  if (face == nullptr) return entries;
  for (int i = 0; i < face->childCount(); ++i) {
    const QAccessibleInterface* entry = face->child(i);
    std::string text = entry->role() == QAccessible::MenuItem ? "menu item" : "other";
    text.append(" '").append(entry->text(QAccessible::Name).toStdString()).append("'");
    const QString key = entry->text(QAccessible::Accelerator);
    if (!key.isEmpty()) text.append(" key '").append(key.toStdString()).append("'");
    const QAccessible::State state = entry->state();
    if (state.disabled) text += " unavailable";
    if (state.checkable) text += state.checked ? " checked" : " not checked";
    entries.push_back(text);
  }
  return entries;
}

// A right click on a class window asks its handler in client pixels; the menu it opens lists
// the entries and returns the chosen one's command, or 0 when dismissed.
TEST(PictureExchangeTest, AContextMenuRequestOpensTheMenuAndReturnsTheChoice) {
  const platform::MenuEntry entries[] = {{1, "Copy\tCtrl+C", true},
                                         {2, "Save", false},
                                         {3, "Other", true},
                                         {4, "On", true, true, true},
                                         {5, "Off", true, true, false}};
  struct Case {
    const char* choice;  // nullptr: dismissed
    std::int32_t command;
  };
  for (const Case c : {Case{"Other", 3}, Case{"Copy", 1}, Case{"Off", 5}, Case{nullptr, 0}}) {
    Point asked{-1, -1};
    std::int32_t chosen = -1;
    std::vector<std::string> shown;
    std::vector<std::string> read;
    RegisterChildClass({.onContextMenu = [&](Window window, Point client) {
      asked = client;
      chosen = platform::TrackPopupMenu(window, client, entries);
    }});
    RunScripted(everyKind, {}, [&](Dialog dialog) {
      testsupport::OnNextToolkitWindow("popupMenu", [&](QWidget* menu) {
        shown = testsupport::MenuEntries(menu);
        read = ReadAloud(menu);
        testsupport::ChooseMenuEntry(menu, c.choice != nullptr ? c.choice : "-");
      });
      QWidget* child = WidgetOf(dialog.Control(childWindow));
      QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(10, 20),
                                child->mapToGlobal(QPoint(10, 20)));
      QApplication::sendEvent(child, &request);
      dialog.end(0);
    });
    EXPECT_EQ(asked, (Point{9, 19}));  // past the one-pixel border
    EXPECT_EQ(chosen, c.command);
    EXPECT_THAT(shown, ElementsAre("Copy\tCtrl+C", "Save (disabled)", "Other", "On (checked)",
                                   "Off (unchecked)"));
    // A screen reader hears each entry's text, key included, and whether it is on.
    EXPECT_THAT(read, ElementsAre("menu item 'Copy\tCtrl+C'", "menu item 'Save' unavailable",
                                  "menu item 'Other'", "menu item 'On' checked",
                                  "menu item 'Off' not checked"));
  }
}

TEST(PictureExchangeTest, TheSaveDialogGivesThePathWithPngAddedWhenTheNameHasNoExtension) {
  const QString folder = QDir(CURVIMO_TEST_OUTPUT).absolutePath();
  struct Case {
    const char* typed;
    const char* path;
  };
  const Case cases[] = {{"shot", "shot.png"},
                        {"shot.png", "shot.png"},
                        {"shot.pic", "shot.pic"},
                        {"a.b/shot", "a.b/shot.png"}};
  QDir(folder).mkpath("a.b");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    testsupport::OnNextToolkitWindow("savePictureDialog", [&](QWidget* dialog) {
      testsupport::AcceptFileDialog(dialog, folder + "/" + c.typed);
    });
    const std::optional<std::string> path =
        platform::AskSavePicturePath({}, "Save picture as", "picture.png");
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, (folder + "/" + c.path).toStdString());
  }
  testsupport::OnNextToolkitWindow(
      "savePictureDialog", [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
  EXPECT_EQ(platform::AskSavePicturePath({}, "Save picture as", "picture.png"), std::nullopt);
}

TEST(PictureExchangeTest, AWarningShowsItsTextUntilClosed) {
  QString shown;
  testsupport::OnNextToolkitWindow(
      "warningBox", [&](QWidget* box) { shown = testsupport::CloseMessageBox(box); });
  platform::ShowWarning({}, "Save picture as", "The picture was not saved.\nno room");
  EXPECT_EQ(shown.toStdString(), "The picture was not saved.\nno room");
}

}  // namespace
}  // namespace window_test
