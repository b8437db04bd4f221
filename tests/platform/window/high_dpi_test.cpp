// The window layer on a screen scaled by 2 (run under a real X server with QT_SCALE_FACTOR=2):
// each pixel of a class window's surface and of a bitmap control is a 2 x 2 block of screen
// pixels of its own colour, exclusive-or marks erase to exactly what they covered, and the
// pointer over any of a pixel's four screen pixels names that pixel.
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <sstream>
#include <string>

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

using platform::Colour;
using platform::Dialog;
using platform::Point;
using platform::Surface;
using platform::Window;

constexpr int kScale = 2;

// The whole screen in screen pixels, once what is queued has been painted.
QImage GrabScreen() {
  ProcessEvents();
  QTest::qWait(100);
  ProcessEvents();
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
      QImage::Format_RGB32);
}

// Where a widget's point lies on the screen, in screen pixels.
QPoint ScreenPixelOf(QWidget* widget, QPoint at) {
  return widget->mapToGlobal(at) * kScale;
}

// The first pixel of `picture` whose 2 x 2 block at `corner` of the screen is not all its
// colour, as "x,y: expected ..., shown ..."; empty when every block matches.
std::string FirstBlockMismatch(const QImage& screen, QPoint corner, const Surface& picture) {
  for (std::int32_t y = 0; y < picture.Height(); ++y) {
    for (std::int32_t x = 0; x < picture.Width(); ++x) {
      const Colour c = picture.PixelAt(x, y);
      const QRgb expected = qRgb(c.red, c.green, c.blue);
      for (int dy = 0; dy < kScale; ++dy) {
        for (int dx = 0; dx < kScale; ++dx) {
          const QRgb shown = screen.pixel(corner + QPoint(x * kScale + dx, y * kScale + dy));
          if (shown != expected) {
            return std::to_string(x) + "," + std::to_string(y) + ": expected " +
                   QColor(expected).name().toStdString() + ", shown " +
                   QColor(shown).name().toStdString();
          }
        }
      }
    }
  }
  return {};
}

// A picture with one-pixel detail everywhere: a checkerboard, lines of single pixels in three
// colours and a line of text, so that any blur or shift shows.
void DrawDetail(Surface& surface, platform::DeviceContext& dc, const platform::Rect& area) {
  for (std::int32_t y = area.top; y < area.bottom; ++y) {
    for (std::int32_t x = area.left; x < area.right; ++x) {
      if ((x + y) % 2 == 0) surface.SetPixel(x, y, Colour{0, 0, 128});
    }
  }
  surface.NotifyChanged(area);
  const Colour inks[] = {{255, 0, 0}, {0, 160, 0}, {0, 0, 0}};
  for (int i = 0; i < 3; ++i) {
    dc.SelectPen(platform::Pen{platform::PenStyle::Solid, 1, inks[i]});
    dc.MoveTo(area.left + 3 * i, area.bottom + 2);
    dc.LineTo(area.right + 20, area.bottom + 30 + 7 * i);
  }
  dc.TextOut(4, area.bottom + 40, "x = 1.5E+00");
}

TEST(HighDpiTest, TheScreenIsScaledByTwo) {
  ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), double(kScale))
      << "run with QT_SCALE_FACTOR=2 on a real X server";
}

TEST(HighDpiTest, PictureAndExclusiveOrMarksShowAsWholeBlocks) {
  RegisterChildClass({});
  std::string before, marked, erased;
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    const Window child = dialog.Control(childWindow);
    QWidget* widget = WidgetOf(child);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget->window()));
    Surface& surface = *child.ScreenSurface();
    platform::DeviceContext dc(surface);
    DrawDetail(surface, dc, platform::Rect{2, 2, 40, 30});
    const QPoint corner = ScreenPixelOf(widget, widget->contentsRect().topLeft());
    before = FirstBlockMismatch(GrabScreen(), corner, surface);

    // The cursor line and the point crosses are drawn twice in exclusive-or mode: the second
    // drawing must leave the screen as it was, over the detail and across the text.
    const Surface unmarked = surface;
    dc.SetDrawMode(platform::DrawMode::XorPen);
    dc.SelectPen(platform::Pen{platform::PenStyle::Solid, 1, Colour{128, 128, 0}});
    const auto mark = [&dc] {
      dc.MoveTo(21, 0);
      dc.LineTo(21, 120);
      dc.MoveTo(5, 45);
      dc.LineTo(60, 45);
    };
    mark();
    marked = FirstBlockMismatch(GrabScreen(), corner, surface);
    EXPECT_NE(surface, unmarked);
    mark();
    EXPECT_EQ(surface, unmarked);
    erased = FirstBlockMismatch(GrabScreen(), corner, unmarked);
    dialog.end(0);
  });
  EXPECT_EQ(before, "");
  EXPECT_EQ(marked, "");
  EXPECT_EQ(erased, "");
}

TEST(HighDpiTest, BitmapControlShowsItsImageAsWholeBlocks) {
  RegisterChildClass({});
  std::string shown;
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    QWidget* widget = WidgetOf(dialog.Control(bitmap));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget->window()));
    const Surface image = platform::LoadBitmapResource("TESTBMP");
    ASSERT_FALSE(image.IsEmpty());
    const QPoint centred((widget->width() - image.Width()) / 2,
                         (widget->height() - image.Height()) / 2);
    shown = FirstBlockMismatch(GrabScreen(), ScreenPixelOf(widget, centred), image);
    dialog.end(0);
  });
  EXPECT_EQ(shown, "");
}

TEST(HighDpiTest, PointerOverAnyQuarterOfAPixelNamesThatPixel) {
  Point received{-1, -1};
  RegisterChildClass({.onMouseMove = [&received](Window, Point at) { received = at; }});
  struct Case {
    QPoint offset;  // screen pixels from the screen corner of client pixel (10, 20)
    Point named;
  };
  const Case cases[] = {
      {{0, 0}, {10, 20}}, {{1, 0}, {10, 20}}, {{0, 1}, {10, 20}},
      {{1, 1}, {10, 20}}, {{2, 1}, {11, 20}}, {{1, 2}, {10, 21}},
  };
  std::vector<std::string> failures;
  RunScripted(everyKind, {}, [&](Dialog dialog) {
    QWidget* widget = WidgetOf(dialog.Control(childWindow));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget->window()));
    const QPoint pixel = ScreenPixelOf(widget, widget->contentsRect().topLeft() + QPoint(10, 20));
    for (const Case& c : cases) {
      received = Point{-1, -1};
      // Moved away first, so that every case delivers a move of its own.
      for (const QPoint at : {pixel + QPoint(12, 12), pixel + c.offset}) {
        const std::string move =
            "xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y());
        ASSERT_EQ(std::system(move.c_str()), 0) << move << " (xdotool is needed)";
        QTest::qWait(150);
      }
      if (received != c.named) {
        std::ostringstream failure;
        failure << "+" << c.offset.x() << "+" << c.offset.y() << " named " << received.x << ","
                << received.y;
        failures.push_back(failure.str());
      }
    }
    dialog.end(0);
  });
  EXPECT_TRUE(failures.empty()) << testing::PrintToString(failures);
}

}  // namespace
}  // namespace window_test
