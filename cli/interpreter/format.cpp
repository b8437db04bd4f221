// curvimo-cli format: prints a value in one of the display formats, between square brackets.
#include <charconv>
#include <cstdio>
#include <string_view>

#include "command_registry.h"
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

// Both operands are taken as they are: a value such as "--5" is refused as a value.
constexpr cli::OptionTable kOptions{.others = cli::OtherWords::Operands};

int RunFormat(const cli::CommandLine& line) {
  const std::vector<std::string>& args = line.options.operands;
  const NamedFormat* chosen = nullptr;
  for (const NamedFormat& f : kFormats) {
    if (args.size() == 2 && args[0] == f.name) chosen = &f;
  }
  double value = 0;
  if (chosen != nullptr) {
    const std::string& text = args[1];
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) chosen = nullptr;
  }
  if (chosen == nullptr) return line.UsageError("");
  std::printf("[%s]\n", interpreter::FormatNumber(value, chosen->format).c_str());
  return 0;
}

cli::Registration registration{"format", {kUsage, kOptions, RunFormat}};

}  // namespace
