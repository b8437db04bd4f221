// The table of curvimo-cli's commands and the dispatch of one command line to them.
#include "command_registry.h"

#include <cstdio>

#include "curvimo/version.h"

namespace cli {

std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

namespace {

// Every command's usage: on stdout when asked for with --help (exit code 0), on stderr after a
// usage error (exit code 2).
int PrintUsage(std::FILE* to, int exitCode) {
  std::fprintf(to,
               "usage: curvimo-cli COMMAND [OPTION]... [--] ARGUMENT...\n"
               "       curvimo-cli COMMAND --help | curvimo-cli --help | curvimo-cli --version\n"
               "commands:\n");
  for (const auto& [name, command] : Commands()) {
    std::fprintf(to, "  %s\n", command.usage.c_str());
  }
  return exitCode;
}

}  // namespace

int CommandLine::UsageError(std::string_view why) const {
  return cli::UsageError(name, why, usage);
}

int UsageError(std::string_view command, std::string_view why, std::string_view usage) {
  if (!why.empty()) {
    std::fprintf(stderr, "curvimo-cli %.*s: %.*s\n", static_cast<int>(command.size()),
                 command.data(), static_cast<int>(why.size()), why.data());
  }
  std::fprintf(stderr, "usage: curvimo-cli %.*s\n", static_cast<int>(usage.size()), usage.data());
  return 2;
}

int RunCommandLine(const std::vector<std::string>& args) {
  if (args.size() == 1 && args[0] == "--version") {
    std::printf("curvimo-cli %s\n", curvimo::kVersion);
    return 0;
  }
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) return PrintUsage(stdout, 0);
  if (args.empty()) return PrintUsage(stderr, 2);
  const auto found = Commands().find(args[0]);
  if (found == Commands().end()) return PrintUsage(stderr, 2);
  const auto& [name, command] = *found;
  const std::vector<std::string> commandArgs(args.begin() + 1, args.end());
  if (AsksForHelp(commandArgs)) {
    std::printf("usage: curvimo-cli %s\n", command.usage.c_str());
    return 0;
  }
  ParsedOptions options;
  const CommandLine line{name, command.usage, commandArgs, options};
  if (const std::string why = ParseOptions(commandArgs, command.options, options); !why.empty()) {
    return line.UsageError(why);
  }
  return command.run(line);
}

}  // namespace cli
