// Registry of curvimo-cli's commands: each command file registers its usage, its option table
// and a runner under its name.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "option_parser.h"
#include "output.h"

namespace cli {

// One command's arguments (those after its name), as given and as read against its table.
struct CommandLine {
  std::string_view name;
  std::string_view usage;
  const std::vector<std::string>& args;
  const ParsedOptions& options;

  // Prints the usage error and returns the exit code 2.
  int UsageError(std::string_view why) const;
};

// Runs one command on its read arguments; returns the exit code.
using CommandRunner = std::function<int(const CommandLine& line)>;

// Flushes standard output at a command's end and returns its exit code, or 1 after saying
// that an earlier write failed (FinishOutput).
using OutputFinisher = int (*)(std::string_view command, int exitCode, bool json);

struct Command {
  std::string usage;  // one line, e.g. "eval FORMULA [--x X] [--p P] [--json]"
  OptionTable options;
  CommandRunner run;
  // The FinishOutput of the image that registered it: a module's commands write through its own
  // printed forms, whose record of a failed write is the module's.
  OutputFinisher finish = FinishOutput;
};

std::map<std::string, Command>& Commands();

// Adds the commands that the program does not hold itself to Commands(); empty on success,
// otherwise why they could not be added.
using CommandLoader = std::string (*)();

// Runs the command named by args[0] on the rest; the usage of every command and the exit code 2
// when there is none of that name. `loadMore`, when given, is asked for the other commands
// before the usage of all is shown or when the name is not among those held; when it fails that
// is said on stderr, with the exit code 1. Returns the exit code: 0, 1 refused or failed
// (standard output that could not be written too, said on stderr), 2 usage.
int RunCommandLine(const std::vector<std::string>& args, CommandLoader loadMore = nullptr);

// Prints "curvimo-cli COMMAND: WHY" (when there is a why, Printable) and the usage line on
// stderr; returns the exit code 2.
int UsageError(std::string_view command, std::string_view why, std::string_view usage);

// Declared at namespace scope in a command file: `cli::Registration reg{"eval", {...}};`
struct Registration {
  Registration(const std::string& name, Command command) {
    Commands().emplace(name, std::move(command));
  }
};

}  // namespace cli
