// What curvimo-cli's picture commands (plot and sample) share: the formula with its x window and
// parameter, accepted as the single-function dialog's stages accept them, and the size of that
// dialog's graph window.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "option_parser.h"
#include "platform/draw/geometry.h"
#include "platform/draw/surface.h"

namespace cli {

struct PictureInput {
  // The formula operand and the options of kPictureOptions.
  explicit PictureInput(const ParsedOptions& options)
      : formula(options.operands.at(0)),
        from(options.Number("--from")),
        to(options.Number("--to")),
        parameter(options.Number("--p")) {}

  std::string formula;
  std::optional<double> from, to, parameter;
};

// Receives a refused stage's code and the text its line shows.
using RefusalReport = std::function<void(std::int32_t code, const std::string& text)>;

// Resets the analysis state and accepts the input stage by stage: the formula (a family one
// with --p), the abscissa interval, the parameter. False when a stage refuses (reported to
// `refuse`) or the formula is longer than its field (said on stderr).
bool AcceptPictureInput(const PictureInput& input, const RefusalReport& refuse);

// The picture into the file (written whole), as vectors when the file is an SVG or PDF and the
// surface kept its drawing record, or onto standard output for "-"; false when it
// cannot be written, with the reason in `failure`, or with `failure` empty when standard output
// failed, which the command's end reports (FinishOutput).
bool WritePicture(const platform::Surface& bitmap, const std::string& output, std::string& failure);

}  // namespace cli
