// The proven breaks of a curve: the steps between adjacent samples that a proof could not show
// continuous, each with its cause and the interval that holds the trouble. The plot engine draws
// from them; the proof itself comes from above (the analysis layer installs it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace plot {

enum class BreakCause : std::uint8_t {
  Pole,        // f grows without bound towards the point (from one side or both)
  Jump,        // both sides settle to different limits
  Hole,        // both sides settle to one limit; f is undefined (or unproven) at the point
  DomainEdge,  // f's domain ends in the interval: the step runs from a valid to a failed sample,
               // or f is undefined somewhere inside a step between two valid samples (a gap)
  NotProven,   // the budget was spent, or the trouble was located but not named
};

struct CurveBreak {
  std::size_t step = 0;  // between sample `step` and `step + 1`
  BreakCause cause = BreakCause::NotProven;
  // The proven interval that holds the trouble; the whole step when nothing was located. For a
  // domain edge the side towards the valid sample is proven continuous up to it; for a gap, f is
  // continuous from each sample up to lo and from hi on.
  double lo = 0.0, hi = 0.0;
  // A hole's value (the limit both sides meet at); a domain edge's value at the end of its valid
  // side; NaN when there is none.
  double value = 0.0;

  friend bool operator==(const CurveBreak&, const CurveBreak&) = default;
};

// Proves the steps between samples (x ascending, status 0 for a valid sample) at the formula's
// current parameter and returns the breaks in step order, at most one per step.
using CurveProver = std::function<std::vector<CurveBreak>(std::span<const double> x,
                                                          std::span<const std::int32_t> status)>;

struct CurveProofRecord {
  CurveProver prover;            // empty: no proof, the picture as the samples fall
  CurveProver derivativeProver;  // the same for the curve of f', over its own samples
  bool sampledPicture = false;   // the user asked for the picture as the samples fall
};
extern CurveProofRecord CurveProof;

// The breaks of samples for a picture of the formula: none without a prover or with the sampled
// picture asked for.
std::vector<CurveBreak> ProveCurve(std::span<const double> x, std::span<const std::int32_t> status);
// The same for samples of f'.
std::vector<CurveBreak> ProveDerivativeCurve(std::span<const double> x,
                                             std::span<const std::int32_t> status);

// "pole", "jump", "hole", "domain-edge", "not-proven": one word each, for reports.
const char* BreakCauseName(BreakCause cause);

// The abscissa a break is drawn and named at: the middle of its interval.
inline double BreakAbscissa(const CurveBreak& b) {
  return b.lo + (b.hi - b.lo) / 2;
}

// Whether the break counts as a failed sample inside its step: a pole or a gap between two valid
// samples, where a sample could have failed.
bool FailsBetweenValidSamples(const CurveBreak& b, std::span<const std::int32_t> status);

// The samples as the ordinate search takes them: a break that fails between two valid samples
// counts as a failed sample between them. Without such a break, the samples themselves.
struct SearchView {
  std::vector<double> y;
  std::vector<std::int32_t> status;
};
bool HasFailureBetweenValidSamples(std::span<const CurveBreak> breaks,
                                   std::span<const std::int32_t> status);
SearchView WithFailuresBetweenSamples(std::span<const double> y,
                                      std::span<const std::int32_t> status,
                                      std::span<const CurveBreak> breaks);

}  // namespace plot
