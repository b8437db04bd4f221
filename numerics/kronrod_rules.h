// The six Gauss-Kronrod pairs of the quadrature routines, built at first use, and one rule's
// estimate on an interval.
#pragma once

#include <vector>

#include "numerics/function.h"

namespace numerics {

// An n-point Gauss rule and its (2n+1)-point Kronrod extension on [-1, 1], kept by symmetry as
// the n + 1 nodes in [0, 1].
struct KronrodRule {
  int gaussPoints = 0;                 // n
  std::vector<double> nodes;           // descending, last 0; odd positions are the Gauss nodes
  std::vector<double> kronrodWeights;  // one per node
  std::vector<double> gaussWeights;    // one per Gauss node (odd positions, in order)
};

// Builds the pair for n Gauss points: Legendre zeros, then the zeros of the Stieltjes polynomial
// and the weights from their closed forms, all in long double.
KronrodRule BuildKronrodRule(int gaussPoints);

// IRULE 1 to 6: the 7-15, 10-21, 15-31, 20-41, 25-51 and 30-61 point pairs.
const KronrodRule& KronrodRuleOf(int irule);

// Degrees of polynomials that each half of a pair integrates exactly.
int GaussDegree(const KronrodRule& rule);
int KronrodDegree(const KronrodRule& rule);

// A rule applied to [a, b]: the Kronrod value, its error estimate, the integral of |F| and of
// |F - mean| (both used by the roundoff tests).
struct RuleEstimate {
  double result;
  double error;
  double absIntegral;
  double deviationIntegral;

  bool Finite() const;
};

RuleEstimate ApplyKronrodRule(const KronrodRule& rule, const Function& F, double a, double b);

}  // namespace numerics
