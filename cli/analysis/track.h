// curvimo-cli track: a zero or an integral followed across the members of a family f(x,p), the
// result carried from one member to the next, printed as a CSV table (and drawn against p with
// -o).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "command_registry.h"
#include "option_parser.h"

namespace cli {

inline constexpr char kTrackUsage[] =
    "track zero brent|muller FORMULA --a A [--b B] --p FROM:TO:STEP [--errabs E] [--errrel E] "
    "[--maxfn N | --itmax N] [--size WxH] [-o FILE.png|-] | "
    "track integral qag|qagp FORMULA --a A --b B [--irule N | --points P1,P2,...] "
    "--p FROM:TO:STEP [--errabs E] [--errrel E] [--size WxH] [-o FILE.png|-]";

// track's own options, taken out of the line wherever they stand before "--"; the rest is
// KIND and a method command's line.
inline constexpr Option kTrackOwnOptions[] = {
    {"--p", OptionKind::Text, Need::Required, "--p FROM:TO:STEP is required"},
    {"--size", OptionKind::Size},
    {"-o", OptionKind::Text},
};
inline constexpr OptionGroup kTrackGroups[] = {kTrackOwnOptions};
inline constexpr OptionTable kTrackOptions{kTrackGroups, std::nullopt, OtherWords::PassedOn};

// One member's row: what the run found, or why it found nothing (status not 0).
struct TrackRow {
  double p = 0;
  double result = 0;        // the zero or the integral
  double check = 0;         // F at the zero or the error estimate
  std::int64_t count = 0;   // evaluations (iterations for Muller)
  std::int32_t status = 0;  // 0, the refusing check's code or the run's ProgramStatus
  int failure = -1;         // the library failure number when the run failed in the library
  std::string verdict;      // the run's receipt; empty for a member refused before its run
  std::string message;      // the refusal statement or the failure's lines; empty on success
};

struct TrackTable {
  std::string resultName;  // "zero" or "integral"
  std::string title;       // the picture's: the result's name and the formula
  std::vector<TrackRow> rows;
};

// Draws the table against p into `output` (a PNG file, "-" for standard output) at
// width x height; returns the exit code.
using TrackPictureWriter = std::function<int(const TrackTable& table, const std::string& output,
                                             std::int32_t width, std::int32_t height)>;

// Runs track on its line (read with kTrackOptions), printing the table as it goes; a picture
// asked for with -o goes to `writer`.
// Returns the exit code: 0 when every member ran (failed ones included), 1 refused, 2 usage.
int RunTrack(const CommandLine& line, const TrackPictureWriter& writer);

}  // namespace cli
