// curvimo-cli plot: draws the single-function picture of a formula into a PNG file and prints
// the ordinate window used and the sample counts.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "command_registry.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/interp.h"
#include "interpreter/numeric_text.h"
#include "platform/draw/bitmap_io.h"
#include "platform/draw/device_context.h"
#include "platform/draw/drawing_objects.h"
#include "platform/draw/surface.h"
#include "plot/analysis_inputs.h"
#include "plot/plot_state.h"
#include "plot/tracing.h"

namespace {

// Draws a formula's curve off screen and saves it as a PNG, then reports the limits and sample
// counts. The arguments are first gathered as texts in a PlotRequest; after the interpreter and
// plot state are reset, the formula is compiled and the Accept functions write the numbers into
// the shared plot::AnalysisInputs. SetUpViewport ties plot state 1 to the bitmap's device context,
// and the drawing calls reach both through the index 1. Badly formed arguments give exit code 2;
// refused values, a failed save or a function without a valid point give 1.
constexpr char usage[] =
    "plot FORMULA --from A --to B [--ymin Y1 --ymax Y2] [--p P] [--size WxH] -o FILE.png";
// The texts the analysis dialog shows for a refused interval and refused ordinate limits.
constexpr char refusedInterval[] = "Correct, please...";
constexpr char refusedLimits[] = "Correct...";
constexpr char noFunction[] =
    "Sorry, but your function lies out of selected interval...Try again with other parameters, "
    "please...";
constexpr std::int32_t largestSide = 8000;  // keeps the bitmap within a few hundred megabytes

// Numbers other than the size stay as texts, because they are read only after the interpreter has
// been initialised. An empty optional means that the option was absent, which for `parameter`
// selects the plain function of x.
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
  // Splits at the first "x": "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" to the
  // integer reader.
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  std::int32_t w = 0, h = 0;
  if (!interpreter::ReadIntegerText(text.substr(0, x), w) ||
      !interpreter::ReadIntegerText(text.substr(x + 1), h)) {
    return false;
  }
  // Sides from 1 to 8000 pass, both ends included. The outputs are assigned only after this test,
  // so a refused size leaves them as they were.
  if (w < 1 || h < 1 || w > largestSide || h > largestSide) return false;
  width = w;
  height = h;
  return true;
}

// Fills the request from the arguments; an empty text when they are well formed.
std::string ParseArguments(const std::vector<std::string>& args, PlotRequest& request) {
  bool haveFormula = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Only "-o" and texts that start with two dashes are options, so a formula such as "-x" is
    // taken as the formula. One that starts with "--" would be read as an option.
    const bool isOption = arg.size() > 1 && arg[0] == '-' && (arg[1] == '-' || arg == "-o");
    if (!isOption) {
      if (haveFormula) return "more than one formula";
      request.formula = arg;
      haveFormula = true;
      continue;
    }
    // Every option here takes a value, and this is tested before the name, so an unknown option in
    // last place is reported as needing a value.
    if (i + 1 >= args.size()) return arg + " needs a value";
    // The next argument is consumed whatever it looks like, which lets "--from -5" through. A
    // repeated option keeps the last value.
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
  // Refuses exactly one of the two limits; AcceptOrdinateRule relies on this when it tests only
  // ymin and then dereferences both.
  if (request.ymin.has_value() != request.ymax.has_value()) return "--ymin and --ymax go together";
  if (request.output.empty()) return "-o FILE.png is required";
  return {};
}

// The abscissa stage: both limits numbers and x_left < x_right.
bool AcceptInterval(const PlotRequest& request) {
  auto& inputs = plot::AnalysisInputs;
  // The readers store straight into the shared inputs, so x_left may already be changed when
  // x_right is refused. Equal limits are refused too.
  return interpreter::ReadRealText(*request.from, inputs.x_left) &&
         interpreter::ReadRealText(*request.to, inputs.x_right) && inputs.x_left < inputs.x_right;
}

// Manual limits when given: both numbers and ymax > ymin; otherwise the search finds them.
bool AcceptOrdinateRule(const PlotRequest& request) {
  auto& inputs = plot::AnalysisInputs;
  // Set on both paths, as it tells the plot code whether ymin and ymax are given or have to be
  // found.
  inputs.manualYScale = request.ymin.has_value();
  if (!inputs.manualYScale) return true;
  return interpreter::ReadRealText(*request.ymin, inputs.ymin) &&
         interpreter::ReadRealText(*request.ymax, inputs.ymax) && inputs.ymax > inputs.ymin;
}

// As the graph window sets up its viewport: defaults, client rectangle, x window and title.
void SetUpViewport(platform::DeviceContext& drawDc, const PlotRequest& request) {
  plot::PlotState& s = plot::PlotStateOf(1);
  // Only the address is stored, so the device context must live until the drawing is done; RunPlot
  // keeps it and the bitmap as locals to its end.
  s.drawDc = &drawDc;
  s.windowDc = nullptr;
  plot::SetupViewport(1);
  // Assigned after SetupViewport, so that the requested size stands whatever rectangle that call
  // leaves.
  s.outerRect = plot::PixelRect{0, 0, request.width, request.height};
  plot::SetXWindow(1, plot::AnalysisInputs.x_left, plot::AnalysisInputs.x_right);
  const auto& formula = interpreter::CompiledFormula;
  // Copies by explicit length, so the title does not depend on a terminating zero in the compiled
  // text.
  s.titleText.assign(formula.text, static_cast<std::size_t>(formula.textLength));
  s.titleSegmentCount = 1;
  // The segment arrays are used from index 1, and the single segment spans the whole title.
  s.titleSegmentLength[1] = formula.textLength;
  s.titleSegmentColour[1] = 14;
  s.markerColour[1] = 4;
}

int RunPlot(const std::vector<std::string>& args) {
  PlotRequest request;
  if (const std::string error = ParseArguments(args, request); !error.empty()) {
    return UsageError(error);
  }
  platform::EnsureOffscreenGui();
  interpreter::InitInterpreter();
  // These resets must precede the mode, the interval and the viewport set-up, which all write into
  // the plot's shared state.
  plot::ResetAnalysisInputs();
  plot::ResetPlotStates();

  // The mode and the variable list on the next line depend on the same condition and have to
  // change together: 2 goes with "xp", 1 with "x".
  plot::analysisMode = request.parameter ? 2 : 1;
  interpreter::PrepareFormulaText(request.formula, request.parameter ? "xp" : "x");
  if (interpreter::ProgramStatus != 0) {
    std::fprintf(
        stderr, "%s\n",
        interpreter::StatusText(interpreter::ProgramStatus, interpreter::undeclaredLetter).c_str());
    return 1;
  }
  if (!AcceptInterval(request)) {
    std::fprintf(stderr, "%s\n", refusedInterval);
    return 1;
  }
  // The parameter is read only when --p was given, and a refusal shows the same text as a refused
  // interval.
  if (request.parameter &&
      !interpreter::ReadRealText(*request.parameter, plot::AnalysisInputs.pCurrent)) {
    std::fprintf(stderr, "%s\n", refusedInterval);
    return 1;
  }
  if (!AcceptOrdinateRule(request)) {
    std::fprintf(stderr, "%s\n", refusedLimits);
    return 1;
  }

  platform::Surface bitmap(request.width, request.height, platform::colours::White);
  platform::DeviceContext drawDc(bitmap);
  SetUpViewport(drawDc, request);
  // Comes before the tests of plotRect and noValidPoint below, which look at the state after the
  // frame and the limits have been dealt with.
  plot::DrawFrameWithLimits(1);
  const plot::PlotState& s = plot::PlotStateOf(1);
  // Only a reversed rectangle is refused; equal edges pass. This returns before SavePng, so no
  // picture is written.
  if (s.plotRect.right < s.plotRect.left || s.plotRect.bottom < s.plotRect.top) {
    return UsageError("the size leaves no room for a plot area");
  }
  // Taken whether or not a curve is drawn, since the counts are printed in both cases.
  const plot::SampleTally tally = plot::TallySamples(1);
  const bool drawn = s.noValidPoint == 0;
  if (drawn) plot::TraceCurve(1);
  // The bitmap is saved even when no point was valid; the file then lacks the curve, and the
  // command still ends with exit code 1.
  if (!platform::SavePng(bitmap, request.output)) {
    std::fprintf(stderr, "curvimo-cli plot: cannot write %s\n", request.output.c_str());
    return 1;
  }
  if (drawn) {
    // Seventeen significant digits are enough to read back the same double: 0.1 prints as
    // 0.10000000000000001. For automatic limits these are the values that the search found.
    std::printf("ymin = %.17g\nymax = %.17g\n", plot::AnalysisInputs.ymin,
                plot::AnalysisInputs.ymax);
  }
  // The casts make the arguments match %lld whatever integer type the tally uses.
  std::printf("samples = %lld\nfailed = %lld\n", static_cast<long long>(tally.samples),
              static_cast<long long>(tally.failed));
  // Tested last so that the sample counts still reach stdout before the message goes to stderr.
  if (!drawn) {
    std::fprintf(stderr, "%s\n", noFunction);
    return 1;
  }
  return 0;
}

cli::Registration registration{"plot", {usage, RunPlot}};

}  // namespace
