// What curvimo-cli prints, in one form for every command: numbers in full precision, JSON texts
// and objects, CSV fields and refusals.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

// Shortest text that reads back as the same double.
std::string RoundTrip(double value);

// The system's own text for a status, -99 with the offending letter.
std::string StatusMessage(std::int32_t code);

// A text as a JSON string.
std::string JsonString(std::string_view text);

// Named values, each already in JSON's form (a number, a JsonString, an object, an array).
using Members = std::vector<std::pair<std::string, std::string>>;

// {"name": value, ...}
std::string JsonObject(const Members& members);

// [item, ...], the items already in JSON's form.
std::string JsonArray(const std::vector<std::string>& items);

// A CSV field: as it is, or quoted with its quotes doubled when it holds a comma, a quote or a
// line break.
std::string CsvField(std::string_view text);

// "status N: STATEMENT", or with `json` the object {"status": N, "message": "STATEMENT"}, on
// `to`; returns the exit code 1.
int PrintRefusal(std::int32_t code, std::string_view statement, bool json, std::FILE* to = stdout);

}  // namespace cli
