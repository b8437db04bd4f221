// The answers that were wrong or unclear when curvimo-cli was tried as a new user would, one row
// each, run as a program: numbers read whole, the formula taken as typed, files written whole
// or not at all, the singular-point limit stated, and arguments quoted in messages shown without
// acting on the terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "command_run.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using clitest::Content;
using clitest::Entries;
using clitest::Folder;

testsupport::CommandRun RunCli(const std::string& arguments) {
  return testsupport::RunCommand(std::string(CURVIMO_CLI) + " " + arguments);
}

TEST(CliUserFaults, ArgumentsAreReadExactly) {
  struct Case {
    std::string args;
    int exitCode;
    std::string out;  // expected in stdout
    std::string err;  // expected in stderr
  };
  const std::string longFormula = "'x" + std::string(259, '+') + "'";
  const std::vector<Case> cases = {
      // Numbers were cut at 24 characters, whole numbers at 14, without a word.
      {"integrate qag 1 --a 0 --b 100000000000000000000000000", 0, "integral = 1e+26\n", ""},
      {"zero brent 'x-0.5' --a 0 --b 1 --maxfn 000000000000005", 0, "zero = 0.5\n", ""},
      {"plot x --from 0.000000000000000000000001 --to 1 -o /dev/null", 0, "samples = ", ""},
      // A comma ended the number, a lone comma or blank kept the default.
      {"integrate qag 1 --a 1,5 --b 2", 2, "", "--a takes a number"},
      {"integrate qag 1 --a , --b 2", 2, "", "not \",\""},
      {"integrate qagp x --a 0 --b 1 --points ' '", 2, "", "--points takes numbers"},
      {"integrate qagp x --a 0 --b 1 --points 0.5,?", 2, "", "not \"0.5,?\""},
      {"plot x --from 0 --to 1 --size 200,5x300 -o /dev/null", 2, "", "--size takes WIDTHxHEIGHT"},
      {"zero muller 'x-0.5' --x0 0 --itmax 2.5", 2, "", "--itmax takes a whole number"},
      {"plot x --from abc --to 1 -o /dev/null", 2, "", "--from takes a number"},
      {"integrate qag x --a 0 --b 1 --a 2", 2, "", "--a is given twice"},
      // eval alone took neither a d exponent nor, with every other command, the same numbers.
      {"eval x --x 1d5", 0, "1e+05\n", ""},
      {"eval x --p 1 --x 1,5", 2, "", "--x takes a number"},
      // The formula as the dialogs' field takes typed text: letters in lower case.
      {"eval 1D5", 0, "1e+05\n", ""},
      {"zero brent 'SIN(X)' --a -1 --b 0.5", 0, "zero = ", ""},
      {"integrate qag " + longFormula + " --a 0 --b 1", 1, "", "longer than the 259 characters"},
      {"zero muller " + longFormula + " --x0 1", 1, "", "longer than the 259 characters"},
      // The limit of ten singular points stated, with a status that is not 0.
      {"integrate qagp x --a 0 --b 1 --points 1,2,3,4,5,6,7,8,9,10,11", 1, "",
       "status 2: N must be an integer from 1 to 10: at most 10 singular points, not 11\n"},
      {"integrate qagp x --a 0 --b 1 --points 1,2,3,4,5,6,7,8,9,10,11 --json", 1, "",
       "{\"status\": 2, \"message\": \"N must be an integer from 1 to 10: at most 10 singular "
       "points, not 11\"}\n"},
      {"integrate qagp x --a 0 --b 1 --json", 1, "",
       "{\"status\": 2, \"message\": \"Singular properties are not defined...\"}\n"},
      {"integrate qagp x --a 0 --b 1 --points 1,2,3,4,5,6,7,8,9,10", 0, "integral = 0.5", ""},
  };
  for (const Case& c : cases) {
    const testsupport::CommandRun run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args << "\n" << run.out << run.err;
    EXPECT_NE(run.out.find(c.out), std::string::npos) << c.args << "\n" << run.out;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << c.args << "\n" << run.err;
    if (c.exitCode == 2) {
      EXPECT_NE(run.err.find("\nusage: curvimo-cli "), std::string::npos) << c.args;
    }
  }
}

// A picture that cannot be written is an error with exit code 1, and no partial file stays.
TEST(CliUserFaults, PicturesAreWrittenWholeOrNotAtAll) {
  const fs::path folder = Folder();
  const std::string plot = "plot 'sin(x)' --from -3 --to 3 -o ";

  const testsupport::CommandRun full = RunCli(plot + "/dev/full");
  EXPECT_EQ(full.exitCode, 1) << full.out << full.err;
  EXPECT_NE(full.err.find("cannot write /dev/full: No space left on device"), std::string::npos)
      << full.err;
  EXPECT_EQ(full.out, "");

  // Tests run as root in CI, which permissions alone do not stop: a folder that cannot exist.
  { std::ofstream(folder / "plain") << "a file, not a folder"; }
  const fs::path impossible = folder / "plain" / "x.png";
  const testsupport::CommandRun missing = RunCli(plot + impossible.string());
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("cannot write " + impossible.string()), std::string::npos)
      << missing.err;

  // A disk that fills up while the picture is written: a file-size limit stands in for it.
  const fs::path picture = folder / "kept.png";
  { std::ofstream(picture) << "the earlier picture"; }
  const testsupport::CommandRun limited =
      testsupport::RunCommand("trap '' XFSZ; ulimit -f 1; exec " + std::string(CURVIMO_CLI) + " " +
                              plot + picture.string());
  EXPECT_EQ(limited.exitCode, 1) << limited.out << limited.err;
  EXPECT_NE(limited.err.find("File too large"), std::string::npos) << limited.err;
  EXPECT_EQ(Content(picture), "the earlier picture");
  EXPECT_EQ(Entries(folder), (std::vector<std::string>{"kept.png", "plain"}))
      << "no temporary file left";

  const testsupport::CommandRun written = RunCli(plot + picture.string());
  EXPECT_EQ(written.exitCode, 0) << written.err;
  EXPECT_EQ(Content(picture).substr(1, 3), "PNG");
}

// An argument quoted in a message is shown with its control characters as \xHH, so that an
// escape sequence in it cannot act on the terminal the message goes to.
TEST(CliUserFaults, ControlCharactersInQuotedArgumentsAreShownEscaped) {
  struct Case {
    std::string args;  // printf's escapes give the control characters
    std::string err;   // expected in stderr
  };
  const std::vector<Case> cases = {
      {"eval x \"$(printf -- '--\\033[2J')\"", "unknown option --\\x1b[2J\n"},
      {"eval x --x \"$(printf '1\\n2')\"", "not \"1\\x0a2\"\n"},
      {"integrate qagp x --a 0 --b 1 --points \"$(printf '1,\\t2')\"", "not \"1,\\x092\"\n"},
      {"plot x --from 0 --to 1 --size \"$(printf '9\\0339')\"", "not \"9\\x1b9\"\n"},
      {"plot x --from 0 --to 1 -o \"$(printf '/no/such\\033]0;title\\a/x.png')\"",
       "cannot write /no/such\\x1b]0;title\\x07/x.png: No such file or directory\n"},
      {"eval x --x \"$(printf '1\\302\\2332J')\"", "not \"1\\xc2\\x9b2J\"\n"},  // C1 in UTF-8
      {"eval x --x \"$(printf 'caf\\303\\251')\"", "not \"caf\xc3\xa9\"\n"},    // other UTF-8 as is
  };
  for (const Case& c : cases) {
    const testsupport::CommandRun run = RunCli(c.args);
    EXPECT_NE(run.err.find(c.err), std::string::npos) << c.args << "\n" << run.err;
    for (const char ch : run.err) {
      EXPECT_TRUE(ch == '\n' || static_cast<unsigned char>(ch) >= 0x20) << c.args << "\n"
                                                                        << run.err;
    }
  }
}

}  // namespace
