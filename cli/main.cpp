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
int PrintUsage() {
  std::fprintf(stderr, "usage: curvimo-cli COMMAND ...\ncommands:\n");
  for (const auto& [name, command] : cli::Commands()) {
    std::fprintf(stderr, "  %s\n", command.usage.c_str());
  }
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("curvimo-cli %s\n", curvimo::kVersion);
    return 0;
  }
  if (argc < 2) return PrintUsage();
  const auto found = cli::Commands().find(argv[1]);
  if (found == cli::Commands().end()) return PrintUsage();
  std::vector<std::string> args(argv + 2, argv + argc);
  return found->second.run(args);
}
