// The method runs: the function F, the library's set-up before a run, the zero finders and
// integrators on MethodParameters, and what their outcome means (ProgramStatus, MethodResults).
#pragma once

#include <cstdint>
#include <optional>

#include "analysis/method_parameters.h"

namespace analysis {

// The numerical library's unit that the log file is attached to.
inline constexpr std::int32_t kLogUnit = 1;

// F of the method runs: "x" set, then the compiled formula, ProgramStatus left as it comes.
double MethodFunction(double x);

// F at one point as a field's live evaluation computes it: ProgramStatus reset first. Nothing
// on a fault, ProgramStatus then holding its code.
std::optional<double> EvaluateAtPoint(double x);

// Runs the zero finder on MethodParameters into MethodResults. A library failure sets
// ProgramStatus to 23 with its failure number, taking precedence over a fault inside F; a fault
// alone leaves its code. On success F at the zero is computed too. Returns ProgramStatus.
std::int32_t RunZeroFinder(ZeroMethod method);

// Runs the integrator on MethodParameters (DQDAGP with its N points in field order) into
// MethodResults, with the failure mapping of RunZeroFinder. Returns ProgramStatus.
std::int32_t RunIntegration(IntegrationMethod method);

}  // namespace analysis
