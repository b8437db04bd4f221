// Tests of the number reader, the field readers' buffer rules and the display formats, also in
// a German locale.
#include "interpreter/numeric_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "german_locale.h"

namespace interpreter {
namespace {

// One text, the outcome of reading it into a double, and what the target holds afterwards.
struct RealCase {
  const char* text;
  ReadOutcome outcome;
  double value;  // expected target afterwards; it starts at -7
};

TEST(ReadNumber, RealTexts) {
  // Leading blanks are skipped, and a comma, a slash or a later blank ends the number. The
  // exponent may follow d, e or a bare sign, so "1.5-3" is 1.5 * 10^-3 = 0.0015 and not a
  // subtraction. An empty or blank text reads as 0, while a separator in first place leaves the
  // target alone. Overflow is refused, but underflow reads as 0.
  const RealCase cases[] = {
      {"0.0001", ReadOutcome::Read, 0.0001},
      {"1,5", ReadOutcome::Read, 1},
      {"2 3", ReadOutcome::Read, 2},
      {"  \t 42/7", ReadOutcome::Read, 42},
      {"1.5d3", ReadOutcome::Read, 1500},
      {"1.5D3", ReadOutcome::Read, 1500},
      {"1.5e3", ReadOutcome::Read, 1500},
      {"1.5E3", ReadOutcome::Read, 1500},
      {"1.5+3", ReadOutcome::Read, 1500},
      {"1.5-3", ReadOutcome::Read, 0.0015},
      {"-.5d+1", ReadOutcome::Read, -5},
      {"+5.", ReadOutcome::Read, 5},
      {"3.14159265358979", ReadOutcome::Read, 3.14159265358979},
      {"1.7976931348623157d308", ReadOutcome::Read, 1.7976931348623157e308},
      {"1d-400", ReadOutcome::Read, 0},
      {"", ReadOutcome::Read, 0},
      {"   ", ReadOutcome::Read, 0},
      {",", ReadOutcome::Unchanged, -7},
      {"  /5", ReadOutcome::Unchanged, -7},
      {"2x", ReadOutcome::Refused, -7},
      {"1d400", ReadOutcome::Refused, -7},
      {"1.8d308", ReadOutcome::Refused, -7},
      {".", ReadOutcome::Refused, -7},
      {"-", ReadOutcome::Refused, -7},
      {"1.2.3", ReadOutcome::Refused, -7},
      {"1e", ReadOutcome::Refused, -7},
      {"1e+", ReadOutcome::Refused, -7},
      {"1+", ReadOutcome::Refused, -7},
      {"3*2", ReadOutcome::Refused, -7},
      {"'5'", ReadOutcome::Refused, -7},
      {"(5)", ReadOutcome::Refused, -7},
      {"5\xe9", ReadOutcome::Refused, -7},
      {"1d99999999999999999999", ReadOutcome::Refused, -7},
      {"1d-99999999999999999999", ReadOutcome::Read, 0},
  };
  for (const RealCase& c : cases) {
    // The target is set afresh for each row, and -7 is no row's result, so a target left alone can
    // be told from one that was given 0.
    double target = -7;
    EXPECT_EQ(ReadNumber(c.text, target), c.outcome) << c.text;
    EXPECT_EQ(target, c.value) << c.text;
  }
}

TEST(ReadNumber, LongMantissaIsCorrectlyRounded) {
  // 400 zeros then 1, scaled back: exactly 1e-401 * 1e401 = 1.
  const std::string text = "0." + std::string(400, '0') + "1d401";
  double target = 0;
  // Neither part fits a double alone: 1e-401 would become 0 and 1e401 infinite. Only a reader that
  // takes mantissa and exponent together gets 1.
  EXPECT_EQ(ReadNumber(text, target), ReadOutcome::Read);
  EXPECT_EQ(target, 1.0);
}

TEST(ReadNumber, SingleAndIntegerTargets) {
  float single = -7;
  // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the limit applied is that
  // of the target's type. The refusal leaves the target at -7.
  EXPECT_EQ(ReadNumber("1d39", single), ReadOutcome::Refused);
  EXPECT_EQ(single, -7.0f);
  EXPECT_EQ(ReadNumber("3d38", single), ReadOutcome::Read);
  EXPECT_EQ(single, 3e38f);
  EXPECT_EQ(ReadNumber("0.1", single), ReadOutcome::Read);
  EXPECT_EQ(single, 0.1f);

  struct IntegerCase {
    const char* text;
    ReadOutcome outcome;
    std::int32_t value;
  };
  // Integer targets take digits and a sign only: a decimal point or an exponent is refused even
  // where the value is whole, as in "1d3". Both ends of the 32-bit range are accepted, and one
  // past the upper end is refused instead of wrapping.
  const IntegerCase cases[] = {
      {"500", ReadOutcome::Read, 500},
      {"-42", ReadOutcome::Read, -42},
      {"+7,3", ReadOutcome::Read, 7},
      {"2147483647", ReadOutcome::Read, 2147483647},
      {"-2147483648", ReadOutcome::Read, INT32_MIN},
      {"2147483648", ReadOutcome::Refused, -7},
      {"2.5", ReadOutcome::Refused, -7},
      {"1d3", ReadOutcome::Refused, -7},
      {"1+3", ReadOutcome::Refused, -7},
      {"-", ReadOutcome::Refused, -7},
      {",", ReadOutcome::Unchanged, -7},
      {" ", ReadOutcome::Read, 0},
  };
  for (const IntegerCase& c : cases) {
    std::int32_t target = -7;
    EXPECT_EQ(ReadNumber(c.text, target), c.outcome) << c.text;
    EXPECT_EQ(target, c.value) << c.text;
  }
}

// The field readers return only true or false, so a text that leaves the target unchanged counts
// as a success and the caller can't tell it from a number that was read.
TEST(FieldReaders, BufferRules) {
  double value = -7;
  EXPECT_FALSE(ReadRealText("", value));  // empty field
  // The explicit length of 2 keeps the zero byte in the string. A field that starts with one
  // counts as empty, even with a digit behind it.
  EXPECT_FALSE(ReadRealText(std::string("\0"
                                        "5",
                                        2),
                            value));
  EXPECT_TRUE(ReadRealText("   ", value));  // blanks read as 0
  EXPECT_EQ(value, 0);
  // The blanks above wrote 0, so the marker is restored before checking that a lone comma keeps
  // the target.
  value = -7;
  EXPECT_TRUE(ReadRealText(",", value));  // succeeds, target kept
  EXPECT_EQ(value, -7);
  EXPECT_FALSE(ReadRealText("1d400", value));
  EXPECT_EQ(value, -7);
  // Cut to 24 characters: the 25th digit is not read.
  EXPECT_TRUE(ReadRealText("1234567890123456789012345", value));
  EXPECT_EQ(value, 123456789012345678901234.0);
  // The cut can also make a refused text acceptable: "...1x" loses its x.
  EXPECT_TRUE(ReadRealText("000000000000000000000001x", value));
  // The 24 characters that remain are zeros ending in 1. The whole text, with its x, would be
  // refused.
  EXPECT_EQ(value, 1);

  // Integer fields follow the same rules, but with a cut at 14 characters.
  std::int32_t integer = -7;
  EXPECT_FALSE(ReadIntegerText("", integer));
  EXPECT_FALSE(ReadIntegerText("2.5", integer));
  EXPECT_EQ(integer, -7);
  EXPECT_TRUE(ReadIntegerText("500", integer));
  EXPECT_EQ(integer, 500);
  EXPECT_TRUE(ReadIntegerText("000000000000012345", integer));  // cut to 14: 00000000000001
  EXPECT_EQ(integer, 1);
}

// ReadNumeral is stricter than ReadNumber: an empty text and a leading comma fail, and a slash is
// an error instead of an end. Only a comma after the number stops the reading.
TEST(ReadNumeral, WholeRangeUpToAComma) {
  double value = 0;
  EXPECT_TRUE(ReadNumeral("2,5", value));
  EXPECT_EQ(value, 2);
  EXPECT_TRUE(ReadNumeral("1.5d-3", value));
  EXPECT_EQ(value, 0.0015);
  EXPECT_FALSE(ReadNumeral(",5", value));
  EXPECT_FALSE(ReadNumeral("2/3", value));
  EXPECT_FALSE(ReadNumeral("", value));
  EXPECT_FALSE(ReadNumeral("2x", value));
}

// The field is compared in full, so its leading and trailing blanks are part of the expectation.
struct FormatCase {
  double value;
  DisplayFormat format;
  const char* field;
};

TEST(FormatNumber, WorkedExamplesAndRounding) {
  const double inf = std::numeric_limits<double>::infinity();
  // A three-digit exponent drops its letter to keep the width, as in " 1.00+100", and an integer
  // too wide for its field becomes stars: -12345 needs six places of INT5's five. Halves round
  // away from zero, 2.5 to 3 and -2.5 to -3. GEN18_10 picks its form after rounding to 10 digits:
  // 9999999999.4 stays fixed, while 9999999999.5 would round to 1e10 and goes scientific.
  const FormatCase cases[] = {
      {123.45, SCI9_2, " 1.23E+02"},
      {-0.000123, SCI9_2, "-1.23E-04"},
      {1e100, SCI9_2, " 1.00+100"},
      {0, SCI9_2, " 0.00E+00"},
      {9.999, SCI9_2, " 1.00E+01"},
      {500, INT9, "      500"},
      {-42, INT9, "      -42"},
      {37, INT5, "   37"},
      {123456, INT5, "*****"},
      {-42, INT5, "  -42"},
      {-12345, INT5, "*****"},
      {99999, INT5, "99999"},
      {2.5, INT5, "    3"},
      {-2.5, INT5, "   -3"},
      {123.456, SCI15_8, " 1.23456000D+02"},
      {-0.5, SCI15_8, "-5.00000000D-01"},
      {1e-100, SCI15_8, " 1.00000000-100"},
      {4.9e-324, SCI15_8, " 4.94065646-324"},
      {3.14159, SCI10_3, " 3.142D+00"},
      {-123.456, SCI10_3, "-1.235D+02"},
      {123.45, SCI10_3, " 1.235D+02"},
      {0.125, SCI12_5, " 1.25000D-01"},
      {3.5, GEN18_10, "   3.500000000    "},
      {-2.25, GEN18_10, "  -2.250000000    "},
      {0, GEN18_10, "   .0000000000    "},
      {0.05, GEN18_10, "  5.0000000000E-02"},
      {1e10, GEN18_10, "  1.0000000000E+10"},
      {0.5, GEN18_10, "   .5000000000    "},
      {9999999999.4, GEN18_10, "   9999999999.    "},
      {9999999999.5, GEN18_10, "  9.9999999995E+09"},    // 10 digits round past the fixed range
      {0.099999999999, GEN18_10, "   .1000000000    "},  // rounds up into it
      {-1e-200, GEN18_10, " -1.0000000000-200"},
      // Non-finite values and negatives that round to zero (no sign on a zero).
      {std::nan(""), SCI9_2, "      NaN"},
      {inf, INT5, "  Inf"},
      {-inf, GEN18_10, "              -Inf"},
      {-0.0, SCI10_3, " 0.000D+00"},
      {-0.0, GEN18_10, "   .0000000000    "},
      {-0.4, INT9, "        0"},
      {-0.5, INT5, "   -1"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.format), c.field) << c.value << " format " << c.format;
  }
}

TEST(FormatNumber, EveryFieldHasItsWidth) {
  // The values include both signs, exponents of three digits, integers too wide for their fields
  // and numbers that gain a digit when rounded.
  const double values[] = {0,         -1e-310,   1e308,         -1.7976931348623157e308,
                           123456789, -0.999999, 9.9999999995e9};
  // The loop steps through the enumerators as consecutive integers, so a format outside SCI9_2 to
  // GEN18_10 would not be checked.
  for (int f = SCI9_2; f <= GEN18_10; ++f) {
    for (double v : values) {
      EXPECT_EQ(static_cast<int>(FormatNumber(v, DisplayFormat(f)).size()),
                FormatWidth(DisplayFormat(f)))
          << v << " format " << f;
    }
  }
}

// Against its model, C's "%.*g" in the "C" locale the tests run in: the boundaries between the
// fixed and the scientific form, subnormals, non-finite values and random bit patterns, at
// every digit count.
TEST(SignificantDigits, WritesWhatPrintfWritesInTheCLocale) {
  // With a null pointer setlocale only queries. The expected texts come from snprintf, whose
  // decimal point follows the locale, so the comparison holds only in "C".
  ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> values = {0.0,
                                -0.0,
                                1.0,
                                0.1,
                                1e-4,
                                9.99999999999995e-5,
                                1e-5,
                                1e16,
                                1e17,
                                -1e300,
                                4.9e-324,
                                2.2250738585072014e-308,
                                0.5,
                                2.5,
                                -1.5,
                                123456789012345678.0,
                                0.739041058285,
                                inf,
                                -inf,
                                std::nan(""),
                                -std::nan("")};
  std::mt19937_64 random(25);
  for (int i = 0; i < 5000; ++i) {
    // Raw 64-bit patterns spread over the whole exponent range and can also give subnormals,
    // infinities and NaNs.
    const std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    values.push_back(value);
    // Patterns alone are mostly huge or tiny, so a second value of moderate size is added: a
    // 53-bit integer, which converts exactly, times a power of two from 2^-90 to 2^29. These stay
    // below 2^82, about 4.8e24, and many fall where the fixed and scientific forms meet.
    values.push_back(
        std::ldexp(static_cast<double>(bits >> 11), static_cast<int>(bits % 120) - 90));
  }
  for (const double value : values) {
    // Seventeen significant digits are enough to tell any two doubles apart, so the range ends
    // there.
    for (int digits = 1; digits <= 17; ++digits) {
      char expected[40];
      std::snprintf(expected, sizeof expected, "%.*g", digits, value);
      ASSERT_EQ(SignificantDigits(value, digits), expected) << "digits " << digits;
    }
  }
}

// In a German locale, as the toolkit leaves the C library when started from a German
// environment, the reader reads and every display form shows exactly what it does in "C".
TEST(NumericText, TheSameInAGermanLocale) {
  ASSERT_TRUE(testsupport::MakeGermanLocale(CURVIMO_TEST_OUTPUT));
  const double values[] = {0.739041058285, -1.617457391499483, 3.5, 1e-5, 12345.678, -2.25e-200};
  const char* const texts[] = {"1.5", "-2.5d-3", "0.739041058285", "1.5+3", "1,5", ".25E1"};
  // Gathers the result of every read and every format into one string, so a single comparison
  // covers them all.
  const auto everything = [&] {
    std::string shown;
    for (const double value : values) {
      for (int f = SCI9_2; f <= GEN18_10; ++f) shown += FormatNumber(value, DisplayFormat(f)) + "|";
      shown += SignificantDigits(value, 12) + "|" + SignificantDigits(value, 17) + "\n";
    }
    for (const char* text : texts) {
      // Both start at -7, so a reader that refuses a text or leaves its target alone shows up in
      // the string as well.
      double read = -7, numeral = -7;
      ReadNumber(text, read);
      ReadNumeral(text, numeral);
      shown += SignificantDigits(read, 17) + " " + SignificantDigits(numeral, 17) + "\n";
    }
    return shown;
  };
  // The reference has to be built before the German locale is switched on below; afterwards both
  // strings would come from the same locale.
  const std::string inC = everything();
  testsupport::GermanLocaleScope german;
  char printed[8];
  std::snprintf(printed, sizeof printed, "%.1f", 0.5);
  // The C library itself must print a decimal comma here. Without this check a locale that failed
  // to take effect would compare "C" with "C" and pass.
  ASSERT_STREQ(printed, "0,5") << "the German locale is not in effect";
  EXPECT_EQ(everything(), inC);
}

}  // namespace
}  // namespace interpreter
