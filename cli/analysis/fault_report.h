// The fault bands and proven breaks of a drawn picture as curvimo-cli plot reports them with
// --faults: lines, or JSON arrays.
#pragma once

#include <string>
#include <vector>

#include "plot/curve_breaks.h"
#include "plot/fault_bands.h"

namespace cli {

// "fault = FROM TO SAMPLES CODE MESSAGE", one line per band, the numbers in full precision;
// after it "edge = left|right CAUSE LO HI" for each end of the band that the proof located.
std::string FaultBandLines(const std::vector<plot::FaultBand>& bands);

// [{"from": A, "to": B, "samples": N, "code": C, "message": "...", "left": EDGE, "right": EDGE},
// ...], an EDGE {"cause": "...", "lo": LO, "hi": HI} only where the proof located that end.
std::string FaultBandsJson(const std::vector<plot::FaultBand>& bands);

// "break = CAUSE LO HI [VALUE]", one line per proven break: the interval that holds it and, for
// a hole or a domain edge, its value (the limit both sides meet at; f at the edge).
std::string CurveBreakLines(const std::vector<plot::CurveBreak>& breaks);
// "dbreak = CAUSE LO HI", one line per proven break of the derivative's curve.
std::string DerivativeBreakLines(const std::vector<plot::CurveBreak>& breaks);

// [{"cause": "...", "lo": LO, "hi": HI, "value": V}, ...], "value" only where the line has one.
std::string CurveBreaksJson(const std::vector<plot::CurveBreak>& breaks);

}  // namespace cli
