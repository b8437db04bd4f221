// The graph window's pop-up menu in the analysis dialogs: copying and saving the picture (the
// menu, Ctrl+C and Ctrl+S, the clipboard image and the saved file against the window's pixels
// and its backing bitmap, a save that fails), and the sampled picture, from the mouse and from
// the keyboard, for every kind of picture.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/result_texts.h"
#include "graph/graph_state.h"
#include "graph/graph_window.h"
#include "graph/listing_marks.h"
#include "journey_fixture.h"
#include "platform/image/image_files.h"
#include "platform/window/clipboard.h"
#include "platform/window/layer_state.h"
#include "plot/analysis_inputs.h"
#include "plot/curve_breaks.h"
#include "plot/overlays.h"
#include "plot/palette.h"
#include "plot/plot_state.h"
#include "resources/control_numbers.h"
#include "tests/support/curve_columns.h"
#include "tests/support/pixel_diff.h"
#include "toolkit_windows.h"

namespace {

using dialog_driver::Click;
using dialog_driver::PressKey;
using dialog_driver::TypeText;
using dialog_driver::Visible;
using platform::Surface;

constexpr std::int32_t kCursorColumn = 200;

class PictureExportTest : public JourneyTest {
 protected:
  void SetUp() override {
    JourneyTest::SetUp();
    QGuiApplication::clipboard()->setText("before");
  }
  void TearDown() override {
    plot::CurveProof.sampledPicture = false;
    JourneyTest::TearDown();
  }

  static const Surface& Bitmap() { return graph::CurrentGraphWindow()->BackingBitmap(); }

  // The number of the f'(x) readout, written as the readouts write it (the exponent after D).
  static double SlopeNumber(std::string text) {
    const std::size_t d = text.find('D');
    if (d == std::string::npos) {
      ADD_FAILURE() << "no number: '" << text << "'";
      return std::nan("");
    }
    text[d] = 'E';
    return std::stod(text);
  }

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

  // The three ways to the graph window's pop-up menu.
  enum class MenuWay { RightClick, ShiftF10, MenuKey };

  // Opens the menu the given way; `onMenu` runs with the menu open and answers it.
  static void OpenMenu(platform::Dialog dialog, MenuWay way,
                       const std::function<void(QWidget*)>& onMenu) {
    bool opened = false;
    testsupport::OnNextToolkitWindow("popupMenu", [&](QWidget* menu) {
      opened = true;
      onMenu(menu);
    });
    QWidget* window = platform::detail::Find(graph::CurrentGraphWindow()->Handle())->widget;
    // A menu just closed hands the focus back through the event loop, later on a loaded machine;
    // the window system sends the menu key to the dialog's focused control all the same.
    DeliverEvents();
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr && platform::detail::Find(dialog) != nullptr) {
      focused = platform::detail::Find(dialog)->widget->focusWidget();
    }
    switch (way) {
      case MenuWay::RightClick: {
        const QPoint at(kCursorColumn, 100);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, window->mapToGlobal(at));
        QApplication::sendEvent(window, &request);
        break;
      }
      case MenuWay::ShiftF10:
        PressKey(dialog, Qt::Key_F10, Qt::ShiftModifier);
        break;
      case MenuWay::MenuKey: {
        // As the window system sends the menu key: a request to the focused control.
        ASSERT_NE(focused, nullptr);
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                  focused->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(focused, &request);
        break;
      }
    }
    EXPECT_TRUE(opened);
    DeliverEvents();  // the picture drawn again, if it is to be
  }
  static void RightClickGraphWindow(const std::function<void(QWidget*)>& onMenu) {
    OpenMenu({}, MenuWay::RightClick, onMenu);
  }

  // A screen reader reads the single function's menu entry `index` as a menu item named `name`
  // that is on.
  static void ExpectCheckedEntry(QWidget* menu, int index, const std::string& name) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->childCount(), 9);
    const QAccessibleInterface* entry = face->child(index);
    EXPECT_EQ(entry->role(), QAccessible::MenuItem);
    EXPECT_EQ(entry->text(QAccessible::Name).toStdString(), name);
    EXPECT_TRUE(entry->state().checkable);
    EXPECT_TRUE(entry->state().checked);
  }

  // Chooses "Sampled picture" the given way, which must show it as `checkedBefore`.
  static void ToggleSampledPicture(platform::Dialog dialog, MenuWay way, bool checkedBefore) {
    OpenMenu(dialog, way, [&](QWidget* menu) {
      const std::vector<std::string> entries = testsupport::MenuEntries(menu);
      // The single function's menu has its two marking entries after this one, then Back, Home
      // and "Show derivative".
      ASSERT_EQ(entries.size(), plot::analysisMode == plot::AnalysisDialog::Funsimp ? 9u : 7u);
      EXPECT_EQ(entries[3],
                checkedBefore ? "Sampled picture (checked)" : "Sampled picture (unchecked)");
      testsupport::ChooseMenuEntry(menu, "Sampled picture");
    });
    EXPECT_EQ(plot::CurveProof.sampledPicture, !checkedBefore);
  }

  // Columns of the plot area where the curve's colour crosses the x axis upright, covering a
  // sixth of the area's height around it: a line joining a branch that leaves at the top to
  // the next one, which comes back from the bottom. Near a pole a branch is steep too, but on
  // one side of the axis.
  static std::vector<std::int32_t> JoiningColumns() {
    const plot::PlotState& state = plot::PlotStateOf(1);
    const plot::PixelRect& area = state.plotRect;
    const std::int32_t axis = plot::WorldToDevice(state, 0.0, 0.0).y;
    const std::int32_t reach = (area.bottom - area.top) / 12;
    return testsupport::ColumnsCoveredWhole(WindowPixels(), area.left, axis - reach, area.right,
                                            axis + reach, testsupport::CurveColoured);
  }

  // The family dialog from the formula over [left, right] to its first picture, the members p
  // from `init` to `last` by `step`, step by step or swept, with automatic ordinates.
  static void DrawFamily(platform::Dialog dialog, const char* formula, const char* left,
                         const char* right, const char* init, const char* last, const char* step,
                         bool swept = false) {
    AcceptFormulaAndInterval(dialog, formula, left, right);
    if (swept) Click(dialog, controls::AutomaticRefresh);
    TypeText(dialog, controls::PInitField, init);
    TypeText(dialog, controls::PLastField, last);
    TypeText(dialog, controls::PStepField, step);
    Click(dialog, controls::ParameterReady);
    Draw(dialog);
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

  // Pixels of the zero mark's blue within its radius and pen of (px, py).
  static int BluePixelsAround(const Surface& s, std::int32_t px, std::int32_t py) {
    const std::int32_t reach = plot::zeroMarkRadius + 1;
    int count = 0;
    for (std::int32_t y = py - reach; y <= py + reach; ++y) {
      for (std::int32_t x = px - reach; x <= px + reach; ++x) {
        count += s.PixelAt(x, y) == platform::Colour{0, 0, 255} ? 1 : 0;
      }
    }
    return count;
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

// The type chosen in the file dialog, or the name's own extension, makes the file an SVG or a
// PDF of the picture as shown: the zero group's marks with it, not the cursor line.
TEST_F(PictureExportTest, CtrlSSavesTheShownPictureAsSvgOrPdfByTheTypeChosen) {
  struct Case {
    const char* typed;
    const char* type;  // chosen in the dialog, or nullptr to leave the first
    const char* written;
    const char* start;  // of the file's bytes
  };
  const Case cases[] = {
      {"chosen", "SVG pictures (*.svg)", "chosen.svg", "<?xml"},
      {"chosen", "PDF documents (*.pdf)", "chosen.pdf", "%PDF-"},
      {"named.svg", nullptr, "named.svg", "<?xml"},
      {"named.PDF", nullptr, "named.PDF", "%PDF-"},
  };
  Journey([&](platform::Dialog dialog) {
    DrawWithMarks(dialog);
    graph::CurrentGraphWindow()->MouseMoved({kCursorColumn, 150});
    for (const Case& c : cases) {
      SCOPED_TRACE(c.written);
      QFile::remove(Output(c.written));
      testsupport::OnNextToolkitWindow("savePictureDialog", [&](QWidget* files) {
        if (c.type != nullptr) qobject_cast<QFileDialog*>(files)->selectNameFilter(c.type);
        testsupport::AcceptFileDialog(files, Output(c.typed));
      });
      PressKey(dialog, Qt::Key_S, Qt::ControlModifier);
      QFile file(Output(c.written));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_TRUE(file.readAll().startsWith(c.start)) << c.written;
    }
    // The SVG is the window's record: its pixels drawn again are the window's.
    const Surface shown = WindowPixels();
    ASSERT_NE(shown.Record(), nullptr);
    Surface again(shown.Width(), shown.Height());
    platform::ReplayCalls(shown.Record()->Calls(), again);
    EXPECT_TRUE(SamePixels(again, shown));
    QFile svg(Output("chosen.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains(">sin(x)<"));
  });
}

// Ctrl+P and the menu's "Print..." open the print dialog; printing to a file there writes the
// picture as a PDF.
TEST_F(PictureExportTest, PrintingThroughThePrintDialogsFileOutputWritesAPdf) {
  Journey([&](platform::Dialog dialog) {
    DrawWithMarks(dialog);
    const QString file = Output("printed.pdf");
    QFile::remove(file);
    bool asked = false;
    testsupport::OnNextToolkitWindow("printDialog", [&](QWidget* window) {
      asked = true;
      auto* print = qobject_cast<QPrintDialog*>(window);
      ASSERT_NE(print, nullptr);
      print->printer()->setOutputFormat(QPrinter::PdfFormat);
      print->printer()->setOutputFileName(file);
      if (auto* name = print->findChild<QLineEdit*>("filename")) name->setText(file);
      static_cast<QDialog*>(print)->accept();
    });
    PressKey(dialog, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(asked);
    QFile printed(file);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF-"));

    // Cancelled from the menu: nothing printed, nothing told.
    QFile::remove(file);
    testsupport::OnNextToolkitWindow(
        "printDialog", [](QWidget* window) { static_cast<QDialog*>(window)->reject(); });
    RightClickGraphWindow([](QWidget* menu) { testsupport::ChooseMenuEntry(menu, "Print..."); });
    EXPECT_FALSE(QFile::exists(file));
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
      EXPECT_EQ(
          testsupport::MenuEntries(menu),
          std::vector<std::string>(
              {"Copy picture\tCtrl+C (disabled)", "Save picture as...\tCtrl+S (disabled)",
               "Print...\tCtrl+P (disabled)", "Sampled picture (unchecked)",
               "Mark all zeros (disabled)", "Mark extrema (disabled)", "Back\tBackspace (disabled)",
               "Home (disabled)", "Show derivative (unchecked)"}));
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
        DrawFamily(dialog, "p*x^2", "-2", "2", "0", "10", "3");
        Click(dialog, controls::Draw);  // all in one
        DeliverEvents();
        RightClickGraphWindow([](QWidget* menu) {
          EXPECT_EQ(testsupport::MenuEntries(menu),
                    std::vector<std::string>({"Copy picture\tCtrl+C", "Save picture as...\tCtrl+S",
                                              "Print...\tCtrl+P", "Sampled picture (unchecked)",
                                              "Back\tBackspace (disabled)", "Home (disabled)",
                                              "Show derivative (unchecked)"}));
          testsupport::ChooseMenuEntry(menu, "Copy");
        });
        EXPECT_TRUE(SamePixels(platform::ImageOnClipboard(), WindowPixels()));
        EXPECT_TRUE(WindowShowsBitmap());
      },
      dialogs::AnalysisDialog::Funpar);
}

// "Sampled picture" draws tan(x) as its samples fall, each branch joined to the next through
// the pole, and unchecked the proven picture again, pixel for pixel; the mouse, Shift+F10 and
// the menu key each reach it, and a screen reader reads it as a menu item that is on or off.
TEST_F(PictureExportTest, TheSampledPictureEntryDrawsThePictureAsTheSamplesFallAndBack) {
  Journey([&](platform::Dialog dialog) {
    AcceptFormulaAndInterval(dialog, "tan(x)", "-5", "5");
    Draw(dialog);
    ASSERT_FALSE(plot::CurveProof.sampledPicture);  // off by default
    EXPECT_TRUE(JoiningColumns().empty());
    const Surface proven = WindowPixels();

    ToggleSampledPicture(dialog, MenuWay::RightClick, false);
    EXPECT_TRUE(WindowShowsBitmap());
    EXPECT_EQ(JoiningColumns().size(), 8u) << "four joins, two pixels wide";
    EXPECT_TRUE(plot::PlotStateOf(1).curveBreaks.empty());
    EXPECT_TRUE(graph::GraphState.readoutsEnabled);

    ToggleSampledPicture(dialog, MenuWay::ShiftF10, true);
    EXPECT_TRUE(SamePixels(WindowPixels(), proven));
    EXPECT_EQ(plot::PlotStateOf(1).curveBreaks.size(), 4u);

    ToggleSampledPicture(dialog, MenuWay::MenuKey, false);
    EXPECT_FALSE(JoiningColumns().empty());

    OpenMenu(dialog, MenuWay::RightClick, [](QWidget* menu) {
      ExpectCheckedEntry(menu, 3, "Sampled picture");
      testsupport::ChooseMenuEntry(menu, "-");  // dismissed
    });
    EXPECT_TRUE(plot::CurveProof.sampledPicture);
  });
}

// "Show derivative" draws f' dashed in blue over sin(x), on the picture's axes, so that its
// pixels lie on cos(x); the y readout stays that of f, and the f'(x) readout comes in a row the
// dialog grows by, read-only, named and reached by Tab after Exit. Unchecked, the picture and
// the dialog are as before, and a screen reader reads the entry as one that is on or off.
TEST_F(PictureExportTest, TheShowDerivativeEntryDrawsFPrimeAndItsReadout) {
  Journey([&](platform::Dialog dialog) {
    AcceptFormulaAndInterval(dialog, "sin(x)", "-3", "3");
    Draw(dialog, "-2", "2");
    ASSERT_FALSE(graph::GraphState.showDerivative);  // off by default
    const Surface plain = WindowPixels();
    const platform::Colour blue = platform::Colour::FromPacked(plot::palette[17]);
    const plot::PixelRect area = plot::PlotStateOf(1).plotRect;
    // Blue pixels of the plot area, and those more than two rows from cos(x) in their column
    // and the two beside it.
    const auto bluePixels = [&](const Surface& picture, int& offCosine) {
      int count = 0;
      offCosine = 0;
      for (std::int32_t x = area.left + 1; x < area.right; ++x) {
        for (std::int32_t y = area.top + 1; y < area.bottom; ++y) {
          if (picture.PixelAt(x, y) != blue) continue;
          ++count;
          bool near = false;
          for (std::int32_t dx = -1; dx <= 1; ++dx) {
            const double wx = plot::DeviceToWorld(x + dx, y, 1).x;
            near = near || std::abs(plot::WorldToDevice(wx, std::cos(wx), 1).y - y) <= 2;
          }
          offCosine += near ? 0 : 1;
        }
      }
      return count;
    };
    const auto readoutY = [&] {
      char text[64] = {};
      dialog.GetControlText(controls::CursorY, text, sizeof text);
      return std::string(text);
    };
    const platform::Window slopeField = dialog.Control(controls::SlopeReadout);
    const platform::Rect plainDialog = dialog.ClientRect();
    // Tab from Exit: to the f'(x) readout while it is shown, past it while it is not.
    const auto tabFromExitReachesTheSlope = [&] {
      dialog.Control(controls::Exit).SetFocus();
      PressKey(dialog, Qt::Key_Tab);
      return slopeField.HasFocus();
    };
    int off = 0;
    ASSERT_EQ(bluePixels(plain, off), 0);
    graph::CurrentGraphWindow()->MouseMoved({kCursorColumn, 150});
    const double x = plot::DeviceToWorld(kCursorColumn, 150, 1).x;
    EXPECT_EQ(readoutY(), analysis::CursorReadoutText('y', std::sin(x)));
    EXPECT_FALSE(Visible(dialog, controls::SlopeLabel));
    EXPECT_FALSE(Visible(dialog, controls::SlopeReadout));
    EXPECT_FALSE(tabFromExitReachesTheSlope());

    OpenMenu(dialog, MenuWay::RightClick, [](QWidget* menu) {
      EXPECT_EQ(testsupport::MenuEntries(menu).back(), "Show derivative (unchecked)");
      testsupport::ChooseMenuEntry(menu, "Show derivative");
    });
    EXPECT_TRUE(graph::GraphState.showDerivative);
    EXPECT_TRUE(WindowShowsBitmap());
    EXPECT_GT(bluePixels(WindowPixels(), off), 150) << "the dashed derivative";
    EXPECT_EQ(off, 0);
    graph::CurrentGraphWindow()->MouseMoved({kCursorColumn, 150});
    EXPECT_EQ(readoutY(), analysis::CursorReadoutText('y', std::sin(x)));
    EXPECT_TRUE(Visible(dialog, controls::SlopeLabel));
    EXPECT_TRUE(Visible(dialog, controls::SlopeReadout));
    EXPECT_EQ(Text(dialog, controls::SlopeLabel), "y' = ");
    // The slope in the readouts' format, cos(x) to its four digits.
    EXPECT_NEAR(SlopeNumber(Text(dialog, controls::SlopeReadout)), std::cos(x), 1e-3);
    EXPECT_TRUE(slopeField.IsReadOnly());
    EXPECT_EQ(slopeField.AccessibleName(), "y'");
    EXPECT_TRUE(tabFromExitReachesTheSlope());
    // The row lies inside the grown dialog, below Exit.
    const platform::Rect grownDialog = dialog.ClientRect();
    const platform::Rect row = slopeField.WindowRect();
    const platform::Point rowEnd = dialog.ScreenToClient({row.right, row.bottom});
    EXPECT_GT(grownDialog.bottom, plainDialog.bottom);
    EXPECT_LE(rowEnd.y, grownDialog.bottom);
    EXPECT_LE(rowEnd.x, grownDialog.right);
    EXPECT_GT(dialog.ScreenToClient({row.left, row.top}).y,
              dialog
                  .ScreenToClient({dialog.Control(controls::Exit).WindowRect().left,
                                   dialog.Control(controls::Exit).WindowRect().bottom})
                  .y);
    // Leaving the plot area empties it with the other readouts.
    graph::CurrentGraphWindow()->MouseMoved({1, 1});
    EXPECT_EQ(Text(dialog, controls::SlopeReadout), "");

    OpenMenu(dialog, MenuWay::ShiftF10, [](QWidget* menu) {
      ExpectCheckedEntry(menu, 8, "Show derivative");
      testsupport::ChooseMenuEntry(menu, "Show derivative");
    });
    EXPECT_FALSE(graph::GraphState.showDerivative);
    EXPECT_TRUE(SamePixels(WindowPixels(), plain));
    graph::CurrentGraphWindow()->MouseMoved({kCursorColumn, 150});
    EXPECT_EQ(readoutY(), analysis::CursorReadoutText('y', std::sin(x)));
    EXPECT_FALSE(Visible(dialog, controls::SlopeReadout));
    EXPECT_EQ(dialog.ClientRect().bottom, plainDialog.bottom);
    EXPECT_FALSE(tabFromExitReachesTheSlope());
  });
}

// Where f faults the x and y readouts are empty and the f'(x) readout names the fault; the row
// comes back with the picture of a new function while Show derivative stays checked.
TEST_F(PictureExportTest, TheSlopeReadoutNamesTheFaultAndStaysCheckedForTheNextFunction) {
  Journey([&](platform::Dialog dialog) {
    AcceptFormulaAndInterval(dialog, "ln(x)", "-2", "2");
    Draw(dialog);
    OpenMenu(dialog, MenuWay::ShiftF10,
             [](QWidget* menu) { testsupport::ChooseMenuEntry(menu, "Show derivative"); });
    const plot::PixelRect area = plot::PlotStateOf(1).plotRect;
    const std::int32_t left = area.left + 10;
    ASSERT_LT(plot::DeviceToWorld(left, 150, 1).x, 0);
    graph::CurrentGraphWindow()->MouseMoved({left, 150});
    EXPECT_EQ(Text(dialog, controls::CursorX), "");
    EXPECT_EQ(Text(dialog, controls::CursorY), "");
    EXPECT_EQ(Text(dialog, controls::SlopeReadout), "Math Exception - argument domain error...");
    const std::int32_t right = area.right - 10;
    graph::CurrentGraphWindow()->MouseMoved({right, 150});
    EXPECT_NEAR(SlopeNumber(Text(dialog, controls::SlopeReadout)),
                1 / plot::DeviceToWorld(right, 150, 1).x, 1e-3);

    Click(dialog, controls::NewFunction);
    EXPECT_FALSE(Visible(dialog, controls::SlopeReadout));
    AcceptFormulaAndInterval(dialog, "sqrt(x)", "-2", "2");
    Draw(dialog);
    EXPECT_TRUE(Visible(dialog, controls::SlopeReadout));
    EXPECT_EQ(Text(dialog, controls::SlopeReadout), "");
  });
}

// In a method group the picture drawn again wipes the point marks, which the dialog forgets;
// the group stays as it was, and the next point typed is marked on the new picture.
TEST_F(PictureExportTest, TheSampledPictureEntryInAMethodGroupWipesThePointMarks) {
  Journey([&](platform::Dialog dialog) {
    DrawWithMarks(dialog);
    ASSERT_FALSE(WindowShowsBitmap());  // the two crosses
    const std::string line = Text(dialog, controls::ZeroLine1);
    ToggleSampledPicture(dialog, MenuWay::RightClick, false);
    EXPECT_TRUE(WindowShowsBitmap());
    EXPECT_EQ(Text(dialog, controls::ZeroLeft), "-1");
    EXPECT_EQ(Text(dialog, controls::ZeroLine1), line);
    TypeText(dialog, controls::ZeroLeft, "-0.5");
    const std::vector<std::int32_t> marked = testsupport::ColumnsThatDiffer(
        WindowPixels(), graph::CurrentGraphWindow()->BackingBitmap());
    // A cross at the point typed, none left where the wiped one of -1 stood (an exclusive-or
    // erase of a mark no longer there would draw it anew).
    const auto near = [&marked](double x) {
      const std::int32_t column = plot::WorldToDevice(x, 0.0, 1).x;
      return std::any_of(marked.begin(), marked.end(),
                         [column](std::int32_t c) { return std::abs(c - column) <= 3; });
    };
    EXPECT_TRUE(near(-0.5));
    EXPECT_FALSE(near(-1.0));
  });
}

// The family's pictures follow the entry too: the step picture of the current member and the
// whole family in one picture, each drawn again as it was, and back.
TEST_F(PictureExportTest, TheSampledPictureEntryRedrawsTheFamilysPictures) {
  Journey(
      [&](platform::Dialog dialog) {
        DrawFamily(dialog, "p*tan(x)", "-5", "5", "1", "3", "1");  // the picture of p = 1
        EXPECT_TRUE(JoiningColumns().empty());
        const Surface step = WindowPixels();
        ToggleSampledPicture(dialog, MenuWay::RightClick, false);
        EXPECT_FALSE(JoiningColumns().empty());
        EXPECT_EQ(plot::AnalysisInputs.pCurrent, 1);
        ToggleSampledPicture(dialog, MenuWay::RightClick, true);
        EXPECT_TRUE(SamePixels(WindowPixels(), step));

        Click(dialog, controls::Draw);  // all in one
        DeliverEvents();
        ASSERT_TRUE(graph::GraphState.allInOneShown);
        EXPECT_TRUE(JoiningColumns().empty());
        const Surface family = WindowPixels();
        ToggleSampledPicture(dialog, MenuWay::ShiftF10, false);
        EXPECT_TRUE(graph::GraphState.allInOneShown);
        EXPECT_FALSE(JoiningColumns().empty());
        ToggleSampledPicture(dialog, MenuWay::ShiftF10, true);
        EXPECT_TRUE(SamePixels(WindowPixels(), family));
        EXPECT_EQ(plot::AnalysisInputs.pCurrent, 3);
      },
      dialogs::AnalysisDialog::Funpar);
}

// In the family dialog the member's picture shows its f' (p is the member's), the all-in-one
// picture none.
TEST_F(PictureExportTest, TheShowDerivativeEntryDrawsTheMembersFPrimeNotTheAllInOne) {
  Journey(
      [&](platform::Dialog dialog) {
        DrawFamily(dialog, "p*sin(x)", "-3", "3", "1", "3", "1");  // the picture of p = 1
        const platform::Colour blue = platform::Colour::FromPacked(plot::palette[17]);
        const auto blueCount = [&] {
          const Surface& picture = WindowPixels();
          int count = 0;
          for (std::int32_t x = 0; x < picture.Width(); ++x) {
            for (std::int32_t y = 0; y < picture.Height(); ++y)
              count += picture.PixelAt(x, y) == blue;
          }
          return count;
        };
        ASSERT_EQ(blueCount(), 0);
        OpenMenu(dialog, MenuWay::RightClick, [](QWidget* menu) {
          EXPECT_EQ(testsupport::MenuEntries(menu).back(), "Show derivative (unchecked)");
          testsupport::ChooseMenuEntry(menu, "Show derivative");
        });
        EXPECT_EQ(plot::AnalysisInputs.pCurrent, 1);
        EXPECT_GT(blueCount(), 100);
        // The member's f' under the pointer, in a row that stays from step to step.
        const auto slopeAt = [&](std::int32_t column) {
          graph::CurrentGraphWindow()->MouseMoved({column, 150});
          return SlopeNumber(Text(dialog, controls::SlopeReadout));
        };
        const double x = plot::DeviceToWorld(kCursorColumn, 150, 1).x;
        EXPECT_NEAR(slopeAt(kCursorColumn), std::cos(x), 1e-3);
        const platform::Rect grown = dialog.ClientRect();
        Click(dialog, controls::Next);
        DeliverEvents();
        EXPECT_EQ(plot::AnalysisInputs.pCurrent, 2);
        EXPECT_EQ(dialog.ClientRect().bottom, grown.bottom);
        EXPECT_TRUE(Visible(dialog, controls::SlopeReadout));
        EXPECT_NEAR(slopeAt(kCursorColumn), 2 * std::cos(x), 2e-3);

        Click(dialog, controls::Draw);  // all in one
        DeliverEvents();
        ASSERT_TRUE(graph::GraphState.allInOneShown);
        EXPECT_TRUE(graph::GraphState.showDerivative);
        EXPECT_EQ(blueCount(), 0);
      },
      dialogs::AnalysisDialog::Funpar);
}

// After a sweep, the entry sweeps again (as any new paint of the window in that mode does),
// ending on the same last member.
TEST_F(PictureExportTest, TheSampledPictureEntryReplaysTheSweep) {
  Journey(
      [&](platform::Dialog dialog) {
        DrawFamily(dialog, "p*tan(x)", "-5", "5", "1", "2", "1", true);  // no pauses
        ASSERT_EQ(plot::AnalysisInputs.pCurrent, 2);
        EXPECT_TRUE(JoiningColumns().empty());
        const Surface last = WindowPixels();
        ToggleSampledPicture(dialog, MenuWay::RightClick, false);
        EXPECT_EQ(plot::AnalysisInputs.pCurrent, 2);
        EXPECT_FALSE(JoiningColumns().empty());
        ToggleSampledPicture(dialog, MenuWay::RightClick, true);
        EXPECT_TRUE(SamePixels(WindowPixels(), last));
      },
      dialogs::AnalysisDialog::Funpar);
}

// "Mark all zeros" marks the three zeros of sin(3.14 x) on [-2, 2] with the zero mark, each
// naming itself in the tooltip over it; the mouse and the keyboard reach it, a screen reader
// reads it as a menu item, and the marks go with the next redraw of the picture.
TEST_F(PictureExportTest, MarkAllZerosMarksEachZeroAndNamesItInTheTooltip) {
  Journey([&](platform::Dialog dialog) {
    AcceptFormulaAndInterval(dialog, "sin(3.14*x)", "-2", "2");
    Draw(dialog);
    OpenMenu(dialog, MenuWay::RightClick, [](QWidget* menu) {
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
      ASSERT_NE(face, nullptr);
      ASSERT_EQ(face->childCount(), 9);
      EXPECT_EQ(face->child(4)->role(), QAccessible::MenuItem);
      EXPECT_EQ(face->child(4)->text(QAccessible::Name).toStdString(), "Mark all zeros");
      EXPECT_EQ(face->child(5)->text(QAccessible::Name).toStdString(), "Mark extrema");
      EXPECT_FALSE(face->child(4)->state().disabled);
      testsupport::ChooseMenuEntry(menu, "Mark all zeros");
    });
    const std::vector<graph::ListingMark>& marks = graph::ListingMarks();
    ASSERT_EQ(marks.size(), 3u);
    const char* texts[] = {"zero at x = -1.0005072, proven unique", "zero at x = 0, proven unique",
                           "zero at x = 1.0005072, proven unique"};
    const std::vector<std::int32_t> marked =
        testsupport::ColumnsThatDiffer(WindowPixels(), Bitmap());
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(marks[i].text, texts[i]);
      const plot::DevicePoint at = plot::WorldToDevice(i == 0   ? -1.0005
                                                       : i == 1 ? 0
                                                                : 1.0005,
                                                       0, 1);
      EXPECT_LE(std::abs(marks[i].px - at.x), 1);
      EXPECT_EQ(marks[i].py, at.y);
      // The blue circle is on the window around the zero, not on the bitmap.
      EXPECT_NE(std::count(marked.begin(), marked.end(), at.x), 0) << i;
      EXPECT_GT(BluePixelsAround(WindowPixels(), marks[i].px, marks[i].py), 0) << i;
      EXPECT_EQ(BluePixelsAround(Bitmap(), marks[i].px, marks[i].py), 0) << i;
      graph::CurrentGraphWindow()->MouseMoved({marks[i].px + 2, marks[i].py - 1});
      EXPECT_EQ(graph::CurrentGraphWindow()->Handle().ToolTip(), texts[i]);
    }
    // Away from the marks the tooltip is the picture's own again (none over a plain curve).
    graph::CurrentGraphWindow()->MouseMoved({marks[0].px + 20, marks[0].py - 30});
    EXPECT_EQ(graph::CurrentGraphWindow()->Handle().ToolTip(), "");

    // Drawn again (here the sampled picture), the marks are gone and name nothing.
    ToggleSampledPicture(dialog, MenuWay::ShiftF10, false);
    EXPECT_TRUE(WindowShowsBitmap());
    EXPECT_TRUE(graph::ListingMarks().empty());
  });
}

// "Mark extrema" from the keyboard: cos(x) on [0, 10] gets a triangle under each minimum and
// over each maximum, with the value and the proof in the tooltip; the left end, where F'
// vanishes and F'' < 0 beside it, is a maximum too.
TEST_F(PictureExportTest, MarkExtremaMarksMinimaAndMaximaWithTriangles) {
  Journey([&](platform::Dialog dialog) {
    AcceptFormulaAndInterval(dialog, "cos(x)", "0", "10");
    Draw(dialog);
    OpenMenu(dialog, MenuWay::MenuKey,
             [](QWidget* menu) { testsupport::ChooseMenuEntry(menu, "Mark extrema"); });
    const std::vector<graph::ListingMark>& marks = graph::ListingMarks();
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[0].text, "maximum at the end x = 0, f = 1, proven unique");
    EXPECT_EQ(marks[1].text, "minimum at x = 3.1415927, f = -1, proven unique");
    EXPECT_EQ(marks[2].text, "maximum at x = 6.2831853, f = 1, proven unique");
    EXPECT_EQ(marks[3].text, "minimum at x = 9.424778, f = -1, proven unique");
    const platform::Colour purple{128, 0, 128};
    // Below the minimum's point and above the maximum's, the triangle's base.
    EXPECT_EQ(WindowPixels().PixelAt(marks[1].px, marks[1].py + plot::extremumMarkHeight), purple);
    EXPECT_EQ(WindowPixels().PixelAt(marks[2].px, marks[2].py - plot::extremumMarkHeight), purple);
    EXPECT_EQ(WindowPixels().PixelAt(marks[0].px, marks[0].py - plot::extremumMarkHeight), purple);
    graph::CurrentGraphWindow()->MouseMoved({marks[2].px, marks[2].py - 3});
    EXPECT_EQ(graph::CurrentGraphWindow()->Handle().ToolTip(), marks[2].text);
  });
}

}  // namespace
