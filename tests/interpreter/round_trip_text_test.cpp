// The round-trip writer against std::to_chars, whose text it must give byte for byte: the forms
// by table, then millions of doubles of every kind from a fixed seed and the edge cases by set.
#include "interpreter/round_trip_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace interpreter {
namespace {

std::string Ours(double value) {
  char text[kRoundTripRoom];
  return std::string(text, WriteRoundTrip(text, value));
}

std::string Library(double value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

double FromBits(std::uint64_t bits) {
  return std::bit_cast<double>(bits);
}

// Compares every value with the library's text, also checking that nothing is written past the
// room; returns the first few differences as text, empty when there are none.
class Comparison {
 public:
  void Check(double value) {
    char text[kRoundTripRoom + 16];
    std::memset(text, '#', sizeof text);
    const char* end = WriteRoundTrip(text, value);
    const std::string ours(static_cast<const char*>(text), end);
    const std::string library = Library(value);
    const bool scribbled = std::string(text + kRoundTripRoom, 16) != std::string(16, '#');
    if ((ours != library || scribbled || ours.size() > kRoundTripTextMax) && ++failures <= 5) {
      report += "bits " + std::to_string(std::bit_cast<std::uint64_t>(value)) + ": " + ours +
                " against " + library + (scribbled ? " (written past the room)" : "") + "\n";
    }
    seventeenDigits += CountDigits(library) == 17;
    ++checked;
  }

  std::string report;
  long failures = 0;
  long checked = 0;
  long seventeenDigits = 0;

 private:
  static int CountDigits(const std::string& text) {
    int digits = 0;
    for (const char c : text.substr(0, text.find('e'))) digits += c >= '0' && c <= '9';
    return digits;
  }
};

TEST(RoundTripText, Forms) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {1.0, "1"},
      {-2.0, "-2"},
      {0.5, "0.5"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-1.5555555555555556, "-1.5555555555555556"},
      {123.456, "123.456"},
      {0.00012, "0.00012"},  // plain as long as the exponent form is not shorter
      {0.0001, "1e-04"},
      {1.5e-5, "1.5e-05"},
      {100.0, "100"},
      {1e15, "1e+15"},
      {1234567.0, "1234567"},
      {9007199254740993.0 * 2, "18014398509481984"},
      {123456789012345680000.0, "123456789012345683968"},  // the value's own digits
      {1e22, "1e+22"},
      {1e100, "1e+100"},
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Ours(c.value), c.text) << Library(c.value);
    EXPECT_EQ(Ours(c.value), Library(c.value));
  }
}

TEST(RoundTripText, RandomDoublesOfEveryKind) {
  std::mt19937_64 random(20270102);
  std::uniform_real_distribution<double> grid(-2, 2);
  Comparison comparison;
  for (int i = 0; i < 3000000; ++i) comparison.Check(FromBits(random()));
  for (int i = 0; i < 1500000; ++i) comparison.Check(grid(random));
  for (int i = 0; i < 1500000; ++i) comparison.Check(std::sin(3.14 * grid(random)));
  for (int i = 0; i < 500000; ++i) {
    comparison.Check(static_cast<double>(static_cast<std::int64_t>(random() >> (random() % 64))));
  }
  EXPECT_EQ(comparison.failures, 0) << comparison.report;
  // The hardest texts, those that need all seventeen digits, are among them.
  EXPECT_GT(comparison.seventeenDigits, 1000000);
}

TEST(RoundTripText, EdgeCases) {
  Comparison comparison;
  // Subnormals: the smallest million, and the largest below the least normal.
  for (std::uint64_t bits = 1; bits <= 1000000; ++bits) comparison.Check(FromBits(bits));
  for (std::uint64_t bits = (std::uint64_t{1} << 52) - 100000; bits < std::uint64_t{1} << 52;
       ++bits) {
    comparison.Check(FromBits(bits));
  }
  // Each exponent's powers of two and their neighbours, with both signs: the interval below 2^k
  // is half as wide as above it.
  for (std::uint64_t exponent = 0; exponent < 2047; ++exponent) {
    for (std::uint64_t fraction : {0ull, 1ull, 2ull, 3ull, (1ull << 52) - 1, (1ull << 52) - 2}) {
      const std::uint64_t bits = exponent << 52 | fraction;
      comparison.Check(FromBits(bits));
      comparison.Check(FromBits(bits | std::uint64_t{1} << 63));
    }
  }
  // Powers of ten and their neighbours, where the digits change length.
  for (int power = -324; power <= 308; ++power) {
    const double value = std::strtod(("1e" + std::to_string(power)).c_str(), nullptr);
    comparison.Check(value);
    comparison.Check(std::nextafter(value, 0.0));
    comparison.Check(std::nextafter(value, std::numeric_limits<double>::infinity()));
    comparison.Check(-value);
  }
  // Integers around 2^53, where the plain form stops showing the shortest digits.
  for (double value = 9007199254740992.0 - 1000; value < 9007199254740992.0 + 4000;
       value = std::nextafter(value, 1e300)) {
    comparison.Check(value);
  }
  comparison.Check(std::numeric_limits<double>::max());
  comparison.Check(std::numeric_limits<double>::min());
  comparison.Check(std::numeric_limits<double>::denorm_min());
  comparison.Check(std::numeric_limits<double>::epsilon());
  comparison.Check(-std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(comparison.failures, 0) << comparison.report;
}

TEST(RoundTripText, PairIsTheTwoTextsWithTheSeparator) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 10000; ++i) {
    const double first = FromBits(random());
    const double second = i % 2 ? -0.0 : FromBits(random());
    char text[2 * kRoundTripRoom + 1];
    const std::string pair(text, WriteRoundTripPair(text, first, ',', second));
    ASSERT_EQ(pair, Library(first) + "," + Library(second));
  }
}

}  // namespace
}  // namespace interpreter
