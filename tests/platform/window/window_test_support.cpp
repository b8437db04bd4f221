// Helpers of the window tests.
#include "window_test_support.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "platform/window/layer_state.h"
#include "test_template.h"

namespace window_test {

// Gives null for a handle without a record, so callers that may outlive the window must test the
// result.
QWidget* WidgetOf(platform::Window window) {
  const platform::detail::WindowRecord* record = platform::detail::Find(window);
  return record != nullptr ? record->widget.data() : nullptr;
}

// Wraps the handler so that Init also starts two timers, then blocks in runModal until the dialog
// ends. Because of that, a script may capture the caller's locals by reference.
std::int32_t RunScripted(const platform::DialogTemplate& dialogTemplate,
                         platform::DialogHandler handler,
                         std::function<void(platform::Dialog)> script, platform::Window owner) {
  auto wrapped = [handler = std::move(handler), script = std::move(script)](
                     platform::Dialog& dialog, const platform::DialogMessage& message) {
    if (message.kind == platform::DialogMessage::Kind::Init) {
      // Both timers run after this message has been handled, so they keep a copy of the handle.
      // The widget is their context object: once it is destroyed, Qt drops the calls.
      const platform::Dialog opened = dialog;
      // The script starts once the dialog is active, as a user would find it.
      QTimer::singleShot(0, WidgetOf(opened), [opened, script] {
        // The result of the wait is discarded: after two seconds the script runs even if the
        // dialog never became active.
        if (QWidget* widget = WidgetOf(opened)) (void)QTest::qWaitForWindowActive(widget, 2000);
        script(opened);
      });
      // Counted from Init, so the wait for activation uses up part of the five seconds. It needs a
      // running event loop to fire.
      QTimer::singleShot(5000, WidgetOf(opened), [opened] { opened.end(-99); });
    }
    // An empty handler is allowed, as in ExposeAndRepaintChildWindow; then Init is answered with
    // true and other messages with false.
    if (handler) return handler(dialog, message);
    return message.kind == platform::DialogMessage::Kind::Init;
  };
  return platform::runModal(dialogTemplate, wrapped, owner);
}

std::string Describe(const platform::DialogMessage& message) {
  using Kind = platform::DialogMessage::Kind;
  using platform::Notification;
  switch (message.kind) {
    case Kind::Init:
      return "init";
    case Kind::FocusGained:
      return "focus";
    case Kind::Shortcut:
      switch (message.shortcut) {
        case platform::Shortcut::Copy:
          return "copy";
        case platform::Shortcut::Save:
          return "save";
        case platform::Shortcut::Print:
          return "print";
        case platform::Shortcut::Menu:
          return "menu";
      }
      // Reached only by a value outside the four shortcuts, since each case above returns.
      return "?";
    case Kind::Key:
      return "key " + std::to_string(static_cast<int>(message.key));
    case Kind::StaticColour:
      return "colour " + std::to_string(message.control);
    case Kind::Command:
      break;
  }
  // Indexed by the numeric value of the notification, so the order must follow the enum: value 1
  // gives "command 104 text". A notification added there needs a name here.
  const char* names[] = {"clicked", "text", "focus-in", "focus-out", "selection", "enter"};
  return "command " + std::to_string(message.control) + " " +
         names[static_cast<int>(message.notification)];
}

// The handler keeps a pointer to this recorder, which must stay in place and alive while the
// dialog runs.
platform::DialogHandler Recorder::Handler() {
  return [this](platform::Dialog&, const platform::DialogMessage& message) {
    if (message.kind == platform::DialogMessage::Kind::Command ||
        message.kind == platform::DialogMessage::Kind::Shortcut) {
      commands.push_back(Describe(message));
    }
    return message.kind == platform::DialogMessage::Kind::Init;
  };
}

std::vector<std::string> ClicksOnly(const std::vector<std::string>& commands) {
  std::vector<std::string> clicks;
  for (const std::string& c : commands) {
    // Relies on the wording of Describe, which puts the notification last.
    if (c.ends_with("clicked")) clicks.push_back(c);
  }
  return clicks;
}

void RegisterChildClass(platform::WindowClass handlers) {
  // Removing the earlier class first lets successive tests install different handlers under the
  // one name.
  platform::UnregisterWindowClass(childClass);
  handlers.name = childClass;
  platform::RegisterWindowClass(std::move(handlers));
}

void ProcessEvents() {
  // Handling an event can queue another, such as a repaint, which a later pass then picks up.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

QColor ScreenPixel(QWidget* widget, QPoint at) {
  // The grab is made from the top-level window, so the point is first translated into its
  // coordinates.
  const QPoint inWindow = widget->mapTo(widget->window(), at);
  return QGuiApplication::primaryScreen()
      ->grabWindow(widget->window()->winId(), inWindow.x(), inWindow.y(), 1, 1)
      .toImage()
      .pixelColor(0, 0);
}

void ExposeAndRepaintChildWindow(bool& exposed) {
  RunScripted(everyKind, {}, [&](platform::Dialog dialog) {
    // Set before the queue is drained and the child invalidated, so the paint asked for below
    // finds the flag already up.
    exposed = QTest::qWaitForWindowExposed(WidgetOf(dialog));
    ProcessEvents();
    dialog.Control(childWindow).invalidate();
    ProcessEvents();
    dialog.end(0);
  });
}

}  // namespace window_test
