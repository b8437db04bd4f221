// curvimo-cli plot: draws the single-function picture of a
// formula into a PNG, SVG or PDF file (or a PNG onto standard output) and prints the ordinate
// window used, the sample counts and, with --faults, the curve's fault bands and proven breaks.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/fault_report.h"
#include "analysis/picture.h"
#include "analysis/picture_commands.h"
#include "analysis/picture_input.h"
#include "analysis/result_texts.h"
#include "analysis/stage_rules.h"
#include "command_registry.h"
#include "interpreter/numeric_text.h"
#include "output.h"
#include "platform/draw/bitmap_io.h"
#include "platform/draw/device_context.h"
#include "platform/draw/drawing_objects.h"
#include "platform/draw/png_file.h"
#include "platform/draw/surface.h"
#include "platform/draw/vector_output.h"
#include "plot/analysis_inputs.h"
#include "plot/curve_breaks.h"
#include "plot/tracing.h"
#include "resources/dialog_templates.h"
#include "resources/picture_texts.h"

namespace {

const platform::Rect windowClient =
    analysis::GraphWindowClient(resources::PictureFrameClient("FUNSIMP"));

struct PlotRequest {
  explicit PlotRequest(const cli::ParsedOptions& options)
      : input(options),
        ymin(options.Number("--ymin")),
        ymax(options.Number("--ymax")),
        output(options.Find("-o")->text),
        json(options.Has("--json")),
        faults(options.Has("--faults")),
        sampled(options.Has("--sampled")),
        derivative(options.Has("--derivative")) {
    if (const cli::OptionValue* size = options.Find("--size")) {
      width = size->width;
      height = size->height;
    }
  }

  cli::PictureInput input;
  std::optional<double> ymin, ymax;
  std::int32_t width = windowClient.right;
  std::int32_t height = windowClient.bottom;
  std::string output;  // "-" for standard output
  bool json;
  bool faults;      // the fault bands and the proven breaks too
  bool sampled;     // the picture as the samples fall, without the proof of its steps
  bool derivative;  // f' over the picture too
};

// Where the printed lines go: standard output, unless the picture itself goes there.
std::FILE* ReportStream(const PlotRequest& request) {
  // A printed line mixed into the PNG bytes on standard output would spoil the picture.
  return request.output == "-" ? stderr : stdout;
}

int RunPlot(const cli::CommandLine& line) {
  const PlotRequest request(line.options);
  const auto refuse = [&request](std::int32_t code, const std::string& text) {
    cli::PrintRefusal(code, text, request.json);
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

  plot::CurveProof.sampledPicture = request.sampled;
  if (const std::string why = platform::LoadTextFace(); !why.empty()) {
    return cli::PrintFailure("plot", "cannot draw the picture's text: " + why);
  }

  // The calls alone: a PNG's pixels are drawn from them band by band as it is encoded, so a
  // large picture never holds all its pixels at once.
  platform::Surface bitmap =
      platform::Surface::RecordingOnly(request.width, request.height, platform::colours::White);
  platform::DeviceContext drawDc(bitmap);
  const analysis::PictureOutcome outcome = analysis::DrawSingleFunctionPicture(
      drawDc, request.width, request.height, request.derivative);
  if (!outcome.roomForPlot)
    return line.UsageError(analysis::TextString(analysis::ProductText::NoRoomForPlot));
  const bool drawn = outcome.drawn;
  const plot::SampleTally tally = outcome.tally;
  if (std::string failure; !cli::WritePicture(bitmap, request.output, failure)) {
    return failure.empty() ? 1 : cli::PrintFailure("plot", failure);
  }
  std::FILE* report = ReportStream(request);
  const long long samples = tally.samples, failed = tally.failed;
  if (request.json) {
    cli::Members object = {{"status", drawn ? "0" : "1"}};
    if (drawn) {
      object.insert(object.end(), {{"ymin", cli::RoundTrip(plot::AnalysisInputs.ymin)},
                                   {"ymax", cli::RoundTrip(plot::AnalysisInputs.ymax)}});
    }
    object.insert(object.end(),
                  {{"samples", std::to_string(samples)}, {"failed", std::to_string(failed)}});
    if (!drawn) object.emplace_back("message", cli::JsonString(resources::kNoFunctionText));
    if (request.faults) {
      object.insert(object.end(), {{"faults", cli::FaultBandsJson(outcome.faultBands)},
                                   {"breaks", cli::CurveBreaksJson(outcome.curveBreaks)}});
    }
    cli::WriteNow(report, cli::JsonObject(object) + "\n");
    return drawn ? 0 : 1;
  }
  // One write, which may be longer than the stream's buffer with many fault bands.
  std::string lines;
  if (drawn) {
    lines = "ymin = " + interpreter::SignificantDigits(plot::AnalysisInputs.ymin, 17) +
            "\nymax = " + interpreter::SignificantDigits(plot::AnalysisInputs.ymax, 17) + "\n";
  }
  lines += "samples = " + std::to_string(samples) + "\nfailed = " + std::to_string(failed) + "\n";
  if (request.faults) {
    lines += cli::FaultBandLines(outcome.faultBands);
    lines += cli::CurveBreakLines(outcome.curveBreaks);
    lines += cli::DerivativeBreakLines(outcome.derivativeBreaks);
  }
  cli::WriteNow(report, lines);
  if (!drawn) {
    std::fprintf(stderr, "%s\n", resources::kNoFunctionText);
    return 1;
  }
  return 0;
}

cli::Registration registration{"plot", {cli::kPlotUsage, cli::kPlotTable, RunPlot}};

}  // namespace
