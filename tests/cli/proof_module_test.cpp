// curvimo-cli's proof commands live in a module the program loads for them alone: the other
// commands start without the ball arithmetic's libraries, every command of the tree is reachable
// from the program, and a missing module is a failure that says so, not a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "command_registry.h"
#include "command_run.h"
#include "loaded_libraries.h"
#include "scratch_folder.h"

namespace {

// The ball arithmetic and what it pulls in, and the module that holds its commands.
std::string BallArithmeticAmong(const std::vector<std::string>& libraries) {
  std::string found;
  for (const std::string& library : libraries) {
    for (const char* name :
         {"libflint", "libntl", "libgf2x", "libmpfr", "libgmp", "curvimo-proof-commands.so"}) {
      if (library.find(name) != std::string::npos) found += " " + library;
    }
  }
  return found;
}

TEST(CliProofModule, OnlyTheProofCommandsLoadTheBallArithmetic) {
  struct Case {
    const char* arguments;
    bool proofs;
  };
  const Case cases[] = {
      {"eval 'sin(x)/x' --x 0.5", false},
      {"eval 'x^3' --x 2 --derivative --json", false},
      {"eval 'ln(x)'", false},  // refused
      {"eval x --x", false},    // a usage error
      {"compile '2*x-sin(x)' ", false},
      {"format SCI9_2 1.5", false},
      {"read real 1d3", false},
      {"--version", false},
      {"zero brent 'cos(x)-x' --a 0 --b 1", true},
      {"integrate qag 'x*x' --a 0 --b 1", true},
      {"zeros 'sin(x)' --from 1 --to 4", true},
      {"plot 'sin(x)' --from 0 --to 1 -o -", true},
      {"plot --help", true},
      {"--help", true},  // lists every command
      {"nonsense", true},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> libraries = clitest::LoadedLibraries(CURVIMO_CLI, c.arguments);
    ASSERT_FALSE(libraries.empty()) << "the loader reported nothing for " << c.arguments;
    const std::string found = BallArithmeticAmong(libraries);
    if (c.proofs) {
      EXPECT_NE(found.find("curvimo-proof-commands.so"), std::string::npos) << c.arguments;
      EXPECT_NE(found.find("libflint"), std::string::npos) << c.arguments;
    } else {
      EXPECT_EQ(found, "") << c.arguments;
    }
  }
}

// The tests link every command: the program's list holds each of them, the module's too.
TEST(CliProofModule, TheProgramListsEveryCommand) {
  std::string listed = "commands:\n";
  for (const auto& [name, command] : cli::Commands()) listed += "  " + command.usage + "\n";
  const testsupport::CommandRun help =
      testsupport::RunCommand(std::string(CURVIMO_CLI) + " --help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find(listed), std::string::npos) << help.out;
  EXPECT_GE(cli::Commands().size(), 11u);
}

// The program alone, without the module beside it: the light commands run, the others fail with
// the reason on stderr and the exit code 1, also where the usage of all would be shown.
TEST(CliProofModule, AMissingModuleIsSaidWithExitCodeOne) {
  const std::filesystem::path folder = clitest::Folder();
  const std::filesystem::path program = folder / "curvimo-cli";
  std::filesystem::copy_file(CURVIMO_CLI, program);
  const auto run = [&program](const std::string& arguments) {
    return testsupport::RunCommand(program.string() + " " + arguments);
  };
  const testsupport::CommandRun eval = run("eval 'x*x-1' --x 3");
  EXPECT_EQ(eval.exitCode, 0) << eval.err;
  EXPECT_EQ(eval.out, "8\n");

  const std::string why = "curvimo-cli: cannot load the proof commands' module: " +
                          (folder / "curvimo-proof-commands.so").string() +
                          ": cannot open shared object file";
  for (const char* arguments :
       {"plot 'sin(x)' --from 0 --to 1 -o -", "zero brent 'cos(x)-x' --a 0 --b 1 --json",
        "plot --help", "nonsense", "--help", ""}) {
    SCOPED_TRACE(arguments);
    const testsupport::CommandRun failed = run(arguments);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err.rfind(why, 0), 0u) << failed.err;
    EXPECT_EQ(failed.err.back(), '\n');
  }
  // The usage of the commands there is still shown, where it is asked for.
  const testsupport::CommandRun help = run("--help");
  EXPECT_NE(help.out.find("\n  eval FORMULA"), std::string::npos) << help.out;
  EXPECT_EQ(help.out.find("\n  plot FORMULA"), std::string::npos) << help.out;
}

}  // namespace
