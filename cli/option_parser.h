// curvimo-cli's one option parser: each command declares its options in a table, and every
// command line is read against its table by the same rules.
//
// The rules: "--" ends the options; "--name value" and "--name=value" are alike; a short option
// ("-o") is a separate word followed by its value; the word after an option that takes a value is
// its value, whatever it looks like; any other word starting with "-" but not "--" is an operand
// (a negative number, a formula "-x", "-" for standard output). A usage error names the first
// fault met, reading from the left; what is missing is said once all is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class OptionKind {
  Flag,         // no value; may be given more than once
  Number,       // a number written whole (ReadNumber)
  WholeNumber,  // a number whose value is a whole number of 32 bits (ReadWholeNumber)
  NumberList,   // numbers separated by single commas (ReadNumberList)
  Size,         // WIDTHxHEIGHT, each side up to the largest picture's (ReadSize)
  Text,         // any text, as given
};

// An option as given: how often, its text and what its kind reads from it.
struct OptionValue {
  int count = 0;
  std::string text;
  double number = 0;                   // Number and WholeNumber
  std::vector<double> numbers;         // NumberList
  std::int32_t width = 0, height = 0;  // Size
};

enum class Need {
  Optional,
  Required,     // refused with `why` when not given
  WithPartner,  // refused with `why` when given without `partner`
};

struct Option {
  std::string_view name;  // as written: "--from", "-o"
  OptionKind kind;
  Need need = Need::Optional;
  const char* why = nullptr;
  std::string_view partner = {};
  // A rule on the value beyond its kind's, checked as soon as it is read: why it is refused.
  std::string (*check)(const OptionValue& value) = nullptr;
};

// Options that several commands take alike (a picture's window, a method's tolerances); a
// command's table lists its groups.
using OptionGroup = std::span<const Option>;

// A word that looks like an option ("--name") but is none of the table's.
enum class OtherWords {
  Refused,   // "unknown option"
  Operands,  // an operand like any other: a command whose operands may start with "--"
  PassedOn,  // left for a second reading, with "--" and all after it (see ParseOptions)
};

// How many operands a command takes, and why another number is refused.
struct OperandCount {
  std::size_t count;
  const char* wrongCount;         // said once all is read
  const char* tooMany = nullptr;  // when given: said at once, at the first operand too many
};

// The operand of the commands that take one formula.
inline constexpr OperandCount kOneFormula{1, "no formula", "more than one formula"};

struct OptionTable {
  std::span<const OptionGroup> groups = {};
  std::optional<OperandCount> operands = {};  // none: the command counts them itself
  OtherWords others = OtherWords::Refused;
};

// What a command line gave, by the options' names as the table writes them.
class ParsedOptions {
 public:
  std::vector<std::string> operands;  // in order; with OtherWords::PassedOn the words left

  bool Has(std::string_view option) const { return Find(option) != nullptr; }
  int Count(std::string_view option) const;
  std::optional<double> Number(std::string_view option) const;
  // The value when given, else nothing.
  const OptionValue* Find(std::string_view option) const;

 private:
  friend std::string ParseOptions(const std::vector<std::string>&, const OptionTable&,
                                  ParsedOptions&);
  const OptionTable* table = nullptr;  // to catch a name the table does not declare
  std::map<std::string_view, OptionValue> given;
};

// --help or -h among the words before any "--".
bool AsksForHelp(const std::vector<std::string>& args);

// Reads `args` against `table` into `out`: an empty text when they are well formed, otherwise
// why not (for a usage error). With OtherWords::PassedOn the line is read in two steps: the
// table's options are taken out wherever they stand before "--", the other words are left in
// `out.operands` for the second table, and the needs are checked with CheckNeeds once both
// are read.
std::string ParseOptions(const std::vector<std::string>& args, const OptionTable& table,
                         ParsedOptions& out);

// The first option of `table`, in its order, whose need `parsed` does not meet: its why, or an
// empty text.
std::string CheckNeeds(const OptionTable& table, const ParsedOptions& parsed);

}  // namespace cli
