// The --faults report of curvimo-cli plot, in lines and in JSON.
#include "analysis/fault_report.h"

#include "interpreter/numeric_text.h"
#include "output.h"

namespace cli {

std::string FaultBandLines(const std::vector<plot::FaultBand>& bands) {
  std::string lines;
  for (const plot::FaultBand& band : bands) {
    lines += "fault = " + interpreter::SignificantDigits(band.xFirst, 17);
    lines += " " + interpreter::SignificantDigits(band.xLast, 17);
    lines += " " + std::to_string(band.samples) + " " + std::to_string(band.code);
    lines += " " + StatusMessage(band.code) + "\n";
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
