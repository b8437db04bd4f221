// Construction of the Gauss-Kronrod pairs and their application to one interval.
#include "numerics/kronrod_rules.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace numerics {

namespace {

using Real = long double;

// P_n(x) and P_n'(x) by the three-term recurrences.
void Legendre(int n, Real x, Real& value, Real& derivative) {
  Real p0 = 1, p1 = x, d0 = 0, d1 = 1;
  if (n == 0) {
    value = 1;
    derivative = 0;
    return;
  }
  for (int k = 1; k < n; ++k) {
    const Real p2 = ((2 * k + 1) * x * p1 - k * p0) / (k + 1);
    const Real d2 = d0 + (2 * k + 1) * p1;
    p0 = p1;
    p1 = p2;
    d0 = d1;
    d1 = d2;
  }
  value = p1;
  derivative = d1;
}

// binom(2k, k) / 4^k, the normalised factor of the Legendre triple-product integral.
Real CentralRatio(int k) {
  Real r = 1;
  for (int i = 1; i <= k; ++i) r *= Real(2 * i - 1) / Real(2 * i);
  return r;
}

// The integral of P_l P_m P_n over [-1, 1].
Real TripleProduct(int l, int m, int n) {
  const int sum = l + m + n;
  if (sum % 2 != 0 || l > m + n || m > l + n || n > l + m) return 0;
  const int s = sum / 2;
  return Real(2) / Real(sum + 1) * CentralRatio(s - l) * CentralRatio(s - m) * CentralRatio(s - n) /
         CentralRatio(s);
}

// The Stieltjes polynomial E_{n+1} = sum_j c_j P_{n+1-2j}, c_0 = 1, orthogonal to P_n P_k for
// k = 0 .. n. Only odd k give equations, and the one for k = 2i - 1 involves c_0 .. c_i.
struct Stieltjes {
  int n;
  std::vector<Real> c;

  explicit Stieltjes(int gaussPoints) : n(gaussPoints), c((gaussPoints + 1) / 2 + 1) {
    c[0] = 1;
    for (std::size_t i = 1; i < c.size(); ++i) {
      const int k = static_cast<int>(2 * i - 1);
      Real sum = 0;
      for (std::size_t j = 0; j < i; ++j) {
        sum += c[j] * TripleProduct(n, k, n + 1 - static_cast<int>(2 * j));
      }
      c[i] = -sum / TripleProduct(n, k, n + 1 - static_cast<int>(2 * i));
    }
  }

  // E(x) and E'(x), with every P_k and P_k' up to n + 1 from one recurrence pass.
  void Evaluate(Real x, Real& value, Real& derivative) const {
    std::array<Real, 64> p{}, d{};
    p[0] = 1;
    d[0] = 0;
    p[1] = x;
    d[1] = 1;
    for (int k = 1; k <= n; ++k) {
      p[k + 1] = ((2 * k + 1) * x * p[k] - k * p[k - 1]) / (k + 1);
      d[k + 1] = d[k - 1] + (2 * k + 1) * p[k];
    }
    value = derivative = 0;
    for (std::size_t j = 0; j < c.size(); ++j) {
      value += c[j] * p[n + 1 - 2 * j];
      derivative += c[j] * d[n + 1 - 2 * j];
    }
  }
};

// The zero of a function with a sign change in (lo, hi): Newton steps, bisection whenever a
// step would leave the bracket.
template <typename ValueAndDerivative>
Real BracketedZero(Real lo, Real hi, ValueAndDerivative f) {
  Real flo, dummy;
  f(lo, flo, dummy);
  Real x = 0.5L * (lo + hi);
  for (int it = 0; it < 200; ++it) {
    Real fx, dfx;
    f(x, fx, dfx);
    if (fx == 0) return x;
    if ((fx < 0) == (flo < 0)) {
      lo = x;
      flo = fx;
    } else {
      hi = x;
    }
    Real next = x - fx / dfx;
    if (!(next > lo && next < hi)) next = 0.5L * (lo + hi);
    if (std::fabs(next - x) <= 4 * LDBL_EPSILON * std::fabs(x)) return next;
    x = next;
  }
  return x;
}

}  // namespace

KronrodRule BuildKronrodRule(int gaussPoints) {
  const int n = gaussPoints;
  const int gaussCount = (n + 1) / 2;  // Gauss nodes >= 0
  // Gauss nodes >= 0, descending, and their weights.
  std::vector<Real> gauss(gaussCount), gaussWeight(gaussCount);
  for (int i = 0; i < gaussCount; ++i) {
    Real x = std::cos(std::numbers::pi_v<Real> * (i + 0.75L) / (n + 0.5L));
    if (n % 2 == 1 && i == gaussCount - 1) x = 0;
    Real p, dp;
    for (int it = 0; it < 100 && x != 0; ++it) {
      Legendre(n, x, p, dp);
      const Real step = p / dp;
      x -= step;
      if (std::fabs(step) <= LDBL_EPSILON * std::fabs(x)) break;
    }
    Legendre(n, x, p, dp);
    gauss[i] = x;
    gaussWeight[i] = 2 / ((1 - x * x) * dp * dp);
  }

  // Kronrod nodes > 0 interlace with the Gauss nodes: node j lies in (gauss[j], gauss[j-1]),
  // with 1 above the first; for even n the centre is a Kronrod node too.
  const Stieltjes stieltjes(n);
  const auto e = [&](Real x, Real& v, Real& dv) { stieltjes.Evaluate(x, v, dv); };
  const int kronrodPositive = n / 2 + (n % 2);
  std::vector<Real> kronrod;
  for (int j = 0; j < kronrodPositive; ++j) {
    kronrod.push_back(BracketedZero(gauss[j], j == 0 ? Real(1) : gauss[j - 1], e));
  }
  if (n % 2 == 0) kronrod.push_back(0);

  KronrodRule rule;
  rule.gaussPoints = n;
  const Real stieltjesScale = Real(2) / Real(n + 1);  // lead(E) h_n / lead(P_n)
  for (int pos = 0; pos <= n; ++pos) {
    Real x, weight, p, dp, ev, dev;
    if (pos % 2 == 1) {  // a Gauss node keeps its weight plus a correction
      const int g = pos / 2;
      x = gauss[g];
      Legendre(n, x, p, dp);
      stieltjes.Evaluate(x, ev, dev);
      weight = gaussWeight[g] + stieltjesScale / (dp * ev);
      rule.gaussWeights.push_back(static_cast<double>(gaussWeight[g]));
    } else {
      x = kronrod[pos / 2];
      Legendre(n, x, p, dp);
      stieltjes.Evaluate(x, ev, dev);
      weight = stieltjesScale / (p * dev);
    }
    rule.nodes.push_back(static_cast<double>(x));
    rule.kronrodWeights.push_back(static_cast<double>(weight));
  }
  return rule;
}

const KronrodRule& KronrodRuleOf(int irule) {
  static const std::array<KronrodRule, 6> rules = {
      BuildKronrodRule(7),  BuildKronrodRule(10), BuildKronrodRule(15),
      BuildKronrodRule(20), BuildKronrodRule(25), BuildKronrodRule(30),
  };
  return rules[static_cast<std::size_t>(std::clamp(irule, 1, 6) - 1)];
}

int GaussDegree(const KronrodRule& rule) {
  return 2 * rule.gaussPoints - 1;
}

int KronrodDegree(const KronrodRule& rule) {
  return 3 * rule.gaussPoints + 1 + rule.gaussPoints % 2;
}

bool RuleEstimate::Finite() const {
  return std::isfinite(result) && std::isfinite(error) && std::isfinite(absIntegral) &&
         std::isfinite(deviationIntegral);
}

namespace {

// The raw difference of the two rules, scaled to a realistic error and floored at what
// rounding alone can reach.
double ScaledError(double difference, double absIntegral, double deviationIntegral) {
  double error = std::fabs(difference);
  if (deviationIntegral != 0 && error != 0) {
    const double scale = std::pow(200 * error / deviationIntegral, 1.5);
    error = scale < 1 ? deviationIntegral * scale : deviationIntegral;
  }
  if (absIntegral > DBL_MIN / (50 * DBL_EPSILON)) {
    error = std::max(50 * DBL_EPSILON * absIntegral, error);
  }
  return error;
}

}  // namespace

RuleEstimate ApplyKronrodRule(const KronrodRule& rule, const Function& F, double a, double b) {
  const std::size_t count = rule.nodes.size();
  const double center = 0.5 * (a + b);
  const double halfLength = 0.5 * (b - a);
  const double fCenter = F(center);
  const bool centerIsGauss = rule.gaussPoints % 2 == 1;
  double gaussSum = centerIsGauss ? fCenter * rule.gaussWeights.back() : 0;
  double kronrodSum = fCenter * rule.kronrodWeights.back();
  double absSum = std::fabs(kronrodSum);
  std::array<double, 32> left{}, right{};
  // Gauss nodes first, then the Kronrod ones: each pair is F at center -+ halfLength * node.
  const auto pair = [&](std::size_t pos) {
    const double offset = halfLength * rule.nodes[pos];
    left[pos] = F(center - offset);
    right[pos] = F(center + offset);
    kronrodSum += rule.kronrodWeights[pos] * (left[pos] + right[pos]);
    absSum += rule.kronrodWeights[pos] * (std::fabs(left[pos]) + std::fabs(right[pos]));
    return left[pos] + right[pos];
  };
  for (std::size_t j = 0; j < (count - 1) / 2; ++j)
    gaussSum += rule.gaussWeights[j] * pair(2 * j + 1);
  for (std::size_t j = 0; j < count / 2; ++j) pair(2 * j);

  const double mean = 0.5 * kronrodSum;
  double deviationSum = rule.kronrodWeights.back() * std::fabs(fCenter - mean);
  for (std::size_t pos = 0; pos + 1 < count; ++pos) {
    deviationSum +=
        rule.kronrodWeights[pos] * (std::fabs(left[pos] - mean) + std::fabs(right[pos] - mean));
  }
  const double absHalfLength = std::fabs(halfLength);
  RuleEstimate estimate;
  estimate.result = kronrodSum * halfLength;
  estimate.absIntegral = absSum * absHalfLength;
  estimate.deviationIntegral = deviationSum * absHalfLength;
  estimate.error = ScaledError((kronrodSum - gaussSum) * halfLength, estimate.absIntegral,
                               estimate.deviationIntegral);
  return estimate;
}

}  // namespace numerics
