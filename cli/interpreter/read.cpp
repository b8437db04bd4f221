// curvimo-cli read: prints what the free-form number reader makes of a text.
#include <cstdio>

#include "command_registry.h"
#include "interpreter/numeric_text.h"
#include "output.h"

namespace {

// Picks the target type from the first operand, passes the second to interpreter::ReadNumber and
// prints the value, "unchanged" or "refused". Exit code 0 covers the first two outcomes, 1 a
// refusal and 2 wrong operands.
constexpr const char* kUsage = "read real|integer TEXT";

template <typename Target>
int Read(const std::string& text, std::string (*show)(Target)) {
  // Starts at zero and is shown only for the outcome Read; "unchanged" never prints it.
  Target value{};
  switch (interpreter::ReadNumber(text, value)) {
    case interpreter::ReadOutcome::Read:
      std::printf("%s\n", show(value).c_str());
      return 0;
    case interpreter::ReadOutcome::Unchanged:
      std::printf("unchanged\n");
      return 0;
    case interpreter::ReadOutcome::Refused:
      break;
  }
  std::printf("refused\n");
  return 1;
}

std::string ShowInteger(std::int32_t value) {
  return std::to_string(value);
}

// The text is taken as it is, also one starting with "--": the reader is what is tried.
constexpr cli::OptionTable kOptions{.others = cli::OtherWords::Operands};

int RunRead(const cli::CommandLine& line) {
  const std::vector<std::string>& args = line.options.operands;
  if (args.size() == 2 && args[0] == "real") return Read<double>(args[1], cli::RoundTrip);
  if (args.size() == 2 && args[0] == "integer") return Read<std::int32_t>(args[1], ShowInteger);
  return line.UsageError("");
}

cli::Registration registration{"read", {kUsage, kOptions, RunRead}};

}  // namespace
