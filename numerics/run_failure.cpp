// The failure table of the library runs.
#include "numerics/run_failure.h"

#include "numerics/error_state.h"

namespace numerics {

namespace {

struct FailureEntry {
  Routine routine;
  std::int32_t type;
  std::int32_t code;  // 0: any code of this type
  int failureNumber;
};

// Read top down: the first matching entry decides.
constexpr FailureEntry kFailures[] = {
    {Routine::DZBREN, kFatal, 1, 1},   {Routine::DZREAL, kWarning, 1, 1},
    {Routine::DQDAG, kFatal, 1, 1},    {Routine::DQDAG, kWarning, 2, 2},
    {Routine::DQDAG, kWarning, 3, 3},  {Routine::DQDAG, kWarning, 0, 0},
    {Routine::DQDAGP, kFatal, 1, 1},   {Routine::DQDAGP, kWarning, 2, 2},
    {Routine::DQDAGP, kWarning, 3, 3}, {Routine::DQDAGP, kWarning, 4, 4},
    {Routine::DQDAGP, kFatal, 5, 5},   {Routine::DQDAGP, kWarning, 0, 0},
};

}  // namespace

int RunFailureNumber(Routine routine) {
  const std::int32_t type = N1RTY(1);
  const std::int32_t code = type >= 1 && type <= 4 ? N1RCD(1) : 0;
  for (const FailureEntry& entry : kFailures) {
    if (entry.routine == routine && entry.type == type && (entry.code == 0 || entry.code == code)) {
      return entry.failureNumber;
    }
  }
  return -1;
}

}  // namespace numerics
