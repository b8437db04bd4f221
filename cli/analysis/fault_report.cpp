// The --faults report of curvimo-cli plot, in lines and in JSON.
#include "analysis/fault_report.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "interpreter/numeric_text.h"
#include "output.h"

namespace cli {

namespace {

// Renders fault bands and curve breaks as text lines or JSON arrays, keeping no state between
// calls. The line forms write numbers with 17 significant digits, enough to read a double back
// exactly, while the JSON forms use RoundTrip. Both band reports walk the ends through Ends and
// both curve reports decide on a value through HasValue, so lines and JSON agree on what is
// present. An empty vector gives an empty string in the line forms.
std::string Full(double value) {
  return interpreter::SignificantDigits(value, 17);
}

// "NAME = FIRST REST..." and a line break. Appended piece by piece: GCC 12 at -O3 takes
// `" " + text` for an overlapping copy.
void AppendLine(std::string& lines, const char* name, std::initializer_list<std::string> fields) {
  // Each field brings its own leading blank, so the fields 1 and 2 under "fault" give "fault = 1
  // 2" with no blank at the end.
  lines.append(name).append(" =");
  for (const std::string& field : fields) lines.append(" ").append(field);
  lines.push_back('\n');
}

// A hole's value, a domain edge's value at its end; none for the other causes.
bool HasValue(const plot::CurveBreak& b) {
  // NaN and both infinities count as no value.
  return std::isfinite(b.value);
}

// Refers into the band instead of copying the edge, so it must not outlive that band.
struct NamedEdge {
  const char* side;
  const plot::BandEdge& edge;
};

// These names are output in both forms: the first field of an "edge" line and the member name in
// JSON.
std::array<NamedEdge, 2> Ends(const plot::FaultBand& band) {
  return {{{"left", band.left}, {"right", band.right}}};
}

}  // namespace

std::string FaultBandLines(const std::vector<plot::FaultBand>& bands) {
  std::string lines;
  for (const plot::FaultBand& band : bands) {
    // The message goes last, so blanks inside it cannot shift the four fields before it.
    AppendLine(lines, "fault",
               {Full(band.xFirst), Full(band.xLast), std::to_string(band.samples),
                std::to_string(band.code), StatusMessage(band.code)});
    for (const auto& [side, edge] : Ends(band)) {
      if (edge.located) {
        AppendLine(lines, "edge",
                   {side, plot::BreakCauseName(edge.cause), Full(edge.lo), Full(edge.hi)});
      }
    }
  }
  return lines;
}

std::string FaultBandsJson(const std::vector<plot::FaultBand>& bands) {
  std::vector<std::string> objects;
  for (const plot::FaultBand& band : bands) {
    Members members = {{"from", RoundTrip(band.xFirst)},
                       {"to", RoundTrip(band.xLast)},
                       {"samples", std::to_string(band.samples)},
                       {"code", std::to_string(band.code)},
                       {"message", JsonString(StatusMessage(band.code))}};
    for (const auto& [side, edge] : Ends(band)) {
      // An end that was not located has its member left out, not set to null.
      if (!edge.located) continue;
      members.emplace_back(side,
                           JsonObject({{"cause", JsonString(plot::BreakCauseName(edge.cause))},
                                       {"lo", RoundTrip(edge.lo)},
                                       {"hi", RoundTrip(edge.hi)}}));
    }
    objects.push_back(JsonObject(members));
  }
  return JsonArray(objects);
}

std::string CurveBreakLines(const std::vector<plot::CurveBreak>& breaks) {
  std::string lines;
  for (const plot::CurveBreak& b : breaks) {
    if (HasValue(b)) {
      AppendLine(lines, "break",
                 {plot::BreakCauseName(b.cause), Full(b.lo), Full(b.hi), Full(b.value)});
    } else {
      AppendLine(lines, "break", {plot::BreakCauseName(b.cause), Full(b.lo), Full(b.hi)});
    }
  }
  return lines;
}

std::string DerivativeBreakLines(const std::vector<plot::CurveBreak>& breaks) {
  std::string lines;
  for (const plot::CurveBreak& b : breaks) {
    // The value is left out here even when it is finite, unlike in CurveBreakLines.
    AppendLine(lines, "dbreak", {plot::BreakCauseName(b.cause), Full(b.lo), Full(b.hi)});
  }
  return lines;
}

std::string CurveBreaksJson(const std::vector<plot::CurveBreak>& breaks) {
  std::vector<std::string> objects;
  for (const plot::CurveBreak& b : breaks) {
    Members members = {{"cause", JsonString(plot::BreakCauseName(b.cause))},
                       {"lo", RoundTrip(b.lo)},
                       {"hi", RoundTrip(b.hi)}};
    // JSON has no number for NaN or infinity, so the member exists only for a finite value.
    if (HasValue(b)) members.emplace_back("value", RoundTrip(b.value));
    objects.push_back(JsonObject(members));
  }
  return JsonArray(objects);
}

}  // namespace cli
