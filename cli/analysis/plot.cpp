// curvimo-cli plot, in the program curvimo-cli-plot: draws the single-function picture of a
// formula into a PNG file (or onto standard output) and prints the ordinate window used, the
// sample counts and, with --faults, the curve's fault bands.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analysis/fault_report.h"
#include "analysis/picture.h"
#include "analysis/picture_input.h"
#include "analysis/plot_usage.h"
#include "analysis/result_texts.h"
#include "analysis/stage_rules.h"
#include "arguments.h"
#include "command_registry.h"
#include "interpreter/formula_cli.h"
#include "platform/draw/bitmap_io.h"
#include "platform/draw/device_context.h"
#include "platform/draw/drawing_objects.h"
#include "platform/draw/png_file.h"
#include "platform/draw/surface.h"
#include "plot/analysis_inputs.h"
#include "plot/tracing.h"
#include "resources/picture_texts.h"

namespace {

constexpr const char* usage = cli::kPlotUsage;

const platform::Rect windowClient = cli::SingleFunctionWindowClient();

struct PlotRequest {
  cli::PictureInput input;
  std::optional<double> ymin, ymax;
  std::int32_t width = windowClient.right;
  std::int32_t height = windowClient.bottom;
  std::string output;  // "-" for standard output
  bool json = false;
  bool faults = false;  // the fault bands too
};

int UsageError(const std::string& why) {
  return cli::UsageError("plot", why, usage);
}

// Fills the request from the arguments; an empty text when they are well formed.
std::string ParseArguments(const std::vector<std::string>& args, PlotRequest& request) {
  bool haveFormula = false;
  std::set<std::string> seen;
  bool optionsEnded = false;  // after "--" even "--from" is the formula
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool isOption =
        !optionsEnded && arg.size() > 1 && arg[0] == '-' && (arg[1] == '-' || arg == "-o");
    if (isOption && arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (!isOption) {
      if (haveFormula) return "more than one formula";
      request.input.formula = arg;
      haveFormula = true;
      continue;
    }
    if (arg == "--json") {
      request.json = true;
      continue;
    }
    if (arg == "--faults") {
      request.faults = true;
      continue;
    }
    if (i + 1 >= args.size()) return arg + " needs a value";
    if (!seen.insert(arg).second) return arg + " is given twice";
    const std::string& value = args[++i];
    std::string why;
    if (cli::TakePictureOption(arg, value, request.input, why)) {
      if (!why.empty()) return why;
      continue;
    }
    if (arg == "--ymin" || arg == "--ymax") {
      why = cli::ReadNumber(arg, value, (arg == "--ymin" ? request.ymin : request.ymax).emplace());
    } else if (arg == "--size") {
      why = cli::ReadSize(arg, value, plot::kLargestPictureSide, request.width, request.height);
    } else if (arg == "-o") {
      request.output = value;
    } else {
      why = "unknown option " + arg;
    }
    if (!why.empty()) return why;
  }
  if (!haveFormula) return "no formula";
  if (!request.input.from || !request.input.to) return "--from and --to are required";
  if (request.ymin.has_value() != request.ymax.has_value()) return "--ymin and --ymax go together";
  if (request.output.empty()) return "-o FILE.png (or -o - for standard output) is required";
  return {};
}

// Where the printed lines go: standard output, unless the picture itself goes there.
std::FILE* ReportStream(const PlotRequest& request) {
  return request.output == "-" ? stderr : stdout;
}

// A refused stage: its line's text on stderr, or with --json one object on the report stream.
void ReportRefusal(const PlotRequest& request, std::int32_t code, const std::string& text) {
  if (request.json) {
    std::fprintf(ReportStream(request), "{\"status\": %d, \"message\": %s}\n", code,
                 cli::JsonString(text).c_str());
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

int RunPlot(const std::vector<std::string>& args) {
  PlotRequest request;
  if (const std::string error = ParseArguments(args, request); !error.empty()) {
    return UsageError(error);
  }
  platform::EnsureOffscreenGui();
  const auto refuse = [&request](std::int32_t code, const std::string& text) {
    ReportRefusal(request, code, text);
  };
  if (!cli::AcceptPictureInput(request.input, refuse)) return 1;
  plot::AnalysisInputs.manualYScale = request.ymin.has_value();
  if (request.ymin) {
    const std::int32_t code = analysis::AcceptOrdinateLimits(request.ymin, request.ymax);
    if (code != 0) {
      refuse(code, std::string(analysis::TextOf(analysis::ProductText::LimitsCorrect)));
      return 1;
    }
  }

  platform::Surface bitmap(request.width, request.height, platform::colours::White);
  platform::DeviceContext drawDc(bitmap);
  const analysis::PictureOutcome outcome =
      analysis::DrawSingleFunctionPicture(drawDc, request.width, request.height);
  if (!outcome.roomForPlot) return UsageError("the size leaves no room for a plot area");
  const bool drawn = outcome.drawn;
  const plot::SampleTally tally = outcome.tally;
  if (std::string failure; !cli::WritePicture(bitmap, request.output, failure)) {
    std::fprintf(stderr, "curvimo-cli plot: %s\n", failure.c_str());
    return 1;
  }
  std::FILE* report = ReportStream(request);
  const long long samples = tally.samples, failed = tally.failed;
  if (request.json) {
    std::string object = "{\"status\": " + std::string(drawn ? "0" : "1");
    if (drawn) {
      object += ", \"ymin\": " + cli::RoundTrip(plot::AnalysisInputs.ymin) +
                ", \"ymax\": " + cli::RoundTrip(plot::AnalysisInputs.ymax);
    }
    object +=
        ", \"samples\": " + std::to_string(samples) + ", \"failed\": " + std::to_string(failed);
    if (!drawn) object += ", \"message\": " + cli::JsonString(resources::kNoFunctionText);
    if (request.faults) object += ", \"faults\": " + cli::FaultBandsJson(outcome.faultBands);
    std::fprintf(report, "%s}\n", object.c_str());
    return drawn ? 0 : 1;
  }
  if (drawn) {
    std::fprintf(report, "ymin = %.17g\nymax = %.17g\n", plot::AnalysisInputs.ymin,
                 plot::AnalysisInputs.ymax);
  }
  std::fprintf(report, "samples = %lld\nfailed = %lld\n", samples, failed);
  if (request.faults) std::fputs(cli::FaultBandLines(outcome.faultBands).c_str(), report);
  if (!drawn) {
    std::fprintf(stderr, "%s\n", resources::kNoFunctionText);
    return 1;
  }
  return 0;
}

cli::Registration registration{"plot", {usage, RunPlot}};

}  // namespace
