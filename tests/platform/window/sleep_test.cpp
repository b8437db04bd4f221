// The blocking pause: nothing reaches the program while it lasts, and what was drawn stays.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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
using platform::Window;
using platform::WindowClass;
using testing::ElementsAre;

TEST(SleepTest, NothingIsDeliveredDuringThePause) {
  std::vector<std::string> events;
  RegisterChildClass(
      WindowClass{.onPaint = [&](Window) { events.push_back("paint"); },
                  .onMouseMove = [&](Window, platform::Point) { events.push_back("move"); }});
  auto handler = [&](Dialog&, const platform::DialogMessage& message) {
    if (message.kind == platform::DialogMessage::Kind::Command) events.push_back(Describe(message));
    return message.kind == platform::DialogMessage::Kind::Init;
  };
  RunScripted(everyKind, handler, [&](Dialog dialog) {
    ProcessEvents();
    events.clear();
    QWidget* child = WidgetOf(dialog.Control(childWindow));
    auto* ok = As<QPushButton>(dialog.Control(okButton));
    // While the pause runs: a click, a mouse move, a typed key, a repaint request, Escape.
    QTimer::singleShot(5, ok, [&] {
      ok->click();
      QMouseEvent move(QEvent::MouseMove, QPointF(20, 20),
                       QPointF(child->mapToGlobal(QPoint(20, 20))), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QApplication::sendEvent(child, &move);
      dialog.Control(childWindow).invalidate();
      WidgetOf(dialog)->close();
      events.push_back("timer ran");
    });
    platform::sleepMs(40);
    events.push_back("pause over");
    ProcessEvents();
    dialog.end(0);
  });
  // The held-back paint comes once the pause is over; input during it never reached the program.
  EXPECT_THAT(events, ElementsAre("timer ran", "pause over", "paint"));
}

// A long run polls for Escape: it is seen once, and neither it nor other input reaches the
// program as a command.
TEST(SleepTest, EscapeIsSeenByThePollAndDeliversNothing) {
  std::vector<std::string> events;
  auto handler = [&](Dialog&, const platform::DialogMessage& message) {
    if (message.kind == platform::DialogMessage::Kind::Command) events.push_back(Describe(message));
    return message.kind == platform::DialogMessage::Kind::Init;
  };
  bool first = false, second = true;
  RunScripted(everyKind, handler, [&](Dialog dialog) {
    ProcessEvents();
    events.clear();
    auto* ok = As<QPushButton>(dialog.Control(okButton));
    QApplication::postEvent(WidgetOf(dialog),
                            new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QApplication::postEvent(ok, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5),
                                                QPointF(ok->mapToGlobal(QPoint(5, 5))),
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QApplication::postEvent(ok, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5),
                                                QPointF(ok->mapToGlobal(QPoint(5, 5))),
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    first = platform::EscapePressedMeanwhile();
    second = platform::EscapePressedMeanwhile();
    ProcessEvents();
    events.push_back("polled");
    dialog.end(0);
  });
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_THAT(events, ElementsAre("polled"));
}

TEST(SleepTest, WindowsAlreadyDrawnStayOnScreenDuringThePause) {
  QColor duringPause;
  bool exposed = false;
  RegisterChildClass(WindowClass{.onPaint = [&](Window w) {
    if (!exposed) return;
    platform::DeviceContext dc(*w.ScreenSurface());
    dc.FillRect(platform::Rect{0, 0, 30, 30},
                platform::Brush::SolidBrush(platform::Colour{0, 0, 255}));
    QWidget* widget = WidgetOf(w);
    QTimer::singleShot(10, widget,
                       [&, widget] { duringPause = ScreenPixel(widget, QPoint(10, 10)); });
    platform::sleepMs(40);  // the pause of an automatic sweep, inside the paint handler
  }});
  ExposeAndRepaintChildWindow(exposed);
  EXPECT_TRUE(exposed);
  EXPECT_EQ(duringPause, QColor(0, 0, 255));
}

}  // namespace
}  // namespace window_test
