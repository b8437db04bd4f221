// The option parser of curvimo-cli over the argument readers.
#include "option_parser.h"

#include <cassert>

#include "arguments.h"
#include "plot/plot_state.h"

namespace cli {

namespace {

// Turns the words of a command line, read from left to right, into operands and values kept by
// option name. ParseOptions matches each word through Spelled and Declared, has Read convert the
// value's text, and stores it once the option's own check has passed. Needs are tested last by
// CheckNeeds, or later by the caller when other words are passed on. A fault travels back as its
// message, and an empty text means success. The result keeps a pointer to the table and views of
// its option names, so the table must outlive it.
const Option* Declared(const OptionTable& table, std::string_view name) {
  for (const OptionGroup& group : table.groups) {
    for (const Option& option : group) {
      if (option.name == name) return &option;
    }
  }
  return nullptr;
}

// The table's option that `word` spells, and the value written into it after "=". A flag with a
// value is no spelling of it, and a short option takes its value as the next word only.
const Option* Spelled(const OptionTable& table, std::string_view word,
                      std::optional<std::string_view>& attached) {
  const bool longForm = word.size() > 2 && word.starts_with("--");
  const std::size_t equals = longForm ? word.find('=') : std::string_view::npos;
  // Only the first "=" splits: "--from=1=2" gives the name "--from" and the value "1=2". Without
  // one, npos as the length takes the whole word.
  const Option* option = Declared(table, word.substr(0, equals));
  if (option == nullptr || (!longForm && option->name != word)) return nullptr;
  if (equals == std::string_view::npos) return option;
  // ParseOptions then treats the word like an undeclared one, so a table that refuses others
  // answers "unknown option" with the whole word.
  if (option->kind == OptionKind::Flag) return nullptr;
  attached = word.substr(equals + 1);
  return option;
}

// Reads `text` as the option's kind asks into `value`; an empty text, or why not.
std::string Read(const Option& option, std::string_view text, OptionValue& value) {
  const std::string_view name = option.name;
  value.text = text;
  switch (option.kind) {
    case OptionKind::Flag:
    case OptionKind::Text:
      return {};
    case OptionKind::Number:
      return ReadNumber(name, text, value.number);
    case OptionKind::WholeNumber: {
      std::int32_t whole = 0;
      std::string why = ReadWholeNumber(name, text, whole);
      // Every 32-bit integer fits a double exactly, so Number() serves both numeric kinds without
      // loss.
      value.number = whole;
      return why;
    }
    case OptionKind::NumberList:
      return ReadNumberList(name, text, value.numbers);
    case OptionKind::Size:
      return ReadSize(name, text, plot::kLargestPictureSide, value.width, value.height);
  }
  return {};
}

}  // namespace

int ParsedOptions::Count(std::string_view option) const {
  const OptionValue* value = Find(option);
  return value != nullptr ? value->count : 0;
}

std::optional<double> ParsedOptions::Number(std::string_view option) const {
  const OptionValue* value = Find(option);
  // Absence gives no value; an option given with a kind that reads no single number gives the
  // default 0.
  if (value == nullptr) return std::nullopt;
  return value->number;
}

const OptionValue* ParsedOptions::Find(std::string_view option) const {
  // Stops a debug build when a command asks for a name its table lacks, which would otherwise pass
  // for an option not given. Before any parse there is no table to compare with.
  assert(table == nullptr || Declared(*table, option) != nullptr);
  const auto found = given.find(option);
  return found != given.end() ? &found->second : nullptr;
}

bool AsksForHelp(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--") return false;
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}

std::string ParseOptions(const std::vector<std::string>& args, const OptionTable& table,
                         ParsedOptions& out) {
  out = ParsedOptions{};
  out.table = &table;
  const bool passOn = table.others == OtherWords::PassedOn;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (!optionsEnded && word == "--") {
      if (passOn) {
        // The "--" itself goes along, so that the second reading ends its options at the same
        // place.
        out.operands.insert(out.operands.end(), args.begin() + static_cast<std::ptrdiff_t>(i),
                            args.end());
        break;
      }
      optionsEnded = true;
      continue;
    }
    std::optional<std::string_view> attached;
    const Option* option = optionsEnded ? nullptr : Spelled(table, word, attached);
    if (option == nullptr) {
      const bool optionLike = !optionsEnded && word.size() > 2 && word.starts_with("--");
      if (optionLike && table.others == OtherWords::Refused) return "unknown option " + word;
      out.operands.push_back(word);
      // With kOneFormula a second operand makes 2 > 1 and is refused here; having none is noticed
      // only after the loop.
      if (table.operands && table.operands->tooMany != nullptr &&
          out.operands.size() > table.operands->count) {
        return table.operands->tooMany;
      }
      continue;
    }
    const std::string name(option->name);
    if (option->kind == OptionKind::Flag) {
      // The first occurrence creates the entry with count 0, so "-v -v" ends at 2.
      ++out.given[option->name].count;
      continue;
    }
    if (!attached && i + 1 >= args.size()) return name + " needs a value";
    // Tested before the value is read, so a repeated option is reported as such even when its
    // second value is malformed.
    if (out.given.count(option->name) != 0) return name + " is given twice";
    OptionValue value;
    value.count = 1;
    // The index moves only when no value was attached; the loop then steps past the word taken. An
    // attached empty text, as in "--from=", still counts as a value.
    if (std::string why = Read(*option, attached ? *attached : args[++i], value); !why.empty()) {
      return why;
    }
    if (option->check != nullptr) {
      if (std::string why = option->check(value); !why.empty()) return why;
    }
    out.given.emplace(option->name, std::move(value));
  }
  // The words left over may be options of the second table, so neither their number nor the needs
  // can be judged yet.
  if (passOn) return {};
  if (table.operands && out.operands.size() != table.operands->count) {
    return table.operands->wrongCount;
  }
  return CheckNeeds(table, out);
}

std::string CheckNeeds(const OptionTable& table, const ParsedOptions& parsed) {
  for (const OptionGroup& group : table.groups) {
    for (const Option& option : group) {
      const bool given = parsed.Has(option.name);
      const bool refused = option.need == Need::Required      ? !given
                           : option.need == Need::WithPartner ? given && !parsed.Has(option.partner)
                                                              : false;
      if (refused) return option.why;
    }
  }
  return {};
}

}  // namespace cli
