// SVG and PDF files of drawing records, painted through Qt's SVG generator and PDF writer into
// memory and written whole.
#include "platform/vector/vector_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <memory>

#include "platform/file/file_replacement.h"
#include "platform/vector/record_painter.h"

namespace platform {

namespace {

// Fonts need an application; a program that has none (the command-line tool) gets one that
// shows nothing, kept to the end of the process.
void EnsureApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 3;
  static char name[] = "curvimo", option[] = "-platform", platformName[] = "offscreen";
  static char* argv[] = {name, option, platformName, nullptr};
  // Its start-up notes (no runtime folder, for one) are not the command's to print.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
}

QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QByteArray SvgBytes(const DrawingRecord& record, std::string_view title) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(record.Width(), record.Height()));
  svg.setViewBox(QRect(0, 0, record.Width(), record.Height()));
  // At the resolution browsers take for CSS pixels, one surface pixel shows as one pixel.
  svg.setResolution(96);
  svg.setTitle(Latin1(title));
  {
    QPainter painter(&svg);
    PaintRecord(painter, record);
  }
  return buffer.data();
}

QByteArray PdfBytes(const DrawingRecord& record, std::string_view title) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // One surface pixel a point, the page the picture's size with no margins.
    QPdfWriter pdf(&buffer);
    pdf.setResolution(72);
    pdf.setTitle(Latin1(title));
    pdf.setCreator(QStringLiteral("Curvimo"));
    pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(record.Width(), record.Height()),
                                            QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&pdf);
    PaintRecord(painter, record);
  }
  return buffer.data();
}

}  // namespace

std::string SaveVectorPicture(const DrawingRecord& record, const std::string& path,
                              VectorFormat format, std::string_view title) {
  if (record.Width() <= 0 || record.Height() <= 0)
    return "a picture without pixels cannot be saved";
  EnsureApplication();
  const QByteArray bytes =
      format == VectorFormat::Svg ? SvgBytes(record, title) : PdfBytes(record, title);
  if (bytes.isEmpty()) return "cannot paint the picture as vectors";
  return ReplaceFile(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

}  // namespace platform

// The entry the command-line tool finds when it loads this code as a module.
extern "C" void curvimo_save_vector_picture(const platform::DrawingRecord& record,
                                            const std::string& path, platform::VectorFormat format,
                                            std::string_view title, std::string& failure) {
  failure = platform::SaveVectorPicture(record, path, format, title);
}
