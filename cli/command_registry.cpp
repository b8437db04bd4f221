// The table of curvimo-cli's commands and the dispatch of one command line to them.
#include "command_registry.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "curvimo/version.h"
#include "output.h"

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

// PrintUsage after asking `loadMore` for the commands not held; when that fails, the failure on
// stderr, the usage of those held and the exit code 1.
int PrintAllUsage(std::FILE* to, int exitCode, CommandLoader loadMore) {
  const std::string failure = loadMore != nullptr ? loadMore() : std::string();
  if (failure.empty()) return PrintUsage(to, exitCode);
  PrintFailure({}, failure);
  return PrintUsage(to, 1);
}

// A standard stream that the caller closed gets a device opened for reading in its place, so that
// no file opened later (a picture's temporary file, the toolkit's) takes its number. Writing to
// it fails as writing to a closed stream does, and for an output /dev/full also fails when it
// is opened again by name (-o /dev/stdout).
void HoldClosedStandardStreams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = ::open(fd == STDIN_FILENO ? "/dev/null" : "/dev/full", O_RDONLY);
    if (held >= 0 && held != fd) ::close(held);
  }
}

// Whether the line asks for JSON: --json given to a command whose table has it.
bool AsksForJson(const OptionTable& table, const ParsedOptions& options) {
  for (const OptionGroup& group : table.groups) {
    for (const Option& option : group) {
      if (option.name == "--json") return options.Has("--json");
    }
  }
  return false;
}

// Runs the command line; `run`, `name` and `json` receive the command run, its name and
// whether it asked for JSON, for the report of an output that failed.
int Dispatch(const std::vector<std::string>& args, CommandLoader loadMore, const Command*& run,
             std::string_view& name, bool& json) {
  if (args.size() == 1 && args[0] == "--version") {
    std::printf("curvimo-cli %s\n", curvimo::kVersion);
    return 0;
  }
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    return PrintAllUsage(stdout, 0, loadMore);
  }
  if (args.empty()) return PrintAllUsage(stderr, 2, loadMore);
  auto found = Commands().find(args[0]);
  if (found == Commands().end() && loadMore != nullptr) {
    if (const std::string failure = loadMore(); !failure.empty()) return PrintFailure({}, failure);
    found = Commands().find(args[0]);
  }
  if (found == Commands().end()) return PrintUsage(stderr, 2);
  const Command& command = found->second;
  run = &command;
  name = found->first;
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
  json = AsksForJson(command.options, options);
  return command.run(line);
}

}  // namespace

int CommandLine::UsageError(std::string_view why) const {
  return cli::UsageError(name, why, usage);
}

int UsageError(std::string_view command, std::string_view why, std::string_view usage) {
  if (!why.empty()) {
    const std::string shown = Printable(why);
    std::fprintf(stderr, "curvimo-cli %.*s: %s\n", static_cast<int>(command.size()), command.data(),
                 shown.c_str());
  }
  std::fprintf(stderr, "usage: curvimo-cli %.*s\n", static_cast<int>(usage.size()), usage.data());
  return 2;
}

int RunCommandLine(const std::vector<std::string>& args, CommandLoader loadMore) {
  HoldClosedStandardStreams();
  const Command* command = nullptr;
  std::string_view name;
  bool json = false;
  const int exitCode = Dispatch(args, loadMore, command, name, json);
  return (command != nullptr ? command->finish : FinishOutput)(name, exitCode, json);
}

}  // namespace cli
