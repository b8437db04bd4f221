// curvimo-cli zeros and extrema run as a program: the listed entries with their intervals and
// verdicts, the unresolved pieces, the JSON object, refusals, usage errors and a spent budget.
#include <gtest/gtest.h>

#include <string>

#include "command_run.h"

namespace {

// The arguments go into one shell command as they stand, so a formula with characters such as * or
// ^ must carry its own single quotes in the case text.
testsupport::CommandRun RunCli(const std::string& arguments) {
  return testsupport::RunCommand(std::string(CURVIMO_CLI) + " " + arguments);
}

// The lines without the last one (the count and the evaluations, which may change with the
// bisection) and that last line's start.
struct Printed {
  // Every line keeps its newline here; the string is empty when the output is a single line.
  std::string entries;
  std::string summary;
};

Printed Split(const std::string& out) {
  // The search starts two characters before the end so that it skips the output's final newline
  // and finds the one before the last line. For "a\nb\n" it starts at index 2 and finds index 1,
  // giving "a\n" and "b\n". Output shorter than two characters is searched from index 0, which
  // keeps the subtraction from wrapping around.
  const std::size_t last = out.rfind('\n', out.size() >= 2 ? out.size() - 2 : 0);
  // Without an earlier newline the whole output is the summary, as when nothing was listed.
  if (last == std::string::npos) return {"", out};
  return {out.substr(0, last + 1), out.substr(last + 1)};
}

// Entries are compared to the last digit, so a change in how intervals are narrowed or printed
// fails here, while the summary is compared by its start alone.
TEST(CliZeroListing, EachFunctionGetsItsEntries) {
  struct Case {
    const char* args;
    const char* entries;
    const char* summary;  // its start
  };
  // The ranges decide the counts. The zeros of sin(3.14*x) lie at multiples of 1.0005, so twice
  // that, 2.001, falls outside [-2, 2] and three remain. The extrema of cos on [1, 10] are at pi,
  // 2 pi and 3 pi, since 4 pi is 12.57. tan changes sign at its pole near 1.5708 without a zero,
  // so that piece is listed as not proven and counted as none.
  const Case cases[] = {
      {"zeros 'sin(3.14*x)' --from -2 --to 2",
       "zero in [-1.0005072145190432, -1.0005072145190423]: unique\n"
       "zero in [0, 0]: unique\n"
       "zero in [1.0005072145190423, 1.0005072145190432]: unique\n",
       "3 zeros, "},
      {"zeros 'x^3-2*x-5' --from -10 --to 10",
       "zero in [2.0945514815423225, 2.0945514815423305]: unique\n", "1 zero, "},
      {"zeros 'tan(x)' --from 1 --to 2", "not proven on [1.5707963267341256, 1.5707963269669563]\n",
       "0 zeros, "},
      {"zeros 'p*x-1' --from 0 --to 2 --p 4", "zero in [0.25, 0.25]: unique\n", "1 zero, "},
      {"extrema 'cos(x)' --from 1 --to 10",
       "minimum in [3.1415926535897922, 3.141592653589794]: unique, f in [-1, -0.999999999999999]\n"
       "maximum in [6.283185307179586, 6.283185307179592]: unique, f in [0.999999999999999, 1]\n"
       "minimum in [9.42477796076938, 9.424777960769383]: unique, f in [-1, -0.999999999999999]\n",
       "3 extrema, "},
      // F' = 0 at the end and F'' < 0 beside it: that end is the maximum.
      {"extrema 'cos(x)' --from 0 --to 1",
       "maximum in [0, 0]: unique, at the end, f in [0.9999999999999991, 1]\n", "1 extremum, "},
      // Flat: F' changes sign, F'' vanishes with it; an inflection: F' only touches 0.
      {"extrema 'x^4' --from -1 --to 1",
       "minimum in [-7.888609052210118e-31, 1.262177448353619e-29]: f in [0, "
       "2.537941837315654e-116]\n",
       "1 extremum, "},
      {"extrema 'x^3' --from -1 --to 1",
       "extremum in [-1.4551915228366852e-11, 2.3283064365386963e-10]: possible (multiple or not "
       "proven), f in [-3.081487911019583e-33, 1.262177448353621e-29]\n",
       "1 extremum, "},
  };
  for (const Case& c : cases) {
    const testsupport::CommandRun run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, 0) << c.args << "\n" << run.err;
    const Printed printed = Split(run.out);
    EXPECT_EQ(printed.entries, c.entries) << c.args;
    // Searching backwards from position 0 can match at position 0 alone, so a result of 0 means
    // "starts with".
    EXPECT_EQ(printed.summary.rfind(c.summary, 0), 0u) << c.args << "\n" << printed.summary;
    EXPECT_EQ(run.err, "") << c.args;
  }
}

// A double zero and a domain edge: no proof claimed, and what was left said.
TEST(CliZeroListing, PossibleZerosAndUnresolvedPiecesAreSaidAsSuch) {
  // x^2 touches 0 at x = 0 without changing sign, so a sign change cannot prove the zero.
  const testsupport::CommandRun square = RunCli("zeros 'x^2' --from -1 --to 1");
  EXPECT_EQ(square.exitCode, 0);
  EXPECT_NE(square.out.find("]: possible (multiple or not proven)\n"), std::string::npos)
      << square.out;
  const testsupport::CommandRun root = RunCli("zeros 'sqrt(x)' --from -1 --to 1");
  // Unresolved pieces do not make the run fail: the exit code stays 0.
  EXPECT_EQ(root.exitCode, 0);
  EXPECT_EQ(root.out.rfind("undefined on [-1, ", 0), 0u) << root.out;
  // The unproven piece starts left of 0, where sqrt stops being defined. The zero at x = 0 itself
  // is therefore not counted, and the summary says 0 zeros.
  EXPECT_NE(root.out.find("\nnot proven on [-"), std::string::npos) << root.out;
  EXPECT_NE(root.out.find("\n0 zeros, "), std::string::npos) << root.out;
}

TEST(CliZeroListing, JsonObjects) {
  const testsupport::CommandRun zeros = RunCli("zeros 'x-0.5' --from 0 --to 1 --json");
  EXPECT_EQ(zeros.exitCode, 0);
  // The compared text stops just before the number of evaluations, which is not fixed by this
  // test.
  EXPECT_EQ(zeros.out.rfind("{\"status\": 0, \"zeros\": [{\"x\": 0.5, \"lo\": 0.5, \"hi\": 0.5, "
                            "\"verdict\": \"unique\", \"sign_change\": true, \"f\": [0, 0]}], "
                            "\"unresolved\": [], \"budget_spent\": false, \"evaluations\": ",
                            0),
            0u)
      << zeros.out;
  // The derivative of tan has no zero, so the list of extrema is empty and the pole near 1.5708 is
  // all that is left over.
  const testsupport::CommandRun extrema = RunCli("extrema 'tan(x)' --from 1 --to 2 --json");
  EXPECT_EQ(extrema.exitCode, 0);
  EXPECT_NE(extrema.out.find("\"extrema\": [], \"unresolved\": [{\"lo\": 1.57"), std::string::npos)
      << extrema.out;
  EXPECT_NE(extrema.out.find("\"cause\": \"not proven\"}]"), std::string::npos) << extrema.out;
  // An extremum at an end says so; one inside has no such member.
  const testsupport::CommandRun end = RunCli("extrema 'x^2' --from 0 --to 1 --json");
  EXPECT_EQ(end.exitCode, 0);
  // The range starts at the minimum, so F' has no other side there to change sign on: sign_change
  // is false although the verdict is unique.
  EXPECT_EQ(end.out.rfind("{\"status\": 0, \"extrema\": [{\"x\": 0, \"lo\": 0, \"hi\": 0, "
                          "\"kind\": \"minimum\", \"verdict\": \"unique\", \"sign_change\": false, "
                          "\"f\": [0, 0], \"at_end\": true}], ",
                          0),
            0u)
      << end.out;
  const testsupport::CommandRun inside = RunCli("extrema 'x^2' --from -1 --to 2 --json");
  // The closing bracket right after "f" is part of the check: an "at_end" member would stand
  // between them.
  EXPECT_NE(inside.out.find("\"verdict\": \"unique\", \"sign_change\": true, \"f\": [0, 0]}]"),
            std::string::npos)
      << inside.out;
  const testsupport::CommandRun refused = RunCli("zeros 'x' --from 2 --to 1 --json");
  EXPECT_EQ(refused.exitCode, 1);
  // With --json a refusal is an object too, but it goes to standard error and leaves standard
  // output empty.
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err.rfind("{\"status\": 3, ", 0), 0u) << refused.err;
}

// Cut short, the listing prints what it proved, the rest as not examined, and exits 1.
TEST(CliZeroListing, ASpentBudgetIsSaidAndExitsOne) {
  // The zeros lie at multiples of pi/10. The 31st is 9.7389 and the 32nd, 10.053, is outside, so
  // there are 63 in the range, and 200 evaluations do not reach them all. The first one printed is
  // the leftmost.
  const testsupport::CommandRun run = RunCli("zeros 'sin(10*x)' --from -10 --to 10 --budget 200");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out.rfind("zero in [-9.7389", 0), 0u) << run.out;
  // The piece left unexamined reaches the right end of the range, 10.
  EXPECT_NE(run.out.find(", 10]: budget spent\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" ball evaluations, budget spent\n"), std::string::npos) << run.out;
  // The formula is 0 everywhere, so no single zero can be isolated and the evaluations run to
  // exactly the budget of 50.
  const testsupport::CommandRun json = RunCli("zeros 'x-x' --from 0 --to 1 --budget 50 --json");
  EXPECT_EQ(json.exitCode, 1);
  // Unlike a refusal, a listing cut short still prints its object on standard output, with status
  // 1.
  EXPECT_EQ(json.out.rfind("{\"status\": 1, \"zeros\": [], ", 0), 0u) << json.out;
  EXPECT_NE(json.out.find("\"budget_spent\": true, \"evaluations\": 50}"), std::string::npos)
      << json.out;
}

TEST(CliZeroListing, UsageErrorsAndRefusals) {
  struct Case {
    const char* args;
    int exitCode;
    const char* errStart;
  };
  // Exit code 2 marks a command line that is wrong, and its message starts with the program and
  // command. Exit code 1 marks a well-formed request that was refused, and its message starts with
  // the status. An empty range, from 1 to 1, is of the second kind.
  const Case cases[] = {
      {"zeros 'x' --from 0", 2, "curvimo-cli zeros: --from and --to are required\n"},
      {"extrema 'x' --from 0 --to 1 --budget 0", 2, "curvimo-cli extrema: --budget takes"},
      {"zeros 'x' 'y' --from 0 --to 1", 2, "curvimo-cli zeros: more than one formula"},
      {"zeros 'p*x' --from 0 --to 1", 1, "status -99: Undeclared variable - p"},
      {"zeros 'x' --from 1 --to 1", 1, "status 3: "},
  };
  for (const Case& c : cases) {
    const testsupport::CommandRun run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
    // Standard output is added to the failure text so that a message sent to the wrong stream can
    // be seen.
    EXPECT_EQ(run.err.rfind(c.errStart, 0), 0u) << c.args << "\n" << run.err << run.out;
  }
}

}  // namespace
