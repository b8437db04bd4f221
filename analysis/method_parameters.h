// The method groups' records: the parameters the checks accepted and what the last run found.
#pragma once

#include <array>
#include <cstdint>

namespace analysis {

// The methods of each kind, numbered as the method list orders them (AnalysisInputs.method).
enum class ZeroMethod { DZBREN = 1, DZREAL = 2 };
enum class IntegrationMethod { DQDAG = 1, DQDAGP = 2 };

inline constexpr int kMaxSingularPoints = 10;

// What the parameter fields hold when the dialog opens; curvimo-cli takes them for a missing
// option.
inline constexpr char kDefaultTolerance[] = "0.0001";  // ERRABS and ERRREL of both groups
inline constexpr char kDefaultIterationLimit[] = "500";
inline constexpr char kDefaultRule[] = "2";  // IRULE

struct MethodParametersRecord {
  double errAbs = 0.0;
  double errRel = 0.0;
  std::int32_t iterationLimit = 0;  // MAXFN for the bracketing finder, ITMAX for Muller
  std::int32_t irule = 0;
  double a = 0.0;
  double b = 0.0;
  double fa = 0.0;
  double fb = 0.0;
  std::int32_t singularCount = 0;  // N, 0 to 10
  std::array<double, kMaxSingularPoints> singularPoints{};
};
extern MethodParametersRecord MethodParameters;

enum class NotAZero : std::uint8_t { No, Pole, Jump };

struct MethodResultsRecord {
  double zero = 0.0;
  double fAtZero = 0.0;
  std::int32_t countUsed = 0;  // evaluations (DZBREN) or iterations (DZREAL)
  double integral = 0.0;
  double errorEstimate = 0.0;
  int failureNumber = -1;         // the library failure 0 to 5; -1 when the library did not fail
  std::int64_t evaluations = 0;   // of F by the library routine itself (not by later checks)
  bool iterateNotFinite = false;  // DZREAL stopped on an iterate or F value that is not finite
  bool stoppedByUser = false;     // the user stopped the run (Escape)
  // Muller's result stood by |F| <= ERRABS alone: no sign change of F seen beside it.
  bool acceptedBySmallF = false;
  // A zero run whose result the proof showed to be a pole or a jump of F: a failed run.
  NotAZero notAZero = NotAZero::No;
};
extern MethodResultsRecord MethodResults;

// Both records back to their values at program start.
void ResetMethodRecords();

}  // namespace analysis
