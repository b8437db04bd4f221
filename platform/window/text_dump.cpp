// The text dump on SIGUSR1: the signal only writes a byte into a pipe; the event loop reads it
// and writes the texts, so nothing unsafe runs inside the signal handler.
#include "platform/window/text_dump.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QSocketNotifier>
#include <QToolTip>
#include <csignal>
#include <cstdio>

#include "platform/window/dialog_widget.h"

namespace platform {

namespace {

int signalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
}

// Only into a file or a pipe: with standard output closed, descriptor 1 may be the window
// system's own connection, and a dump into it would freeze the windows.
bool StandardOutputTakesText() {
  struct stat status {};
  if (fstat(STDOUT_FILENO, &status) != 0) return false;
  return S_ISREG(status.st_mode) || S_ISFIFO(status.st_mode);
}

void DumpTexts() {
  if (!StandardOutputTakesText()) return;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<detail::DialogWidget*>(widget);
    if (dialog == nullptr || !dialog->isVisible()) continue;
    std::printf("dialog: %s\n", dialog->windowTitle().toLocal8Bit().constData());
    const Dialog handle(dialog->Handle());
    for (const std::int32_t id : dialog->ControlIds()) {
      QWidget* control = dialog->ControlWidget(id);
      if (control == nullptr || !control->isVisible()) continue;
      const std::string text = handle.Control(id).Text();
      if (!text.empty()) std::printf("%d\t%s\n", id, text.c_str());
    }
  }
  if (QToolTip::isVisible()) {
    for (const QString& line : QToolTip::text().split(QLatin1Char('\n'))) {
      std::printf("tooltip\t%s\n", line.toLocal8Bit().constData());
    }
  }
  std::fflush(stdout);
}

}  // namespace

void InstallTextDumpOnSignal() {
  if (signalPipe[0] >= 0 || QCoreApplication::instance() == nullptr) return;
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  auto* notifier =
      new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, [] {
    char byte = 0;
    if (read(signalPipe[0], &byte, 1) == 1) DumpTexts();
  });
  std::signal(SIGUSR1, OnSignal);
}

}  // namespace platform
