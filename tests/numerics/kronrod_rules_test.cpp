// Tests of the Gauss-Kronrod pairs: exactness degrees, symmetry facts and published values.
#include "numerics/kronrod_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using numerics::KronrodRule;

// P_k(x), the Legendre polynomial: its integral over [-1, 1] is 2 for k = 0 and 0 otherwise,
// and unlike x^k its values stay of order 1, so a rule's error on it is visible.
double Legendre(int k, double x) {
  double p0 = 1, p1 = x;
  if (k == 0) return 1;
  for (int j = 1; j < k; ++j) {
    const double p2 = ((2 * j + 1) * x * p1 - j * p0) / (j + 1);
    p0 = p1;
    p1 = p2;
  }
  return p1;
}

// The rule's value for the integral of P_k over [-1, 1]: the centre once, every other node
// together with its mirror image.
double LegendreIntegral(const KronrodRule& rule, int k, bool gaussOnly) {
  double sum = 0;
  for (std::size_t pos = 0; pos < rule.nodes.size(); ++pos) {
    const bool gauss = pos % 2 == 1;
    if (gaussOnly && !gauss) continue;
    const double w = gaussOnly ? rule.gaussWeights[pos / 2] : rule.kronrodWeights[pos];
    const double x = rule.nodes[pos];
    sum += x == 0 ? w * Legendre(k, 0) : w * (Legendre(k, x) + Legendre(k, -x));
  }
  return sum;
}

// The first even degree above `degree` (odd degrees integrate to 0 by symmetry alone).
int FirstEvenDegreeAbove(int degree) {
  return (degree / 2 + 1) * 2;
}

TEST(KronrodRules, EachRuleIsExactUpToItsDegreeAndNotBeyond) {
  for (int irule = 1; irule <= 6; ++irule) {
    const KronrodRule& rule = numerics::KronrodRuleOf(irule);
    SCOPED_TRACE(testing::Message() << "IRULE " << irule);
    const int kronrod = numerics::KronrodDegree(rule), gauss = numerics::GaussDegree(rule);
    for (int k = 0; k <= kronrod; ++k) {
      EXPECT_NEAR(LegendreIntegral(rule, k, false), k == 0 ? 2 : 0, 1e-15) << "Kronrod P_" << k;
    }
    for (int k = 0; k <= gauss; ++k) {
      EXPECT_NEAR(LegendreIntegral(rule, k, true), k == 0 ? 2 : 0, 1e-15) << "Gauss P_" << k;
    }
    // The first even degree past each exactness degree is no longer integrated exactly.
    const int kPast = FirstEvenDegreeAbove(kronrod), gPast = FirstEvenDegreeAbove(gauss);
    EXPECT_GT(std::fabs(LegendreIntegral(rule, kPast, false)), 1e-6) << kPast;
    EXPECT_GT(std::fabs(LegendreIntegral(rule, gPast, true)), 1e-6) << gPast;
  }
}

TEST(KronrodRules, ShapesAndNodeLayout) {
  const int gaussPoints[] = {7, 10, 15, 20, 25, 30};
  for (int irule = 1; irule <= 6; ++irule) {
    const KronrodRule& rule = numerics::KronrodRuleOf(irule);
    const int n = gaussPoints[irule - 1];
    ASSERT_EQ(rule.gaussPoints, n);
    ASSERT_EQ(rule.nodes.size(), static_cast<std::size_t>(n + 1));
    ASSERT_EQ(rule.gaussWeights.size(), static_cast<std::size_t>((n + 1) / 2));
    EXPECT_EQ(rule.nodes.back(), 0);
    for (std::size_t i = 0; i + 1 < rule.nodes.size(); ++i) {
      EXPECT_GT(rule.nodes[i], rule.nodes[i + 1]);
      EXPECT_LT(rule.nodes[i], 1);
    }
    for (double w : rule.kronrodWeights) EXPECT_GT(w, 0);
  }
}

// Published 10-digit-plus values of the 7-15 and 10-21 pairs.
TEST(KronrodRules, MatchPublishedValues) {
  const KronrodRule& k15 = numerics::KronrodRuleOf(1);
  const double nodes15[] = {
      0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
      0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
      0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
      0.207784955007898467600689403773245, 0};
  const double weights15[] = {
      0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
      0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
      0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
      0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
  const double gauss7[] = {0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                           0.381830050505118944950369775488975,
                           0.417959183673469387755102040816327};
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(k15.nodes[i], nodes15[i], 2e-16) << i;
    EXPECT_NEAR(k15.kronrodWeights[i], weights15[i], 2e-16) << i;
  }
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(k15.gaussWeights[i], gauss7[i], 2e-16) << i;

  const KronrodRule& k21 = numerics::KronrodRuleOf(2);
  EXPECT_NEAR(k21.nodes[0], 0.995657163025808080735527280689003, 2e-16);
  EXPECT_NEAR(k21.nodes[9], 0.148874338981631210884826001129720, 2e-16);
  EXPECT_NEAR(k21.kronrodWeights[0], 0.011694638867371874278064396062192, 2e-16);
  EXPECT_NEAR(k21.kronrodWeights[10], 0.149445554002916905664936468389821, 2e-16);
}

TEST(KronrodRules, EstimateOfASmoothFunctionOnAnInterval) {
  const numerics::RuleEstimate e = numerics::ApplyKronrodRule(
      numerics::KronrodRuleOf(1), [](double x) { return std::exp(x); }, 0, 2);
  EXPECT_NEAR(e.result, std::exp(2.0) - 1, 1e-14);
  EXPECT_LT(e.error, 1e-12);
  EXPECT_NEAR(e.absIntegral, e.result, 1e-14);  // a positive integrand
  EXPECT_GT(e.deviationIntegral, 0);
  EXPECT_TRUE(e.Finite());
}

}  // namespace
