// The words for proven breaks and located band ends: the abscissa a sentence names, the proven
// interval beside it (never narrower than the proof's), and the sentence of each cause.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "analysis/result_texts.h"
#include "interpreter/numeric_text.h"

namespace {

using plot::BandEdge;
using plot::BreakCause;
using plot::CurveBreak;
using plot::FaultBand;

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double Next(double x) {
  return std::nextafter(x, std::numeric_limits<double>::infinity());
}

double ReadBack(const std::string& text) {
  return std::stod(text);
}

struct IntervalCase {
  double lo, hi;
  const char* number;    // NumberInInterval
  const char* interval;  // IntervalText
};

TEST(BreakTexts, TheNumberIsTheShortestInsideOrTheMiddleToEightDigits) {
  const IntervalCase cases[] = {
      // Two doubles around pi/2 hold no decimal of eight digits: the middle, rounded.
      {kHalfPi, Next(kHalfPi), "1.5707963", "[1.5707963267948966, 1.5707963267948968]"},
      {-3 * kHalfPi, Next(-3 * kHalfPi), "-4.712389", "[-4.7123889803846897, -4.7123889803846888]"},
      // Any interval around 0 is named 0, however lopsided.
      {-1e-300, 3e-17, "0", "[-1e-300, 3e-17]"},
      {0.0, 5e-324, "0", "[0, 5e-324]"},
      // The fewest digits that land inside, not the middle's.
      {0.29999, 0.30001, "0.3", "[0.29999, 0.30001]"},
      {0.11, 0.19, "0.15", "[0.11, 0.19]"},
      {1e-9, Next(1e-9), "1e-09", "[1.0000000000000001e-09, 1.0000000000000003e-09]"},
      {1.0, 3.0, "2", "[1, 3]"},
      // One digit names both ends of a wide interval, each rounded outwards.
      {-0.0375244140625003, 0.0375244140625011, "0", "[-0.04, 0.04]"},
      // The nearest one digit would give [0.1, 0.3], narrower than proven at the top.
      {0.14, 0.349, "0.2", "[0.14, 0.35]"},
      {0.99999, 1.00001, "1", "[0.99999, 1.00001]"},
  };
  for (const IntervalCase& c : cases) {
    SCOPED_TRACE(interpreter::SignificantDigits(c.lo, 17) + " .. " +
                 interpreter::SignificantDigits(c.hi, 17));
    EXPECT_EQ(analysis::NumberInInterval(c.lo, c.hi), c.number);
    EXPECT_EQ(analysis::IntervalText(c.lo, c.hi), c.interval);
  }
}

// Whatever the interval, the text reads back as one that holds it, with two different ends.
TEST(BreakTexts, TheIntervalTextAlwaysHoldsTheProvenInterval) {
  std::uint64_t state = 12345;
  auto uniform = [&state] {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return double(state >> 11) / double(std::uint64_t{1} << 53);
  };
  for (int i = 0; i < 2000; ++i) {
    const double lo = (uniform() - 0.5) * std::pow(10.0, 8 * uniform() - 4);
    double hi = lo + std::fabs(lo) * std::pow(10.0, -16 * uniform()) * uniform();
    if (hi == lo) hi = Next(lo);
    const std::string text = analysis::IntervalText(lo, hi);
    const std::size_t comma = text.find(", ");
    ASSERT_EQ(text.front(), '[');
    ASSERT_EQ(text.back(), ']');
    ASSERT_NE(comma, std::string::npos) << text;
    const double low = ReadBack(text.substr(1, comma - 1));
    const double high = ReadBack(text.substr(comma + 2, text.size() - comma - 3));
    EXPECT_LE(low, lo) << text;
    EXPECT_GE(high, hi) << text;
    EXPECT_LT(low, high) << text;
    const double number = ReadBack(analysis::NumberInInterval(lo, hi));
    // Eight digits of the middle lie within a hundred-millionth of it.
    const double middle = lo + (hi - lo) / 2;
    EXPECT_TRUE((lo <= number && number <= hi) ||
                std::fabs(number - middle) <= 1e-7 * std::fabs(middle))
        << lo << " " << hi << " " << number;
  }
}

TEST(BreakTexts, EachCauseOfABreakHasItsSentence) {
  struct Case {
    CurveBreak b;
    const char* text;
  };
  const Case cases[] = {
      {{10, BreakCause::Pole, kHalfPi, Next(kHalfPi), kNaN},
       "pole near x = 1.5707963\nproven in [1.5707963267948966, 1.5707963267948968]"},
      {{10, BreakCause::Jump, -1e-300, 1e-300, kNaN}, "jump at x = 0\nproven in [-1e-300, 1e-300]"},
      {{10, BreakCause::Hole, -2e-17, 1e-17, 1.0},
       "undefined at x = 0, a hole\nproven in [-2e-17, 1e-17]"},
      // Nothing proven inside: the step's ends alone, to the digits that tell them apart.
      {{10, BreakCause::NotProven, 0.25, 0.25227790432801823, kNaN},
       "not proven between x = 0.25 and x = 0.2523"},
      // Told with the band it ends.
      {{10, BreakCause::DomainEdge, -1e-17, 0.0, 0.0}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(plot::BreakCauseName(c.b.cause));
    EXPECT_EQ(analysis::CurveBreakText(c.b), c.text);
  }
}

TEST(BreakTexts, ABandNamesTheEndsTheProofLocated) {
  const BandEdge none;
  const BandEdge edgeAtZero{true, BreakCause::DomainEdge, -4e-19, 0.0};
  const BandEdge edgeAtOne{true, BreakCause::DomainEdge, 1.0, Next(1.0)};
  const BandEdge edgeAtMinusOne{true, BreakCause::DomainEdge, -1.0, Next(-1.0)};
  const BandEdge poleLeft{true, BreakCause::Pole, -1e-300, 0.0};
  const BandEdge poleRight{true, BreakCause::Pole, 0.0, 1e-300};
  struct Case {
    BandEdge left, right;
    const char* text;
  };
  const Case cases[] = {
      {none, none, ""},
      // sqrt(x): the band runs from the window's left end up to the edge.
      {none, edgeAtZero, "undefined left of x = 0\nproven in [-4e-19, 0]"},
      {edgeAtOne, none, "undefined right of x = 1\nproven in [1, 1.0000000000000002]"},
      // ln(x^2-1): both ends inside the window.
      {edgeAtMinusOne, edgeAtOne,
       "undefined from x = -1 to x = 1\nproven in [-1, -0.99999999999999989] and [1, "
       "1.0000000000000002]"},
      // 1/x with 0 a sample: the domain ends on both sides of it.
      {{true, BreakCause::DomainEdge, -2.1e-19, 0.0},
       {true, BreakCause::DomainEdge, 0.0, 2.1e-19},
       "undefined at x = 0\nproven in [-2.1e-19, 2.1e-19]"},
      // The values overflow on both sides: one pole, somewhere between.
      {poleLeft, poleRight, "pole near x = 0\nproven in [-1e-300, 1e-300]"},
      {edgeAtZero, poleRight,
       "undefined right of x = 0\nproven in [-4e-19, 0]\npole near x = 0\nproven in [0, 1e-300]"},
  };
  for (const Case& c : cases) {
    FaultBand band{-1.0, 1.0, 100, -16, c.left, c.right};
    EXPECT_EQ(analysis::BandEdgesText(band), c.text);
  }
}

}  // namespace
