// Runs a command line through the shell, for the tests of the command-line programs.
#pragma once

#include <string>

namespace testsupport {

struct CommandRun {
  int exitCode = -1;  // -1 when the command could not be run or did not exit normally
  std::string out;    // standard output
  std::string err;    // standard error
};

// Each call captures standard error in a file of its own, so tests may run side by side.
CommandRun RunCommand(const std::string& command);

}  // namespace testsupport
