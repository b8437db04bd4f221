// curvimo-cli plot, in the program curvimo-cli-plot: draws the single-function picture of a
// formula into a PNG file and prints the ordinate window used and the sample counts.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analysis/picture.h"
#include "analysis/plot_usage.h"
#include "analysis/stage_rules.h"
#include "arguments.h"
#include "command_registry.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/formula_cli.h"
#include "interpreter/formula_records.h"
#include "platform/draw/bitmap_io.h"
#include "platform/draw/device_context.h"
#include "platform/draw/drawing_objects.h"
#include "platform/draw/surface.h"
#include "plot/analysis_inputs.h"
#include "plot/plot_state.h"
#include "plot/tracing.h"
#include "resources/control_numbers.h"
#include "resources/dialog_templates.h"
#include "resources/picture_texts.h"

namespace {

constexpr const char* usage = cli::kPlotUsage;

// The client area of the single-function window's graph window, sized from the FUNSIMP
// template as the dialog builds it, so that the default picture is the one the window shows.
platform::Rect SingleFunctionWindowClient() {
  const platform::DialogTemplate* funsimp = resources::FindDialogTemplate("FUNSIMP");
  const platform::ControlTemplate* frame =
      funsimp != nullptr ? resources::FindControl(*funsimp, ctl::PictureFrame) : nullptr;
  if (frame == nullptr) return {};
  return analysis::GraphWindowClient(platform::ControlClientRect(*frame));
}

const platform::Rect windowClient = SingleFunctionWindowClient();

struct PlotRequest {
  std::string formula;
  std::optional<double> from, to, ymin, ymax, parameter;
  std::int32_t width = windowClient.right;
  std::int32_t height = windowClient.bottom;
  std::string output;
};

int UsageError(const std::string& why) {
  return cli::UsageError("plot", why, usage);
}

// Fills the request from the arguments; an empty text when they are well formed.
std::string ParseArguments(const std::vector<std::string>& args, PlotRequest& request) {
  bool haveFormula = false;
  std::set<std::string> seen;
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
    if (!seen.insert(arg).second) return arg + " is given twice";
    const std::string& value = args[++i];
    std::optional<double>* number = arg == "--from"   ? &request.from
                                    : arg == "--to"   ? &request.to
                                    : arg == "--ymin" ? &request.ymin
                                    : arg == "--ymax" ? &request.ymax
                                    : arg == "--p"    ? &request.parameter
                                                      : nullptr;
    std::string why;
    if (number != nullptr) {
      why = cli::ReadNumber(arg, value, number->emplace());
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
  if (!request.from || !request.to) return "--from and --to are required";
  if (request.ymin.has_value() != request.ymax.has_value()) return "--ymin and --ymax go together";
  if (request.output.empty()) return "-o FILE.png is required";
  return {};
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
  std::string formula;
  if (!cli::ReadFormula(request.formula, formula)) return 1;
  const std::int32_t code = analysis::AcceptExpression(formula, plot::analysisMode);
  if (code != 0) {
    std::fprintf(stderr, "%s\n", analysis::ExpressionRefusalText(code).c_str());
    return 1;
  }
  if (analysis::AcceptAbscissa(request.from, request.to) != 0) {
    std::fprintf(stderr, "%s\n", analysis::kCorrectPlease);
    return 1;
  }
  if (request.parameter) plot::AnalysisInputs.pCurrent = *request.parameter;
  plot::AnalysisInputs.manualYScale = request.ymin.has_value();
  if (request.ymin && analysis::AcceptOrdinateLimits(request.ymin, request.ymax) != 0) {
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
  if (std::string failure; !platform::SavePng(bitmap, request.output, &failure)) {
    std::fprintf(stderr, "curvimo-cli plot: %s\n", failure.c_str());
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
