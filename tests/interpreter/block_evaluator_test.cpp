// Differential tests: the point evaluator gives the values and statuses of the evaluation loop
// written plainly over the code, and the block evaluator those of the point evaluator, on
// generated formulas, on faults near every rule's limit and on corrupt code.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "interpreter/compiled_formula.h"
#include "interpreter/compiler.h"
#include "interpreter/evaluator.h"
#include "interpreter/formula_limits.h"
#include "interpreter/math_layer.h"
#include "interpreter/status_table.h"
#include "tests/interpreter/formula_generator.h"

namespace interpreter {
namespace {

// Point evaluation of every abscissa, then the block, compared bit for bit.
void ExpectBlockMatchesPoints(const std::vector<double>& xs, const std::string& what) {
  // The caller must pass at least one abscissa, because the closing checks read element n - 1.
  const std::size_t n = xs.size();
  std::vector<double> pointValues(n), blockValues(n);
  std::vector<std::int32_t> pointStatuses(n), blockStatuses(n);
  for (std::size_t i = 0; i < n; ++i) {
    SetVariable('x', xs[i]);
    ProgramStatus = 0;
    pointValues[i] = EvaluateFormula();
    pointStatuses[i] = ProgramStatus;
  }
  // Junk goes into x and the status so that the block evaluator cannot pass by relying on what the
  // point loop left behind.
  SetVariable('x', -123);
  ProgramStatus = -5;
  EvaluateBlock(xs.data(), n, blockValues.data(), blockStatuses.data());
  for (std::size_t i = 0; i < n; ++i) {
    ASSERT_EQ(blockStatuses[i], pointStatuses[i]) << what << " at x = " << xs[i];
    // Comparing bytes tells 0.0 from -0.0 and lets a NaN match an identical NaN, neither of which
    // == would do.
    ASSERT_EQ(std::memcmp(&blockValues[i], &pointValues[i], sizeof(double)), 0)
        << what << " at x = " << xs[i] << ": " << blockValues[i] << " vs " << pointValues[i];
  }
  // A block must leave the shared status and x as if its last point had been evaluated on its own.
  EXPECT_EQ(ProgramStatus, pointStatuses[n - 1]);
  EXPECT_EQ(CompiledFormula.variables['x' - 'a'], xs[n - 1]);
}

std::vector<double> Abscissas(std::size_t n) {
  std::vector<double> xs(n);
  for (std::size_t i = 0; i < n; ++i) xs[i] = n == 1 ? 0.7 : -3 + 6.0 * i / (n - 1);
  static const double specials[] = {0, 1, -1, 1e155, -1e155, 1e-300, 1e300, 710, 1e17, 0.5};
  // 37 shares no factor with 129, 300 or 4400, so the ten specials land in distinct slots and sit
  // among ordinary points. With n = 129, i = 4 gives 148 % 129 = 19, so xs[19] becomes -1e155.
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
    // A failed ASSERT leaves only the helper, so the loop has to stop itself.
    if (HasFailure()) return;
    for (double x : xs) {
      SetVariable('x', x);
      ProgramStatus = 0;
      EvaluateFormula();
      faulty += ProgramStatus != 0;
    }
  }
  // Refused formulas are skipped above, so without this floor the test could pass having compared
  // almost nothing.
  EXPECT_GT(compiled, 400);
  EXPECT_GT(faulty, 1000);  // the faults were exercised, not only the valid paths
}

// The evaluation loop as the code format defines it: one stack, one step per code character,
// the log10 rules spelled out. Both evaluators run a decoded, fused form of the code, so only
// this comparison shows that the decoding keeps every value and status.
double PlainEvaluation() {
  const CompiledFormulaRecord& f = CompiledFormula;
  // Slot 0 stays unused: top = 0 means empty and the first push goes to stack[1]. Nothing here
  // checks bounds, so the code must come from a successful compilation. ProgramStatus must be 0 on
  // entry, since even a plain push returns when it is not.
  double stack[kStackCapacity + 1];
  int top = 0;
  const auto stop = [](std::int32_t code) {
    ProgramStatus = code;
    return 0.0;
  };
  for (int pc = 0; pc < f.codeLength;) {
    const char c = f.code[pc++];
    if (c == 'D' || c == 'V' || c == 'F') {
      const auto operand = static_cast<unsigned char>(f.code[pc++]);
      if (c == 'D') stack[++top] = f.constants[operand];
      if (c == 'V') stack[++top] = f.variables[operand - 'a'];
      // The code byte is the function number less one: sin is number 6 and is stored as 5.
      if (c == 'F') stack[top] = CheckedFunction(operand + 1, stack[top]);
      if (ProgramStatus != 0) return 0.0;
      continue;
    }
    if (c == 'M') {
      stack[top] = -stack[top];
      continue;
    }
    // The declarators run in order, so b is read after top has dropped. For 5-3, top goes from 2
    // to 1, a is stack[1] = 5 and b is stack[2] = 3.
    const double a = stack[--top], b = stack[top + 1];
    double& result = stack[top];
    if (c == '+' || c == '-') {
      result = c == '+' ? a + b : a - b;
      // Written as a negated <= so that NaN is refused along with both infinities.
      if (!(std::fabs(result) <= DBL_MAX)) return stop(-9);
    } else if (c == '*') {
      // The limit is on the truncated sum of logarithms, not on the product. 3.3e152 squared sums
      // to about 305.04, truncates to 305 and passes; 1e153 squared gives 306 and is refused,
      // although 1e306 fits in a double.
      if (a != 0 && b != 0 && std::trunc(std::log10(std::fabs(a)) + std::log10(std::fabs(b))) > 305)
        return stop(-9);
      result = a * b;
    } else if (c == '/') {
      if (b == 0) return stop(-10);
      if (a != 0 && std::trunc(std::log10(std::fabs(a)) - std::log10(std::fabs(b))) > 305)
        return stop(-10);
      // A zero dividend gives +0.0 even over a negative divisor, where a / b would give -0.0 and
      // fail the bitwise comparison.
      result = a == 0 ? 0.0 : a / b;
    } else {
      result = CheckedPower(a, b);
      if (ProgramStatus != 0) return 0.0;
    }
  }
  return stack[1];
}

TEST(PointEvaluator, AgreesWithThePlainLoopOnGeneratedFormulas) {
  InitInterpreter();
  FormulaGenerator generator(77);
  const double xs[] = {0, 1, -1, 0.5, -2.5, 1e-300, 1e155, -1e155, 1e300, 710, 1e17, 3.3e152};
  int compiled = 0, faulty = 0;
  for (int k = 0; k < 3000; ++k) {
    const std::string formula = generator.Formula();
    PrepareFormulaText(formula, "xp");
    if (ProgramStatus != 0) continue;
    ++compiled;
    SetVariable('p', k % 2 == 0 ? 2.0 : -1.5);
    for (double x : xs) {
      SetVariable('x', x);
      ProgramStatus = 0;
      const double expected = PlainEvaluation();
      const std::int32_t expectedStatus = ProgramStatus;
      // Cleared again so that a fault from the plain loop does not carry over into the point
      // evaluator.
      ProgramStatus = 0;
      const double value = EvaluateFormula();
      ASSERT_EQ(ProgramStatus, expectedStatus) << formula << " at x = " << x;
      // After a fault only the statuses are compared, not the returned values.
      if (expectedStatus == 0) {
        ASSERT_EQ(std::memcmp(&value, &expected, sizeof value), 0)
            << formula << " at x = " << x << ": " << value << " vs " << expected;
      }
      faulty += expectedStatus != 0;
    }
  }
  EXPECT_GT(compiled, 2000);
  EXPECT_GT(faulty, 3000);
}

TEST(BlockEvaluator, AgreesOnTheKnownCases) {
  InitInterpreter();
  // Several of these cross a limit partway through. In x*1d153*1d153, x = 1 reaches 306 at the
  // second product and stops with -9, while x = 0.5 gives about 305.7 and passes.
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
  // Operation letters are mixed with operand bytes, so either can turn up where the other belongs.
  // 19 is the index of the twentieth constant, the last the compiler accepts, and 20 is one past
  // it.
  const char alphabet[] = {'D', 'V', 'M', '+', '-', '*', '/', '^', 'F', 'x',
                           'p', 0,   1,   5,   14,  15,  19,  20,  '?'};
  for (int k = 0; k < 3000; ++k) {
    const int length = std::uniform_int_distribution<int>(0, 12)(random);
    for (int i = 0; i < length; ++i) {
      CompiledFormula.code[i] = alphabet[random() % sizeof alphabet];
    }
    // The bytes bypass the compiler, so an operand may be missing at the end or an operator may
    // find too few values. Length 0 occurs too.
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
  // With a count of 0 the null pointers must not be read, and both the status and x must keep the
  // values set above.
  EvaluateBlock(nullptr, 0, nullptr, nullptr);
  EXPECT_EQ(ProgramStatus, -4);
  EXPECT_EQ(CompiledFormula.variables['x' - 'a'], 3);
}

}  // namespace
}  // namespace interpreter
