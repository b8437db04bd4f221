// curvimo-cli when what it writes does not arrive, run as a program: standard output that cannot
// be written (a full disk, closed, a reader gone), a picture file the user may not write, and
// a run ended by a signal in the middle of its writing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "command_run.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using clitest::Content;
using clitest::Entries;
using clitest::Folder;

const std::string kCli = CURVIMO_CLI;

TEST(CliLostOutput, StandardOutputThatCannotBeWrittenIsAnErrorOfEveryCommand) {
  const fs::path folder = Folder();
  const std::string picture = (folder / "picture.png").string();
  struct Case {
    std::string arguments;
    std::string command;  // as the message names it
  };
  const std::vector<Case> cases = {
      {"eval 'sin(x)' --x 1", "eval"},
      {"zero brent 'cos(x)-x' --a 0 --b 1 --receipt", "zero"},
      {"integrate qag 'exp(x)' --a 0 --b 1", "integrate"},
      {"compile '2*x-sin(x)'", "compile"},
      {"sample 'sin(x)' --from 0 --to 1 --n 5", "sample"},
      {"track zero brent 'x^2-p' --a 0 --b 3 --p 1:2:0.5", "track"},
      {"read real 1.5", "read"},
      {"read real abc", "read"},
      {"format SCI9_2 1.5", "format"},
      {"plot 'sin(x)' --from 0 --to 1 --faults -o " + picture, "plot"},
      {"track integral qag 'p*x' --a 0 --b 1 --p 0:2:1 -o " + picture, "track"},
      {"plot 'sin(x)' --from 0 --to 1 -o -", "plot"},  // the picture itself
      {"eval --help", "eval"},
      {"--version", ""},
  };
  const struct {
    std::string redirection;
    std::string reason;
  } sinks[] = {{">/dev/full", "No space left on device"}, {">&-", "Bad file descriptor"}};
  for (const auto& sink : sinks) {
    for (const Case& c : cases) {
      const testsupport::CommandRun run = testsupport::RunCommand(
          "LSAN_OPTIONS=print_suppressions=0 " + kCli + " " + c.arguments + " " + sink.redirection);
      const std::string named = c.command.empty() ? "" : " " + c.command;
      EXPECT_EQ(run.exitCode, 1) << c.arguments << " " << sink.redirection << "\n" << run.err;
      EXPECT_EQ(run.err,
                "curvimo-cli" + named + ": cannot write standard output: " + sink.reason + "\n")
          << c.arguments << " " << sink.redirection;
    }
  }
  // A refusal goes to stderr, which a lost stdout leaves as it was.
  const testsupport::CommandRun refusal =
      testsupport::RunCommand(kCli + " eval 'ln(x)' --x -1 >/dev/full");
  EXPECT_EQ(refusal.exitCode, 1);
  EXPECT_EQ(refusal.err, "status -16: Math Exception - argument domain error...\n");
  // With --json the failure is an object too, on the stream that still works.
  const testsupport::CommandRun json =
      testsupport::RunCommand(kCli + " zero brent 'cos(x)-x' --a 0 --b 1 --json >/dev/full");
  EXPECT_EQ(json.exitCode, 1);
  EXPECT_EQ(json.err,
            "{\"status\": 1, \"message\": \"cannot write standard output: No space left on "
            "device\"}\n");
  // Nor is a closed stream opened again by its name a way round.
  const testsupport::CommandRun reopened = testsupport::RunCommand(
      "LSAN_OPTIONS=print_suppressions=0 " + kCli + " plot x --from 0 --to 1 -o /dev/stdout >&-");
  EXPECT_EQ(reopened.exitCode, 1);
  EXPECT_EQ(reopened.err.rfind("curvimo-cli plot: cannot write /dev/stdout: ", 0), 0u)
      << reopened.err;
}

// A reader that leaves early: with SIGPIPE ignored the write fails and says so; otherwise the
// signal ends the program, as the shell expects of any command in a pipe.
TEST(CliLostOutput, AReaderThatLeavesEarlyEndsTheTable) {
  const std::string tables[] = {
      "sample 'sin(x)' --from 0 --to 1 --n 80000",
      "track zero brent 'x^2-p' --a 0 --b 200 --p 0:10000:1",
  };
  for (const std::string& table : tables) {
    const std::string command = table.substr(0, table.find(' '));
    const testsupport::CommandRun ignored = testsupport::RunCommand(
        "(trap '' PIPE; " + kCli + " " + table + "; echo \"exit $?\" >&2) | head -c 10 >/dev/null");
    EXPECT_EQ(ignored.err,
              "curvimo-cli " + command + ": cannot write standard output: Broken pipe\nexit 1\n")
        << table;
    const testsupport::CommandRun killed =
        testsupport::RunCommand("(env --default-signal=PIPE " + kCli + " " + table +
                                "; echo \"exit $?\" >&2) | " + "head -c 10 >/dev/null");
    EXPECT_EQ(killed.err, "exit 141\n") << table;
  }
}

// An interrupted table holds whole rows: each row is written as soon as it is found.
TEST(CliLostOutput, AnInterruptedTrackTableHoldsWholeRows) {
  const fs::path table = Folder() / "table.csv";
  // About 6 ms a member: the second ends it well before its 10001 members.
  const testsupport::CommandRun run =
      testsupport::RunCommand("timeout -k 10 -s INT 1 env --default-signal=INT " + kCli +
                              " track integral qag 'sin(p*x)' --a 0 --b 100 --p 0:10000:1 >" +
                              table.string() + " 2>/dev/null; echo \"exit $?\"");
  ASSERT_EQ(run.out, "exit 124\n") << "interrupted by the signal";
  const std::string text = Content(table);
  ASSERT_GT(std::count(text.begin(), text.end(), '\n'), 2) << text;
  EXPECT_EQ(text.back(), '\n') << "the last row is whole";
  std::istringstream lines(text);
  // Eight fields a row: the commas outside quoted fields ("agrees, proven") part them.
  for (std::string line; std::getline(lines, line);) {
    int separators = 0;
    bool quoted = false;
    for (const char c : line) {
      if (c == '"') quoted = !quoted;
      separators += c == ',' && !quoted;
    }
    EXPECT_EQ(separators, 7) << line;
  }
}

// strace stops the program with a signal at the flush of the temporary file, the moment a
// picture is half in place.
TEST(CliLostOutput, ASignalDuringTheWriteLeavesNoTemporaryFile) {
  if (testsupport::RunCommand("strace -o /dev/null true").exitCode != 0) {
    GTEST_SKIP() << "strace cannot trace here (scripts/setup.sh installs it)";
  }
  const fs::path folder = Folder();
  const fs::path picture = folder / "keep.png";
  for (const std::string signal : {"INT", "TERM", "HUP"}) {
    { std::ofstream(picture) << "the earlier picture"; }
    const testsupport::CommandRun run = testsupport::RunCommand(
        "strace -f -o /dev/null -e trace=fsync -e inject=fsync:signal=" + signal +
        " env --default-signal=" + signal + " " + kCli + " plot 'sin(x)' --from 0 --to 1 -o " +
        picture.string());
    EXPECT_NE(run.exitCode, 0) << signal << " ended it";
    EXPECT_EQ(Content(picture), "the earlier picture") << signal;
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"keep.png"}) << signal;
  }
}

// Root may write any file, so the refusal is tried as the user nobody where the tests run as
// root (as in CI).
TEST(CliLostOutput, APictureFileTheUserMayNotWriteIsRefused) {
  const fs::path folder = Folder();
  fs::permissions(folder, fs::perms::all);
  const fs::path picture = folder / "read-only.png";
  { std::ofstream(picture) << "the earlier picture"; }
  fs::permissions(picture, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string asUser =
      ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  const testsupport::CommandRun run = testsupport::RunCommand(
      asUser + kCli + " plot 'sin(x)' --from 0 --to 1 -o " + picture.string());
  EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
  EXPECT_NE(
      run.err.find("curvimo-cli plot: cannot write " + picture.string() + ": Permission denied\n"),
      std::string::npos)
      << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Content(picture), "the earlier picture");
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"read-only.png"});
}

}  // namespace
