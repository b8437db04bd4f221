// The --faults report of curvimo-cli plot, in lines and in JSON.
#include "analysis/fault_report.h"

#include <cstdio>

#include "interpreter/formula_cli.h"

namespace cli {

namespace {

// Turns fault bands into text, as lines or as a JSON array, with the same message in both. The
// message also depends on the interpreter's global undeclaredLetter, so it reflects that value at
// the time of the report.
std::string Message(const plot::FaultBand& band) {
  return interpreter::StatusText(band.code, interpreter::undeclaredLetter);
}

}  // namespace

std::string FaultBandLines(const std::vector<plot::FaultBand>& bands) {
  std::string lines;
  for (const plot::FaultBand& band : bands) {
    char numbers[96];
    // The longest line needs 8 + 25 + 25 + 21 + 12 = 91 characters and the terminator, so 96
    // suffice.
    std::snprintf(numbers, sizeof numbers, "fault = %.17g %.17g %lld %d ", band.xFirst, band.xLast,
                  static_cast<long long>(band.samples), band.code);
    lines += numbers + Message(band) + "\n";
  }
  return lines;
}

std::string FaultBandsJson(const std::vector<plot::FaultBand>& bands) {
  std::string array = "[";
  for (const plot::FaultBand& band : bands) {
    // Beyond the bracket there is already an element; no bands give [].
    if (array.size() > 1) array += ", ";
    array += "{\"from\": " + RoundTrip(band.xFirst) + ", \"to\": " + RoundTrip(band.xLast) +
             ", \"samples\": " + std::to_string(band.samples) +
             ", \"code\": " + std::to_string(band.code) +
             ", \"message\": " + JsonString(Message(band)) + "}";
  }
  return array + "]";
}

}  // namespace cli
