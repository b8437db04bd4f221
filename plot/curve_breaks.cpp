// The proof hook and the search's view of a proven curve.
#include "plot/curve_breaks.h"

namespace plot {

namespace {

// Any status but 0 fails a sample; the search reads no more of it.
constexpr std::int32_t kFailureInStep = -1;

}  // namespace

// Step n runs from sample n to sample n + 1, so status must reach b.step + 1; this is not checked
// here. If either end has failed already, the samples show the failure themselves and the break
// adds nothing.
bool FailsBetweenValidSamples(const CurveBreak& b, std::span<const std::int32_t> status) {
  const bool failing = b.cause == BreakCause::Pole || b.cause == BreakCause::DomainEdge;
  return failing && status[b.step] == 0 && status[b.step + 1] == 0;
}

// Shared by both proof functions, which read it at each call; a prover that is not set yields no
// breaks.
CurveProofRecord CurveProof;

namespace {

// An empty result does not prove the curve unbroken: it also comes back without a prover, for a
// sampled picture, or with fewer than two samples, which form no step.
std::vector<CurveBreak> ProveWith(const CurveProver& prover, std::span<const double> x,
                                  std::span<const std::int32_t> status) {
  if (!prover || CurveProof.sampledPicture || x.size() < 2) return {};
  return prover(x, status);
}

}  // namespace

std::vector<CurveBreak> ProveCurve(std::span<const double> x,
                                   std::span<const std::int32_t> status) {
  return ProveWith(CurveProof.prover, x, status);
}

std::vector<CurveBreak> ProveDerivativeCurve(std::span<const double> x,
                                             std::span<const std::int32_t> status) {
  return ProveWith(CurveProof.derivativeProver, x, status);
}

const char* BreakCauseName(BreakCause cause) {
  switch (cause) {
    case BreakCause::Pole:
      return "pole";
    case BreakCause::Jump:
      return "jump";
    case BreakCause::Hole:
      return "hole";
    case BreakCause::DomainEdge:
      return "domain-edge";
    case BreakCause::NotProven:
      return "not-proven";
  }
  return "?";
}

bool HasFailureBetweenValidSamples(std::span<const CurveBreak> breaks,
                                   std::span<const std::int32_t> status) {
  for (const CurveBreak& b : breaks) {
    if (FailsBetweenValidSamples(b, status)) return true;
  }
  return false;
}

// Four valid samples 1, 2, 3, 4 with a pole in step 1 become 1, 2, 0, 3, 4 with status 0, 0, -1,
// 0, 0. Later positions shift by one for each insertion, so they no longer match the original
// samples. y and status must be equally long.
SearchView WithFailuresBetweenSamples(std::span<const double> y,
                                      std::span<const std::int32_t> status,
                                      std::span<const CurveBreak> breaks) {
  SearchView out;
  out.y.reserve(y.size() + breaks.size());
  out.status.reserve(y.size() + breaks.size());
  // The samples up to each failing step copied as one run, then the failed sample inside it.
  std::size_t copied = 0;
  for (const CurveBreak& b : breaks) {
    // After step 1 is handled copied is 2, so a second break in step 1 is skipped. Breaks must
    // come in ascending step order, or an earlier step listed late is lost.
    if (!FailsBetweenValidSamples(b, status) || b.step < copied) continue;  // one a step
    out.y.insert(out.y.end(), y.begin() + std::ptrdiff_t(copied),
                 y.begin() + std::ptrdiff_t(b.step + 1));
    out.status.insert(out.status.end(), status.begin() + std::ptrdiff_t(copied),
                      status.begin() + std::ptrdiff_t(b.step + 1));
    copied = b.step + 1;
    out.y.push_back(0.0);
    out.status.push_back(kFailureInStep);
  }
  // Copies the samples after the last insertion, or all of them when there was none.
  out.y.insert(out.y.end(), y.begin() + std::ptrdiff_t(copied), y.end());
  out.status.insert(out.status.end(), status.begin() + std::ptrdiff_t(copied), status.end());
  return out;
}

}  // namespace plot
