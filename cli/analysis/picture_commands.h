// The usage lines and option tables of the commands that draw or sample the picture.
#pragma once

#include <cstdint>
#include <string>

#include "option_parser.h"
#include "plot/plot_state.h"
#include "plot/tracing.h"

namespace cli {

inline constexpr char kPlotUsage[] =
    "plot FORMULA --from A --to B [--ymin Y1 --ymax Y2] [--p P] [--size WxH] [--sampled] "
    "[--faults] [--derivative] [--json] -o FILE.png|-";

inline constexpr char kSampleUsage[] = "sample FORMULA --from A --to B [--n N] [--p P]";

// The single-function picture's x window and, for a family's formula, its parameter.
inline constexpr Option kPictureOptions[] = {
    {"--from", OptionKind::Number, Need::Required, "--from and --to are required"},
    {"--to", OptionKind::Number, Need::Required, "--from and --to are required"},
    {"--p", OptionKind::Number},
};

inline constexpr Option kPlotOptions[] = {
    {"--ymin", OptionKind::Number, Need::WithPartner, "--ymin and --ymax go together", "--ymax"},
    {"--ymax", OptionKind::Number, Need::WithPartner, "--ymin and --ymax go together", "--ymin"},
    {"--size", OptionKind::Size},
    {"--sampled", OptionKind::Flag},
    {"--faults", OptionKind::Flag},
    {"--derivative", OptionKind::Flag},
    {"--json", OptionKind::Flag},
    {"-o", OptionKind::Text, Need::Required,
     "-o FILE.png (or -o - for standard output) is required"},
};
inline constexpr OptionGroup kPlotGroups[] = {kPictureOptions, kPlotOptions};
inline constexpr OptionTable kPlotTable{kPlotGroups, kOneFormula};

// The most samples one run lists: ten million rows, about 400 MB of text.
inline constexpr std::int64_t kMostSamples = 10'000'000;

inline std::string SampleCountCheck(const OptionValue& value) {
  if (value.number >= 2 && value.number <= kMostSamples) return {};
  return "--n takes a whole number from 2 to " + std::to_string(kMostSamples);
}

inline constexpr Option kSampleOptions[] = {
    {"--n", OptionKind::WholeNumber, Need::Optional, nullptr, {}, SampleCountCheck},
};
inline constexpr OptionGroup kSampleGroups[] = {kPictureOptions, kSampleOptions};
inline constexpr OptionTable kSampleTable{kSampleGroups, kOneFormula};

}  // namespace cli
