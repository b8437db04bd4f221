// The zero finders: Brent's method on a sign-changing interval and Muller's method from guesses.
#pragma once

#include <cstdint>

#include "numerics/function.h"
#include "numerics/run_record.h"

namespace numerics {

// Brent's method (bisection, secant and inverse quadratic interpolation) on [A, B], where F(A)
// and F(B) differ in sign (a zero value counts as either sign). Stops when B lies within
// max(ERRABS, ERRREL * |B|) of a sign change of F, or F(B) = 0.
// Out: B the zero, A the other end of the last bracket, MAXFN the evaluations used; `record`,
// when given, the last bracket with F there.
// Errors: (4, 1) no convergence within MAXFN evaluations, or F gave a value that is not finite
// (B is then the bracket end with the smaller |F|; A and B stay as given when F is not finite
// at one of them); (5, 1) F(A) and F(B) of the same sign, nothing run.
void DZBREN(const Function& F, double errAbs, double errRel, double& A, double& B,
            std::int32_t& maxFn, ZeroRunRecord* record = nullptr);

// Muller's method for nRoot real zeros, zero j started from guesses[j] and searched on F
// deflated by the zeros already found. An approximation x is accepted when |F(x)| < ERRABS or
// when it moved by less than ERRREL * |x|. A zero closer than `tolerance` to an earlier one is
// searched again from itself + `spread`. Where the interpolating parabola has no real root the
// step goes to its vertex, which is the real part of the complex step.
// Out: zeros[j], and counts[j] the iterations used for it; `record`, when given, the last
// iterates of the last zero searched.
// Errors: (3, 1) no convergence within itMax iterations, or F or the iterate not finite; that
// zero then keeps the last finite approximation and the later zeros are not searched.
void DZREAL(const Function& F, double errAbs, double errRel, double tolerance, double spread,
            std::int32_t nRoot, std::int32_t itMax, const double* guesses, double* zeros,
            std::int32_t* counts, ZeroRunRecord* record = nullptr);

}  // namespace numerics
