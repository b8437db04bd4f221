// exp, sin and cos in double intervals against Arb at 256 bits: random points and narrow intervals
// across the magnitudes, at and beside the reduction's boundaries, must be enclosed and tight;
// what the routines do not handle they refuse.
#include "analysis/interval_functions.h"

#include <gtest/gtest.h>

#include <arb.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

using analysis::NodeInterval;

constexpr slong kBits = 256;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kLeast = std::numeric_limits<double>::denorm_min();
constexpr double kSmallestNormal = std::numeric_limits<double>::min();
constexpr double kPointWidth = 1e-14;   // relative, for a point
constexpr double kSubnormalWidth = 64;  // in least subnormals, for a point where f is subnormal

using Enclose = bool (*)(NodeInterval, NodeInterval&);
using Exact = void (*)(arb_t, const arb_t, slong);

struct Function {
  const char* name;
  Enclose enclose;
  Exact exact;
  double largest;              // the random points' magnitudes reach this
  double least;                // and down to this (-708 for exp, whose results stay normal)
  void (*step)(arb_t, slong);  // the constant whose multiples the reduction takes off
  int multiples;               // how many of them fit below `largest`
  double top;                  // the largest value f takes (Arb's ball at 1 may reach past it)
};

void Ln2Over64(arb_t v, slong bits) {
  arb_const_log2(v, bits);
  arb_mul_2exp_si(v, v, -6);
}

void Step32(arb_t v, slong) {
  arb_set_d(v, 1.0 / 32);
}

void HalfPi(arb_t v, slong bits) {
  arb_const_pi(v, bits);
  arb_mul_2exp_si(v, v, -1);
}

const Function kFunctions[] = {
    {"exp", analysis::EncloseExp, arb_exp, 709, -708, Ln2Over64, 65000, kInfinity},
    {"sin", analysis::EncloseSin, arb_sin, 1e5, -1e5, HalfPi, 63000, 1},
    {"cos", analysis::EncloseCos, arb_cos, 1e5, -1e5, HalfPi, 63000, 1},
    {"atan", analysis::EncloseAtan, arb_atan, 1e300, -1e300, Step32, 64, kInfinity},
};

class Checker {
 public:
  explicit Checker(const Function& f) : f_(f) {
    arb_init(x_);
    arb_init(truth_);
    arf_init(bound_);
    arf_init(end_);
  }
  ~Checker() {
    arb_clear(x_);
    arb_clear(truth_);
    arf_clear(bound_);
    arf_clear(end_);
  }
  Checker(const Checker&) = delete;
  Checker& operator=(const Checker&) = delete;

  // Whether f(x) lies in v; the largest width of v relative to |f(x)| is kept.
  bool Holds(NodeInterval v, double x) {
    arb_set_d(x_, x);
    f_.exact(truth_, x_, kBits);
    arb_get_lbound_arf(bound_, truth_, kBits);
    arf_set_d(end_, v.lo);
    if (arf_cmp(end_, bound_) > 0) return false;
    arb_get_ubound_arf(bound_, truth_, kBits);
    arf_set_d(end_, f_.top);
    if (arf_cmp(bound_, end_) > 0) arf_set(bound_, end_);
    arf_set_d(end_, v.hi);
    if (arf_cmp(end_, bound_) < 0) return false;
    value = arf_get_d(arb_midref(truth_), ARF_RND_NEAR);
    // each step moves a bound by at least the least subnormal: for a subnormal f the width is
    // counted in those
    if (std::fabs(value) >= kSmallestNormal) {
      widest = std::fmax(widest, (v.hi - v.lo) / std::fabs(value));
    } else {
      widestTiny = std::fmax(widestTiny, (v.hi - v.lo) / kLeast);
    }
    return true;
  }

  double widest = 0;      // relative to |f|
  double widestTiny = 0;  // in least subnormals, where f is subnormal
  double value = 0;       // f at the last point, to a double

 private:
  const Function& f_;
  arb_t x_, truth_;
  arf_t bound_, end_;
};

// The double nearest to (k + offset) c, moved by `steps` doubles.
double NearMultiple(void (*constant)(arb_t, slong), long k, double offset, int steps) {
  arb_t v, m;
  arb_init(v);
  arb_init(m);
  constant(v, kBits);
  arb_set_d(m, static_cast<double>(k) + offset);
  arb_mul(v, v, m, kBits);
  double x = arf_get_d(arb_midref(v), ARF_RND_NEAR);
  arb_clear(v);
  arb_clear(m);
  for (; steps > 0; --steps) x = std::nextafter(x, kInfinity);
  for (; steps < 0; ++steps) x = std::nextafter(x, -kInfinity);
  return x;
}

// Random points of four kinds: uniform over the range, uniform in magnitude down to 1e-300, at
// and beside the multiples of the reduction's constant (where r is near 0) and at the halves
// between them (where |r| is largest).
double RandomPoint(const Function& f, std::mt19937_64& random, int kind) {
  std::uniform_real_distribution<double> unit(0, 1);
  std::uniform_int_distribution<long> multiple(-f.multiples, f.multiples);
  std::uniform_int_distribution<int> steps(-4, 4);
  switch (kind) {
    case 0:
      return f.least + (f.largest - f.least) * unit(random);
    case 1: {
      const double v = std::pow(10.0, -300 + (300 + std::log10(f.largest)) * unit(random));
      return unit(random) < 0.5 && -v >= f.least ? -v : std::fmin(v, f.largest);
    }
    case 2:
      return NearMultiple(f.step, multiple(random), 0, steps(random));
    default:
      return NearMultiple(f.step, multiple(random), 0.5, steps(random));
  }
}

TEST(IntervalFunctionsTest, PointsAreEnclosedTightly) {
  constexpr int kPointsPerKind = 125000;
  std::mt19937_64 random(20270102);
  for (const Function& f : kFunctions) {
    Checker checker(f);
    for (int kind = 0; kind < 4; ++kind) {
      checker.widest = 0;
      checker.widestTiny = 0;
      int failures = 0;
      for (int i = 0; i < kPointsPerKind; ++i) {
        const double x = RandomPoint(f, random, kind);
        NodeInterval v{};
        if (!f.enclose({x, x}, v)) {
          if (++failures <= 5) ADD_FAILURE() << f.name << " refused " << x;
          continue;
        }
        if (!checker.Holds(v, x) && ++failures <= 5) {
          ADD_FAILURE() << f.name << "(" << x << ") not in [" << v.lo << ", " << v.hi << "]";
        }
      }
      EXPECT_EQ(failures, 0) << f.name << ", kind " << kind;
      EXPECT_LT(checker.widest, kPointWidth) << f.name << ", kind " << kind;
      EXPECT_LE(checker.widestTiny, kSubnormalWidth) << f.name << ", kind " << kind;
      std::printf(
          "%s, points of kind %d: widest %.3g of the value, %g least subnormals where subnormal\n",
          f.name, kind, checker.widest, checker.widestTiny);
    }
  }
}

// Intervals of 1 to 64 doubles: both ends and a double inside (an extremum of sin or cos may lie
// there) are enclosed. The width past |f(hi) - f(lo)|, over the larger |f| of the ends, is shown.
TEST(IntervalFunctionsTest, NarrowIntervalsAreEnclosed) {
  constexpr int kIntervalsPerKind = 25000;
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> widths(1, 64);
  for (const Function& f : kFunctions) {
    Checker checker(f);
    int failures = 0;
    double excess = 0;
    for (int kind = 0; kind < 4; ++kind) {
      for (int i = 0; i < kIntervalsPerKind; ++i) {
        const double lo = RandomPoint(f, random, kind);
        double hi = lo;
        const int width = widths(random);
        for (int j = 0; j < width; ++j) hi = std::nextafter(hi, kInfinity);
        double inside = lo;
        for (int j = 0; j < width / 2; ++j) inside = std::nextafter(inside, kInfinity);
        NodeInterval v{};
        if (hi > f.largest) continue;
        bool holds = f.enclose({lo, hi}, v) && checker.Holds(v, lo);
        const double atLo = checker.value;
        holds = holds && checker.Holds(v, hi);
        const double atHi = checker.value;
        holds = holds && checker.Holds(v, inside);
        const double magnitude = std::fmax(std::fabs(atLo), std::fabs(atHi));
        if (holds && magnitude > 0) {
          excess = std::fmax(excess, (v.hi - v.lo - std::fabs(atHi - atLo)) / magnitude);
        }
        if (!holds && ++failures <= 5) {
          ADD_FAILURE() << f.name << " on [" << lo << ", " << hi << "] gave [" << v.lo << ", "
                        << v.hi << "]";
        }
      }
    }
    EXPECT_EQ(failures, 0) << f.name;
    std::printf(
        "%s, intervals of 1 to 64 doubles: widest %.3g past the range's own, of the value\n",
        f.name, excess);
  }
}

// Intervals up to the widest the reduction takes (about 0.03), where the remainder's bound is
// largest and the interval Horner form overestimates most: f at both ends and at 7 doubles between
// is enclosed wherever an interval is taken, and most of them are.
TEST(IntervalFunctionsTest, WideIntervalsAreEnclosedWhereTaken) {
  constexpr int kIntervalsPerKind = 5000;
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> widths(0, 0.03);
  for (const Function& f : kFunctions) {
    Checker checker(f);
    int failures = 0, taken = 0, tried = 0;
    for (const int kind : {0, 3}) {
      for (int i = 0; i < kIntervalsPerKind; ++i) {
        const double lo = RandomPoint(f, random, kind);
        const double hi = lo + widths(random);
        NodeInterval v{};
        if (hi > f.largest || hi == lo) continue;
        ++tried;
        if (!f.enclose({lo, hi}, v)) continue;
        ++taken;
        bool holds = true;
        for (int j = 0; j <= 8; ++j) holds = holds && checker.Holds(v, lo + (hi - lo) * j / 8);
        if (!holds && ++failures <= 5) {
          ADD_FAILURE() << f.name << " on [" << lo << ", " << hi << "] gave [" << v.lo << ", "
                        << v.hi << "]";
        }
      }
    }
    EXPECT_EQ(failures, 0) << f.name;
    EXPECT_GT(taken, tried / 2) << f.name;
    std::printf("%s, intervals up to 0.03 wide: %d of %d taken\n", f.name, taken, tried);
  }
}

struct SpecialCase {
  int function;  // into kFunctions
  double lo, hi;
  bool handled;
};

TEST(IntervalFunctionsTest, SpecialValuesAreEnclosedOrRefused) {
  const double halfPi = NearMultiple(HalfPi, 1, 0, 0);
  const SpecialCase cases[] = {
      {0, 0, 0, true},
      {0, -0.0, -0.0, true},
      {0, kLeast, kLeast, true},
      {0, -708, -708, true},
      {0, 709, 709, true},
      {0, 1e-300, 1e-300, true},
      {0, -0.01, 0.01, true},
      {0, -1, 1, false},       // wider than the reduced range
      {0, -709, -709, false},  // the result leaves the normal doubles
      {0, 709.5, 709.5, false},
      {0, 710, 710, false},
      {0, kNaN, kNaN, false},
      {0, -kInfinity, 0, false},
      {0, 0, kInfinity, false},
      {0, 1, 0, false},
      {1, 0, 0, true},
      {1, -0.0, -0.0, true},
      {1, kLeast, kLeast, true},
      {1, kSmallestNormal, kSmallestNormal, true},
      {1, 1e-300, 1e-300, true},
      {1, halfPi - 1e-9, halfPi + 1e-9, true},  // holds the maximum 1
      {1, 1e5, 1e5, true},
      {1, -1e5, -1e5, true},
      {1, 1.0000000000000002e5, 1.0000000000000002e5, false},  // past the tight reduction
      {1, 1e300, 1e300, false},
      {1, 0.7, 0.72, true},
      {1, 0, 2, false},  // wider than a quadrant
      {1, kNaN, kNaN, false},
      {1, kInfinity, kInfinity, false},
      {2, 0, 0, true},
      {2, -1e-9, 1e-9, true},  // holds the maximum 1
      {2, kLeast, kLeast, true},
      {2, halfPi, halfPi, true},
      {2, 1e5, 1e5, true},
      {2, -kInfinity, -kInfinity, false},
      {2, kNaN, 0, false},
      {2, -3e5, -3e5, false},
      {3, 0, 0, true},
      {3, -0.0, -0.0, true},
      {3, kLeast, kLeast, true},
      {3, 1, 1, true},
      {3, 0.99, 1.01, true},  // across the change to 1/x
      {3, -1, -1, true},
      {3, 1e300, 1e300, true},
      {3, -std::numeric_limits<double>::max(), -1e300, true},
      {3, 0.5, 3, false},  // wider than the reduced range
      {3, -3, 0.5, false},
      {3, kNaN, kNaN, false},
      {3, 0, kInfinity, false},
  };
  for (const SpecialCase& c : cases) {
    const Function& f = kFunctions[c.function];
    SCOPED_TRACE(std::string(f.name) + " on [" + std::to_string(c.lo) + ", " +
                 std::to_string(c.hi) + "]");
    NodeInterval v{};
    ASSERT_EQ(f.enclose({c.lo, c.hi}, v), c.handled);
    if (!c.handled) continue;
    Checker checker(f);
    EXPECT_TRUE(checker.Holds(v, c.lo));
    EXPECT_TRUE(checker.Holds(v, c.hi));
    EXPECT_TRUE(checker.Holds(v, 0.5 * c.lo + 0.5 * c.hi));  // the extremum of two rows
    EXPECT_LE(v.lo, v.hi);
    if (c.function == 1 || c.function == 2) {
      EXPECT_GE(v.lo, -1);
      EXPECT_LE(v.hi, 1);
    } else if (c.function == 0) {
      EXPECT_GT(v.lo, 0);
    }
  }
}

}  // namespace
