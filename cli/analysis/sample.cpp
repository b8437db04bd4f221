// curvimo-cli sample, in the program curvimo-cli-plot (the plot area comes from font metrics):
// the samples the single-function picture takes of a formula, as CSV.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analysis/picture.h"
#include "analysis/picture_input.h"
#include "analysis/plot_usage.h"
#include "arguments.h"
#include "command_registry.h"
#include "interpreter/formula_cli.h"
#include "interpreter/status_table.h"
#include "plot/plot_state.h"
#include "plot/tracing.h"

namespace {

constexpr const char* usage = cli::kSampleUsage;

// The most samples one run lists: as many as the widest picture takes.
constexpr std::int64_t kMostSamples =
    std::int64_t{plot::kLargestPictureSide} * plot::samplesPerPixel;

struct SampleRequest {
  cli::PictureInput input;
  std::int64_t count = 0;  // 0: those of the graph window's picture
};

int UsageError(const std::string& why) {
  return cli::UsageError("sample", why, usage);
}

// Fills the request from the arguments; an empty text when they are well formed.
std::string ParseArguments(const std::vector<std::string>& args, SampleRequest& request) {
  bool haveFormula = false;
  std::set<std::string> seen;
  bool optionsEnded = false;  // after "--" even "--n" is the formula
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool isOption = !optionsEnded && arg.size() > 1 && arg[0] == '-' && arg[1] == '-';
    if (isOption && arg == "--") {
      optionsEnded = true;
    } else if (!isOption) {
      if (haveFormula) return "more than one formula";
      request.input.formula = arg;
      haveFormula = true;
    } else if (i + 1 >= args.size()) {
      return arg + " needs a value";
    } else if (!seen.insert(arg).second) {
      return arg + " is given twice";
    } else if (arg == "--n") {
      std::int32_t count = 0;
      if (std::string why = cli::ReadWholeNumber(arg, args[++i], count); !why.empty()) return why;
      if (count < 2 || count > kMostSamples) {
        return "--n takes a whole number from 2 to " + std::to_string(kMostSamples);
      }
      request.count = count;
    } else if (std::string why; cli::TakePictureOption(arg, args[i + 1], request.input, why)) {
      if (!why.empty()) return why;
      ++i;
    } else {
      return "unknown option " + arg;
    }
  }
  if (!haveFormula) return "no formula";
  if (!request.input.from || !request.input.to) return "--from and --to are required";
  return {};
}

// A CSV field: quoted when it holds a comma or a quote.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  return quoted + "\"";
}

int RunSample(const std::vector<std::string>& args) {
  SampleRequest request;
  if (const std::string error = ParseArguments(args, request); !error.empty()) {
    return UsageError(error);
  }
  const auto refuse = [](std::int32_t, const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
  };
  if (!cli::AcceptPictureInput(request.input, refuse)) return 1;
  const platform::Rect window = cli::SingleFunctionWindowClient();
  const plot::CurveSamples samples =
      analysis::SampleSingleFunctionPicture(window.right, window.bottom, request.count);
  std::printf("x,y,status,message\n");
  for (std::size_t i = 0; i < samples.x.size(); ++i) {
    const std::int32_t status = samples.status[i];
    const std::string y = status == 0 ? cli::RoundTrip(samples.y[i]) : "";
    const std::string message =
        status == 0 ? "" : CsvField(interpreter::StatusText(status, interpreter::undeclaredLetter));
    std::printf("%s,%s,%d,%s\n", cli::RoundTrip(samples.x[i]).c_str(), y.c_str(), status,
                message.c_str());
  }
  return 0;
}

cli::Registration registration{"sample", {usage, RunSample}};

}  // namespace
