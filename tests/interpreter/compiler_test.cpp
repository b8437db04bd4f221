// Tests of the expression compiler: code listings, constants, refusals and limits.
#include "interpreter/compiler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/compiled_formula.h"
#include "interpreter/evaluator.h"
#include "interpreter/status_table.h"

namespace interpreter {
namespace {

class CompilerTest : public ::testing::Test {
 protected:
  void SetUp() override { InitInterpreter(); }

  static std::string Code() {
    return std::string(CompiledFormula.code, CompiledFormula.codeLength);
  }
  static std::vector<double> Constants() {
    return {CompiledFormula.constants, CompiledFormula.constants + CompiledFormula.constantCount};
  }
};

struct Listing {
  const char* formula;
  std::string code;  // raw code bytes
  std::vector<double> constants;
};

TEST_F(CompilerTest, CodeListings) {
  using namespace std::string_literals;
  const Listing cases[] = {
      {"x", "Vx", {}},
      {"2*x-sin(x)", "D\0Vx*VxF\5-"s, {2}},
      {"-x^2", "VxD\0^M"s, {2}},
      {"s i n ( x )", "VxF\5"s, {}},
      {"x-1-1", "VxD\0-D\1-"s, {1, 1}},
      {"2^3^2", "D\0D\1^D\2^"s, {2, 3, 2}},
      {"8/2/2", "D\0D\1/D\2/"s, {8, 2, 2}},
      {"-x*2", "VxMD\0*"s, {2}},
      {"2^(-1)", "D\0D\1M^"s, {2, 1}},
      {"1.5d-3*x", "D\0Vx*"s, {0.0015}},
      {"2,5*x", "D\0Vx*"s, {2}},
      {"((x))", "Vx", {}},
      {"exp(cotan(abs(x)))", "VxF\0F\15F\16"s, {}},
      {"log10(x)+ln(x)", "VxF\3VxF\2+"s, {}},
      {"3.14159265358979", "D\0"s, {3.14159265358979}},
  };
  for (const Listing& c : cases) {
    PrepareFormulaText(c.formula, "x");
    EXPECT_EQ(ProgramStatus, 0) << c.formula;
    EXPECT_EQ(Code(), c.code) << c.formula;
    EXPECT_EQ(Constants(), c.constants) << c.formula;
  }
}

TEST_F(CompilerTest, NormalisedText) {
  PrepareFormulaText("  s i n ( x ) *  2 ", "x");
  EXPECT_EQ(std::string(CompiledFormula.text, CompiledFormula.textLength), "sin(x)*2");
  EXPECT_EQ(CompiledFormula.text[CompiledFormula.textLength], ' ');
}

struct Refusal {
  const char* formula;
  const char* allowed;
  std::int32_t status;
  char letter;  // for -99
};

TEST_F(CompilerTest, Refusals) {
  const Refusal cases[] = {
      {"", "x", -100, 0},       {"   ", "x", -1, 0},
      {"2*-x", "x", -1, 0},     {"2^-1", "x", -1, 0},
      {"+x", "x", -1, 0},       {"x+", "x", -1, 0},
      {"sinx", "x", -1, 0},     {"()", "x", -1, 0},
      {"2x", "x", -1, 0},       {"-", "x", -1, 0},
      {"--x", "x", -1, 0},      {"-sin()", "x", -1, 0},  // a failed operand of unary minus is -1
      {"SIN(x)", "x", -2, 0},   {"sinus(x)", "x", -2, 0},
      {"sin()", "x", -3, 0},    {"sin(2*)", "x", -3, 0},
      {"sin(x", "x", -4, 0},    {"(x)(x)", "x", -4, 0},
      {")x(", "x", -4, 0},      {"1e-3", "x", -99, 'e'},
      {"1.5D3", "x", -99, 'D'}, {"p*x", "x", -99, 'p'},
      {"X", "x", -99, 'X'},     {"x*y", "xp", -99, 'y'},
      {"2*d", "x", -99, 'd'},   {"d", "x", -99, 'd'},
      {"a+x", "x", -99, 'a'},
  };
  for (const Refusal& c : cases) {
    undeclaredLetter = ' ';
    PrepareFormulaText(c.formula, c.allowed);
    EXPECT_EQ(ProgramStatus, c.status) << c.formula;
    if (c.status == -99) {
      EXPECT_EQ(undeclaredLetter, c.letter) << c.formula;
    }
  }
}

TEST_F(CompilerTest, FamilyVariables) {
  PrepareFormulaText("p*x", "xp");
  EXPECT_EQ(ProgramStatus, 0);
  EXPECT_EQ(Code(), "VpVx*");
}

TEST_F(CompilerTest, Limits) {
  // Numerals: 25 characters are tried, 26 are not.
  PrepareFormulaText("1." + std::string(23, '0'), "x");
  EXPECT_EQ(ProgramStatus, 0);
  PrepareFormulaText("1." + std::string(24, '0'), "x");
  EXPECT_EQ(ProgramStatus, -1);

  // Constants: 20 fit, 21 do not; an exponent is a numeral of its own.
  std::string sum = "1";
  for (int i = 2; i <= 20; ++i) sum += "+1";
  PrepareFormulaText(sum, "x");
  EXPECT_EQ(ProgramStatus, 0);
  PrepareFormulaText(sum + "+1", "x");
  EXPECT_EQ(ProgramStatus, -5);
  PrepareFormulaText(sum.substr(2) + "+x^2", "x");  // 19 ones and an exponent
  EXPECT_EQ(ProgramStatus, 0);
  PrepareFormulaText(sum + "+x^2", "x");
  EXPECT_EQ(ProgramStatus, -5);

  // Code: 33 terms need 98 characters, 34 would need 101.
  std::string terms = "x";
  for (int i = 2; i <= 33; ++i) terms += "+x";
  PrepareFormulaText(terms, "x");
  EXPECT_EQ(ProgramStatus, 0);
  EXPECT_EQ(CompiledFormula.codeLength, 98);
  PrepareFormulaText(terms + "+x", "x");
  EXPECT_EQ(ProgramStatus, -6);

  // The field gives at most 259 characters: what lies beyond is not part of the formula.
  const std::string longText = std::string(256, ' ') + "x+1" + "+(";
  PrepareFormulaText(longText, "x");
  EXPECT_EQ(ProgramStatus, 0);
  EXPECT_EQ(CompiledFormula.textLength, 3);
}

TEST_F(CompilerTest, CheckVariablesPositions) {
  char letter = ' ';
  // A letter beside a letter is left to the compiler; "d" after a digit or point is an exponent.
  EXPECT_EQ(CheckVariables("ab", 2, "x", letter), 0);
  EXPECT_EQ(CheckVariables("2d3", 3, "x", letter), 0);
  EXPECT_EQ(CheckVariables(".d3", 3, "x", letter), 0);
  EXPECT_EQ(CheckVariables("xd3", 3, "x", letter), 0);
  EXPECT_EQ(CheckVariables("3d", 2, "x", letter), -99);  // at the end: no exponent rule
  EXPECT_EQ(letter, 'd');
  EXPECT_EQ(CheckVariables("y+x", 3, "x", letter), -99);
  EXPECT_EQ(letter, 'y');
  EXPECT_EQ(CheckVariables("\xe9x", 2, "x", letter), 0);  // not a letter
}

TEST_F(CompilerTest, LookupFunctionIsExact) {
  PrepareFormulaText("log10(x)+cotan(x)+log(x)", "x");
  EXPECT_EQ(LookupFunction(1, 5), kLog10);
  EXPECT_EQ(LookupFunction(10, 14), kCotan);
  EXPECT_EQ(LookupFunction(19, 21), 0);  // "log"
  EXPECT_EQ(LookupFunction(1, 4), 0);    // "log1"
}

// Compiled code names a function by its number, so the numbers of the existing functions never
// change; every function of the list, these and any added later, compiles by its name to them.
TEST_F(CompilerTest, EveryFunctionCompilesToItsNumber) {
  const std::pair<const char*, int> fixed[] = {
      {"abs", 1},   {"cos", 2},   {"ln", 3},    {"log10", 4},  {"cosh", 5},
      {"sin", 6},   {"sinh", 7},  {"sqrt", 8},  {"tan", 9},    {"tanh", 10},
      {"acos", 11}, {"asin", 12}, {"atan", 13}, {"cotan", 14}, {"exp", 15},
  };
  ASSERT_GE(kFunctionCount, 15);
  for (const auto& [name, number] : fixed) {
    EXPECT_EQ(kFunctionRows[number - 1].name, name) << number;
  }
  for (int number = 1; number <= kFunctionCount; ++number) {
    const std::string name(kFunctionRows[number - 1].name);
    PrepareFormulaText(name + "(x)", "x");
    EXPECT_EQ(ProgramStatus, 0) << name;
    EXPECT_EQ(Code(), "VxF" + std::string(1, static_cast<char>(number - 1))) << name;
  }
}

TEST_F(CompilerTest, NonAsciiAndOtherBytesAreRefused) {
  const char* texts[] = {"x\xe9", "\xff", "x+\x01", "sin(x)\x80", "x;1", "x\t+1"};
  for (const char* text : texts) {
    PrepareFormulaText(text, "x");
    EXPECT_LT(ProgramStatus, 0) << text;
  }
}

TEST_F(CompilerTest, StatusTexts) {
  EXPECT_EQ(StatusText(-1, ' '), "Check your expression, please...");
  EXPECT_EQ(StatusText(-22, ' '), "Math Exception - Unrecoverable error...");
  EXPECT_EQ(StatusText(-99, 'q'), "Undeclared variable - q");
  EXPECT_EQ(StatusText(-100, ' '), "What about expression?...");
  EXPECT_EQ(StatusText(3, ' '), "");
  for (int code = 1; code <= kStatusMessageCount; ++code) {
    EXPECT_LT(std::string(StatusMessages[code]).size(), 60u);
  }
}

}  // namespace
}  // namespace interpreter
