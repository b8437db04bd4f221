// Shows the test dialog with a small picture in its child window until it is closed (or for the
// number of seconds given), for looking at the layer on a real X server.
#include <QApplication>
#include <QTimer>
#include <cstdlib>

#include "platform/draw/device_context.h"
#include "platform/draw/surface.h"
#include "platform/window/class_registry.h"
#include "platform/window/dialog.h"
#include "test_template.h"
#include "window_test_support.h"

namespace {

using platform::Colour;
using platform::DeviceContext;
using platform::Rect;

// A gray panel with axes and a sine-like zig-zag, like the graph window's first picture.
void PaintPicture(platform::Window window) {
  // The pointer is dereferenced at once, so this handler relies on the window having a screen
  // surface whenever it paints.
  platform::Surface& surface = *window.ScreenSurface();
  DeviceContext dc(surface);
  // The fill covers the whole surface, so it has to come before the lines.
  dc.FillRect(surface.Bounds(), platform::Brush::SolidBrush(platform::colours::White));
  dc.SelectPen(platform::Pen{platform::PenStyle::Dot, 1, Colour{128, 128, 128}});
  for (int x = 10; x < surface.Width(); x += 20) {
    dc.MoveTo(x, 0);
    dc.LineTo(x, surface.Height());
  }
  dc.SelectPen(platform::Pen{platform::PenStyle::Solid, 1, platform::colours::Black});
  dc.MoveTo(0, surface.Height() / 2);
  dc.LineTo(surface.Width(), surface.Height() / 2);
  dc.SelectPen(platform::Pen{platform::PenStyle::Solid, 2, Colour{255, 0, 0}});
  dc.MoveTo(0, surface.Height() / 2);
  // LineTo continues from the point before it. At x 0 the line goes from the middle straight up by
  // 30, at 12 it is 30 below the middle, at 24 above it again.
  for (int x = 0; x <= surface.Width(); x += 12) {
    dc.LineTo(x, surface.Height() / 2 + ((x / 12) % 2 == 0 ? -30 : 30));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Without an argument, or with one that is not a number, this is 0 and no timer is started.
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 0;
  // The class has to be registered before runModal opens the dialog, so that the child window
  // finds its paint handler. The helper fills in the class name.
  window_test::RegisterChildClass(platform::WindowClass{.onPaint = PaintPicture});
  auto handler = [seconds](platform::Dialog& dialog, const platform::DialogMessage& message) {
    using Kind = platform::DialogMessage::Kind;
    if (message.kind == Kind::Init) {
      for (const char* entry : {"DZBREN", "DZREAL"})
        dialog.Control(window_test::listBox).AddString(entry);
      dialog.Control(window_test::listBox).SetCurrentSelection(0);
      dialog.CheckRadioButton(window_test::manualRadio, window_test::autoRadio,
                              window_test::manualRadio);
      dialog.SetControlText(window_test::lowerCaseEdit, "sin(3.14*x)");
      if (seconds > 0) {
        // The timer fires long after this call has returned, so it takes its own copy of the
        // dialog handle instead of the reference.
        const platform::Dialog opened = dialog;
        QTimer::singleShot(seconds * 1000, [opened] { opened.end(0); });
      }
      return true;
    }
    // Colours are set for the status text alone; other static controls fall through to the false
    // below.
    if (message.kind == Kind::StaticColour && message.control == window_test::statusText) {
      message.colours->transparentText = true;
      message.colours->text = platform::colours::Black;
      message.colours->background = platform::StockBrush(platform::StockBrushKind::LightGray);
      return true;
    }
    // The notification is not looked at, so whatever command the cancel button sends closes the
    // dialog.
    if (message.kind == Kind::Command && message.control == window_test::cancelButton) {
      dialog.end(0);
    }
    return false;
  };
  // The value given to end comes back here and becomes the exit code, 0 by both the button and the
  // timer.
  return platform::runModal(window_test::everyKind, handler);
}
