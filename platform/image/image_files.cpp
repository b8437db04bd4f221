// Loading bitmaps from the resource system and from files, and the Qt views of a Surface that
// these and the window layer use.
#include "platform/image/image_files.h"

#include <QImage>
#include <QString>
#include <cstring>

#include "platform/image/qimage_bridge.h"

namespace platform {

QImage WrapAsQImage(Surface& surface) {
  return QImage(reinterpret_cast<uchar*>(surface.Bits()), surface.Width(), surface.Height(),
                qsizetype(surface.Width()) * 4, QImage::Format_RGB32);
}

QImage WrapAsQImage(const Surface& surface) {
  return QImage(reinterpret_cast<const uchar*>(surface.Bits()), surface.Width(), surface.Height(),
                qsizetype(surface.Width()) * 4, QImage::Format_RGB32);
}

Surface SurfaceFromQImage(const QImage& image) {
  const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
  Surface surface(opaque.width(), opaque.height());
  for (int y = 0; y < opaque.height(); ++y) {
    std::memcpy(surface.Row(y), opaque.constScanLine(y), std::size_t(opaque.width()) * 4);
  }
  return surface;
}

std::optional<Surface> LoadImageFile(const std::string& path) {
  const QImage image(QString::fromStdString(path));
  if (image.isNull()) return std::nullopt;
  return SurfaceFromQImage(image);
}

std::optional<Surface> LoadBitmap(const std::string& name) {
  return LoadImageFile(":/bitmaps/" + name + ".png");
}

}  // namespace platform
