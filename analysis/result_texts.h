// The texts of the method groups from one table, and the two result lines that a check or a
// finished run leaves for the group to show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/method_parameters.h"

namespace analysis {

enum class MethodText {
  CorrectPlease,            // a parameter was refused
  EvaluationProblem,        // F faults at a checked point
  SameSign,                 // the bracket holds no sign change
  SingularPointsUndefined,  // DQDAGP without singular points
  InputAccepted,            // shown while the run works
  RunProblem,               // zero run failed; also a point fault without a message of its own
  NoConvergence,            // zero run failed, second line
  SelectOtherPoints,        // after a fault inside F during a zero run
  LineCleared,              // a result line emptied at the start of a run
  RefusedField,             // overwrites a refused parameter field
  RefusedSingularPoint,     // overwrites a refused singular point
  SubintervalLimit,         // integration failure 1, two lines
  SubintervalLimitReached,  //
  Roundoff,                 // failure 2
  RoundoffDetected,         //
  CriticalError,            // first line of failures 3 and 5
  PrecisionDegraded,        // failure 3
  ExtrapolationRoundoff,    // failure 4
  ExtrapolationTolerance,   //
  ProbablyDivergent,        // failure 5
};

std::string_view TextOf(MethodText text);

// The two result lines of a group, in control order.
struct ResultLines {
  std::string line1;
  std::string line2;
};

// The zero group after "Start" refused its input with `code` 1 to 8.
ResultLines ZeroRefusalLines(std::int32_t code);
// The integration group after "Start" refused its input with any code.
ResultLines IntegralRefusalLines();
// DQDAGP started without singular points.
ResultLines SingularPointsMissingLines();
// The input was accepted and the run starts.
ResultLines RunStartLines();

// What a finished RunZeroFinder or RunIntegration shows, from ProgramStatus and MethodResults:
// the results on success, else the fault's message or the library failure's lines.
ResultLines ZeroResultLines();
ResultLines IntegrationResultLines();

// The lines of an integration failure 1 to 5; both empty for any other number.
ResultLines IntegrationFailureLines(int failureNumber);

// A point field's live evaluation: the readout beside the field, and line 1 on a fault.
std::string PointReadout(double value);
std::string PointFaultLine(std::int32_t status);

// What curvimo-cli prints for a refused input: the statement of the check that refused.
std::string ZeroRefusalStatement(ZeroMethod method, std::int32_t code);
std::string IntegralRefusalStatement(std::int32_t code);
// kSingularCountRefused after declaring `declared` points.
std::string SingularCountRefusalStatement(std::size_t declared);

}  // namespace analysis
