// The fault bands of a drawn picture as curvimo-cli plot reports them with --faults: one line
// per band, or an array of JSON objects.
#pragma once

#include <string>
#include <vector>

#include "plot/fault_bands.h"

namespace cli {

// "fault = FROM TO SAMPLES CODE MESSAGE", one line per band, the numbers in full precision.
std::string FaultBandLines(const std::vector<plot::FaultBand>& bands);

// [{"from": A, "to": B, "samples": N, "code": C, "message": "..."}, ...]
std::string FaultBandsJson(const std::vector<plot::FaultBand>& bands);

}  // namespace cli
