// Fuzz target: argument vectors run in-process against curvimo-cli's command table. No input
// may crash or hang it, and every exit code is 0, 1 or 2.
//
// Input: the arguments after the program name, one per line. Pictures go to /dev/null,
// /dev/full, a file in a folder of the fuzzer's own or a path that cannot be created, chosen by
// the name given; pictures of more than a million pixels are not drawn (larger ones take
// longer, not other code), and a method run stops after about a million evaluations of F.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/method_runs.h"
#include "arguments.h"
#include "command_registry.h"
#include "plot/plot_state.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

constexpr std::int64_t kLargestPicture = 1'000'000;  // pixels
constexpr int kStopAfterPolls = 4096;                // times kStopPollInterval evaluations

int polls = 0;  // of the stop request during this input

// A folder for the pictures, and the four places a picture can go.
std::vector<std::string> Destinations() {
  char folder[] = "/tmp/curvimo-cli-fuzz-XXXXXX";
  Check(::mkdtemp(folder) != nullptr);
  const std::string plain = std::string(folder) + "/plain";
  std::ofstream(plain) << "a file, not a folder";
  return {"/dev/null", "/dev/full", std::string(folder) + "/picture.png", plain + "/x.png"};
}

bool Initialise() {
  // Results go nowhere; usage errors and refusals go to stderr beside the fuzzer's own reports.
  const int null = ::open("/dev/null", O_WRONLY);
  Check(null >= 0 && ::dup2(null, STDOUT_FILENO) >= 0);
  analysis::SetRunInterruption([] { return ++polls > kStopAfterPolls; });
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool initialised = Initialise();
  static const std::vector<std::string> destinations = Destinations();
  (void)initialised;
  std::vector<std::string> args;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    args.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" && i + 1 < args.size()) {
      std::string& name = args[i + 1];
      name = destinations[(name.empty() ? 0 : static_cast<unsigned char>(name[0])) % 4];
    }
    // A size as the next word or after "=".
    constexpr std::string_view joined = "--size=";
    std::string_view picture;
    if (args[i] == "--size" && i + 1 < args.size()) picture = args[i + 1];
    if (args[i].starts_with(joined)) picture = std::string_view(args[i]).substr(joined.size());
    std::int32_t width = 0, height = 0;
    if (cli::ReadSize("--size", picture, plot::kLargestPictureSide, width, height).empty() &&
        std::int64_t{width} * height > kLargestPicture) {
      return -1;
    }
  }
  polls = 0;
  const int exitCode = cli::RunCommandLine(args);
  Check(exitCode == 0 || exitCode == 1 || exitCode == 2);
  return 0;
}
