// curvimo-cli's option parser on a table of its own: what each kind of word becomes, the usage
// errors and their order, "--name=value" read as "--name value", and the two-step reading.
#include "option_parser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "arguments.h"

namespace {

using cli::Need;
using cli::Option;
using cli::OptionKind;

// Follows the convention ParseOptions and CheckNeeds share: an empty string accepts the value,
// anything else is the usage error itself. So "--n 2d0", read as 2, passes, while "--n 10" yields
// the message that Reading shows after "why: ".
std::string AtMostNine(const cli::OptionValue& value) {
  return value.number <= 9 ? "" : "--n is at most 9";
}

// Reading walks the groups in table order, so --from comes first in every expected text, wherever
// it stood on the line. Moving an entry here or in kOwn changes the expected strings below.
constexpr Option kWindow[] = {
    {"--from", OptionKind::Number, Need::Required, "--from is required"},
    {"--a", OptionKind::Number},
};
// --n spells out an empty partner only to reach the check that follows it. --lo and --hi name each
// other and carry the same message, so giving either one alone reports the same error.
constexpr Option kOwn[] = {
    {"--n", OptionKind::WholeNumber, Need::Optional, nullptr, {}, AtMostNine},
    {"--points", OptionKind::NumberList},
    {"--size", OptionKind::Size},
    {"--name", OptionKind::Text},
    {"-o", OptionKind::Text},
    {"--json", OptionKind::Flag},
    {"--lo", OptionKind::Number, Need::WithPartner, "--lo and --hi go together", "--hi"},
    {"--hi", OptionKind::Number, Need::WithPartner, "--lo and --hi go together", "--lo"},
};
// Two groups under one table, so an option has to be found in whichever group holds it. The
// operand rule is the source of "no formula" and "more than one formula" in the cases.
constexpr cli::OptionGroup kGroups[] = {kWindow, kOwn};
constexpr cli::OptionTable kTable{kGroups, cli::kOneFormula};

// Extraction with >> skips runs of blanks and can't produce an empty word, hence the '' spelling.
// An empty line gives no words at all, and no word can contain a blank.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word == "''" ? "" : word);
  return words;
}

// What a reading gave, as one text to compare: the why, else the operands and every option's
// value in the table's order.
std::string Reading(const std::vector<std::string>& args, const cli::OptionTable& table) {
  cli::ParsedOptions parsed;
  const std::string why = cli::ParseOptions(args, table, parsed);
  if (!why.empty()) return "why: " + why;
  std::ostringstream out;
  for (const std::string& operand : parsed.operands) out << '[' << operand << ']';
  for (const cli::OptionGroup& group : table.groups) {
    for (const Option& option : group) {
      // An option that was not given prints nothing, so an expected text also proves which options
      // stayed absent.
      const cli::OptionValue* value = parsed.Find(option.name);
      if (value == nullptr) continue;
      // All the scalar fields are printed whatever the kind, so a value stored in the wrong one
      // shows up. "--size 2x3" becomes " --size*1=2x3/0/2x3": given once, its text, number 0, then
      // width and height.
      out << ' ' << option.name << '*' << value->count << '=' << value->text << '/' << value->number
          << '/' << value->width << 'x' << value->height;
      for (const double n : value->numbers) out << ',' << n;
    }
  }
  return out.str();
}

// The same line with every long option that takes a value written as --name=value.
std::vector<std::string> JoinedValues(const std::vector<std::string>& args) {
  std::vector<std::string> joined;
  for (std::size_t i = 0; i < args.size(); ++i) {
    joined.push_back(args[i]);
    // From a bare "--" on, words are operands and must stay as they are: in "--from 1 -- --a" the
    // last word may not be joined. The + 1 skips the "--" already pushed.
    if (args[i] == "--") {
      joined.insert(joined.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    }
    bool takesValue = false;
    for (const cli::OptionGroup& group : kTable.groups) {
      for (const Option& option : group) {
        // Short options are left out because "-o=x" reads as an operand, and flags because
        // "--json=1" is an unknown option; joining either would change the reading.
        takesValue = takesValue || (option.name == args[i] && option.name.starts_with("--") &&
                                    option.kind != OptionKind::Flag);
      }
    }
    // Advancing i consumes the value, so "--name --" turns into "--name=--" and that "--" is not
    // taken for the end of the options. An option that ends the line stays bare and still gives
    // "needs a value".
    if (takesValue && i + 1 < args.size()) joined.back() += "=" + args[++i];
  }
  return joined;
}

// Takes the expected message from the number reader itself, so the cases pin that the parser
// passes on its words and the option's name, not how the message is phrased.
std::string ReaderWhy(const std::string& option, const std::string& text) {
  double value = 0;
  return "why: " + cli::ReadNumber(option, text, value);
}

struct Case {
  const char* line;  // words split at blanks; '' is an empty word
  std::string expected;
};

// Both table tests run over this one list, so a line added here is also checked in its joined
// form. Some lines hold two errors to fix which one wins: "--n 10 --from 2" reports the limit on
// --n before the repeated --from, and "f --lo 1" reports the missing --from before the missing
// partner.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      // Operands, values and flags.
      {"f --from 1", "[f] --from*1=1/1/0x0"},
      {"--from -1 -x", "[-x] --from*1=-1/-1/0x0"},
      {"f --from 1 -o -", "[f] --from*1=1/1/0x0 -o*1=-/0/0x0"},
      {"f --from 1 --json --json", "[f] --from*1=1/1/0x0 --json*2=/0/0x0"},
      {"f --from 1 --n 2d0 --size 2x3 --points 1,-2",
       "[f] --from*1=1/1/0x0 --n*1=2d0/2/0x0 --points*1=1,-2/0/0x0,1,-2 --size*1=2x3/0/2x3"},
      {"f --from 1 --name --json", "[f] --from*1=1/1/0x0 --name*1=--json/0/0x0"},
      {"f --from 1 --name --", "[f] --from*1=1/1/0x0 --name*1=--/0/0x0"},
      {"--from 1 -- --a", "[--a] --from*1=1/1/0x0"},
      {"--from 1 -- --", "[--] --from*1=1/1/0x0"},
      // Usage errors, the first one met from the left.
      {"f --from 1 --a", "why: --a needs a value"},
      {"f --from 1 -o", "why: -o needs a value"},
      {"f --from 1 --a 1 --a 2", "why: --a is given twice"},
      {"f --from 1 --a 1 --a", "why: --a needs a value"},
      {"f --from 1 --bogus 1", "why: unknown option --bogus"},
      {"f --from 1 --bogus", "why: unknown option --bogus"},
      {"f --from 1 --json=1", "why: unknown option --json=1"},
      {"f --from 1 --bogus=1", "why: unknown option --bogus=1"},
      {"f --from 1 -o=x", "why: more than one formula"},
      {"f g --bogus", "why: more than one formula"},
      {"f --from 1 -- --from", "why: more than one formula"},
      {"--from 1", "why: no formula"},
      {"--from 1 --bogus", "why: unknown option --bogus"},
      {"f", "why: --from is required"},
      {"f --lo 1", "why: --from is required"},
      {"f --from 1 --hi 1", "why: --lo and --hi go together"},
      {"f --from 1 --n 10", "why: --n is at most 9"},
      {"f --from 1 --n 10 --from 2", "why: --n is at most 9"},
      {"f --from x", ReaderWhy("--from", "x")},
      {"f --from ''", ReaderWhy("--from", "")},
      {"f --from 1 --a --json", ReaderWhy("--a", "--json")},
  };
  return cases;
}

TEST(CliOptionParser, EachWordIsReadByTheTable) {
  for (const Case& c : Cases()) {
    EXPECT_EQ(Reading(Words(c.line), kTable), c.expected) << c.line;
  }
}

TEST(CliOptionParser, NameEqualsValueReadsAsTheTwoWords) {
  for (const Case& c : Cases()) {
    const std::vector<std::string> words = Words(c.line);
    const std::vector<std::string> joined = JoinedValues(words);
    // Comparing two readings rather than expected texts works for the error lines too, since
    // Reading returns the message in place of the values.
    EXPECT_EQ(Reading(joined, kTable), Reading(words, kTable)) << c.line;
  }
  // A value written after "=" may be empty, or look like an option or "--".
  EXPECT_EQ(Reading(Words("f --from= "), kTable), ReaderWhy("--from", ""));
  // The "--" after "=" is the value of --name; only the next, separate one ends the options, which
  // makes --a an operand.
  EXPECT_EQ(Reading(Words("--from=1 --name=-- -- --a"), kTable),
            "[--a] --from*1=1/1/0x0 --name*1=--/0/0x0");
  EXPECT_EQ(Reading(Words("f --from=1 --from=2"), kTable), "why: --from is given twice");
}

TEST(CliOptionParser, OtherWordsAsOperandsOrPassedOn) {
  static constexpr Option kFlag[] = {{"--p", OptionKind::Flag}};
  static constexpr cli::OptionGroup kFlagGroups[] = {kFlag};
  // Without an operand rule any number of operands is accepted, and unknown options join them
  // instead of being errors. The first "--" is dropped and the second kept as an operand; --p
  // counts once because its other appearance comes after the first "--".
  static constexpr cli::OptionTable kOperands{kFlagGroups, std::nullopt, cli::OtherWords::Operands};
  EXPECT_EQ(Reading(Words("--bogus --p=1 --p -- --p --"), kOperands),
            "[--bogus][--p=1][--p][--] --p*1=/0/0x0");

  // Taken out wherever they stand before "--"; the rest, "--" and all after it, left in order.
  static constexpr Option kOwnFirst[] = {
      {"--range", OptionKind::Text, Need::Required, "--range is required"},
      {"-o", OptionKind::Text},
  };
  static constexpr cli::OptionGroup kOwnGroups[] = {kOwnFirst};
  // Unlike the table above, this mode keeps the first "--" among the operands, so the remaining
  // words can be parsed again with their meaning intact. "-o f.png" leaves with its value, whereas
  // the unknown --a stays in its place.
  static constexpr cli::OptionTable kPassedOn{kOwnGroups, std::nullopt, cli::OtherWords::PassedOn};
  EXPECT_EQ(Reading(Words("zero --a -o f.png 1 --range=0:1 x -- --range 2"), kPassedOn),
            "[zero][--a][1][x][--][--range][2] --range*1=0:1/0/0x0 -o*1=f.png/0/0x0");
  EXPECT_EQ(Reading(Words("zero --range 1 --range 2"), kPassedOn), "why: --range is given twice");
  // Its needs wait for the second reading.
  cli::ParsedOptions parsed;
  // The missing --range is no error at this point; the same parsed result must then go to
  // CheckNeeds, or the omission goes unnoticed.
  EXPECT_EQ(cli::ParseOptions(Words("zero x"), kPassedOn, parsed), "");
  EXPECT_EQ(cli::CheckNeeds(kPassedOn, parsed), "--range is required");
}

// AsksForHelp takes no table, so "--x --help" asks for help even if --x would take a value. Only
// the whole words -h and --help count: "-hx", "--help=1" and "--x=-h" do not.
TEST(CliOptionParser, HelpIsAskedForBeforeAnyDoubleDash) {
  const struct {
    const char* line;
    bool asks;
  } cases[] = {
      {"--help", true},     {"x -h", true},      {"--x --help", true},
      {"-- --help", false}, {"x -- -h", false},  {"--help=1", false},
      {"-hx", false},       {"x --x=-h", false}, {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cli::AsksForHelp(Words(c.line)), c.asks) << c.line;
  }
}

}  // namespace
