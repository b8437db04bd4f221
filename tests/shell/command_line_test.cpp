// The desktop program's command line: --help and --version answered without a display, every
// other argument (the toolkit's own options among them) refused with the usage line and 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_run.h"

namespace {

constexpr char kUsage[] = "usage: curvimo [--help | --version]\n";

// With no display at all: a program that started its windows would fail to, so an answer
// proves it was given before the toolkit started; the timeout ends one that did start.
testsupport::CommandRun RunProgram(const std::string& arguments) {
  return testsupport::RunCommand(
      "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 " +
      std::string(CURVIMO_PROGRAM) + " " + arguments);
}

TEST(CommandLine, HelpAndVersionAreAnsweredOnStandardOutput) {
  const testsupport::CommandRun help = RunProgram("--help");
  EXPECT_EQ(help.exitCode, 0) << help.err;
  EXPECT_NE(help.out.find("graphical analysis of a real function"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find(kUsage), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");

  const testsupport::CommandRun version = RunProgram("--version");
  EXPECT_EQ(version.exitCode, 0) << version.err;
  EXPECT_EQ(version.out, std::string("curvimo ") + CURVIMO_PROJECT_VERSION + "\n");
  EXPECT_EQ(version.err, "");
}

TEST(CommandLine, AnyOtherArgumentIsRefusedWithTheUsageLine) {
  const std::vector<std::string> refused = {
      "-reverse",                  // the toolkit would mirror the start dialog
      "-stylesheet /nonexistent",  // the toolkit would read the file
      "-platform offscreen",
      "--help --version",
      "--help extra",
      "-h",
      "--",
      "''",
      "formula.txt",
  };
  for (const std::string& arguments : refused) {
    const testsupport::CommandRun run = RunProgram(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments;
    EXPECT_EQ(run.err, kUsage) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
  }
}

}  // namespace
