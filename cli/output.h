// What curvimo-cli prints, in one form for every command: numbers in full precision, JSON texts
// and objects, CSV fields, refusals and failures, table rows written one by one, and the check
// at a command's end that its standard output arrived.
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

// A text that may quote the command line, fit to be shown on a terminal: its control characters
// (C0, DEL and C1, the latter as UTF-8 writes them) as \xHH, so that none acts on the terminal.
std::string Printable(std::string_view text);

// A refusal, from every command alike: "status N: STATEMENT", or with `json` the object
// {"status": N, "message": "STATEMENT"}, on stderr, so that it never mixes with a result, a
// table or a picture on stdout; returns the exit code 1.
int PrintRefusal(std::int32_t code, std::string_view statement, bool json);

// "curvimo-cli COMMAND: WHY" (without a command "curvimo-cli: WHY") on stderr; returns the exit
// code 1.
int PrintFailure(std::string_view command, std::string_view why);

// Writes `bytes` and flushes them: a table's row, so that a reader sees each row as soon as it is
// found and a table cut short by a signal holds whole rows; a picture or a report, so that a
// failure's reason is kept for FinishOutput. False once `to` cannot be written.
bool WriteNow(std::FILE* to, std::string_view bytes);
// Writes `bytes` through the stream's buffer: the rows of a long table, which a failure ends at
// the next full buffer. False once `to` cannot be written.
bool WriteBuffered(std::FILE* to, std::string_view bytes);

// The end of every command: flushes standard output and returns `exitCode`, or, when it or an
// earlier write to it failed, says so on stderr (with `json` as an object) and returns 1.
int FinishOutput(std::string_view command, int exitCode, bool json);

}  // namespace cli
