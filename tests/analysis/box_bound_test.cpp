// The bound of |f| over a complex box in double rectangles: it holds f's modulus all over the
// box (by complex balls at 128 bits on a grid), stays within a small factor of it, and gives up
// on steps that are not holomorphic there or leave the doubles.
#include "analysis/box_bound.h"

#include <gtest/gtest.h>

#include <acb.h>

#include <algorithm>
#include <string>

#include "interpreter/complex_ball_evaluator.h"
#include "method_fixture.h"

namespace {

using analysistest::MethodTest;

struct BoxCase {
  const char* formula;
  double middle, rx, ry;
  bool known;  // whether the rectangles bound f there
};

TEST_F(MethodTest, BoxBoundHoldsTheModulusOrGivesUp) {
  const BoxCase cases[] = {
      // The boxes of the Gauss-Legendre rule's ellipses (rho 16 and 4) around smooth pieces.
      {"exp(x)", 0.5, 4.03, 3.97, true},
      {"x^5-3*x^2+1", 0.5, 12.1, 12.0, true},
      {"cos(x)", 0.785398163397448, 6.36, 6.26, true},
      {"atan(x)", 0.5, 1.0625, 0.9375, true},
      {"sin(x)*exp(-x)/3-x*cos(2*x)^3", -1, 2.2, 1.9, true},
      {"2*atan(x)+atan(0.5)-x", 0.5, 1.0625, 0.9375, true},
      {"atan(2*x-1)", 0.5, 0.6, 0.45, true},
      {"atan(x^2)", 0.2, 0.3, 0.3, true},
      {"-x+1.5", 1e5, 10, 10, true},
      {"exp(x)", 0, 1, 0, true},        // on the real line
      {"cos(x)", 0, 0.005, 0.5, true},  // narrow in x: cosh y sets the bound
      {"sin(x)", 1.5707963267948966, 0.005, 0.5, true},
      // Not holomorphic on the box, or not bounded here.
      {"atan(x)", 0.5, 4.03, 3.97, false},  // holds +-i
      {"atan(x)", 0, 0.1, 1.5, false},      // meets the cut above i
      {"sqrt(x)", 2, 1, 1, false},
      {"ln(x)", 2, 1, 1, false},
      {"abs(x)", 2, 1, 1, false},
      {"1/x", 2, 1, 1, false},  // a divisor that is not real
      {"x^(-2)", 2, 1, 1, false},
      {"x^0.5", 2, 1, 1, false},
      {"tan(x)", 0, 0.1, 0.1, false},
      {"exp(x)", 800, 1, 1, false},  // past the doubles
      {"x*1d300*1d300", 1, 1, 1, false},
  };
  interpreter::ComplexBallEvaluator reference;
  acb_t z, fz;
  acb_init(z);
  acb_init(fz);
  mag_t least;
  mag_init(least);
  constexpr int kSteps = 24;  // grid points a side, the boundary included
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(std::string(c.formula) + " around " + std::to_string(c.middle));
    Compile(c.formula);
    double bound = 0;
    const bool known = analysis::BoxBound(bound, c.middle, c.rx, c.ry);
    EXPECT_EQ(known, c.known);
    if (!known) continue;
    double largest = 0;
    for (int i = 0; i <= kSteps; ++i) {
      for (int j = 0; j <= kSteps; ++j) {
        acb_set_d_d(z, c.middle + c.rx * (2.0 * i / kSteps - 1), c.ry * (2.0 * j / kSteps - 1));
        ASSERT_TRUE(reference.Evaluate(fz, z, true, 128));
        acb_get_mag_lower(least, fz);
        const double modulus = mag_get_d(least);
        EXPECT_LE(modulus, bound) << i << ", " << j;
        largest = std::max(largest, modulus);
      }
    }
    // Rectangles wrap, and atan's bound is |ln| + |arg| with ln 2 to spare: a small factor.
    EXPECT_LE(bound, 8 * largest + 2);
  }
  mag_clear(least);
  acb_clear(z);
  acb_clear(fz);
}

}  // namespace
