// The shared objects a run of curvimo-cli opens, as the dynamic loader reports them.
#pragma once

#include <string>
#include <vector>

#include "command_run.h"

namespace clitest {

// The libraries and modules the dynamic loader opens for a command line (LD_DEBUG=files), those
// the program needs and those it loads itself alike.
inline std::vector<std::string> LoadedLibraries(const std::string& program,
                                                const std::string& arguments) {
  const testsupport::CommandRun run =
      testsupport::RunCommand("LD_DEBUG=files " + program + " " + arguments + " >/dev/null");
  std::vector<std::string> libraries;
  std::size_t at = 0;
  while ((at = run.err.find("file=", at)) != std::string::npos) {
    at += 5;
    libraries.push_back(run.err.substr(at, run.err.find_first_of(" \n", at) - at));
  }
  return libraries;
}

}  // namespace clitest
