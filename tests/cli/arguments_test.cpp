// The argument readers of curvimo-cli: which texts are numbers, whole numbers, sizes and lists,
// and that a refusal names the option and leaves the value alone.
#include "arguments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Every row is read into a variable preset to 7. An accepted text must return an empty string and
// store the value; a refused one must return a message and leave the 7 in place.
TEST(CliArguments, NumbersAreTheWholeArgumentInTheFormulaLanguage) {
  struct Case {
    const char* text;
    double value;  // NaN: refused
  };
  // NaN can mark refusal because no accepted row expects it. It compares unequal even to itself,
  // so the loop has to test for it with isnan.
  const double refused = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"1", 1},
      {"-2.5", -2.5},
      {"+3", 3},
      {".5", 0.5},
      {"5.", 5},
      {"1e5", 1e5},
      {"1E5", 1e5},
      {"1d5", 1e5},
      {"1D-5", 1e-5},
      {"-2d+3", -2e3},
      {"1e-400", 0},
      {"100000000000000000000000000", 1e26},
      {"0.000000000000000000000001", 1e-24},
      {"", refused},
      {" ", refused},
      {" 1", refused},
      {"1 ", refused},
      {"1,5", refused},
      {",", refused},
      {"1.5+3", refused},
      {"1e", refused},
      {"e5", refused},
      {".", refused},
      {"-", refused},
      {"1..2", refused},
      {"1.2.3", refused},
      {"0x10", refused},
      {"inf", refused},
      {"nan", refused},
      {"1e400", refused},
      {"1/2", refused},
      {"1e5x", refused},
      {"--1", refused},
  };
  for (const Case& c : cases) {
    double value = 7;
    const std::string why = cli::ReadNumber("--a", c.text, value);
    if (std::isnan(c.value)) {
      EXPECT_NE(why, "") << c.text;
      EXPECT_NE(why.find("--a"), std::string::npos) << why;
      // The message must repeat the argument in quotes, so the empty argument is expected to
      // appear as a bare pair of quotes.
      EXPECT_NE(why.find(std::string("\"") + c.text + "\""), std::string::npos) << why;
      EXPECT_EQ(value, 7) << c.text;
    } else {
      EXPECT_EQ(why, "") << c.text;
      // The comparison is exact, so the reader must round as the compiler does. An underflow such
      // as 1e-400 is accepted as 0, while the overflowing 1e400 is refused.
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(CliArguments, WholeNumbersSizesAndLists) {
  std::int32_t whole = -1;
  // The value decides, not the spelling: 0.2e1 is whole because it equals 2.
  for (const char* text : {"2", "2.0", "2d0", "0.2e1"}) {
    EXPECT_EQ(cli::ReadWholeNumber("--irule", text, whole), "") << text;
    EXPECT_EQ(whole, 2) << text;
  }
  EXPECT_EQ(cli::ReadWholeNumber("--maxfn", "-2147483648", whole), "");
  // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the plain literal
  // would take a wider type before the minus applies.
  EXPECT_EQ(whole, -2147483647 - 1);
  for (const char* text : {"2.5", "2147483648", "1e10", "000000000000005x", ""}) {
    whole = 9;
    EXPECT_NE(cli::ReadWholeNumber("--maxfn", text, whole).find("--maxfn"), std::string::npos)
        << text;
    EXPECT_EQ(whole, 9);
  }
  // The text has 15 characters and only the last is not 0, so a reader stopping after 14 would
  // return 0.
  EXPECT_EQ(cli::ReadWholeNumber("--maxfn", "000000000000005", whole), "") << "not cut at 14";
  EXPECT_EQ(whole, 5);

  std::int32_t width = 0, height = 0;
  EXPECT_EQ(cli::ReadSize("--size", "200x300", 8000, width, height), "");
  EXPECT_EQ(width, 200);
  EXPECT_EQ(height, 300);
  for (const char* text : {"200,5x300", "200x", "x300", "0x5", "8001x5", "2x3x4", "200 x300", ""}) {
    // With both sides preset to 1, a half-done write shows in the sum: keeping the 200 of "200x"
    // would give 201.
    width = height = 1;
    EXPECT_NE(cli::ReadSize("--size", text, 8000, width, height), "") << text;
    EXPECT_EQ(width + height, 2) << text;
  }

  // The old 42 must be gone after a successful read: the list is replaced, not appended to.
  std::vector<double> points{42};
  EXPECT_EQ(cli::ReadNumberList("--points", "0.5,-1d-3,2", points), "");
  EXPECT_EQ(points, (std::vector<double>{0.5, -1e-3, 2}));
  for (const char* text : {"", " ", ",", "1,", ",1", "1,,2", "1, 2", "1;2"}) {
    points = {42};
    EXPECT_NE(cli::ReadNumberList("--points", text, points), "") << text;
    EXPECT_EQ(points, std::vector<double>{42}) << text;
  }
}

TEST(CliArguments, TheFormulaIsTakenAsTypedIntoItsField) {
  std::string formula;
  ASSERT_TRUE(cli::ReadFormula("SIN(X)+1D5*Ln(2)", formula));
  EXPECT_EQ(formula, "sin(x)+1d5*ln(2)");
  ASSERT_TRUE(cli::ReadFormula(std::string(259, 'X'), formula));
  EXPECT_EQ(formula, std::string(259, 'x'));
  // This reader reports on standard error and returns only a bool, so the capture has to start
  // before the call. 259 characters are the longest formula accepted, and 260 are refused.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(cli::ReadFormula(std::string(260, 'x'), formula));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("259 characters"), std::string::npos);
}

}  // namespace
