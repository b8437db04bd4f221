// Entry point of the desktop program: the two options it answers, the application object with
// no arguments of the user's, then the program itself.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "curvimo/version.h"
#include "platform/draw/drawing_objects.h"
#include "platform/window/text_dump.h"
#include "shell/startup.h"

namespace {

constexpr char kUsage[] = "usage: curvimo [--help | --version]\n";

constexpr char kHelp[] =
    "curvimo: graphical analysis of a real function of one variable\n"
    "\n"
    "Type y = f(x), or a family y = f(x,p), in the dialogs; Curvimo draws it, shows where\n"
    "it cannot be evaluated, and finds its zeros and integrals. Start it without arguments\n"
    "from a desktop session; everything else happens in its windows. curvimo-cli does the\n"
    "same work from the command line.\n"
    "\n";

// The program takes no arguments; it answers these two without starting. The exit code, or
// -1 when the program is to start.
int AnswerCommandLine(int argc, char** argv) {
  if (argc <= 1) return -1;
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kHelp, stdout);
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("curvimo %s\n", curvimo::kVersion);
    return 0;
  }
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int exitCode = AnswerCommandLine(argc, argv); exitCode >= 0) return exitCode;
  // Every graph's labels are drawn in the one face: a program without it is not started.
  if (const std::string why = platform::LoadTextFace(); !why.empty()) {
    std::fprintf(stderr, "curvimo: cannot draw the pictures' text: %s\n", why.c_str());
    return 1;
  }
  // The toolkit gets the program's name alone: its own options (-reverse, -stylesheet, ...)
  // are no input of this program.
  static char fallbackName[] = "curvimo";
  char* toolkitArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
  int toolkitArgc = 1;
  QApplication application(toolkitArgc, toolkitArgv);
  // The application applied the environment's locale to the C library; numbers printed or read
  // through it keep the point of the "C" locale.
  std::setlocale(LC_NUMERIC, "C");
  // Only the start dialog's Exit ends the program, not the last window closing.
  QApplication::setQuitOnLastWindowClosed(false);
  // The desktop matches the windows to the installed entry by this name and shows its icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(curvimo::kApplicationId));
  QIcon icon;
  for (const QString& file : QDir(QStringLiteral(":/icons")).entryList()) {
    icon.addFile(QStringLiteral(":/icons/") + file);
  }
  QApplication::setWindowIcon(icon);
  // Lets the tests of the real program read what its dialogs show.
  platform::InstallTextDumpOnSignal();
  return shell::RunProgram();
}
