// DZBREN: Brent's zero finder, a bracket kept around a sign change and shrunk step by step.
#include <cmath>
#include <limits>

#include "numerics/error_state.h"
#include "numerics/zero_finders.h"

namespace numerics {

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

bool SameSign(double u, double v) {
  return (u > 0 && v > 0) || (u < 0 && v < 0);
}

// The search state: b is the best point, c the other end of the bracket, a the previous b;
// d is the last step and e the one before it.
struct BrentBracket {
  double a, fa, b, fb, c, fc, d, e;

  void StartBracketAtA() {
    c = a;
    fc = fa;
    d = e = b - a;
  }

  // Keeps b the end with the smaller |F|.
  void PutBestAtB() {
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
  }

  // Half of the step that counts as done at b: the caller's tolerance plus rounding.
  static double StepTolerance(double b, double errAbs, double errRel) {
    return 2 * kEpsilon * std::fabs(b) + 0.5 * std::fmax(errAbs, errRel * std::fabs(b));
  }

  bool Converged(double tol) const { return std::fabs(0.5 * (c - b)) <= tol || fb == 0; }

  // The next point: interpolation when it is safe and shrinks fast enough, else bisection.
  double NextPoint(double tol) {
    const double xm = 0.5 * (c - b);
    if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
      double p, q;
      const double s = fb / fa;
      if (a == c) {  // secant
        p = 2 * xm * s;
        q = 1 - s;
      } else {  // inverse quadratic interpolation
        const double qa = fa / fc, r = fb / fc;
        p = s * (2 * xm * qa * (qa - r) - (b - a) * (r - 1));
        q = (qa - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) q = -q;
      p = std::fabs(p);
      if (2 * p < 3 * xm * q - std::fabs(tol * q) && p < std::fabs(0.5 * e * q)) {
        e = d;
        d = p / q;
      } else {
        d = e = xm;
      }
    } else {
      d = e = xm;
    }
    return b + (std::fabs(d) > tol ? d : std::copysign(tol, xm));
  }

  void Accept(double x, double fx) {
    a = b;
    fa = fb;
    b = x;
    fb = fx;
    if (SameSign(fb, fc)) StartBracketAtA();
  }
};

}  // namespace

void DZBREN(const Function& F, double errAbs, double errRel, double& A, double& B,
            std::int32_t& maxFn, ZeroRunRecord* record) {
  BeginRoutine();
  if (record != nullptr) *record = ZeroRunRecord{};
  const std::int32_t limit = maxFn;
  BrentBracket s{};
  s.a = A;
  s.b = B;
  s.fa = F(A);
  s.fb = F(B);
  maxFn = 2;
  if (!std::isfinite(s.fa) || !std::isfinite(s.fb)) {
    RaiseError("DZBREN", kFatal, 1, "F is not finite at an end of the interval.");
    return;
  }
  if (SameSign(s.fa, s.fb)) {
    RaiseError("DZBREN", kTerminal, 1, "F(A) and F(B) have the same sign.");
    return;
  }
  s.StartBracketAtA();
  for (;;) {
    s.PutBestAtB();
    const double tol = BrentBracket::StepTolerance(s.b, errAbs, errRel);
    if (s.Converged(tol)) break;
    if (maxFn >= limit) {
      RaiseError("DZBREN", kFatal, 1,
                 "No convergence within MAXFN function evaluations; B is the best estimate.");
      break;
    }
    const double x = s.NextPoint(tol);
    const double fx = F(x);
    ++maxFn;
    if (!std::isfinite(fx)) {
      RaiseError("DZBREN", kFatal, 1,
                 "F is not finite inside the bracket; B is the best estimate so far.");
      break;
    }
    s.Accept(x, fx);
  }
  A = s.c;
  B = s.b;
  if (record != nullptr) *record = ZeroRunRecord{{s.b, s.c}, {s.fb, s.fc}, 2};
}

}  // namespace numerics
