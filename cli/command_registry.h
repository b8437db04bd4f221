// Registry of curvimo-cli's commands: each command file registers a runner under its name.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cli {

// Runs one command on its arguments (those after the command name); returns the exit code.
using CommandRunner = std::function<int(const std::vector<std::string>& args)>;

struct Command {
  std::string usage;  // one line, e.g. "eval FORMULA [--x X] [--p P] [--json]"
  CommandRunner run;
};

std::map<std::string, Command>& Commands();

// Runs the command named by args[0] on the rest; the usage of every command and the exit code 2
// when there is none of that name. Returns the exit code: 0, 1 refused or failed, 2 usage.
int RunCommandLine(const std::vector<std::string>& args);

// The operands of a command without options: its arguments without the first "--", which ends
// the options on every command.
inline std::vector<std::string> Operands(std::vector<std::string> args) {
  const auto optionsEnd = std::find(args.begin(), args.end(), "--");
  if (optionsEnd != args.end()) args.erase(optionsEnd);
  return args;
}

// Declared at namespace scope in a command file: `cli::Registration reg{"eval", {...}};`
struct Registration {
  Registration(const std::string& name, Command command) {
    Commands().emplace(name, std::move(command));
  }
};

}  // namespace cli
