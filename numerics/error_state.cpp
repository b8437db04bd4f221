// The library's one error state and its message units.
#include "numerics/error_state.h"

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace numerics {

namespace {

// Keeps one process-wide record of the last error and sends its message to whatever sink is
// attached to the error unit. A routine first calls BeginRoutine to clear the record, then
// RaiseError overwrites it, and N1RTY and N1RCD read it until the next run. The print flags
// silence messages only, never the record. Everything goes through the single State() object
// without a lock, so calls must not overlap between threads.
constexpr int kTypeCount = 5;

struct LibraryErrorState {
  std::int32_t lastType = kNoError;
  std::int32_t lastCode = 0;
  std::array<bool, kTerminal + 1> prints{};  // indexed by type; entry 0 unused
  std::int32_t inputUnit = kDefaultInputUnit;
  std::int32_t outputUnit = kDefaultOutputUnit;
  std::int32_t errorUnit = kDefaultOutputUnit;
  std::map<std::int32_t, MessageSink> sinks;
};

bool PrintsByDefault(int type) {
  return type >= kWarning;
}

LibraryErrorState FreshState() {
  LibraryErrorState state;
  for (int type = 1; type <= kTypeCount; ++type) state.prints[type] = PrintsByDefault(type);
  state.sinks[kDefaultOutputUnit] = FileSink(stdout);
  return state;
}

// Built on the first call, so it is ready even when another file's static initializer gets here
// first.
LibraryErrorState& State() {
  static LibraryErrorState state = FreshState();
  return state;
}

// Any other action, such as -1, leaves the flag alone. The type indexes the array directly, so
// callers must pass 1 to 5.
void ApplyPrintAction(int type, std::int32_t action) {
  auto& prints = State().prints;
  if (action == 0 || action == 1) prints[type] = action == 1;
  if (action == 2) prints[type] = PrintsByDefault(type);
}

}  // namespace

void UMACH(std::int32_t n, std::int32_t& unit) {
  LibraryErrorState& state = State();
  // Pointers let one index serve both reading and setting: n = 3 and n = -3 both reach errorUnit
  // at index 2.
  std::int32_t* units[] = {&state.inputUnit, &state.outputUnit, &state.errorUnit};
  if (n >= 1 && n <= 3) unit = *units[n - 1];
  if (n <= -1 && n >= -3) *units[-n - 1] = unit;
}

void ERSET(std::int32_t severity, std::int32_t printAction, std::int32_t /*stopAction*/) {
  if (severity == 0) {
    for (int type = 1; type <= kTypeCount; ++type) ApplyPrintAction(type, printAction);
  } else if (severity >= 1 && severity <= kTypeCount) {
    ApplyPrintAction(severity, printAction);
  }
}

std::int32_t N1RTY(std::int32_t /*level*/) {
  return State().lastType;
}

std::int32_t N1RCD(std::int32_t /*level*/) {
  return State().lastCode;
}

void ConnectUnit(std::int32_t unit, MessageSink sink) {
  State().sinks[unit] = std::move(sink);
}

void DisconnectUnit(std::int32_t unit) {
  State().sinks.erase(unit);
}

MessageSink FileSink(std::FILE* file) {
  // The line is written by its length because a string_view need not end in a null. Only the
  // pointer is captured, so the file must stay open while the sink is in use.
  return [file](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), file);
    std::fputc('\n', file);
    std::fflush(file);
  };
}

ErrorStateSnapshot SaveErrorState() {
  const LibraryErrorState& state = State();
  return {state.lastType, state.lastCode, state.prints};
}

void RestoreErrorState(const ErrorStateSnapshot& snapshot) {
  LibraryErrorState& state = State();
  state.lastType = snapshot.lastType;
  state.lastCode = snapshot.lastCode;
  state.prints = snapshot.prints;
}

void ResetLibraryState() {
  State() = FreshState();
}

void BeginRoutine() {
  State().lastType = kNoError;
  State().lastCode = 0;
}

void RaiseError(std::string_view routine, ErrorType type, std::int32_t code,
                std::string_view text) {
  LibraryErrorState& state = State();
  state.lastType = type;
  state.lastCode = code;
  // The record is already set here, so a type that does not print is still seen by N1RTY.
  if (type < 1 || type > kTypeCount || !state.prints[type]) return;
  const auto sink = state.sinks.find(state.errorUnit);
  // A unit can be connected to an empty function, and calling that would throw.
  if (sink == state.sinks.end() || !sink->second) return;
  std::string line(routine);
  line += ": error type " + std::to_string(type) + ", code " + std::to_string(code) + ": ";
  line += text;
  sink->second(line);
}

}  // namespace numerics
