// curvimo-cli sample: the samples the single-function picture takes of a formula, as CSV.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/picture.h"
#include "analysis/picture_commands.h"
#include "analysis/picture_input.h"
#include "command_registry.h"
#include "interpreter/status_table.h"
#include "output.h"
#include "plot/plot_state.h"
#include "plot/tracing.h"
#include "resources/dialog_templates.h"

namespace {

int RunSample(const cli::CommandLine& line) {
  const cli::PictureInput input(line.options);
  const std::int64_t count =
      static_cast<std::int64_t>(line.options.Number("--n").value_or(0));  // 0: the window's
  const auto refuse = [](std::int32_t code, const std::string& text) {
    cli::PrintRefusal(code, text, false);
  };
  if (!cli::AcceptPictureInput(input, refuse)) return 1;
  const platform::Rect window =
      analysis::GraphWindowClient(resources::PictureFrameClient("FUNSIMP"));
  const plot::CurveSamples samples =
      analysis::SampleSingleFunctionPicture(window.right, window.bottom, count);
  // A write that fails ends the table; the command's end says why. The rows go through the
  // buffer: a sample table is long, and each row found at once.
  if (!cli::WriteBuffered(stdout, "x,y,status,message\n")) return 1;
  for (std::size_t i = 0; i < samples.x.size(); ++i) {
    const std::int32_t status = samples.status[i];
    const std::string y = status == 0 ? cli::RoundTrip(samples.y[i]) : "";
    const std::string message = status == 0 ? "" : cli::CsvField(cli::StatusMessage(status));
    const std::string row = cli::RoundTrip(samples.x[i]) + "," + y + "," + std::to_string(status) +
                            "," + message + "\n";
    if (!cli::WriteBuffered(stdout, row)) return 1;
  }
  return 0;
}

cli::Registration registration{"sample", {cli::kSampleUsage, cli::kSampleTable, RunSample}};

}  // namespace
