// Runs a command line through the shell, capturing its output streams and exit code.
#include "command_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace testsupport {

CommandRun RunCommand(const std::string& command) {
  static int calls = 0;
  // The process id separates test programs running at once, and the counter separates calls within
  // one process, so the first call's name ends in "_1.txt".
  const std::string errFile = ::testing::TempDir() + "curvimo_command_stderr_" +
                              std::to_string(getpid()) + "_" + std::to_string(++calls) + ".txt";
  CommandRun run;
  // The parentheses make the redirection cover the whole command: in "a; b" the errors of both
  // parts reach the file.
  FILE* pipe = popen(("(" + command + ") 2>" + errFile).c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.out += buffer.data();
  // pclose waits for the command to end, so the error file is read only once it is complete.
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errFile);
  std::stringstream text;
  text << err.rdbuf();
  run.err = text.str();
  std::remove(errFile.c_str());
  return run;
}

}  // namespace testsupport
