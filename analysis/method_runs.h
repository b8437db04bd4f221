// The method runs: the function F, the library's set-up before a run, the zero finders and
// integrators on MethodParameters, and what their outcome means (ProgramStatus, MethodResults).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "analysis/method_parameters.h"
#include "analysis/zero_proof.h"
#include "numerics/run_record.h"

namespace analysis {

// The numerical library's unit that the log file is attached to.
inline constexpr std::int32_t kLogUnit = 1;

// Asked during a run whether the user wants it to end (Escape in the dialog); true ends the run
// as one that did not converge (ProgramStatus 23, failure 1). It is asked once every
// kStopPollInterval evaluations of F, so a cheap question costs next to nothing.
using StopRequest = std::function<bool()>;
inline constexpr std::int32_t kStopPollInterval = 256;
static_assert((kStopPollInterval & (kStopPollInterval - 1)) == 0, "a power of two");

// Installs the request for all later runs; empty (the start) makes runs uninterruptible.
void SetRunInterruption(StopRequest stopRequested);

// F of the method runs: "x" set, then the compiled formula, ProgramStatus left as it comes.
double MethodFunction(double x);

// F at one point as a field's live evaluation computes it: ProgramStatus reset first. Nothing
// on a fault, ProgramStatus then holding its code.
std::optional<double> EvaluateAtPoint(double x);

// Runs the zero finder on MethodParameters into MethodResults. A library failure sets
// ProgramStatus to 23 with its failure number, taking precedence over a fault inside F; a fault
// alone leaves its code. On success F at the zero is computed too. Then the result is proven
// (LastZeroProof): a success proven a pole or a jump becomes a failed run, ProgramStatus 23
// with MethodResults.notAZero saying which and the failure number left at -1. Returns
// ProgramStatus.
std::int32_t RunZeroFinder(ZeroMethod method);

// Runs the integrator on MethodParameters (DQDAGP with its N points in field order) into
// MethodResults, with the failure mapping of RunZeroFinder, then its proof
// (analysis/integral_proof.h), which may mend the outcome. Returns ProgramStatus.
std::int32_t RunIntegration(IntegrationMethod method);

// What the routine of the last zero run and of the last integration saw when it stopped.
const numerics::ZeroRunRecord& LastZeroRunRecord();
const numerics::QuadratureRunRecord& LastQuadratureRunRecord();

// The proof of the last zero run's result; a run stopped by the user proves nothing.
const ZeroProof& LastZeroProof();

}  // namespace analysis
