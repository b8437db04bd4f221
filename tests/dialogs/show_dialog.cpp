// Test tool: opens one dialog by its template name after the program's start-up, for looking at
// it on a real display (screenshots). Not part of the program. Usage: show_dialog NAME
#include <QApplication>
#include <cstdio>
#include <string>

#include "dialogs/analysis_dialog.h"
#include "dialogs/notices.h"
#include "dialogs/start_dialog.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: show_dialog NAME\n");
    return 2;
  }
  shell::Initialise();
  const std::string name = argv[1];
  std::int32_t result = -1;
  if (name == "SUPPFUNS") {
    result = dialogs::RunSupportedFunctions({});
  } else if (name == "SETDELAY") {
    result = dialogs::RunSetDelay({});
  } else if (name == "MOXABOUT") {
    result = dialogs::RunStartDialog({});
  } else if (name == "APROGRAM") {
    result = dialogs::RunAboutBox({});
  } else if (name == "FUNSIMP" || name == "FUNPAR") {
    result = dialogs::RunAnalysisDialog(
        name == "FUNPAR" ? dialogs::AnalysisDialog::Funpar : dialogs::AnalysisDialog::Funsimp, {});
  } else {
    result = dialogs::RunNotice(name, {});
  }
  shell::ReleaseStartupResources();
  return result < 0 ? 1 : 0;
}
