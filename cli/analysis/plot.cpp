// curvimo-cli plot, in the program curvimo-cli-plot: draws the single-function picture of a
// formula into a PNG file and prints the ordinate window used and the sample counts.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "analysis/picture.h"
#include "analysis/plot_usage.h"
#include "analysis/stage_rules.h"
#include "command_registry.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/formula_cli.h"
#include "interpreter/formula_records.h"
#include "interpreter/numeric_text.h"
#include "platform/draw/bitmap_io.h"
#include "platform/draw/device_context.h"
#include "platform/draw/drawing_objects.h"
#include "platform/draw/surface.h"
#include "plot/analysis_inputs.h"
#include "plot/plot_state.h"
#include "plot/tracing.h"
#include "resources/picture_texts.h"

namespace {

constexpr const char* usage = cli::kPlotUsage;

struct PlotRequest {
  std::string formula;
  std::optional<std::string> from, to, ymin, ymax, parameter;
  std::int32_t width = 440;
  std::int32_t height = 370;
  std::string output;
};

int UsageError(const std::string& why) {
  std::fprintf(stderr, "curvimo-cli plot: %s\nusage: curvimo-cli %s\n", why.c_str(), usage);
  return 2;
}

bool ReadSize(const std::string& text, std::int32_t& width, std::int32_t& height) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  std::int32_t w = 0, h = 0;
  if (!interpreter::ReadIntegerText(text.substr(0, x), w) ||
      !interpreter::ReadIntegerText(text.substr(x + 1), h)) {
    return false;
  }
  if (w < 1 || h < 1 || w > plot::kLargestPictureSide || h > plot::kLargestPictureSide)
    return false;
  width = w;
  height = h;
  return true;
}

// Fills the request from the arguments; an empty text when they are well formed.
std::string ParseArguments(const std::vector<std::string>& args, PlotRequest& request) {
  bool haveFormula = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool isOption = arg.size() > 1 && arg[0] == '-' && (arg[1] == '-' || arg == "-o");
    if (!isOption) {
      if (haveFormula) return "more than one formula";
      request.formula = arg;
      haveFormula = true;
      continue;
    }
    if (i + 1 >= args.size()) return arg + " needs a value";
    const std::string& value = args[++i];
    if (arg == "--from") {
      request.from = value;
    } else if (arg == "--to") {
      request.to = value;
    } else if (arg == "--ymin") {
      request.ymin = value;
    } else if (arg == "--ymax") {
      request.ymax = value;
    } else if (arg == "--p") {
      request.parameter = value;
    } else if (arg == "--size") {
      if (!ReadSize(value, request.width, request.height)) return "bad size " + value;
    } else if (arg == "-o") {
      request.output = value;
    } else {
      return "unknown option " + arg;
    }
  }
  if (!haveFormula) return "no formula";
  if (!request.from || !request.to) return "--from and --to are required";
  if (request.ymin.has_value() != request.ymax.has_value()) return "--ymin and --ymax go together";
  if (request.output.empty()) return "-o FILE.png is required";
  return {};
}

// Every text within the length its dialog field takes.
bool ArgumentsFitTheirFields(const PlotRequest& request) {
  if (!cli::FitsItsField(request.formula, interpreter::kFormulaLength, "the formula")) return false;
  const std::pair<const char*, const std::optional<std::string>*> numbers[] = {
      {"--from", &request.from},
      {"--to", &request.to},
      {"--ymin", &request.ymin},
      {"--ymax", &request.ymax},
      {"--p", &request.parameter}};
  for (const auto& [name, text] : numbers) {
    if (*text && !cli::FitsItsField(**text, interpreter::kRealFieldText, name)) return false;
  }
  return true;
}

// A number option as its field reads it, or nothing when it is no number.
analysis::FieldValue ReadOption(const std::string& text) {
  double value = 0;
  if (!interpreter::ReadRealText(text, value)) return std::nullopt;
  return value;
}

int RunPlot(const std::vector<std::string>& args) {
  PlotRequest request;
  if (const std::string error = ParseArguments(args, request); !error.empty()) {
    return UsageError(error);
  }
  platform::EnsureOffscreenGui();
  interpreter::InitInterpreter();
  plot::ResetAnalysisInputs();
  plot::ResetPlotStates();

  plot::analysisMode =
      request.parameter ? plot::AnalysisDialog::Funpar : plot::AnalysisDialog::Funsimp;
  if (!ArgumentsFitTheirFields(request)) return 1;
  const std::int32_t code = analysis::AcceptExpression(request.formula, plot::analysisMode);
  if (code != 0) {
    std::fprintf(stderr, "%s\n", analysis::ExpressionRefusalText(code).c_str());
    return 1;
  }
  if (analysis::AcceptAbscissa(ReadOption(*request.from), ReadOption(*request.to)) != 0) {
    std::fprintf(stderr, "%s\n", analysis::kCorrectPlease);
    return 1;
  }
  if (request.parameter &&
      !interpreter::ReadRealText(*request.parameter, plot::AnalysisInputs.pCurrent)) {
    std::fprintf(stderr, "%s\n", analysis::kCorrectPlease);
    return 1;
  }
  plot::AnalysisInputs.manualYScale = request.ymin.has_value();
  if (request.ymin &&
      analysis::AcceptOrdinateLimits(ReadOption(*request.ymin), ReadOption(*request.ymax)) != 0) {
    std::fprintf(stderr, "%s\n", analysis::kCorrectLimits);
    return 1;
  }

  platform::Surface bitmap(request.width, request.height, platform::colours::White);
  platform::DeviceContext drawDc(bitmap);
  const analysis::PictureOutcome outcome =
      analysis::DrawSingleFunctionPicture(drawDc, request.width, request.height);
  if (!outcome.roomForPlot) return UsageError("the size leaves no room for a plot area");
  const bool drawn = outcome.drawn;
  const plot::SampleTally tally = outcome.tally;
  if (!platform::SavePng(bitmap, request.output)) {
    std::fprintf(stderr, "curvimo-cli plot: cannot write %s\n", request.output.c_str());
    return 1;
  }
  if (drawn) {
    std::printf("ymin = %.17g\nymax = %.17g\n", plot::AnalysisInputs.ymin,
                plot::AnalysisInputs.ymax);
  }
  std::printf("samples = %lld\nfailed = %lld\n", static_cast<long long>(tally.samples),
              static_cast<long long>(tally.failed));
  if (!drawn) {
    std::fprintf(stderr, "%s\n", resources::kNoFunctionText);
    return 1;
  }
  return 0;
}

cli::Registration registration{"plot", {usage, RunPlot}};

}  // namespace
