// Helpers of the window tests: running a dialog with a script that drives it, the widget behind a
// handle, a recording handler and the test child window class.
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/window/class_registry.h"
#include "platform/window/dialog.h"

namespace window_test {

// The widget behind a handle (tests drive the real widgets).
QWidget* WidgetOf(platform::Window window);
template <typename T>
T* As(platform::Window window) {
  return qobject_cast<T*>(WidgetOf(window));
}

// Runs the dialog; once it is on screen and active, `script` runs from the event loop. A dialog
// still open after five seconds ends with -99, so a broken test fails instead of hanging.
std::int32_t RunScripted(const platform::DialogTemplate& dialogTemplate,
                         platform::DialogHandler handler,
                         std::function<void(platform::Dialog)> script, platform::Window owner = {});

// One received message, as text: "init", "command 104 text", "colour 101", "focus", "copy".
std::string Describe(const platform::DialogMessage& message);

// Keeps the commands and shortcuts, and answers nothing.
struct Recorder {
  std::vector<std::string> commands;
  platform::DialogHandler Handler();
};

// Only the clicked commands of a record.
std::vector<std::string> ClicksOnly(const std::vector<std::string>& commands);

// Registers the test child class with the given handlers (replacing an earlier registration).
void RegisterChildClass(platform::WindowClass handlers);

// Lets the event loop deliver what is queued.
void ProcessEvents();

// What the screen shows at `at` (client pixels of `widget`), read from the window system.
QColor ScreenPixel(QWidget* widget, QPoint at);

// Opens the every-kind test dialog, sets `exposed` once it is on screen, then invalidates its
// child window once and lets that paint run (paint handlers may test `exposed`).
void ExposeAndRepaintChildWindow(bool& exposed);

}  // namespace window_test
