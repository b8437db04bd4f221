// The table of curvimo-cli's commands and the dispatch of one command line to them.
#include "command_registry.h"

#include <cstdio>

namespace cli {

std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

namespace {

int PrintUsage() {
  std::fprintf(stderr, "usage: curvimo-cli COMMAND ...\ncommands:\n");
  for (const auto& [name, command] : Commands()) {
    std::fprintf(stderr, "  %s\n", command.usage.c_str());
  }
  return 2;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args) {
  if (args.empty()) return PrintUsage();
  const auto found = Commands().find(args[0]);
  if (found == Commands().end()) return PrintUsage();
  return found->second.run(std::vector<std::string>(args.begin() + 1, args.end()));
}

}  // namespace cli
