// The quadrature routines: globally adaptive Gauss-Kronrod integration over [A, B], without and
// with break points.
#pragma once

#include <cstdint>
#include <vector>

#include "numerics/function.h"
#include "numerics/run_record.h"

namespace numerics {

constexpr int kQuadratureLimit = 500;  // subintervals of DQDAG
constexpr int kBreakPointLimit = 450;  // subintervals of DQDAGP
constexpr int kBreakPointRule = 2;     // DQDAGP's pair: 10-21 points

// Integrates F over [A, B] to max(ERRABS, ERRREL * |integral|) with the pair IRULE (1 to 6:
// 7-15, 10-21, 15-31, 20-41, 25-51, 30-61 points), bisecting the subinterval of largest error.
// Errors, the best estimate kept: (4, 1) subinterval limit reached; (3, 2) roundoff prevents the
// tolerance; (3, 3) F misbehaves in a subinterval too small to divide, or F gave a value that is
// not finite (the estimate is then the last finite one). (5, 1) IRULE outside 1 to 6 and
// (5, 2) unusable tolerances, nothing run. `record`, when given, receives the subdivision.
void DQDAG(const Function& F, double A, double B, double errAbs, double errRel, std::int32_t irule,
           double& integral, double& errorEstimate, QuadratureRunRecord* record = nullptr);

// The same over the subintervals that the nPoints break points cut [A, B] into, with the 10-21
// pair and extrapolation by the epsilon algorithm. Break points outside the open interval
// between A and B (or not finite) cannot change the integral and are dropped; a repeated
// point counts once.
// Errors as DQDAG's, plus (3, 4) roundoff in the extrapolation table and (4, 5) integral
// probably divergent or slowly convergent; (5, 2) unusable tolerances and (5, 3) nPoints below 0
// or above 448, nothing run.
void DQDAGP(const Function& F, double A, double B, std::int32_t nPoints, const double* points,
            double errAbs, double errRel, double& integral, double& errorEstimate,
            QuadratureRunRecord* record = nullptr);

// The ends of the pieces DQDAGP integrates over: min(A, B), the break points it keeps in
// ascending order, max(A, B). Callers that judge a DQDAGP run take its pieces from here.
std::vector<double> PieceEnds(double A, double B, std::int32_t nPoints, const double* points);

}  // namespace numerics
