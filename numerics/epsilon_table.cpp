// The epsilon algorithm kept as its lower diagonal, with the safeguards for irregular tables.
#include "numerics/epsilon_table.h"

#include <cfloat>
#include <cmath>

namespace numerics {

EpsilonTable::EpsilonTable(double first) {
  table_[0] = first;
  size_ = 1;
}

void EpsilonTable::Append(double value) {
  // A table that converged keeps its length; drop its two oldest elements rather than overrun.
  if (size_ == kLargestSize) {
    for (int i = 0; i + 2 < size_; ++i) table_[i] = table_[i + 2];
    size_ -= 2;
  }
  table_[size_++] = value;
}

double EpsilonTable::Extrapolate(double& error) {
  // Indices below count from 1 as in the algorithm's usual statement: e(k) is table_[k - 1].
  const auto e = [this](int k) -> double& { return table_[k - 1]; };
  int n = size_;
  ++calls_;
  error = DBL_MAX;
  double result = e(n);
  if (n < 3) {
    error = std::fmax(error, 5 * DBL_EPSILON * std::fabs(result));
    return result;
  }
  e(n + 2) = e(n);
  const int newElements = (n - 1) / 2;
  e(n) = DBL_MAX;
  const int original = n;
  int k1 = n;
  bool converged = false;
  for (int i = 1; i <= newElements; ++i) {
    const int k2 = k1 - 1, k3 = k1 - 2;
    double res = e(k1 + 2);
    const double e0 = e(k3), e1 = e(k2), e2 = res;
    const double delta2 = e2 - e1, err2 = std::fabs(delta2);
    const double tol2 = std::fmax(std::fabs(e2), std::fabs(e1)) * DBL_EPSILON;
    const double delta3 = e1 - e0, err3 = std::fabs(delta3);
    const double tol3 = std::fmax(std::fabs(e1), std::fabs(e0)) * DBL_EPSILON;
    if (err2 <= tol2 && err3 <= tol3) {
      // e0, e1 and e2 agree to machine accuracy: take the last as the limit.
      result = res;
      error = err2 + err3;
      converged = true;
      break;
    }
    const double e3 = e(k1);
    e(k1) = e1;
    const double delta1 = e1 - e3, err1 = std::fabs(delta1);
    const double tol1 = std::fmax(std::fabs(e1), std::fabs(e3)) * DBL_EPSILON;
    // Two elements too close, or an irregular table: drop its older part.
    if (err1 <= tol1 || err2 <= tol2 || err3 <= tol3) {
      n = i + i - 1;
      break;
    }
    const double ss = 1 / delta1 + 1 / delta2 - 1 / delta3;
    if (std::fabs(ss * e1) <= 1e-4) {
      n = i + i - 1;
      break;
    }
    res = e1 + 1 / ss;
    e(k1) = res;
    k1 -= 2;
    const double estimate = err2 + std::fabs(res - e2) + err3;
    if (estimate <= error) {
      error = estimate;
      result = res;
    }
  }
  if (!converged) {
    if (n == kLargestSize) n = 2 * (kLargestSize / 2) - 1;
    // Shift the diagonal so that the table keeps its parity.
    int ib = original % 2 == 0 ? 2 : 1;
    for (int i = 1; i <= newElements + 1; ++i, ib += 2) e(ib) = e(ib + 2);
    if (original != n) {
      for (int i = 1, index = original - n + 1; i <= n; ++i, ++index) e(i) = e(index);
    }
    if (calls_ < 4) {
      lastThree_[calls_ - 1] = result;
      error = DBL_MAX;
    } else {
      error = std::fabs(result - lastThree_[2]) + std::fabs(result - lastThree_[1]) +
              std::fabs(result - lastThree_[0]);
      lastThree_[0] = lastThree_[1];
      lastThree_[1] = lastThree_[2];
      lastThree_[2] = result;
    }
  }
  size_ = n;
  error = std::fmax(error, 5 * DBL_EPSILON * std::fabs(result));
  return result;
}

}  // namespace numerics
