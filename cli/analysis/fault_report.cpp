// The --faults report of curvimo-cli plot, in lines and in JSON.
#include "analysis/fault_report.h"

#include "interpreter/numeric_text.h"
#include "output.h"

namespace cli {

std::string FaultBandLines(const std::vector<plot::FaultBand>& bands) {
  std::string lines;
  // Appended piece by piece: GCC 12 at -O3 takes `" " + text` for an overlapping copy.
  for (const plot::FaultBand& band : bands) {
    lines.append("fault = ").append(interpreter::SignificantDigits(band.xFirst, 17));
    for (const std::string& field :
         {interpreter::SignificantDigits(band.xLast, 17), std::to_string(band.samples),
          std::to_string(band.code), StatusMessage(band.code)}) {
      lines.append(" ").append(field);
    }
    lines.push_back('\n');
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
