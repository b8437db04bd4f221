// Entry point of the desktop program: the application object, then the program itself.
#include <QApplication>

#include "platform/window/text_dump.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Only the start dialog's Exit ends the program, not the last window closing.
  QApplication::setQuitOnLastWindowClosed(false);
  // Lets the tests of the real program read what its dialogs show.
  platform::InstallTextDumpOnSignal();
  return shell::RunProgram();
}
