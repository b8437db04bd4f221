// What a routine saw by the end of its run, for a caller that wants to judge the answer
// afterwards; filled once when the routine returns, so asking for it costs nothing per step.
#pragma once

#include <array>

namespace numerics {

// Brent: the last bracket, B first (the zero) and then the other end. Muller: the last
// iterates, the accepted one first. Values are F at those points (deflated for a later zero).
struct ZeroRunRecord {
  static constexpr int kCapacity = 3;
  std::array<double, kCapacity> points{};
  std::array<double, kCapacity> values{};
  int count = 0;
  bool notFinite = false;  // Muller stopped because F or the next iterate was not finite
};

struct Subinterval {
  double a = 0, b = 0, area = 0, error = 0;
};

// The subdivision when the integration stopped.
struct QuadratureRunRecord {
  static constexpr int kLargest = 3;
  int subintervals = 0;
  std::array<Subinterval, kLargest> largest{};  // by descending error estimate
  int largestCount = 0;
  Subinterval narrowest;  // where the bisection went deepest
};

}  // namespace numerics
