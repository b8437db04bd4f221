// The argument reading and output shared by curvimo-cli zero and integrate.
#include "analysis/method_run.h"

#include <cstdio>

#include "analysis/method_runs.h"
#include "arguments.h"
#include "interpreter/formula_cli.h"
#include "numerics/error_state.h"

namespace cli {

namespace {

// Turns the words of a method command into a MethodArguments, compiles its formula and prints how
// the run ended, as plain lines or one JSON object. ParseMethodArguments comes first and fills the
// numbers and the list; RealValue and IntegerValue then read the numbers, and CompileMethodFormula
// rewrites the formula in place. PrintFailedRun also reads the global ProgramStatus and
// MethodResults, so it must follow the run it reports before another one starts. An option here is
// "--" with at least one character after it, so "-x+1" passes as a formula.
bool IsOption(const std::string& text) {
  return text.size() > 2 && text[0] == '-' && text[1] == '-';
}

// The result points into `allowed`, so it is good only while that vector lives unchanged; null
// means the command does not take the option.
const OptionSpec* FindOption(const std::vector<OptionSpec>& allowed, const std::string& name) {
  for (const OptionSpec& option : allowed) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

// Reads one option's text by its kind into `out`; an empty text, or why it is refused.
std::string ReadOption(const OptionSpec& option, const std::string& text, MethodArguments& out) {
  const std::string name = std::string("--") + option.name;
  if (option.kind == OptionKind::NumberList) {
    std::vector<double> values;
    std::string why = ReadNumberList(name, text, values);
    // A refused list leaves `out.list` unset, so a later look at it cannot take half-read values
    // for given ones.
    if (why.empty()) out.list = std::move(values);
    return why;
  }
  double value = 0;
  std::string why;
  if (option.kind == OptionKind::Number) {
    why = ReadNumber(name, text, value);
  } else {
    std::int32_t whole = 0;
    why = ReadWholeNumber(name, text, whole);
    value = whole;
  }
  // A whole number is kept as a double too. A double holds any 32-bit integer exactly, so the cast
  // back in IntegerValue loses nothing.
  if (why.empty()) out.numbers[option.name] = value;
  return why;
}

// Members whose values are numbers already in JSON's form.
std::string JsonObject(const Members& members) {
  std::string object = "{";
  for (const auto& [name, value] : members) {
    // A size above 1 means a member already follows the brace, so a comma is due: a=1 and b=2 give
    // {"a": 1, "b": 2}. Names go in unescaped and must need no escaping.
    object += (object.size() > 1 ? ", \"" : "\"") + name + "\": " + value;
  }
  return object + "}";
}

std::string ReceiptJson(const analysis::Receipt& receipt) {
  std::string items = "{";
  for (const auto& [name, value] : receipt.items) {
    items += (items.size() > 1 ? ", " : "") + JsonString(name) + ": " + JsonString(value);
  }
  // The first closing brace ends "items", the second the receipt.
  return "{\"verdict\": " + JsonString(receipt.verdict) + ", \"items\": " + items + "}}";
}

}  // namespace

std::string ParseMethodArguments(const std::vector<std::string>& args,
                                 const std::vector<OptionSpec>& allowed, MethodArguments& out) {
  std::vector<std::string> positional;
  bool optionsEnded = false;  // after "--" even "--a" is the method or the formula
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--" && !optionsEnded) {
      optionsEnded = true;
      continue;
    }
    // The two flags take no value and leave the loop before the check for repeats, so giving one
    // twice is accepted.
    if (!optionsEnded && (a == "--json" || a == "--receipt")) {
      (a == "--json" ? out.json : out.receipt) = true;
      continue;
    }
    if (optionsEnded || !IsOption(a)) {
      positional.push_back(a);
      continue;
    }
    const OptionSpec* option = FindOption(allowed, a.substr(2));
    if (option == nullptr) return "unknown option " + a;
    if (i + 1 >= args.size()) return a + " needs a value";
    // The list is stored apart from the numbers, so Has alone would not notice a second one.
    if (out.Has(option->name) || (option->kind == OptionKind::NumberList && out.list)) {
      return a + " is given twice";
    }
    // The word after an option is taken as its value without being looked at as an option, so "--a
    // -3" reads -3.
    if (std::string why = ReadOption(*option, args[++i], out); !why.empty()) return why;
  }
  // Checked last, when the options are already stored; on any refusal `out` may be partly filled
  // and is not to be used.
  if (positional.size() != 2) return "a method and one formula are needed";
  out.method = positional[0];
  out.formula = positional[1];
  return {};
}

// A default text is one of the fields' own, always a number.
analysis::FieldValue RealValue(const MethodArguments& a, const std::string& name,
                               const char* fallback) {
  // A given option wins even when its value is 0, since presence in the map decides and not the
  // value.
  if (const auto found = a.numbers.find(name); found != a.numbers.end()) return found->second;
  double value = 0;
  if (fallback != nullptr && ReadNumber(name, fallback, value).empty()) return value;
  return std::nullopt;
}

analysis::IntegerValue IntegerValue(const MethodArguments& a, const std::string& name,
                                    const char* fallback) {
  const analysis::FieldValue value = RealValue(a, name, fallback);
  if (!value) return std::nullopt;
  // Exact for options declared WholeNumber, which ReadOption stores from a 32-bit integer; a
  // Number option's fraction would be cut off here.
  return static_cast<std::int32_t>(*value);
}

bool CompileMethodFormula(MethodArguments& a, int& exitCode, bool family) {
  // Set before anything can fail, so both refusals carry it. It is 1 after success too, so the
  // caller must go by the returned bool.
  exitCode = 1;
  if (!ReadFormula(a.formula, a.formula)) return false;
  const std::int32_t code = CompileArgument(a.formula, family);
  if (code == 0) return true;
  PrintRefusal(code, interpreter::StatusText(code, interpreter::undeclaredLetter), a.json);
  return false;
}

void AttachLogUnit() {
  numerics::ConnectUnit(analysis::kLogUnit, numerics::FileSink(stderr));
}

int PrintRefusal(std::int32_t code, const std::string& statement, bool json) {
  if (json) {
    // JsonString brings its own quotes, so the message's %s stands without any.
    std::printf("{\"status\": %d, \"message\": %s}\n", code, JsonString(statement).c_str());
  } else {
    std::printf("status %d: %s\n", code, statement.c_str());
  }
  return 1;
}

int PrintFailedRun(const analysis::ResultLines& lines, const Members& estimate, bool json,
                   const analysis::Receipt* receipt) {
  // A failure number of 0 or more marks a library failure; with a negative one the run stopped for
  // another reason and the estimate is left out of both forms.
  const bool failed = analysis::MethodResults.failureNumber >= 0;
  if (json) {
    std::string object = "{\"status\": " + std::to_string(interpreter::ProgramStatus) +
                         ", \"failure\": " + std::to_string(analysis::MethodResults.failureNumber) +
                         ", \"line1\": " + JsonString(lines.line1) +
                         ", \"line2\": " + JsonString(lines.line2);
    if (failed) object += ", \"estimate\": " + JsonObject(estimate);
    if (receipt != nullptr) object += ", \"receipt\": " + ReceiptJson(*receipt);
    std::printf("%s}\n", object.c_str());
    return 1;
  }
  std::printf("%s\n%s\n", lines.line1.c_str(), lines.line2.c_str());
  for (const auto& [name, value] : estimate) {
    if (failed) std::printf("failed: %s = %s\n", name.c_str(), value.c_str());
  }
  if (receipt != nullptr) std::printf("%s\n", receipt->Text().c_str());
  return 1;
}

void PrintResults(const Members& members, bool json, const analysis::Receipt* receipt) {
  if (json) {
    // Status always comes first, so every member can be added with a leading comma, even when
    // `members` is empty.
    std::string object = "{\"status\": 0";
    for (const auto& [name, value] : members) object += ", \"" + name + "\": " + value;
    if (receipt != nullptr) object += ", \"receipt\": " + ReceiptJson(*receipt);
    std::printf("%s}\n", object.c_str());
    return;
  }
  for (const auto& [name, value] : members) std::printf("%s = %s\n", name.c_str(), value.c_str());
  if (receipt != nullptr) std::printf("%s\n", receipt->Text().c_str());
}

}  // namespace cli
