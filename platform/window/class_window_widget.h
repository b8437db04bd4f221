// Inside the window layer: the widget of a window of a registered class, which shows its surface
// and delivers create, paint, set-cursor, mouse-move, buttons, wheel, context-menu and destroy to
// the class's handlers.
#pragma once

#include <QCursor>
#include <QPointer>
#include <QWidget>

#include "platform/draw/surface.h"
#include "platform/window/class_registry.h"

namespace platform::detail {

class ClassWindowWidget : public QWidget {
  Q_OBJECT
 public:
  ClassWindowWidget(WindowClass windowClass, bool border, QWidget* parent);

  Surface& ScreenSurface() { return surface; }
  void Invalidate(bool erase);
  void RunCreate();
  // Runs the destroy handlers of this window and of its class-window children, then deletes it
  // (later, when one of its handlers is still running).
  void DestroyTree();
  void ShowCursorShape(const QCursor& cursor) { setCursor(cursor); }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void DeliverPaint();
  void AskForCursor();
  void SurfaceChanged(const Rect& area);
  void WatchSurface();
  void DeliverButton(QMouseEvent* event, bool pressed);

  int wheelTurn = 0;  // eighths of a degree the wheel turned short of a whole notch (120)

  WindowClass windowClass;
  Surface surface;
  bool pendingPaint = false;
  bool eraseBeforePaint = false;
  bool paintPosted = false;
  bool destroyed = false;
  int handlersRunning = 0;
};

// The class window whose set-cursor or mouse-move handler runs, or ran last: the one SetCursor
// shapes.
QPointer<ClassWindowWidget>& CursorTarget();

// Runs the destroy handlers of every class window inside widget (for a dialog that ends).
void DestroyClassWindowsIn(QWidget* widget);

}  // namespace platform::detail
