// The save-file dialog and the warning, built from Qt's own dialogs.
#include "platform/window/common_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/window/layer_state.h"

namespace platform {

namespace {

QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* OwnerWidget(Window owner) {
  const detail::WindowRecord* record = detail::Find(owner);
  return record != nullptr && record->widget ? record->widget->window() : nullptr;
}

// The folder of the last path chosen in this run; before the first, the current folder. Kept
// here rather than left to the toolkit's memory of other runs and programs.
QString& LastFolder() {
  static QString folder = QDir::currentPath();
  return folder;
}

bool HaveApplication() {
  return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

std::optional<std::string> AskSavePicturePath(Window owner, std::string_view title,
                                              std::string_view suggestedName) {
  if (!HaveApplication()) return std::nullopt;
  // Qt's own dialog on every desktop: it looks the same everywhere and tests can fill it in.
  QFileDialog dialog(OwnerWidget(owner), Latin1(title));
  dialog.setObjectName(QStringLiteral("savePictureDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The type chosen gives the extension a name without one gets.
  const QStringList types = {QStringLiteral("PNG pictures (*.png)"),
                             QStringLiteral("SVG pictures (*.svg)"),
                             QStringLiteral("PDF documents (*.pdf)")};
  const QStringList suffixes = {QStringLiteral("png"), QStringLiteral("svg"),
                                QStringLiteral("pdf")};
  dialog.setNameFilters(types);
  dialog.setDirectory(LastFolder());
  dialog.selectFile(Latin1(suggestedName));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  QString path = chosen.front();
  if (QFileInfo(path).suffix().isEmpty()) {
    path += QLatin1Char('.') +
            suffixes.value(types.indexOf(dialog.selectedNameFilter()), suffixes.front());
  }
  LastFolder() = QFileInfo(path).absolutePath();
  return QFile::encodeName(path).toStdString();
}

void ShowWarning(Window owner, std::string_view title, std::string_view text) {
  if (!HaveApplication()) return;
  QMessageBox box(QMessageBox::Warning, Latin1(title), Latin1(text), QMessageBox::Ok,
                  OwnerWidget(owner));
  box.setObjectName(QStringLiteral("warningBox"));
  box.exec();
}

}  // namespace platform
