// The widget of a class window: the coalesced paint, the shown surface and its flushing, mouse
// moves, buttons, the wheel and context-menu requests in client pixels, the cursor it asks for, and
// destruction.
#include "platform/window/class_window_widget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>
#include <optional>

#include "platform/image/qimage_bridge.h"
#include "platform/window/layer_state.h"

namespace platform::detail {
namespace {

// Counts a running handler of the window, so that destroying it from inside waits.
class Busy {
 public:
  explicit Busy(int& counter) : count(counter) { ++count; }
  ~Busy() { --count; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  int& count;
};

}  // namespace

QPointer<ClassWindowWidget>& CursorTarget() {
  static QPointer<ClassWindowWidget> target;
  return target;
}

ClassWindowWidget::ClassWindowWidget(WindowClass cls, bool border, QWidget* parent)
    : QWidget(parent), windowClass(std::move(cls)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  const int edge = border ? kWindowBorderWidth : 0;
  setContentsMargins(edge, edge, edge, edge);
}

void ClassWindowWidget::WatchSurface() {
  surface.SetChangeListener([this](const Rect& area) { SurfaceChanged(area); });
}

void ClassWindowWidget::SurfaceChanged(const Rect& area) {
  update(QRect(area.left, area.top, static_cast<int>(area.Width()), static_cast<int>(area.Height()))
             .translated(ClientOrigin(this)));
  // A handler that draws and then goes on computing must not leave the screen behind.
  if (HandlerScope::Active()) FlushScreen();
}

void ClassWindowWidget::RunCreate() {
  const QSize client = contentsRect().size();
  surface = Surface(client.width(), client.height(), windowClass.background);
  WatchSurface();
  if (windowClass.onCreate) {
    Busy busy(handlersRunning);
    HandlerScope scope;
    windowClass.onCreate(HandleOf(this));
  }
}

void ClassWindowWidget::Invalidate(bool erase) {
  pendingPaint = true;
  eraseBeforePaint = eraseBeforePaint || erase;
  if (!paintPosted && !destroyed) {
    paintPosted = true;
    QCoreApplication::postEvent(this, new QEvent(paintRequestEvent));
  }
}

void ClassWindowWidget::DeliverPaint() {
  paintPosted = false;
  if (!pendingPaint || destroyed) return;
  if (Paused() || Painting()) {
    DeferPaint(this);  // never a paint inside a paint or a pause
    return;
  }
  if (!isVisible()) return;  // painted when shown
  pendingPaint = false;
  if (eraseBeforePaint) {
    eraseBeforePaint = false;
    surface.Fill(windowClass.background);
    update();
  }
  if (windowClass.onPaint) {
    Busy busy(handlersRunning);
    PaintScope painting;
    HandlerScope scope;
    windowClass.onPaint(HandleOf(this));
  }
  if (pendingPaint && !destroyed) Invalidate(false);
}

bool ClassWindowWidget::event(QEvent* e) {
  if (e->type() == paintRequestEvent) {
    DeliverPaint();
    return true;
  }
  return QWidget::event(e);
}

void ClassWindowWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect inside = contentsRect();
  if (inside != rect()) {
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  if (surface.IsEmpty()) return;
  painter.setClipRect(inside);
  // On a scaled screen each surface pixel becomes a block of whole screen pixels, unblurred.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(inside.topLeft(), WrapAsQImage(std::as_const(surface)));
}

void ClassWindowWidget::resizeEvent(QResizeEvent*) {
  const QSize client = contentsRect().size();
  if (client.width() == surface.Width() && client.height() == surface.Height()) return;
  // Keep what overlaps, fill the rest with the background.
  Surface resized(client.width(), client.height(), windowClass.background);
  for (std::int32_t y = 0; y < std::min(resized.Height(), surface.Height()); ++y) {
    std::copy_n(surface.Row(y), std::min(resized.Width(), surface.Width()), resized.Row(y));
  }
  surface = std::move(resized);
  WatchSurface();
}

void ClassWindowWidget::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (pendingPaint) Invalidate(false);
}

void ClassWindowWidget::AskForCursor() {
  CursorTarget() = this;
  bool chosen = false;
  if (windowClass.onSetCursor) {
    Busy busy(handlersRunning);
    HandlerScope scope;
    chosen = windowClass.onSetCursor(HandleOf(this));
  }
  if (!chosen) setCursor(Qt::ArrowCursor);
}

void ClassWindowWidget::enterEvent(QEnterEvent* e) {
  QWidget::enterEvent(e);
  if (!Paused()) AskForCursor();
}

void ClassWindowWidget::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  if (Paused() || destroyed || !windowClass.onMouseLeave) return;
  Busy busy(handlersRunning);
  HandlerScope scope;
  windowClass.onMouseLeave(HandleOf(this));
}

void ClassWindowWidget::mouseMoveEvent(QMouseEvent* e) {
  if (Paused() || destroyed) return;
  AskForCursor();
  if (destroyed || !windowClass.onMouseMove) return;
  // The surface pixel under the pointer. On a scaled screen the pointer sits on a fraction of
  // a pixel, and the widget's position is rounded, naming the next pixel for the right or lower
  // half of each one; the window position keeps the fraction. Moves that the toolkit makes up
  // itself carry no window position of their own: theirs is taken as it is.
  QPoint at = e->position().toPoint();
  const QPointF scene = e->scenePosition();
  const QPointF fraction = scene - QPointF(mapTo(window(), at));
  if (std::abs(fraction.x()) < 1 && std::abs(fraction.y()) < 1) {
    at = mapFrom(window(), QPoint(static_cast<int>(std::floor(scene.x())),
                                  static_cast<int>(std::floor(scene.y()))));
  }
  const QPoint client = at - ClientOrigin(this);
  Busy busy(handlersRunning);
  HandlerScope scope;
  windowClass.onMouseMove(HandleOf(this), Point{client.x(), client.y()});
}

namespace {

std::optional<MouseButton> ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    case Qt::RightButton:
      return MouseButton::Right;
    default:
      return std::nullopt;
  }
}

}  // namespace

void ClassWindowWidget::DeliverButton(QMouseEvent* e, bool pressed) {
  const auto& handler = pressed ? windowClass.onMouseDown : windowClass.onMouseUp;
  const std::optional<MouseButton> button = ButtonOf(e->button());
  if (Paused() || destroyed || !handler || !button) {
    e->ignore();
    return;
  }
  const QPoint client = e->position().toPoint() - ClientOrigin(this);
  Busy busy(handlersRunning);
  HandlerScope scope;
  handler(HandleOf(this), *button, Point{client.x(), client.y()});
}

void ClassWindowWidget::mousePressEvent(QMouseEvent* e) {
  DeliverButton(e, true);
}

void ClassWindowWidget::mouseReleaseEvent(QMouseEvent* e) {
  DeliverButton(e, false);
}

void ClassWindowWidget::wheelEvent(QWheelEvent* e) {
  if (Paused() || destroyed || !windowClass.onWheel) {
    e->ignore();
    return;
  }
  // Fine-grained wheels send fractions of a notch: they add up to whole ones.
  wheelTurn += e->angleDelta().y();
  const int notches = wheelTurn / 120;
  if (notches == 0) return;
  wheelTurn -= notches * 120;
  const QPoint client = e->position().toPoint() - ClientOrigin(this);
  Busy busy(handlersRunning);
  HandlerScope scope;
  windowClass.onWheel(HandleOf(this), Point{client.x(), client.y()}, notches);
}

void ClassWindowWidget::contextMenuEvent(QContextMenuEvent* e) {
  if (Paused() || destroyed || !windowClass.onContextMenu) {
    e->ignore();
    return;
  }
  const QPoint client = e->pos() - ClientOrigin(this);
  Busy busy(handlersRunning);
  HandlerScope scope;
  windowClass.onContextMenu(HandleOf(this), Point{client.x(), client.y()});
}

void ClassWindowWidget::DestroyTree() {
  if (destroyed) return;
  destroyed = true;
  if (windowClass.onDestroy) {
    Busy busy(handlersRunning);
    HandlerScope scope;
    windowClass.onDestroy(HandleOf(this));
  }
  DestroyClassWindowsIn(this);
  Unregister(this);
  surface.SetChangeListener({});
  hide();
  setParent(nullptr);  // out of the dialog at once, whenever Qt deletes it
  if (handlersRunning > 0) {
    deleteLater();
  } else {
    delete this;
  }
}

void DestroyClassWindowsIn(QWidget* widget) {
  const auto children =
      widget->findChildren<ClassWindowWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (ClassWindowWidget* child : children) child->DestroyTree();
  for (QWidget* other : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (qobject_cast<ClassWindowWidget*>(other) == nullptr) DestroyClassWindowsIn(other);
  }
}

}  // namespace platform::detail
