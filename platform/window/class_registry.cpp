// Window classes of our own: registering them, creating a window of a class, and the cursors a
// class window shows.
#include "platform/window/class_registry.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <map>

#include "platform/window/class_window_widget.h"
#include "platform/window/layer_state.h"

namespace platform {

// The header only declares this type, which keeps Qt's cursor class out of it. Copies of a Cursor
// share one shape, const once loaded.
struct CursorShape {
  QCursor cursor;
  Point hotSpot;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

namespace {

// Built on first use, so it exists whenever the first registration comes. The transparent
// std::less<> lets find take a string_view without making a string.
std::map<std::string, WindowClass, std::less<>>& Classes() {
  static std::map<std::string, WindowClass, std::less<>> classes;
  return classes;
}

}  // namespace

bool RegisterWindowClass(WindowClass windowClass) {
  if (windowClass.name.empty()) return false;
  auto& classes = Classes();
  if (classes.count(windowClass.name) != 0) return false;
  // The key needs its own string, since windowClass is moved into the map in the same call.
  std::string name = windowClass.name;
  classes.emplace(std::move(name), std::move(windowClass));
  return true;
}

// Open windows keep working: each widget holds its own copy of the class. An unknown name is
// ignored.
void UnregisterWindowClass(std::string_view name) {
  auto& classes = Classes();
  const auto it = classes.find(name);
  if (it != classes.end()) classes.erase(it);
}

Window CreateWindowOfClass(std::string_view className, std::string_view title, Window parent,
                           Rect place, WindowFlag flags, std::int32_t id) {
  detail::EnsureInitialised();
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return {};
  const auto& classes = Classes();
  const auto it = classes.find(className);
  if (it == classes.end()) return {};
  const detail::WindowRecord* parentRecord = detail::Find(parent);
  // A stale parent handle fails here instead of quietly producing a top-level window.
  if (parent.IsValid() && parentRecord == nullptr) return {};
  QWidget* parentWidget = parentRecord != nullptr ? parentRecord->widget.data() : nullptr;
  const auto bits = static_cast<std::uint32_t>(flags);
  auto* widget = new detail::ClassWindowWidget(
      it->second, (bits & static_cast<std::uint32_t>(WindowFlag::Border)) != 0, parentWidget);
  widget->setWindowTitle(QString::fromLatin1(title.data(), static_cast<int>(title.size())));
  // Qt places a child from its parent's outer corner, place counts from the client area: with a
  // client origin of (1, 1), (10, 5) becomes (11, 6).
  const QPoint origin = parentWidget != nullptr ? detail::ClientOrigin(parentWidget) : QPoint();
  widget->setGeometry(QRect(origin + QPoint(place.left, place.top),
                            QSize(static_cast<int>(std::max<std::int64_t>(0, place.Width())),
                                  static_cast<int>(std::max<std::int64_t>(0, place.Height())))));
  // Must follow setGeometry and precede RunCreate, which sizes the surface from the widget and
  // passes its handle to the create handler.
  const Window handle =
      detail::Register(widget, detail::WindowRole::ClassWindow, ControlKind::Window, id);
  const QPointer<detail::ClassWindowWidget> alive(widget);
  widget->RunCreate();
  // Both checks matter: a window destroyed inside its own handler is unregistered at once but
  // deleted later, so the pointer may still be set.
  if (!alive || detail::Find(handle) == nullptr) return {};  // destroyed by its create handler
  if ((bits & static_cast<std::uint32_t>(WindowFlag::Visible)) != 0) {
    widget->show();
    widget->Invalidate(true);
  }
  return handle;
}

Point Cursor::HotSpot() const {
  return shape ? shape->hotSpot : Point{};
}
std::int32_t Cursor::Width() const {
  return shape ? shape->width : 0;
}
std::int32_t Cursor::Height() const {
  return shape ? shape->height : 0;
}

Cursor LoadCursorResource(std::string_view name) {
  Cursor cursor;
  const QString path = QStringLiteral(":/cursors/%1.png")
                           .arg(QString::fromLatin1(name.data(), static_cast<int>(name.size())));
  const QImage image(path);
  // A QPixmap needs a running GUI application; a QImage does not.
  if (image.isNull() || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    return cursor;
  }
  // The hot spot travels in the image as the text "x,y"; a missing one means the corner.
  const QStringList parts = image.text(QStringLiteral("HotSpot")).split(QLatin1Char(','));
  Point hotSpot;
  // "3, 7" gives (3, 7) and "3" alone (0, 0); a part that is no number counts as 0.
  if (parts.size() == 2) hotSpot = Point{parts[0].trimmed().toInt(), parts[1].trimmed().toInt()};
  auto shape = std::make_shared<CursorShape>();
  shape->cursor = QCursor(QPixmap::fromImage(image), hotSpot.x, hotSpot.y);
  shape->hotSpot = hotSpot;
  shape->width = image.width();
  shape->height = image.height();
  cursor.shape = std::move(shape);
  return cursor;
}

// Does nothing once the target widget is gone. Inside a set-cursor handler the shape lasts only if
// the handler returns true; otherwise AskForCursor restores the arrow.
void SetCursor(const Cursor& cursor) {
  detail::ClassWindowWidget* target = detail::CursorTarget();
  if (target == nullptr) return;
  target->ShowCursorShape(cursor.shape ? cursor.shape->cursor : QCursor(Qt::ArrowCursor));
}

}  // namespace platform
