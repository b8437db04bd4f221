// curvimo-cli plot: runs curvimo-cli-plot, the program beside this one that draws the picture,
// in this process's place. Drawing text needs the GUI libraries; the other commands, which draw
// nothing, so start without loading any of them.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/plot_usage.h"
#include "command_registry.h"

namespace {

// The folder of the running program, from the kernel's link to it.
std::string ProgramFolder() {
  std::vector<char> path(4096);
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return ".";
  const std::string self(path.data(), static_cast<std::size_t>(length));
  return self.substr(0, self.find_last_of('/'));
}

int RunPlotProgram(const std::vector<std::string>& args) {
  const std::string program = ProgramFolder() + "/curvimo-cli-plot";
  std::vector<std::string> words = {program, "plot"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::fflush(nullptr);
  execv(program.c_str(), argv.data());
  std::fprintf(stderr, "curvimo-cli plot: cannot run %s: %s\n", program.c_str(),
               std::strerror(errno));
  return 1;
}

cli::Registration registration{"plot", {cli::kPlotUsage, RunPlotProgram}};

}  // namespace
