// The battery of integrals in the formula language: smooth, oscillatory, peaked, singular at an
// end or inside, slowly convergent, divergent, and cases for each failure code.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace testbattery {

constexpr double kPi = std::numbers::pi;
constexpr double kLn2 = std::numbers::ln2;

// One integral of the battery. `exact` is empty where the integral diverges.
struct BatteryCase {
  const char* kind;
  const char* formula;
  double a, b;
  std::vector<double> points;  // break points for DQDAGP (none: DQDAGP on the whole interval)
  std::optional<double> exact;
  std::vector<double> tolerances = {1e-4, 1e-10};
};

inline std::vector<BatteryCase> Battery() {
  const double sqrtPi = std::sqrt(kPi);
  return {
      // Smooth.
      {"smooth", "exp(x)", 0, 1, {}, std::numbers::e - 1},
      {"smooth", "x^5-3*x^2+1", -1, 2, {}, 4.5},
      {"smooth", "1/(1+x*x)", 0, 1, {}, kPi / 4},
      {"smooth", "cos(x)", 0, kPi / 2, {}, 1},
      {"smooth", "x*exp(-x)", 0, 10, {}, 1 - 11 * std::exp(-10.0)},
      {"smooth", "cosh(x)", -1, 1, {}, 2 * std::sinh(1.0)},
      {"smooth", "ln(1+x)", 0, 1, {}, 2 * kLn2 - 1},
      {"smooth", "atan(x)", 0, 1, {}, kPi / 4 - kLn2 / 2},
      {"smooth", "tanh(x)", 0, 2, {}, std::log(std::cosh(2.0))},
      {"smooth", "exp(-x^2)", -3, 3, {}, sqrtPi * std::erf(3.0)},
      {"smooth", "x^2*sin(x)", 0, kPi, {}, kPi * kPi - 4},
      {"smooth", "1/x", 1, 2, {}, kLn2},
      {"smooth", "log10(x)", 1, 10, {}, 10 - 9 / std::log(10.0)},
      {"smooth", "sinh(x)/1.5d+1", 0, 3, {}, (std::cosh(3.0) - 1) / 15},
      // Oscillatory.
      {"oscillatory", "sin(50*x)", 0, 1, {}, (1 - std::cos(50.0)) / 50},
      {"oscillatory", "cos(100*x)", 0, 1, {}, std::sin(100.0) / 100},
      {"oscillatory", "x*sin(30*x)", 0, 2 * kPi, {}, -kPi / 15},
      {"oscillatory",
       "exp(-x)*sin(20*x)",
       0,
       5,
       {},
       (std::exp(-5.0) * (-std::sin(100.0) - 20 * std::cos(100.0)) + 20) / 401},
      // Peaks.
      {"peak", "1/((x-0.3)^2+0.01)", 0, 1, {}, 10 * (std::atan(7.0) + std::atan(3.0))},
      {"peak", "1/((x-0.5)^2+1d-6)", 0, 1, {}, 2000 * std::atan(500.0)},
      {"peak", "exp(-100*(x-0.5)^2)", 0, 1, {}, sqrtPi / 10 * std::erf(5.0)},
      // Endpoint singularities.
      {"endpoint", "ln(x)", 0, 1, {}, -1},
      {"endpoint", "1/sqrt(x)", 0, 1, {}, 2},
      {"endpoint", "sqrt(x)", 0, 1, {}, 2.0 / 3},
      {"endpoint", "x^(-0.9)", 0, 1, {}, 10},
      {"endpoint", "ln(x)/sqrt(x)", 0, 1, {}, -4},
      {"endpoint", "sqrt(1-x^2)", -1, 1, {}, kPi / 2},
      {"endpoint", "asin(x)", 0, 1, {}, kPi / 2 - 1},
      // Interior singularities and discontinuities, with break points.
      {"interior", "ln(abs(x-1))", 0, 3, {1}, 2 * kLn2 - 3},
      {"interior", "abs(x-0.3)", 0, 1, {0.3}, 0.29},
      {"interior",
       "1/sqrt(abs(x-0.2))+1/sqrt(abs(x-0.7))",
       0,
       1,
       {0.7, 0.2},
       2 * (std::sqrt(0.2) + std::sqrt(0.8)) + 2 * (std::sqrt(0.7) + std::sqrt(0.3))},
      {"interior", "ln(abs(x^2-1))", 0, 2, {1}, 3 * std::log(3.0) - 4},
      {"interior", "abs(x-0.5)/(x-0.5)", 0, 1, {0.5}, 0},
      {"interior", "abs(x-0.3)", 0, 1, {0.3, -2, 1, 4}, 0.29},  // outside points are dropped
      // Slowly convergent and divergent.
      {"slow", "sin(1/x)", 0, 1, {}, 0.5040670619069284},
      {"divergent", "1/x", 0, 1, {0.5}, {}},
      {"divergent", "x^(-1.5)", 0, 1, {0.5}, {}},
      {"divergent", "1/x^2", 0, 1, {0.5}, {}},
      // Cases for the remaining failure codes.
      {"roundoff", "exp(x)", 0, 1, {0.5}, std::numbers::e - 1, {1e-16}},
      {"roundoff", "ln(x)^4", 0, 1, {0.5}, 24, {1e-14}},
      {"pole", "tan(x)", 0, 2, {kPi / 2}, {}},
      {"pole", "1/abs(x-1/3)", 0, 1, {0.9}, {}},  // the break point misses the pole
      {"jump", "abs(x-1/3)/(x-1/3)", 0, 1, {}, 1.0 / 3, {1e-300}},
  };
}

}  // namespace testbattery
