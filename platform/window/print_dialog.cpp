// The print dialog and the page: the picture's record painted into the printer, scaled to fit.
#include "platform/window/print_dialog.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "platform/vector/record_painter.h"
#include "platform/window/layer_state.h"

namespace platform {

// Runs in one pass: the print dialog sets up the printer, then the record is replayed through a
// painter on it. `failure` is written only on the two Failed paths; Cancelled and Printed leave it
// as it was.
PrintOutcome PrintPicture(Window owner, const DrawingRecord& record, std::string_view documentName,
                          std::string& failure) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    return PrintOutcome::Cancelled;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromLatin1(documentName.data(), qsizetype(documentName.size())));
  const detail::WindowRecord* ownerRecord = detail::Find(owner);
  // The owner may be a control, so its top-level window becomes the parent; a null or stale handle
  // gives none.
  QWidget* parent =
      ownerRecord != nullptr && ownerRecord->widget ? ownerRecord->widget->window() : nullptr;
  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName(QStringLiteral("printDialog"));
  if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;

  QPainter painter;
  if (!painter.begin(&printer)) {
    failure = "The printer could not be started.";
    return PrintOutcome::Failed;
  }
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  // The smaller ratio keeps the proportions: 400 x 300 on 4800 x 6400 gives min(12, 21.3) = 12,
  // with 1400 pixels left above and below. The floor of 1 avoids dividing by zero for an empty
  // record.
  const double scale = std::min(page.width() / std::max(record.Width(), 1),
                                page.height() / std::max(record.Height(), 1));
  // The painter's origin is the printable area's corner.
  painter.translate((page.width() - scale * record.Width()) / 2,
                    (page.height() - scale * record.Height()) / 2);
  // Scaling follows the translation because the offsets are in printer pixels.
  painter.scale(scale, scale);
  PaintRecord(painter, record);
  if (!painter.end()) {
    failure = "The picture could not be printed.";
    return PrintOutcome::Failed;
  }
  return PrintOutcome::Printed;
}

}  // namespace platform
