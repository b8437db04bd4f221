// The --faults report of curvimo-cli plot, in lines and in JSON.
#include "analysis/fault_report.h"

#include <cstdio>

#include "output.h"

namespace cli {

std::string FaultBandLines(const std::vector<plot::FaultBand>& bands) {
  std::string lines;
  for (const plot::FaultBand& band : bands) {
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "fault = %.17g %.17g %lld %d ", band.xFirst, band.xLast,
                  static_cast<long long>(band.samples), band.code);
    lines += numbers + StatusMessage(band.code) + "\n";
  }
  return lines;
}

std::string FaultBandsJson(const std::vector<plot::FaultBand>& bands) {
  std::vector<std::string> objects;
  for (const plot::FaultBand& band : bands) {
    objects.push_back(JsonObject({{"from", RoundTrip(band.xFirst)},
                                  {"to", RoundTrip(band.xLast)},
                                  {"samples", std::to_string(band.samples)},
                                  {"code", std::to_string(band.code)},
                                  {"message", JsonString(StatusMessage(band.code))}}));
  }
  return JsonArray(objects);
}

}  // namespace cli
