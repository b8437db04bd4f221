// Inside the window layer: the widget of a window of a registered class, which shows its surface
// and delivers create, paint, set-cursor, mouse-move, context-menu and destroy to the class's
// handlers.
#pragma once

#include <QCursor>
#include <QWidget>

#include "platform/draw/surface.h"
#include "platform/window/window_class.h"

namespace platform {

struct CursorShape {
  QCursor cursor;
  Point hotSpot;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

namespace detail {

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
  void enterEvent(QEnterEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void DeliverPaint();
  void AskForCursor();
  void SurfaceChanged(const Rect& area);
  void WatchSurface();

  WindowClass windowClass;
  Surface surface;
  bool pendingPaint = false;
  bool eraseBeforePaint = false;
  bool paintPosted = false;
  bool destroyed = false;
  int handlersRunning = 0;
};

// Runs the destroy handlers of every class window inside widget (for a dialog that ends).
void DestroyClassWindowsIn(QWidget* widget);

}  // namespace detail
}  // namespace platform
