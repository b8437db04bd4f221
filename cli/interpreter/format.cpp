// curvimo-cli format: prints a value in one of the display formats, between square brackets.
#include <cstdio>
#include <string_view>

#include "command_registry.h"
#include "interpreter/formula_cli.h"
#include "interpreter/numeric_text.h"

namespace {

// Looks the first operand up in kFormats, parses the second as a double and prints the text that
// interpreter::FormatNumber makes of it. An unknown name, a wrong operand count and an unreadable
// value all end with `chosen` null, so one test covers every refusal with the usage line and exit
// code 2.
constexpr const char* kUsage = "format SCI9_2|INT9|INT5|SCI15_8|SCI10_3|SCI12_5|GEN18_10 VALUE";

struct NamedFormat {
  std::string_view name;
  interpreter::DisplayFormat format;
};

constexpr NamedFormat kFormats[] = {
    {"SCI9_2", interpreter::SCI9_2},     {"INT9", interpreter::INT9},
    {"INT5", interpreter::INT5},         {"SCI15_8", interpreter::SCI15_8},
    {"SCI10_3", interpreter::SCI10_3},   {"SCI12_5", interpreter::SCI12_5},
    {"GEN18_10", interpreter::GEN18_10},
};

int RunFormat(const std::vector<std::string>& arguments) {
  const std::vector<std::string> args = cli::Operands(arguments);
  const NamedFormat* chosen = nullptr;
  for (const NamedFormat& f : kFormats) {
    // The size test comes first because args[0] and, further down, args[1] exist only with two
    // operands.
    if (args.size() == 2 && args[0] == f.name) chosen = &f;
  }
  double value = 0;
  if (chosen != nullptr) {
    const std::string& text = args[1];
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end is checked too: "1.5x"
    // yields 1.5 but is refused.
    if (ec != std::errc() || ptr != text.data() + text.size()) chosen = nullptr;
  }
  if (chosen == nullptr) {
    std::fprintf(stderr, "usage: curvimo-cli %s\n", kUsage);
    return 2;
  }
  std::printf("[%s]\n", interpreter::FormatNumber(value, chosen->format).c_str());
  return 0;
}

cli::Registration registration{"format", {kUsage, RunFormat}};

}  // namespace
