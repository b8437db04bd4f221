// curvimo-cli's conventions on every command, run as a program: --help and -h answered on stdout
// with exit code 0, usage errors on stderr with 2, "--" ending the options so that any text
// reaches the compiler as the formula, --name=value read as --name value, a refused formula on
// stderr with 1, and stderr free of the toolkit's own notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "command_run.h"

namespace {

testsupport::CommandRun RunCli(const std::string& arguments) {
  return testsupport::RunCommand(std::string(CURVIMO_CLI) + " " + arguments);
}

std::string Scratch(const std::string& name) {
  return std::string(CURVIMO_TEST_OUTPUT) + name;
}

// The usage line of each command as the full usage lists it ("  NAME ..." after "commands:").
std::vector<std::string> ListedUsages() {
  std::istringstream lines(RunCli("--help").out);
  std::vector<std::string> usages;
  bool listed = false;
  for (std::string line; std::getline(lines, line);) {
    if (listed && line.rfind("  ", 0) == 0) usages.push_back(line.substr(2));
    listed = listed || line == "commands:";
  }
  return usages;
}

TEST(CliConventions, HelpAndVersionAreAnsweredOnStandardOutput) {
  const testsupport::CommandRun help = RunCli("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("usage: curvimo-cli COMMAND", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");
  const testsupport::CommandRun version = RunCli("--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, std::string("curvimo-cli ") + CURVIMO_PROJECT_VERSION + "\n");

  const std::vector<std::string> usages = ListedUsages();
  ASSERT_GE(usages.size(), 8u) << help.out;
  for (const std::string& usage : usages) {
    const std::string name = usage.substr(0, usage.find(' '));
    SCOPED_TRACE(name);
    // Also among other arguments, and before any "--".
    for (const std::string& arguments :
         {name + " --help", name + " x --from 0 --help", name + " -h", name + " x -h --"}) {
      const testsupport::CommandRun run = RunCli(arguments);
      EXPECT_EQ(run.exitCode, 0) << arguments;
      EXPECT_EQ(run.out, "usage: curvimo-cli " + usage + "\n") << arguments;
      EXPECT_EQ(run.err, "") << arguments;
    }
  }
}

TEST(CliConventions, UsageErrorsGoToStandardErrorWithExitCodeTwo) {
  const char* misuses[] = {
      "",
      "nosuchcommand x",
      "eval",
      "eval x --y 1",
      "compile x y",
      "format SCI9_2",
      "read real",
      "zero brent x --a 0 --maxfn",
      "zero nosuchmethod x --a 0 --b 1",
      "integrate qag x --a 0 --b 1 --points 1",
      "plot x --from 0 --to 1",
      "plot x --from 0 --to 1 -o",
      "sample x --from 0",
      "sample x --from 0 --to 1 --n 1",
      "sample x --from 0 --to 1 --size 10x10",
      "track zero brent x --a 0 --b 1",
      "track integral qag x --a 0 --b 1 --p 0:1",
      "eval -- --help x",  // after "--", --help is a second formula
  };
  for (const char* misuse : misuses) {
    const testsupport::CommandRun run = RunCli(misuse);
    EXPECT_EQ(run.exitCode, 2) << misuse << "\n" << run.out << run.err;
    EXPECT_EQ(run.out, "") << misuse;
    EXPECT_NE(run.err.find("usage: curvimo-cli "), std::string::npos) << misuse << "\n" << run.err;
  }
}

TEST(CliConventions, DoubleDashEndsTheOptionsOnEveryCommand) {
  const std::string file = Scratch("double_dash.png");
  struct Case {
    std::string arguments;
    int exitCode;
    std::string out;  // the whole of stdout
    std::string err;  // the start of stderr
  };
  const std::string badExpression = "Check your expression, please...";
  const std::vector<Case> cases = {
      {"eval --x 2 -- '--x'", 1, "", "status -1: " + badExpression + "\n"},
      {"eval --x 2 -- --help", 1, "", "status -1: " + badExpression + "\n"},
      {"eval --x 2 -- '-x^2'", 0, "-4\n", ""},
      {"eval --json -- --x", 1, "", "{\"status\": -1, \"message\": \"" + badExpression + "\"}\n"},
      {"compile -- --p", 1, "", "status -99: Undeclared variable - p\n"},
      {"compile --p -- --p", 1, "", "status -1: " + badExpression + "\n"},
      {"compile --p -- -p", 0, "Vp M\nconstants: \n", ""},
      {"zero brent --a 0 --b 1 -- '--x'", 1, "", "status -1: " + badExpression + "\n"},
      {"integrate qag --a 0 --b 1 -- '--x'", 1, "", "status -1: " + badExpression + "\n"},
      {"plot --from 0 --to 1 -o " + file + " -- '--x'", 1, "", "status -1: " + badExpression},
      {"sample --from 0 --to 1 -- '--x'", 1, "", "status -1: " + badExpression},
      {"track zero brent --a 0 --b 1 --p 0:1:1 -- '--x'", 1, "", "status -1: " + badExpression},
      {"read real -- -1.5", 0, "-1.5\n", ""},
      {"format INT5 -- -3", 0, "[   -3]\n", ""},
  };
  for (const Case& c : cases) {
    const testsupport::CommandRun run = RunCli(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.out << run.err;
    EXPECT_EQ(run.out, c.out) << c.arguments;
    EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << c.arguments << "\n" << run.err;
  }
  std::remove(file.c_str());
}

// Every value option of every command, right and wrong values, with the value joined by "=": the
// same answer, to the byte, as with the value as the next word.
TEST(CliConventions, NameEqualsValueIsTheSameAsTwoWords) {
  const std::string file = Scratch("equals.png");
  const struct {
    std::string separate, joined;
  } cases[] = {
      {"eval 'p*x' --x 2 --p 3 --json", "eval 'p*x' --x=2 --p=3 --json"},
      {"eval x --x 1d400", "eval x --x=1d400"},
      {"eval x --x ''", "eval x --x="},
      {"eval x --x 1 --x 2", "eval x --x=1 --x=2"},
      {"zero brent 'cos(x)-x' --a 0 --b 1 --errabs 1d-9 --errrel 0 --maxfn 50",
       "zero brent 'cos(x)-x' --a=0 --b=1 --errabs=1d-9 --errrel=0 --maxfn=50"},
      {"zero muller 'x^2-2' --x0 1 --itmax 2.5", "zero muller 'x^2-2' --x0=1 --itmax=2.5"},
      {"integrate qag 'exp(x)' --a 0 --b 1 --irule 7",
       "integrate qag 'exp(x)' --a=0 --b=1 --irule=7"},
      {"integrate qagp 'ln(abs(x-1))' --a 0 --b 3 --points 1,2 --json",
       "integrate qagp 'ln(abs(x-1))' --a=0 --b=3 --points=1,2 --json"},
      {"integrate qagp x --a 0 --b 1 --points 1,", "integrate qagp x --a=0 --b=1 --points=1,"},
      {"plot 'p*x^2' --from -2 --to 2 --p 3 --ymin -1 --ymax 9 --size 200x150 -o " + file,
       "plot 'p*x^2' --from=-2 --to=2 --p=3 --ymin=-1 --ymax=9 --size=200x150 -o " + file},
      {"plot x --from 0 --to 1 --size 0x5 -o " + file,
       "plot x --from=0 --to=1 --size=0x5 -o " + file},
      {"sample 'p*x' --from 0 --to 1 --n 3 --p 2", "sample 'p*x' --from=0 --to=1 --n=3 --p=2"},
      {"sample x --from 0 --to 1 --n 1", "sample x --from=0 --to=1 --n=1"},
      {"track zero brent 'x^2+p' --a 0 --b 2 --p -1:1:0.5 --maxfn 40",
       "track zero brent 'x^2+p' --a=0 --b=2 --p=-1:1:0.5 --maxfn=40"},
      {"track integral qag 'p*x' --a 0 --b 1 --p 0:2:1 --irule 3 --size 300x200 -o " + file,
       "track integral qag 'p*x' --a=0 --b=1 --p=0:2:1 --irule=3 --size=300x200 -o " + file},
      {"track integral qag 'p*x' --a 0 --b 1 --p 0:1",
       "track integral qag 'p*x' --a 0 --b 1 --p=0:1"},
  };
  for (const auto& c : cases) {
    const testsupport::CommandRun separate = RunCli(c.separate);
    const testsupport::CommandRun joined = RunCli(c.joined);
    EXPECT_EQ(joined.exitCode, separate.exitCode) << c.joined;
    EXPECT_EQ(joined.out, separate.out) << c.joined;
    EXPECT_EQ(joined.err, separate.err) << c.joined;
  }
  // A flag takes no value: the word is no spelling of it.
  const testsupport::CommandRun flag = RunCli("eval x --json=1");
  EXPECT_EQ(flag.exitCode, 2);
  EXPECT_EQ(flag.err.rfind("curvimo-cli eval: unknown option --json=1\n", 0), 0u) << flag.err;
  std::remove(file.c_str());
}

// The drawing commands start the toolkit on the offscreen platform, which without a runtime
// folder (as under cron or in a container) has its own say; a successful run says nothing.
TEST(CliConventions, SuccessfulRunsLeaveStandardErrorEmpty) {
  const std::string file = Scratch("quiet.png");
  // (Under the sanitizers, leak checking would also list the suppressions it used.)
  const std::string quiet =
      "env -u XDG_RUNTIME_DIR -u DISPLAY -u QT_QPA_PLATFORM LSAN_OPTIONS=print_suppressions=0 ";
  const std::vector<std::string> runs = {
      "plot 'ln(x)' --from -2 --to 2 -o " + file,
      "plot 'ln(x)' --from -2 --to 2 --json -o " + file,
      "sample 'ln(x)' --from -2 --to 2 --n 4",
      "eval 'sin(x)/x' --x 0.5",
      "zero brent 'cos(x)-x' --a 0 --b 1",
      "track integral qag 'exp(-p*x)' --a 0 --b 1 --p 1:2:0.5 -o " + file,
  };
  for (const std::string& arguments : runs) {
    const testsupport::CommandRun run =
        testsupport::RunCommand(quiet + std::string(CURVIMO_CLI) + " " + arguments);
    EXPECT_EQ(run.exitCode, 0) << arguments << "\n" << run.err;
    EXPECT_EQ(run.err, "") << arguments;
  }
  std::remove(file.c_str());
}

// One usage alternative read as the completions read it: the literal words after the command
// (the first of each choice, "brent" of brent|muller) and the long options that take a value.
struct UsageForm {
  std::string words;                // "zero brent"
  std::vector<std::string> valued;  // "--a", "--b", ...
};

std::vector<UsageForm> UsageForms(const std::string& usage) {
  const std::string name = usage.substr(0, usage.find(' '));
  std::vector<std::string> alternatives;
  for (std::size_t start = 0;;) {
    const std::size_t next = usage.find(std::string(" | ").append(name).append(" "), start);
    alternatives.push_back(usage.substr(start, next - start));
    if (next == std::string::npos) break;
    start = next + 3;
  }
  std::vector<UsageForm> forms;
  for (const std::string& alternative : alternatives) {
    std::istringstream in(alternative);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    UsageForm form;
    bool literal = true;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const std::string& token = tokens[i];
      const std::string bare = token.substr(token.find_first_not_of('['));
      if (bare.rfind("--", 0) == 0) {
        literal = false;
        const std::string next = i + 1 < tokens.size() ? tokens[i + 1] : "";
        if (token.back() != ']' && !next.empty() && next[0] != '-' && next != "|") {
          form.valued.push_back(bare.substr(0, bare.find(']')));
        }
        continue;
      }
      const bool choice = bare.find('|') != std::string::npos;
      const bool placeholder =
          !choice && std::any_of(bare.begin(), bare.end(), [](char c) { return std::isupper(c); });
      literal = literal && token[0] != '[' && token[0] != '-' && !placeholder;
      if (literal) {
        if (!form.words.empty()) form.words += ' ';
        form.words += bare.substr(0, bare.find('|'));
      }
    }
    forms.push_back(form);
  }
  return forms;
}

// Every long option with a value in every command's usage, joined to a value by "=": read as
// with the value as the next word, never as an unknown option.
TEST(CliConventions, EveryValueOptionOfEveryCommandTakesItsValueJoined) {
  std::size_t options = 0;
  for (const std::string& usage : ListedUsages()) {
    for (const UsageForm& form : UsageForms(usage)) {
      for (const std::string& option : form.valued) {
        SCOPED_TRACE(form.words + " " + option);
        const testsupport::CommandRun joined = RunCli(form.words + " " + option + "=1");
        const testsupport::CommandRun separate = RunCli(form.words + " " + option + " 1");
        EXPECT_EQ(joined.err.find("unknown option"), std::string::npos) << joined.err;
        EXPECT_EQ(joined.exitCode, separate.exitCode);
        EXPECT_EQ(joined.out, separate.out);
        EXPECT_EQ(joined.err, separate.err);
        ++options;
      }
    }
  }
  EXPECT_GE(options, 30u) << "the usage lines were not read";
}

// A formula refused by every command that takes one: the same line, or with --json the same
// object, on stderr with exit code 1, and nothing on stdout (where a picture or a table may go).
TEST(CliConventions, EveryCommandRefusesAFormulaOnStandardErrorWithExitCodeOne) {
  const std::string file = Scratch("refused.png");
  const std::string line = "status -4: Mismatched parentheses...\n";
  const std::string object = "{\"status\": -4, \"message\": \"Mismatched parentheses...\"}\n";
  const struct {
    std::string arguments;  // the formula is added at the end
    bool json;
  } cases[] = {
      {"eval --x 1", false},
      {"eval --x 1 --json", true},
      {"compile", false},
      {"zero brent --a 0 --b 1", false},
      {"zero muller --x0 1 --json", true},
      {"integrate qag --a 0 --b 1", false},
      {"integrate qagp --a 0 --b 1 --points 0.5 --json", true},
      {"plot --from 0 --to 1 -o " + file, false},
      {"plot --from 0 --to 1 -o -", false},
      {"plot --from 0 --to 1 --json -o -", true},
      {"sample --from 0 --to 1", false},
      {"track zero brent --a 0 --b 1 --p 0:1:1", false},
      {"track integral qag --a 0 --b 1 --p 0:1:1 -o -", false},
      {"zeros --from 0 --to 1", false},
      {"extrema --from 0 --to 1 --json", true},
  };
  std::set<std::string> covered;
  for (const auto& c : cases) {
    const testsupport::CommandRun run = RunCli(c.arguments + " -- 'sin(x'");
    EXPECT_EQ(run.exitCode, 1) << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
    EXPECT_EQ(run.err, c.json ? object : line) << c.arguments;
    covered.insert(c.arguments.substr(0, c.arguments.find(' ')));
  }
  // Every command whose usage takes a formula is among them.
  for (const std::string& usage : ListedUsages()) {
    if (usage.find("FORMULA") == std::string::npos) continue;
    EXPECT_EQ(covered.count(usage.substr(0, usage.find(' '))), 1u) << usage;
  }
  std::remove(file.c_str());
}

}  // namespace
