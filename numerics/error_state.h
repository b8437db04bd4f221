// The numerical library's error state: the last error's type and code, which types print a
// message, and the units the messages go to.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string_view>

namespace numerics {

// Error types, from the mildest to the most severe.
enum ErrorType : std::int32_t {
  kNoError = 0,
  kNote = 1,
  kAlert = 2,
  kWarning = 3,
  kFatal = 4,
  kTerminal = 5,
};

// Receives one message line (no newline) written to a unit.
using MessageSink = std::function<void(std::string_view line)>;

// Units of a fresh state: input 5, output and error messages 6 (connected to stdout).
constexpr std::int32_t kDefaultInputUnit = 5;
constexpr std::int32_t kDefaultOutputUnit = 6;

// N = 1, 2, 3: returns the input, output or error-message unit in `unit`.
// N = -1, -2, -3: makes `unit` that unit. Any other N changes nothing.
void UMACH(std::int32_t n, std::int32_t& unit);

// Sets, for error type `severity` (0: every type 1 to 5), whether its messages print:
// printAction 0 no, 1 yes, 2 back to the default (types 3 to 5 print), -1 unchanged.
// stopAction takes the same values but has no effect: no error ends the program.
void ERSET(std::int32_t severity, std::int32_t printAction, std::int32_t stopAction);

// Type of the last error raised by the last routine run (0 when it raised none). Only the most
// recent error is kept, so every level asks about it.
std::int32_t N1RTY(std::int32_t level);

// Code of the last error (0 when none).
std::int32_t N1RCD(std::int32_t level);

// Attaches `sink` to `unit`; messages to a unit without a sink are dropped.
void ConnectUnit(std::int32_t unit, MessageSink sink);
void DisconnectUnit(std::int32_t unit);

// A sink that writes each line and a newline to `file` and flushes it.
MessageSink FileSink(std::FILE* file);

// The last error and the print actions, taken before a run that nobody should hear of and put
// back after it (the units and their sinks stay as they are).
struct ErrorStateSnapshot {
  std::int32_t lastType = kNoError;
  std::int32_t lastCode = 0;
  std::array<bool, kTerminal + 1> prints{};
};
ErrorStateSnapshot SaveErrorState();
void RestoreErrorState(const ErrorStateSnapshot& snapshot);

// Back to a fresh state: no error, default print actions and units, only unit 6 connected.
void ResetLibraryState();

// For the routines: a run starts with no error.
void BeginRoutine();

// For the routines: records (type, code) as the last error and, when that type prints, writes
// "ROUTINE: error type T, code C: TEXT" to the error-message unit.
void RaiseError(std::string_view routine, ErrorType type, std::int32_t code, std::string_view text);

}  // namespace numerics
