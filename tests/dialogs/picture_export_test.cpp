// Copying and saving the graph window's picture from the analysis dialogs: the pop-up menu on
// the window, Ctrl+C and Ctrl+S, the clipboard image and the saved file against the window's
// pixels and its backing bitmap, and a save that fails.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <algorithm>

#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "journey_fixture.h"
#include "platform/draw/bitmap_io.h"
#include "platform/window/clipboard.h"
#include "platform/window/layer_state.h"
#include "resources/control_numbers.h"
#include "tests/support/pixel_diff.h"
#include "toolkit_windows.h"

namespace {

using dialog_driver::Click;
using dialog_driver::PressKey;
using dialog_driver::TypeText;
using platform::Surface;

constexpr std::int32_t kCursorColumn = 200;

class PictureExportTest : public JourneyTest {
 protected:
  void SetUp() override {
    JourneyTest::SetUp();
    QGuiApplication::clipboard()->setText("before");
  }

  static const Surface& Bitmap() { return graph::CurrentGraphWindow()->BackingBitmap(); }

  static bool SamePixels(const Surface& a, const Surface& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           testsupport::PixelsThatDiffer(a, b) == 0;
  }

  // sin over -3 .. 3 drawn, the Brent group open and its two points marked on the window.
  static void DrawWithMarks(platform::Dialog dialog) {
    AcceptFormulaAndInterval(dialog, "sin(x)", "-3", "3");
    Click(dialog, controls::Zero);
    Draw(dialog, "-2", "2");
    Click(dialog, controls::Draw);  // "Select method"
    Click(dialog, controls::MethodReady);
    TypeText(dialog, controls::ZeroLeft, "-1");
    TypeText(dialog, controls::ZeroRight, "1");
  }

  // A right click on the graph window; `onMenu` runs with the menu open and answers it.
  static void RightClickGraphWindow(const std::function<void(QWidget*)>& onMenu) {
    bool opened = false;
    testsupport::OnNextToolkitWindow("popupMenu", [&](QWidget* menu) {
      opened = true;
      onMenu(menu);
    });
    QWidget* window = platform::detail::Find(graph::CurrentGraphWindow()->Handle())->widget;
    const QPoint at(kCursorColumn, 100);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, window->mapToGlobal(at));
    QApplication::sendEvent(window, &request);
    EXPECT_TRUE(opened);
  }

  // Presses Ctrl+S and answers the file dialog with `path`; `afterwards` runs with the window
  // that opens next, if one is named.
  static void SaveAs(platform::Dialog dialog, const QString& path, const char* next = nullptr,
                     const std::function<void(QWidget*)>& afterwards = {}) {
    bool asked = false;
    testsupport::OnNextToolkitWindow("savePictureDialog", [&](QWidget* files) {
      asked = true;
      if (next != nullptr) testsupport::OnNextToolkitWindow(next, afterwards);
      testsupport::AcceptFileDialog(files, path);
    });
    PressKey(dialog, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(asked);
  }

  static QString Output(const char* name) {
    return QDir(CURVIMO_TEST_OUTPUT).absoluteFilePath(name);
  }
};

// The copy is the window as shown, the point marks with it, but not the cursor line, which only
// follows the pointer. An edit field's selection is copied as text instead.
TEST_F(PictureExportTest, CtrlCCopiesThePictureWithItsMarksUnlessAFieldHoldsASelection) {
  Journey([&](platform::Dialog dialog) {
    DrawWithMarks(dialog);
    graph::CurrentGraphWindow()->MouseMoved({kCursorColumn, 150});
    ASSERT_EQ(graph::GraphState.cursorLineX, kCursorColumn);
    PressKey(dialog, Qt::Key_C, Qt::ControlModifier);

    const Surface copied = platform::ImageOnClipboard();
    EXPECT_TRUE(SamePixels(copied, WindowPixels()));
    EXPECT_GT(testsupport::PixelsThatDiffer(copied, Bitmap()), 0);  // the marks
    const std::vector<std::int32_t> marked = testsupport::ColumnsThatDiffer(copied, Bitmap());
    EXPECT_EQ(std::count(marked.begin(), marked.end(), kCursorColumn), 0);

    dialog.Control(controls::ZeroLeft).SetFocus();
    qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
    PressKey(dialog, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "-1");
    EXPECT_TRUE(platform::ImageOnClipboard().IsEmpty());
  });
}

TEST_F(PictureExportTest, CtrlSSavesThePictureAsShownToThePngFileChosen) {
  QFile::remove(Output("marked.png"));
  Journey([&](platform::Dialog dialog) {
    DrawWithMarks(dialog);
    SaveAs(dialog, Output("marked"));  // ".png" added
    const std::optional<Surface> saved =
        platform::LoadImageFile(Output("marked.png").toStdString());
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(SamePixels(*saved, WindowPixels()));
    EXPECT_GT(testsupport::PixelsThatDiffer(*saved, Bitmap()), 0);
  });
}

// A file that cannot be written is refused with the reason, and nothing is left behind.
TEST_F(PictureExportTest, AFailedSaveIsToldAndWritesNoFile) {
  Journey([&](platform::Dialog dialog) {
    AcceptFormulaAndInterval(dialog, "x*x", "-1", "1");
    Draw(dialog, "-2", "2");
    QString warning;
    // A folder that does not exist: refused even when the tests run as root.
    const QString folder = Output("no-such-folder");
    QDir(folder).removeRecursively();
    SaveAs(dialog, folder + "/picture", "warningBox",
           [&](QWidget* box) { warning = testsupport::CloseMessageBox(box); });
    EXPECT_TRUE(warning.startsWith("The picture was not saved.\n")) << warning.toStdString();
    EXPECT_TRUE(warning.contains(folder + "/picture.png")) << warning.toStdString();
    EXPECT_FALSE(QDir(folder).exists());
  });
}

// The menu's entries work only while a finished picture is shown: not over the no-function
// picture, where Ctrl+C and Ctrl+S do nothing either.
TEST_F(PictureExportTest, TheMenuAndTheKeysWaitForAFinishedPicture) {
  Journey([&](platform::Dialog dialog) {
    AcceptFormulaAndInterval(dialog, "ln(-1-x*x)", "-1", "1");
    Draw(dialog);
    RightClickGraphWindow([](QWidget* menu) {
      EXPECT_EQ(testsupport::MenuEntries(menu),
                std::vector<std::string>(
                    {"Copy picture\tCtrl+C (disabled)", "Save picture as...\tCtrl+S (disabled)"}));
      testsupport::ChooseMenuEntry(menu, "Copy");
    });
    PressKey(dialog, Qt::Key_C, Qt::ControlModifier);
    PressKey(dialog, Qt::Key_S, Qt::ControlModifier);  // a file dialog here would hang the test
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "before");
  });
}

// The family's all-in-one picture is copied from the menu like a single picture.
TEST_F(PictureExportTest, TheMenuCopiesTheFamilyPicture) {
  Journey(
      [&](platform::Dialog dialog) {
        AcceptFormulaAndInterval(dialog, "p*x^2", "-2", "2");
        TypeText(dialog, controls::PInitField, "0");
        TypeText(dialog, controls::PLastField, "10");
        TypeText(dialog, controls::PStepField, "3");
        Click(dialog, controls::ParameterReady);
        Draw(dialog);
        Click(dialog, controls::Draw);  // all in one
        DeliverEvents();
        RightClickGraphWindow([](QWidget* menu) {
          EXPECT_EQ(
              testsupport::MenuEntries(menu),
              std::vector<std::string>({"Copy picture\tCtrl+C", "Save picture as...\tCtrl+S"}));
          testsupport::ChooseMenuEntry(menu, "Copy");
        });
        EXPECT_TRUE(SamePixels(platform::ImageOnClipboard(), WindowPixels()));
        EXPECT_TRUE(WindowShowsBitmap());
      },
      dialogs::AnalysisDialog::Funpar);
}

}  // namespace
