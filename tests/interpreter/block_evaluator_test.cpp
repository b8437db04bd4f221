// Differential tests: the block evaluator gives every sample the value and status of the point
// evaluator, on generated formulas, on faults near every rule's limit and on corrupt code.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/interp.h"

namespace interpreter {
namespace {

// Random formulas of the language, with numerals chosen to meet the rules' limits.
class FormulaGenerator {
 public:
  explicit FormulaGenerator(unsigned seed) : random_(seed) {}

  std::string Formula() { return Expression(4); }

 private:
  std::string Expression(int depth) {
    const int choice = depth == 0 ? 0 : Pick(6);
    switch (choice) {
      case 0:
        return Atom();
      case 1:
        return "(-" + Expression(depth - 1) + ")";
      case 2: {
        static const char* const names[] = {"abs",  "cos",  "ln",   "log10", "cosh",
                                            "sin",  "sinh", "sqrt", "tan",   "tanh",
                                            "acos", "asin", "atan", "cotan", "exp"};
        return std::string(names[Pick(15)]) + "(" + Expression(depth - 1) + ")";
      }
      default: {
        static const char operators[] = "+-*/^";
        const char op = operators[Pick(5)];
        return Operand(depth - 1) + op + Operand(depth - 1);
      }
    }
  }

  std::string Operand(int depth) {
    const std::string e = Expression(depth);
    return Pick(3) == 0 ? e : "(" + e + ")";
  }

  std::string Atom() {
    static const char* const numerals[] = {"0",      "1",     "2",     "0.5",   "3.14", "1d200",
                                           "1d-200", "1d155", "1d153", "710",   "2d-3", "1d308",
                                           "1d-308", "3",     "1d16",  "1d-160"};
    switch (Pick(4)) {
      case 0:
        return "x";
      case 1:
        return "p";
      default:
        return numerals[Pick(16)];
    }
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::mt19937 random_;
};

// Point evaluation of every abscissa, then the block, compared bit for bit.
void ExpectBlockMatchesPoints(const std::vector<double>& xs, const std::string& what) {
  const std::size_t n = xs.size();
  std::vector<double> pointValues(n), blockValues(n);
  std::vector<std::int32_t> pointStatuses(n), blockStatuses(n);
  for (std::size_t i = 0; i < n; ++i) {
    SetVariable('x', xs[i]);
    ProgramStatus = 0;
    pointValues[i] = EvaluateFormula();
    pointStatuses[i] = ProgramStatus;
  }
  SetVariable('x', -123);
  ProgramStatus = -5;
  EvaluateBlock(xs.data(), n, blockValues.data(), blockStatuses.data());
  for (std::size_t i = 0; i < n; ++i) {
    ASSERT_EQ(blockStatuses[i], pointStatuses[i]) << what << " at x = " << xs[i];
    ASSERT_EQ(std::memcmp(&blockValues[i], &pointValues[i], sizeof(double)), 0)
        << what << " at x = " << xs[i] << ": " << blockValues[i] << " vs " << pointValues[i];
  }
  EXPECT_EQ(ProgramStatus, pointStatuses[n - 1]);
  EXPECT_EQ(CompiledFormula.variables['x' - 'a'], xs[n - 1]);
}

std::vector<double> Abscissas(std::size_t n) {
  std::vector<double> xs(n);
  for (std::size_t i = 0; i < n; ++i) xs[i] = n == 1 ? 0.7 : -3 + 6.0 * i / (n - 1);
  static const double specials[] = {0, 1, -1, 1e155, -1e155, 1e-300, 1e300, 710, 1e17, 0.5};
  for (std::size_t i = 0; i < n && i < 10; ++i) xs[(i * 37) % n] = specials[i];
  return xs;
}

TEST(BlockEvaluator, AgreesWithPointEvaluationOnGeneratedFormulas) {
  InitInterpreter();
  FormulaGenerator generator(2024);
  int compiled = 0, faulty = 0;
  for (int k = 0; k < 600; ++k) {
    const std::string formula = generator.Formula();
    PrepareFormulaText(formula, "xp");
    if (ProgramStatus != 0) continue;
    ++compiled;
    SetVariable('p', k % 3 == 0 ? 2.0 : -1.5);
    const std::size_t sizes[] = {1, 129, 300};
    const std::vector<double> xs = Abscissas(sizes[k % 3]);
    ExpectBlockMatchesPoints(xs, formula);
    if (HasFailure()) return;
    for (double x : xs) {
      SetVariable('x', x);
      ProgramStatus = 0;
      EvaluateFormula();
      faulty += ProgramStatus != 0;
    }
  }
  EXPECT_GT(compiled, 400);
  EXPECT_GT(faulty, 1000);  // the faults were exercised, not only the valid paths
}

TEST(BlockEvaluator, AgreesOnTheKnownCases) {
  InitInterpreter();
  const char* formulas[] = {"x*x-1",
                            "1/x",
                            "x/x",
                            "x*x",
                            "ln(x)",
                            "sqrt(x)",
                            "x^2",
                            "p*x^2",
                            "x^0.5",
                            "0/x",
                            "exp(x)",
                            "exp(-x*x)",
                            "cotan(x)",
                            "x^x",
                            "-x^5+exp(sin(x))",
                            "cos(3.14159265358979*p*x)+1.23d+3*ln(x^2)+1",
                            "x+1d308+1d308",
                            "x*1d153*1d153"};
  SetVariable('p', 1.5);
  for (const char* formula : formulas) {
    PrepareFormulaText(formula, "xp");
    ASSERT_EQ(ProgramStatus, 0) << formula;
    ExpectBlockMatchesPoints(Abscissas(4400), formula);
  }
}

TEST(BlockEvaluator, AgreesOnCorruptCode) {
  InitInterpreter();
  std::mt19937 random(7);
  const char alphabet[] = {'D', 'V', 'M', '+', '-', '*', '/', '^', 'F', 'x',
                           'p', 0,   1,   5,   14,  15,  19,  20,  '?'};
  for (int k = 0; k < 3000; ++k) {
    const int length = std::uniform_int_distribution<int>(0, 12)(random);
    for (int i = 0; i < length; ++i) {
      CompiledFormula.code[i] = alphabet[random() % sizeof alphabet];
    }
    CompiledFormula.codeLength = length;
    CompiledFormula.constants[0] = 2;
    CompiledFormula.constants[19] = 0;
    ExpectBlockMatchesPoints({0.5, -2, 0, 1e200}, "corrupt code " + std::to_string(k));
    if (HasFailure()) return;
  }
}

TEST(BlockEvaluator, EmptyBlockChangesNothing) {
  InitInterpreter();
  PrepareFormulaText("x", "x");
  SetVariable('x', 3);
  ProgramStatus = -4;
  EvaluateBlock(nullptr, 0, nullptr, nullptr);
  EXPECT_EQ(ProgramStatus, -4);
  EXPECT_EQ(CompiledFormula.variables['x' - 'a'], 3);
}

}  // namespace
}  // namespace interpreter
