// What curvimo-cli's picture commands (plot and sample) share: the formula with its x window and
// parameter, accepted as the single-function dialog's stages accept them, and the size of that
// dialog's graph window.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/draw/geometry.h"
#include "platform/draw/surface.h"

namespace cli {

struct PictureInput {
  std::string formula;
  std::optional<double> from, to, parameter;
};

// The client area of the single-function dialog's graph window: the size of its pictures.
platform::Rect SingleFunctionWindowClient();

// Takes --from, --to or --p with its value into `input`; false for any other option. `why` is
// empty when the value is a number written whole, else says why not.
bool TakePictureOption(const std::string& option, const std::string& value, PictureInput& input,
                       std::string& why);

// Receives a refused stage's code and the text its line shows.
using RefusalReport = std::function<void(std::int32_t code, const std::string& text)>;

// Resets the analysis state and accepts the input stage by stage: the formula (a family one
// with --p), the abscissa interval, the parameter. False when a stage refuses (reported to
// `refuse`) or the formula is longer than its field (said on stderr).
bool AcceptPictureInput(const PictureInput& input, const RefusalReport& refuse);

// The picture into the file (written whole), or onto standard output for "-"; false with the
// reason in `failure` when it cannot be written.
bool WritePicture(const platform::Surface& bitmap, const std::string& output, std::string& failure);

}  // namespace cli
