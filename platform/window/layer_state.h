// Inside the window layer: the table from handles to widgets, the gate that holds back messages
// during a pause or a paint, and the flush that puts drawn pixels on the screen.
#pragma once

#include <QEvent>
#include <QFont>
#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "platform/window/dialog_template.h"
#include "platform/window/window_handle.h"

namespace platform::detail {

// Posted to a class window to deliver its queued paint.
inline constexpr QEvent::Type paintRequestEvent = static_cast<QEvent::Type>(QEvent::User + 731);

enum class WindowRole : std::uint8_t { Dialog, Control, ClassWindow };

struct WindowRecord {
  QPointer<QWidget> widget;
  WindowRole role = WindowRole::Control;
  ControlKind kind = ControlKind::LeftText;  // controls only
  std::int32_t id = 0;
};

// Gives the widget a handle; the entry goes when the widget is destroyed.
Window Register(QWidget* widget, WindowRole role, ControlKind kind, std::int32_t id);
const WindowRecord* Find(Window window);  // null for a null or stale handle
// The handle goes null at once, before Qt deletes the widget.
void Unregister(const QWidget* widget);
Window HandleOf(const QWidget* widget);  // null when the widget has none

// Where a widget's client area starts inside it (past its border).
QPoint ClientOrigin(const QWidget* widget);

// The frame counted around a top-level widget's client area in its window rectangle.
QMargins FrameMargins(const QWidget* widget);

// Handlers run inside a scope so that drawing in them reaches the screen at once.
class HandlerScope {
 public:
  HandlerScope();
  ~HandlerScope();
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;
  static bool Active();
};

// True while sleepMs runs: commands, input and paints are held back.
bool Paused();
// True while a class window's paint handler runs: other paints wait for its end.
bool Painting();
class PaintScope {
 public:
  PaintScope();
  ~PaintScope();
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
};
// A paint that could not be delivered now: run when the pause or the paint ends.
void DeferPaint(QWidget* classWindow);
void PauseBegins();
void PauseEnds();

// Paints every widget that waits for it and pushes the pixels to the screen, without delivering
// any input.
void FlushScreen();

// The layer's common set-up, done once: style, no quitting when the last window closes, the
// accessible interfaces.
void EnsureInitialised();

// The dialog font and the face colour.
QFont DialogFont();

}  // namespace platform::detail
