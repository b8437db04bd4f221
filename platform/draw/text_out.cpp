// Text of the drawing layer: cell metrics computed from the face's design units, so layouts are
// the same on every machine, and glyphs drawn by Qt into the surface's pixels.
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <map>

#include "platform/draw/canvas.h"
#include "platform/draw/device_context.h"
#include "platform/draw/drawing_objects.h"
#include "platform/draw/qimage_bridge.h"

namespace platform {
namespace {

// The fixed-pitch face (DejaVu Sans Mono), its path set in the top CMakeLists.txt.
constexpr char faceFile[] = CURVIMO_FACE_FILE;
// Its design units: em square, ascender, descender and the advance every character has.
constexpr std::int64_t unitsPerEm = 2048;
constexpr std::int64_t ascentUnits = 1901;
constexpr std::int64_t descentUnits = 483;
constexpr std::int64_t advanceUnits = 1233;
constexpr std::int64_t cellUnits = ascentUnits + descentUnits;

std::int32_t CellHeight(const Font& font) {
  return font.cellHeight >= 1 ? font.cellHeight : Font::DefaultCellHeight;
}

// Nearest integer of height * units / cellUnits.
std::int32_t ScaleToCell(std::int64_t height, std::int64_t units) {
  return static_cast<std::int32_t>((2 * height * units + cellUnits) / (2 * cellUnits));
}

// The face scaled so one character's advance is exactly `cellWidth` pixels, loaded once per
// width. Never destroyed: font engines must not outlive the GUI application at exit. The
// hinting is named: left to the platform, it goes off when the screen is scaled (high DPI), and
// the glyphs in the pictures would change with the screen.
const QRawFont& FaceFor(std::int32_t cellWidth) {
  static auto* faces = new std::map<std::int32_t, QRawFont>;
  auto found = faces->find(cellWidth);
  if (found == faces->end()) {
    const qreal pixelSize = qreal(cellWidth) * unitsPerEm / advanceUnits;
    found = faces
                ->emplace(cellWidth, QRawFont(QString::fromLatin1(faceFile), pixelSize,
                                              QFont::PreferVerticalHinting))
                .first;
  }
  return found->second;
}

bool HaveGuiApplication() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

TextMetrics MeasureFont(const Font& font) {
  const std::int32_t height = CellHeight(font);
  const std::int32_t ascent = ScaleToCell(height, ascentUnits);
  const std::int32_t width = std::max(ScaleToCell(height, advanceUnits), 1);
  return TextMetrics{height, ascent, height - ascent, width, width};
}

void EnsureOffscreenGui() {
  if (QCoreApplication::instance() != nullptr) return;
  // The toolkit's own notes (a missing runtime folder, font cache chatter) are no messages of
  // the program that asked for text: only its critical and fatal ones reach stderr.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
      std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
  });
  static int argc = 3;
  static char name[] = "curvimo", platformOption[] = "-platform", offscreen[] = "offscreen";
  static char* argv[] = {name, platformOption, offscreen, nullptr};
  // Lives until the process ends: text may be drawn at any time.
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
  // The application applied the environment's locale to the C library; numbers printed or read
  // through it keep the point of the "C" locale.
  std::setlocale(LC_NUMERIC, "C");
}

void DeviceContext::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  if (surface == nullptr || text.empty()) return;
  const TextMetrics metrics = MeasureFont(font);
  const std::int64_t cell = metrics.averageCharWidth;
  const std::int64_t count = static_cast<std::int64_t>(text.size());
  // Only the characters whose cells meet the surface are drawn.
  const std::int64_t first = x >= 0 ? 0 : -std::int64_t{x} / cell;
  const std::int64_t last =
      std::min<std::int64_t>(count, (surface->Width() - std::int64_t{x} + cell - 1) / cell);
  const std::int64_t top = std::max<std::int64_t>(y, 0);
  const std::int64_t bottom =
      std::min<std::int64_t>(std::int64_t{y} + metrics.height, surface->Height());
  if (first >= last || top >= bottom) return;
  const std::int64_t left = x + first * cell;  // may lie left of the surface by part of a cell
  const std::int64_t visibleLeft = std::max<std::int64_t>(left, 0);
  const std::int64_t right = std::min<std::int64_t>(x + last * cell, surface->Width());

  {
    Canvas canvas(*surface, DrawMode::Copy);
    if (backgroundMode == BackgroundMode::Opaque) {
      for (std::int64_t row = top; row < bottom; ++row) {
        canvas.PaintRun(left, right, row, backgroundColour);
      }
    }
  }
  EnsureOffscreenGui();
  const QRawFont& face = FaceFor(metrics.averageCharWidth);
  if (!HaveGuiApplication() || !face.isValid()) return;

  QString characters;
  for (std::int64_t i = first; i < last; ++i) {
    characters.append(QChar(static_cast<unsigned char>(text[std::size_t(i)])));
  }
  QGlyphRun run;
  run.setRawFont(face);
  run.setGlyphIndexes(face.glyphIndexesForString(characters));
  QList<QPointF> positions;
  for (std::int64_t i = 0; i < last - first; ++i) positions.append(QPointF(qreal(i * cell), 0));
  run.setPositions(positions);

  QImage image = WrapAsQImage(*surface);
  QPainter painter(&image);
  // Glyphs that reach past their cells (wide letters, accents) stay inside the text's cells.
  painter.setClipRect(
      QRect(int(visibleLeft), int(top), int(right - visibleLeft), int(bottom - top)));
  painter.setPen(QColor(textColour.red, textColour.green, textColour.blue));
  painter.drawGlyphRun(QPointF(qreal(left), qreal(std::int64_t{y} + metrics.ascent)), run);
  painter.end();
  surface->NotifyChanged(Rect{static_cast<std::int32_t>(visibleLeft),
                              static_cast<std::int32_t>(top), static_cast<std::int32_t>(right),
                              static_cast<std::int32_t>(bottom)});
}

}  // namespace platform

// System libraries that the GUI application starts keep allocations until the process ends:
// the font configuration library its caches, the D-Bus library one buffer of about 1 KB (the
// same at every run of the desktop program). Leak checking in sanitizer builds would report
// them at every exit.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
