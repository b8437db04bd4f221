// curvimo-cli entry point: dispatches to the registered commands.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "command_registry.h"
#include "curvimo/version.h"

namespace cli {
std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}
}  // namespace cli

namespace {

// Every command's usage: on stdout when asked for with --help (exit code 0), on stderr after a
// usage error (exit code 2).
int PrintUsage(std::FILE* to, int exitCode) {
  std::fprintf(to,
               "usage: curvimo-cli COMMAND [OPTION]... [--] ARGUMENT...\n"
               "       curvimo-cli COMMAND --help | curvimo-cli --help | curvimo-cli --version\n"
               "commands:\n");
  for (const auto& [name, command] : cli::Commands()) {
    std::fprintf(to, "  %s\n", command.usage.c_str());
  }
  return exitCode;
}

// --help among the options (before any "--") asks for the command's usage instead of a run.
bool AsksForHelp(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--") return false;
    if (arg == "--help") return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("curvimo-cli %s\n", curvimo::kVersion);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) return PrintUsage(stdout, 0);
  if (argc < 2) return PrintUsage(stderr, 2);
  const auto found = cli::Commands().find(argv[1]);
  if (found == cli::Commands().end()) return PrintUsage(stderr, 2);
  std::vector<std::string> args(argv + 2, argv + argc);
  if (AsksForHelp(args)) {
    std::printf("usage: curvimo-cli %s\n", found->second.usage.c_str());
    return 0;
  }
  return found->second.run(args);
}
