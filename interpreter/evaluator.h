// The expression evaluator: runs the postfix code of CompiledFormula for the current variables,
// point by point or for a whole block of abscissas.
#pragma once

#include <cstddef>
#include <cstdint>

#include "interpreter/compiled_formula.h"

namespace interpreter {

// Start-up and test reset: ProgramStatus 0, an empty CompiledFormula, all variables 0.
void InitInterpreter();

// Stores `value` in the slot of lowercase `letter` ("x", "p", ...); other characters are ignored.
inline void SetVariable(char letter, double value) {
  if (letter >= 'a' && letter <= 'z') CompiledFormula.variables[letter - 'a'] = value;
}

// Runs the code of CompiledFormula. Precondition: ProgramStatus is 0 (callers reset it just
// before). On success ProgramStatus stays 0; on a fault it holds the negative code and the
// result is 0.0. Allocates nothing and handles no text.
double EvaluateFormula();

// Evaluates CompiledFormula for `count` abscissas at the current values of the other variables
// (set "p" with SetVariable first), exactly as this loop would, but one instruction at a time for
// a whole block of samples:
//     for i: SetVariable('x', abscissas[i]); ProgramStatus = 0;
//            values[i] = EvaluateFormula(); statuses[i] = ProgramStatus;
// So statuses[i] is 0 for a valid sample and its fault code otherwise (values[i] is then 0.0);
// afterwards "x" holds the last abscissa and ProgramStatus the last sample's status.
// The arrays must not overlap. Allocates nothing.
void EvaluateBlock(const double* abscissas, std::size_t count, double* values,
                   std::int32_t* statuses);

}  // namespace interpreter
