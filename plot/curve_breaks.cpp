// The proof hook and the search's view of a proven curve.
#include "plot/curve_breaks.h"

namespace plot {

namespace {

// Any status but 0 fails a sample; the search reads no more of it.
constexpr std::int32_t kPoleFailure = -1;

// A pole, or a gap of the domain, between two valid samples.
bool FailsBetweenValid(const CurveBreak& b, std::span<const std::int32_t> status) {
  const bool fails = b.cause == BreakCause::Pole || b.cause == BreakCause::DomainEdge;
  return fails && status[b.step] == 0 && status[b.step + 1] == 0;
}

}  // namespace

CurveProofRecord CurveProof;

std::vector<CurveBreak> ProveCurve(std::span<const double> x,
                                   std::span<const std::int32_t> status) {
  if (!CurveProof.prover || CurveProof.sampledPicture || x.size() < 2) return {};
  return CurveProof.prover(x, status);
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
    if (FailsBetweenValid(b, status)) return true;
  }
  return false;
}

SearchView WithFailuresBetweenSamples(std::span<const double> y,
                                      std::span<const std::int32_t> status,
                                      std::span<const CurveBreak> breaks) {
  SearchView out;
  out.y.reserve(y.size() + breaks.size());
  out.status.reserve(y.size() + breaks.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < y.size(); ++i) {
    out.y.push_back(y[i]);
    out.status.push_back(status[i]);
    while (next < breaks.size() && breaks[next].step < i) ++next;
    bool pole = false;
    for (; next < breaks.size() && breaks[next].step == i; ++next) {
      pole = pole || FailsBetweenValid(breaks[next], status);
    }
    if (pole) {
      out.y.push_back(0.0);
      out.status.push_back(kPoleFailure);
    }
  }
  return out;
}

}  // namespace plot
