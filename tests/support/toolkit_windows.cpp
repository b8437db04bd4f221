// The toolkit windows of a test, answered from a timer.
#include "toolkit_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <memory>

#include <gtest/gtest.h>

namespace testsupport {
namespace {

// Windows are found by polling: those already open under the name are noted first, then a timer
// looks for a visible top-level one that is not among them and passes it to the step, which can
// read or answer it with the functions below.
QList<QWidget*> OpenWindowsNamed(const QString& objectName) {
  QList<QWidget*> open;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == objectName && widget->isVisible()) open.append(widget);
  }
  return open;
}

}  // namespace

void OnNextToolkitWindow(const QString& objectName, std::function<void(QWidget*)> step) {
  QSet<QWidget*> before;
  for (QWidget* widget : OpenWindowsNamed(objectName)) before.insert(widget);
  // Parentless, since it must outlive this call; the callback frees it on both ways out, window
  // found or time run out.
  auto* timer = new QTimer;
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  QObject::connect(timer, &QTimer::timeout, [=, step = std::move(step)] {
    for (QWidget* widget : OpenWindowsNamed(objectName)) {
      if (before.contains(widget)) continue;
      // Stopped before the step runs: a step that enters an event loop would otherwise let the
      // timer fire again and run it twice. Deletion is deferred because this is the timer's own
      // signal.
      timer->stop();
      timer->deleteLater();
      step(widget);
      return;
    }
    if (clock->elapsed() > 5000) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "no window " << objectName.toStdString() << " opened";
    }
  });
  timer->start(1);
}

std::vector<std::string> MenuEntries(QWidget* menu) {
  std::vector<std::string> entries;
  for (const QAction* action : menu->actions()) {
    QString entry = action->text();
    if (!action->isEnabled()) entry += " (disabled)";
    // A disabled, checked "Grid" gives "Grid (disabled) (checked)".
    if (action->isCheckable()) entry += action->isChecked() ? " (checked)" : " (unchecked)";
    entries.push_back(entry.toStdString());
  }
  return entries;
}

void ChooseMenuEntry(QWidget* menu, const QString& text) {
  auto* popup = qobject_cast<QMenu*>(menu);
  ASSERT_NE(popup, nullptr);
  for (QAction* action : popup->actions()) {
    // The first match wins, and any "&" mnemonic counts as part of the text.
    if (!action->text().startsWith(text)) continue;
    popup->setActiveAction(action);
    QTest::keyClick(popup, Qt::Key_Return);
    break;
  }
  // Nothing chosen (or a disabled entry, which stays open): the user gives up.
  if (popup->isVisible()) QTest::keyClick(popup, Qt::Key_Escape);
}

void AcceptFileDialog(QWidget* dialog, const QString& path) {
  auto* files = qobject_cast<QFileDialog*>(dialog);
  ASSERT_NE(files, nullptr);
  files->selectFile(path);
  // The call is virtual, so QFileDialog's own accept still runs.
  static_cast<QDialog*>(files)->accept();  // the button's own path, public through QDialog
}

QString CloseMessageBox(QWidget* box) {
  auto* message = qobject_cast<QMessageBox*>(box);
  if (message == nullptr) {
    ADD_FAILURE() << "not a message box";
    return {};
  }
  // Read before the click, which closes the box. The box must have an OK button.
  const QString text = message->text();
  message->button(QMessageBox::Ok)->click();
  return text;
}

}  // namespace testsupport
