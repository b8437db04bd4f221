// The clipboard through the application's QClipboard.
#include "platform/window/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/image/qimage_bridge.h"

namespace platform {

namespace {

QClipboard* SystemClipboard() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return nullptr;
  return QGuiApplication::clipboard();
}

}  // namespace

bool PutImageOnClipboard(const Surface& image) {
  QClipboard* clipboard = SystemClipboard();
  if (clipboard == nullptr || image.IsEmpty()) return false;
  // A deep copy: the wrapped pixels belong to a surface that changes or goes away.
  clipboard->setImage(WrapAsQImage(image).copy());
  return true;
}

Surface ImageOnClipboard() {
  QClipboard* clipboard = SystemClipboard();
  if (clipboard == nullptr) return {};
  const QImage image = clipboard->image();
  if (image.isNull()) return {};
  return SurfaceFromQImage(image);
}

}  // namespace platform
