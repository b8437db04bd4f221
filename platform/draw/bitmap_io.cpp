// Loading bitmaps from the resource system and from files, saving PNGs, and the Qt views of a
// Surface that these and the window layer use.
#include "platform/draw/bitmap_io.h"

#include <QString>
#include <cstring>

#include "platform/draw/png_file.h"
#include "platform/draw/qimage_bridge.h"
#include "platform/file/file_replacement.h"

namespace platform {

// Moves pixels between Surface, QImage and files. Loading decodes into a QImage and copies its
// rows into a new Surface. The two wrappers copy nothing: their QImage points at the surface's own
// pixels, so the surface must outlive it.
QImage WrapAsQImage(Surface& surface) {
  return QImage(reinterpret_cast<uchar*>(surface.Bits()), surface.Width(), surface.Height(),
                qsizetype(surface.Width()) * 4, QImage::Format_RGB32);
}

QImage WrapAsQImage(const Surface& surface) {
  // The const pointer selects QImage's read-only constructor, so modifying the image makes it
  // detach into its own copy first.
  return QImage(reinterpret_cast<const uchar*>(surface.Bits()), surface.Width(), surface.Height(),
                qsizetype(surface.Width()) * 4, QImage::Format_RGB32);
}

Surface SurfaceFromQImage(const QImage& image) {
  // Gives four-byte 0xFFRRGGBB pixels, the layout of a Surface word, whatever the source format.
  const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
  Surface surface(opaque.width(), opaque.height());
  for (int y = 0; y < opaque.height(); ++y) {
    // Copying by row keeps the result independent of the image's line stride.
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

bool SavePng(const Surface& surface, const std::string& path, std::string* failure) {
  std::string why;
  std::vector<std::uint8_t> png;
  if (surface.IsEmpty()) {
    why = "a picture without pixels cannot be a PNG";
  } else if ((png = EncodePng(surface)).empty()) {
    why = "cannot encode the picture as PNG";
  } else {
    why =
        ReplaceFile(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  }
  // Assigned on success too, when `why` is empty, so an earlier message is cleared.
  if (failure != nullptr) *failure = why;
  return why.empty();
}

}  // namespace platform
