// Random formulas of the formula language for the interpreter's differential tests.
#pragma once

#include <random>
#include <string>

#include "interpreter/function_list.h"

namespace interpreter {

// Random formulas of the language, with numerals chosen to meet the rules' limits.
class FormulaGenerator {
 public:
  explicit FormulaGenerator(unsigned seed) : random_(seed) {}

  // Four is the nesting limit: each level passes on one less, and depth 0 can only produce an
  // atom, so the recursion ends.
  std::string Formula() { return Expression(4); }

 private:
  std::string Expression(int depth) {
    // Half of the draws, 3 to 5, fall to the default branch and build a binary operation.
    const int choice = depth == 0 ? 0 : Pick(6);
    switch (choice) {
      case 0:
        return Atom();
      case 1:
        return "(-" + Expression(depth - 1) + ")";
      case 2:
        return std::string(kFunctionRows[Pick(kFunctionCount)].name) + "(" + Expression(depth - 1) +
               ")";
      default: {
        static const char operators[] = "+-*/^";
        const char op = operators[Pick(5)];
        return Operand(depth - 1) + op + Operand(depth - 1);
      }
    }
  }

  std::string Operand(int depth) {
    const std::string e = Expression(depth);
    // A third of the operands stay without parentheses, so the text also depends on operator
    // priority and grouping, as in "x-p*2".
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
        // Draws 2 and 3 both end here, so half of the atoms are numerals. The 16 must match the
        // length of the table.
        return numerals[Pick(16)];
    }
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::mt19937 random_;
};

}  // namespace interpreter
