// curvimo-cli plot, sample and track -o: run curvimo-cli-plot, the helper program that draws the
// picture (or measures its fonts for the plot area), in this process's place. Text needs
// the GUI libraries; the other commands, which use none, so start without loading any of them.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/picture_commands.h"
#include "analysis/track.h"
#include "command_registry.h"
#include "output.h"

namespace {

// The folder of the running program, from the kernel's link to it.
std::string ProgramFolder() {
  std::vector<char> path(4096);
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return ".";
  const std::string self(path.data(), static_cast<std::size_t>(length));
  return self.substr(0, self.find_last_of('/'));
}

// curvimo-cli-plot beside this program (the build tree), else in the installed helper folder.
std::string PlotProgram() {
  const std::string folder = ProgramFolder();
  const std::string beside = folder + "/curvimo-cli-plot";
  if (access(beside.c_str(), X_OK) == 0) return beside;
  return folder + "/" CURVIMO_HELPER_FOLDER "/curvimo-cli-plot";
}

// Runs `command` with the arguments in curvimo-cli-plot, in place of this program.
int RunInPlotProgram(const char* command, const std::vector<std::string>& args) {
  const std::string program = PlotProgram();
  std::vector<std::string> words = {program, command};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::fflush(nullptr);
  execv(program.c_str(), argv.data());
  return cli::PrintFailure(command, "cannot run " + program + ": " + std::strerror(errno));
}

int RunPlotProgram(const cli::CommandLine& line) {
  return RunInPlotProgram("plot", line.args);
}

int RunSampleProgram(const cli::CommandLine& line) {
  return RunInPlotProgram("sample", line.args);
}

// track draws only with -o; its table alone needs nothing of the GUI.
int RunTrackHere(const cli::CommandLine& line) {
  if (line.options.Has("-o")) return RunInPlotProgram("track", line.args);
  return cli::RunTrack(line, nullptr);
}

// The lines are read here as there, so that a usage error is said without starting that program.
cli::Registration plotRegistration{"plot", {cli::kPlotUsage, cli::kPlotTable, RunPlotProgram}};
cli::Registration sampleRegistration{"sample",
                                     {cli::kSampleUsage, cli::kSampleTable, RunSampleProgram}};
cli::Registration trackRegistration{"track", {cli::kTrackUsage, cli::kTrackOptions, RunTrackHere}};

}  // namespace
