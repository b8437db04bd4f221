// DZREAL: Muller's method, a parabola through the last three points stepped to its nearer root.
#include <algorithm>
#include <cmath>

#include "numerics/error_state.h"
#include "numerics/zero_finders.h"

namespace numerics {

namespace {

// F divided by (x - z) for every zero z found before, so that they are not found again.
struct DeflatedFunction {
  const Function& F;
  const double* found;
  int foundCount;

  // Returns the deflated value; `plain` receives F(x) itself.
  double operator()(double x, double& plain) const {
    plain = F(x);
    double value = plain;
    for (int j = 0; j < foundCount; ++j) value /= x - found[j];
    return value;
  }
};

// Step from x2 to the root of the parabola through (x0, q0), (x1, q1), (x2, q2) nearer to x2.
double MullerStep(double x0, double x1, double x2, double q0, double q1, double q2) {
  const double h1 = x1 - x0, h2 = x2 - x1;
  const double d1 = (q1 - q0) / h1, d2 = (q2 - q1) / h2;
  const double a = (d2 - d1) / (h1 + h2);
  const double b = a * h2 + d2;
  const double c = q2;
  const double disc = b * b - 4 * a * c;
  double step = 0;
  if (disc >= 0) {
    const double den = b + std::copysign(std::sqrt(disc), b);
    if (den != 0) step = -2 * c / den;
  } else {
    step = -b / (2 * a);  // complex roots: their common real part, the vertex
  }
  // A flat parabola gives no move: go on the way the last step went.
  return step != 0 ? step : h2;
}

struct Search {
  double zero;
  int iterations;
  bool converged;
  bool notFinite = false;  // stopped because F or the iterate was not finite
  ZeroRunRecord last{};    // the newest iterates first
};

// One zero from `guess` with at most `budget` iterations.
Search SearchZero(const DeflatedFunction& f, double errAbs, double errRel, double guess,
                  int budget) {
  const double h = 0.1 * std::max(1.0, std::fabs(guess));
  double x0 = guess - h, x1 = guess + h, x2 = guess;
  double plain;
  double q0 = f(x0, plain), q1 = f(x1, plain), q2 = f(x2, plain);
  const auto iterates = [&] { return ZeroRunRecord{{x2, x1, x0}, {q2, q1, q0}, 3}; };
  if (!std::isfinite(q0) || !std::isfinite(q1) || !std::isfinite(q2))
    return {guess, 0, false, true, iterates()};
  if (std::fabs(plain) < errAbs) return {guess, 0, true, false, iterates()};
  for (int it = 1; it <= budget; ++it) {
    const double x3 = x2 + MullerStep(x0, x1, x2, q0, q1, q2);
    const double q3 = f(x3, plain);
    if (!std::isfinite(x3) || !std::isfinite(q3)) return {x2, it, false, true, iterates()};
    if (std::fabs(plain) < errAbs || std::fabs(x3 - x2) < errRel * std::fabs(x3)) {
      return {x3, it, true, false, ZeroRunRecord{{x3, x2, x1}, {q3, q2, q1}, 3}};
    }
    x0 = x1;
    q0 = q1;
    x1 = x2;
    q1 = q2;
    x2 = x3;
    q2 = q3;
  }
  return {x2, budget, false, false, iterates()};
}

bool NearEarlierZero(double x, const double* zeros, int count, double tolerance) {
  for (int j = 0; j < count; ++j) {
    if (std::fabs(x - zeros[j]) < tolerance) return true;
  }
  return false;
}

}  // namespace

void DZREAL(const Function& F, double errAbs, double errRel, double tolerance, double spread,
            std::int32_t nRoot, std::int32_t itMax, const double* guesses, double* zeros,
            std::int32_t* counts, ZeroRunRecord* record) {
  BeginRoutine();
  if (record != nullptr) *record = ZeroRunRecord{};
  for (int r = 0; r < nRoot; ++r) {
    const DeflatedFunction f{F, zeros, r};
    double guess = guesses[r];
    int used = 0;
    for (;;) {
      const Search found = SearchZero(f, errAbs, errRel, guess, std::max(0, itMax - used));
      used += found.iterations;
      zeros[r] = found.zero;
      counts[r] = used;
      if (record != nullptr) {
        *record = found.last;
        record->notFinite = found.notFinite;
      }
      const bool again = found.converged && NearEarlierZero(found.zero, zeros, r, tolerance);
      if (!found.converged || (again && used >= itMax)) {
        RaiseError(
            "DZREAL", kWarning, 1,
            found.notFinite
                ? "F or the iterate is not finite; the zero is the last finite approximation."
                : "No convergence within ITMAX iterations; the zero is the last approximation.");
        return;
      }
      if (!again) break;
      // Found an earlier zero again: start beside it, counting the restart as an iteration.
      guess = found.zero + spread;
      ++used;
    }
  }
}

}  // namespace numerics
