// Windows of our own classes: creation, one coalesced paint per invalidation, no paint inside a
// paint, mouse moves in client pixels, cursors from the resources, the surface reaching the
// screen in the middle of a handler, and destruction.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/draw/device_context.h"
#include "platform/draw/surface.h"
#include "platform/window/class_registry.h"
#include "platform/window/dialog.h"
#include "platform/window/system.h"
#include "test_template.h"
#include "window_test_support.h"

namespace window_test {
namespace {

using platform::Dialog;
using platform::Point;
using platform::Rect;
using platform::Window;
using platform::WindowClass;
using platform::WindowFlag;
using testing::ElementsAre;

// Pure red stands apart from the white class background, so a pixel that survived can be told from
// one that was erased.
constexpr platform::Colour red{255, 0, 0};

// Sends a mouse move to the widget at a widget-relative position.
void MoveMouse(QWidget* widget, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  // sendEvent delivers before it returns and takes no ownership, so the event may live on the
  // stack and the handlers have run by the time MoveMouse returns.
  QApplication::sendEvent(widget, &move);
}

// Both handlers belong to the class, so the template's own child window logs through them as well
// as the one created here. The "returned" mark between the two shows that onCreate runs inside the
// creating call and the paint waits for ProcessEvents.
TEST(ClassWindowTest, CreateRunsBeforeCreationReturnsAndTheFirstPaintComesFromTheLoop) {
  std::vector<std::string> events;
  Rect clientAtCreate;
  RegisterChildClass(WindowClass{.onCreate =
                                     [&](Window w) {
                                       events.push_back("create");
                                       clientAtCreate = w.ClientRect();
                                       // The surface already exists in onCreate and has the client
                                       // width, so a create handler may draw on it.
                                       EXPECT_EQ(w.ScreenSurface()->Width(), clientAtCreate.right);
                                     },
                                 .onPaint = [&](Window) { events.push_back("paint"); }});
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    // The template's child is 100 x 82 units (147 x 130 pixels) with a one-pixel border.
    EXPECT_EQ(dialog.Control(childWindow).ClientRect(), (Rect{0, 0, 145, 128}));
    // Lets the template child's first paint happen, then drops its events; otherwise they would
    // mix with those of the window made next.
    ProcessEvents();
    events.clear();
    platform::CreateWindowOfClass(childClass, "", dialog.Control(frame), Rect{0, 0, 60, 50},
                                  WindowFlag::Visible | WindowFlag::Border);
    events.push_back("returned");
    ProcessEvents();
    dialog.end(0);
  });
  EXPECT_THAT(events, ElementsAre("create", "returned", "paint"));
  // The later creation overwrote the value: 60 x 50 less one pixel of border on each side leaves
  // 58 x 48.
  EXPECT_EQ(clientAtCreate, (Rect{0, 0, 58, 48}));
}

TEST(ClassWindowTest, InvalidateGivesExactlyOnePaintAndNeverOneInsideAnother) {
  int paints = 0;
  int depth = 0;
  int deepest = 0;
  Window child;
  RegisterChildClass(WindowClass{.onPaint = [&](Window w) {
    ++paints;
    // A paint started inside another would raise depth to 2 before the outer one lowers it, and
    // deepest would keep that 2.
    deepest = std::max(deepest, ++depth);
    // Asking again while painting, and letting the loop run, paints only after this one.
    if (paints == 2) {
      // Done in the second paint alone: if each paint asked for another, the count would never
      // settle.
      w.invalidate();
      ProcessEvents();
    }
    --depth;
  }});
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    child = dialog.Control(childWindow);
    ProcessEvents();
    ASSERT_EQ(paints, 1);
    for (int i = 0; i < 5; ++i) child.invalidate();
    EXPECT_EQ(paints, 1) << "painted before the loop ran";
    ProcessEvents();
    EXPECT_EQ(paints, 3);  // the five requests, then the one made during that paint
    // A further run of the loop shows that no request is left over.
    ProcessEvents();
    EXPECT_EQ(paints, 3);
    dialog.end(0);
  });
  EXPECT_EQ(deepest, 1);
}

// The paint handler draws nothing and just reads a pixel, so it sees the surface as the
// invalidation left it: red after invalidate(false), the class background after invalidate(true).
TEST(ClassWindowTest, AnErasingInvalidateFillsTheBackgroundFirst) {
  platform::Colour seen{};
  RegisterChildClass(
      WindowClass{.background = platform::Colour{255, 255, 255},
                  .onPaint = [&](Window w) { seen = w.ScreenSurface()->PixelAt(5, 5); }});
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    ProcessEvents();
    const Window child = dialog.Control(childWindow);
    child.ScreenSurface()->SetPixel(5, 5, red);
    child.invalidate(false);
    ProcessEvents();
    EXPECT_EQ(seen, red);
    child.invalidate(true);
    ProcessEvents();
    EXPECT_EQ(seen, platform::colours::White);
    dialog.end(0);
  });
}

// MoveMouse delivers directly, so the order of events is that of the handlers, with no run of the
// loop between. The cursor is chosen anew for each move, on the border too.
TEST(ClassWindowTest, MouseMovesArriveInClientPixelsAfterTheCursorIsChosen) {
  std::vector<std::string> events;
  std::vector<Point> moves;
  const platform::Cursor target = platform::LoadCursorResource("TESTCUR");
  RegisterChildClass(WindowClass{.onSetCursor =
                                     [&](Window) {
                                       events.push_back("cursor");
                                       platform::SetCursor(target);
                                       return true;
                                     },
                                 .onMouseMove =
                                     [&](Window, Point p) {
                                       events.push_back("move");
                                       moves.push_back(p);
                                     }});
  QPoint hotSpot;
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    QWidget* widget = WidgetOf(dialog.Control(childWindow));
    MoveMouse(widget, QPoint(11, 6));  // one pixel of border before the client area
    // Less the one-pixel border, (0, 0) becomes (-1, -1): the handler must expect negative
    // coordinates, which are not clamped to the client area.
    MoveMouse(widget, QPoint(0, 0));   // on the border: just outside the client area
    // Read while the dialog is still open, because its end destroys the widget.
    hotSpot = widget->cursor().hotSpot();
    dialog.end(0);
  });
  EXPECT_THAT(moves, ElementsAre(Point{10, 5}, Point{-1, -1}));
  EXPECT_THAT(events, ElementsAre("cursor", "move", "cursor", "move"));
  EXPECT_EQ(hotSpot, QPoint(3, 4));
}

TEST(ClassWindowTest, CursorsComeFromTheResourcesWithTheirHotSpots) {
  const platform::Cursor cursor = platform::LoadCursorResource("TESTCUR");
  // Stops here on a null cursor, since the checks below read its properties.
  ASSERT_FALSE(cursor.IsNull());
  EXPECT_EQ(cursor.HotSpot(), (Point{3, 4}));
  EXPECT_EQ(cursor.Width(), 32);
  EXPECT_EQ(cursor.Height(), 32);
  EXPECT_TRUE(platform::LoadCursorResource("NOSUCHCUR").IsNull());
}

TEST(ClassWindowTest, DrawingInALongHandlerReachesTheScreenAtOnce) {
  QColor onScreen;
  bool exposed = false;
  RegisterChildClass(WindowClass{.onPaint = [&](Window w) {
    // Paints that come before the helper sets the flag are skipped, so the pixel is read from an
    // exposed window.
    if (!exposed) return;
    platform::DeviceContext dc(*w.ScreenSurface());
    dc.FillRect(Rect{0, 0, 20, 20}, platform::Brush::SolidBrush(red));
    // Still inside the handler: what the screen shows now.
    onScreen = ScreenPixel(WidgetOf(w), QPoint(5, 5));
  }});
  ExposeAndRepaintChildWindow(exposed);
  // Tells a window that never got exposed from one that showed the wrong colour.
  EXPECT_TRUE(exposed);
  EXPECT_EQ(onScreen, QColor(255, 0, 0));
}

// The "ending" mark separates the explicit destruction from the one caused by the dialog's end.
// The handler can still read the window's control id.
TEST(ClassWindowTest, DestroyRunsTheHandlerOnceAndTheDialogsEndDestroysItsWindows) {
  std::vector<std::string> events;
  RegisterChildClass(WindowClass{.onDestroy = [&](Window w) {
    events.push_back("destroy " + std::to_string(w.ControlId()));
  }});
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    // A second window, created by the program inside the frame control, destroyed by it.
    const Window made =
        platform::CreateWindowOfClass(childClass, "", dialog.Control(frame), Rect{0, 0, 50, 40},
                                      WindowFlag::Visible | WindowFlag::Border, 77);
    ASSERT_TRUE(made.IsValid());
    const Rect screen = made.WindowRect();
    // WindowRect is in screen coordinates and includes the border, so its corner maps back to the
    // (0, 0) given at creation.
    const Point inFrame = dialog.Control(frame).ScreenToClient({screen.left, screen.top});
    EXPECT_EQ(inFrame, (Point{0, 0}));
    made.Destroy();
    // A second call on the same handle does nothing: "destroy 77" is logged once.
    made.Destroy();
    EXPECT_FALSE(made.IsValid());
    events.push_back("ending");
    dialog.end(0);
  });
  EXPECT_THAT(events, ElementsAre("destroy 77", "ending", "destroy 112"));
}

// Everything happens inside CreateWindowOfClass: onCreate runs the dialog to its end, then
// destroys its own window, whose onDestroy posts the quit. The caller therefore gets a handle that
// is already invalid, and the quit posted before RunMessageLoop starts still ends it.
TEST(ClassWindowTest, AHiddenMainWindowRunsTheInteractionFromItsCreateHandler) {
  std::vector<std::string> events;
  // A name already registered is refused, as checked below, so an earlier registration is cleared
  // first.
  platform::UnregisterWindowClass("TestMain");
  ASSERT_TRUE(platform::RegisterWindowClass(
      WindowClass{.name = "TestMain",
                  .onCreate =
                      [&](Window main) {
                        // Registered without handlers, so the dialog's child window adds nothing
                        // to events.
                        RegisterChildClass({});
                        const int result = RunScripted(
                            everyKind, {}, [](Dialog d) { d.end(1); }, main);
                        events.push_back("dialog returned " + std::to_string(result));
                        main.Destroy();
                      },
                  .onDestroy =
                      [&](Window) {
                        events.push_back("destroyed");
                        platform::PostQuit(0);
                      }}));
  EXPECT_FALSE(platform::RegisterWindowClass(WindowClass{.name = "TestMain"}));
  const Window main = platform::CreateWindowOfClass("TestMain", "Curvimo", {}, Rect{0, 0, 100, 100},
                                                    WindowFlag::None);
  EXPECT_FALSE(main.IsValid());
  EXPECT_EQ(platform::RunMessageLoop(), 0);
  EXPECT_THAT(events, ElementsAre("dialog returned 1", "destroyed"));
  // An unknown class name yields an invalid handle.
  EXPECT_FALSE(platform::CreateWindowOfClass("NoSuchClass", "", {}, Rect{}, WindowFlag::None));
}

}  // namespace
}  // namespace window_test
