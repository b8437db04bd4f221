// The one definition of the method descriptions, and the function help table filled from the
// interpreter's function list.
#include "dialogs/help_tables.h"

namespace dialogs {

std::array<FunctionHelpEntry, kFunctionCount> functionHelp;
std::array<std::string, kMethodCount> methodDescriptions;

// Entry k is built from row k, so an index into the interpreter's list is also an index into this
// table. The texts are copied into strings that the table owns.
void FillFunctionHelp() {
  for (std::size_t k = 0; k < functionHelp.size(); ++k) {
    const interpreter::FunctionRow& row = interpreter::kFunctionRows[k];
    functionHelp[k] = {std::string(row.name), std::string(row.description),
                       std::string(row.routineName)};
  }
}

void FillMethodDescriptions() {
  methodDescriptions = {
      " Finds a zero of a real function that changes sign in a given interval",
      " Integrates a function using globally adaptive scheme based on Gauss-Kronrod rules",
      " Finds a zero of a real function using Muller's method",
      " Integrates a function with singularity points given",
  };
}

const std::string& MethodDescription(bool zeroKind, int m) {
  // The two kinds alternate. Zero method 2 gives entry 3, index 2, the Muller text; integration
  // method 1 gives entry 2, index 1. A method number outside 1 and 2 can reach an index beyond the
  // table, where at() throws.
  const int entry = zeroKind ? 2 * m - 1 : 2 * m;
  return methodDescriptions.at(static_cast<std::size_t>(entry - 1));
}

void ResetHelpTables() {
  functionHelp = {};
  methodDescriptions = {};
}

}  // namespace dialogs
