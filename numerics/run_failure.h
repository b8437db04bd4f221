// What a library run's last error means to the method runs: whether the run failed, and its
// failure number.
#pragma once

#include <cstdint>

namespace numerics {

enum class Routine { DZBREN, DZREAL, DQDAG, DQDAGP };

// After a run of `routine`: -1 when the last error (type N1RTY(1), code N1RCD(1) for types 1
// to 4, else 0) does not make the run fail; otherwise its failure number 0 to 5.
int RunFailureNumber(Routine routine);

}  // namespace numerics
