// The expression compiler: normalises the field text, checks its isolated letters and compiles
// it into CompiledFormula by splitting ranges at their operator of lowest precedence.
#include "interpreter/compiler.h"

#include <cstring>

#include "interpreter/compiled_formula.h"
#include "interpreter/formula_limits.h"
#include "interpreter/numeric_text.h"
#include "interpreter/status_table.h"

namespace interpreter {
namespace {

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Character at position i (from 1) of the formula.
char At(std::int32_t i) {
  return CompiledFormula.text[i - 1];
}

// Appends one code character; false (and -6) when the code is full.
bool Append(char c) {
  if (CompiledFormula.codeLength + 1 > kCodeCapacity) {
    ProgramStatus = status::kCodeFull;
    return false;
  }
  CompiledFormula.code[CompiledFormula.codeLength++] = c;
  return true;
}

// The 0 can stand for failure because a successful compile has appended at least one character, so
// its codeLength is above 0.
std::int32_t Fail(std::int32_t code) {
  ProgramStatus = code;
  return 0;
}

// The rightmost position of one of `operators` at depth 0 in first..last whose position is
// accepted by `accept`, or 0.
template <typename Accept>
std::int32_t RightmostAtDepthZero(std::int32_t first, std::int32_t last, const char* operators,
                                  Accept accept) {
  int depth = 0;
  // Scanning from the right makes equal operators group to the left: "8-3-2" splits at the second
  // "-", giving (8-3)-2. Going this way, ")" opens a level and "(" closes it.
  for (std::int32_t p = last; p >= first; --p) {
    const char c = At(p);
    if (c == ')') ++depth;
    if (c == '(') --depth;
    // strchr also matches the terminator of `operators`, hence the separate test for '\0'.
    if (depth == 0 && std::strchr(operators, c) != nullptr && c != '\0' && accept(p)) return p;
  }
  return 0;
}

// Compiles both sides of the operator at p, then appends it.
std::int32_t CompileSplit(std::int32_t first, std::int32_t p, std::int32_t last) {
  // Left side, right side, then operator is what makes the code postfix. A side that fails has
  // already set ProgramStatus, so only 0 is passed up.
  if (CompileRange(first, p - 1) == 0) return 0;
  if (CompileRange(p + 1, last) == 0) return 0;
  return Append(At(p)) ? CompiledFormula.codeLength : 0;
}

bool Balanced(std::int32_t first, std::int32_t last) {
  int count = 0;
  // Stops once a ")" comes before its "(", so ")(" is refused although its counts match.
  for (std::int32_t i = first; i <= last && count >= 0; ++i) {
    if (At(i) == '(') ++count;
    if (At(i) == ')') --count;
  }
  return count == 0;
}

std::int32_t CompileNumeral(double value) {
  if (++CompiledFormula.constantCount > kConstantCapacity) return Fail(status::kConstantsFull);
  CompiledFormula.constants[CompiledFormula.constantCount - 1] = value;
  if (!Append('D') || !Append(static_cast<char>(CompiledFormula.constantCount - 1))) return 0;
  return CompiledFormula.codeLength;
}

// The last form a range can take: a name, the first "(" after it, and a ")" at the very end. For
// "sin(x)cos(x)" the argument becomes "x)cos(x", which fails the balance check.
std::int32_t CompileCall(std::int32_t first, std::int32_t last) {
  if (!IsLetter(At(first)) || At(last) != ')') return Fail(status::kBadExpression);
  std::int32_t open = 0;
  for (std::int32_t i = first + 1; i <= last - 1 && open == 0; ++i) {
    if (At(i) == '(') open = i;
  }
  if (open == 0) return Fail(status::kBadExpression);
  const int number = LookupFunction(first, open - 1);
  if (number == 0) return Fail(status::kUnknownFunction);
  // Replaces whatever reason the argument's own compilation gave.
  if (CompileRange(open + 1, last - 1) == 0) return Fail(status::kBadArgument);
  if (!Append('F') || !Append(static_cast<char>(number - 1))) return 0;
  return CompiledFormula.codeLength;
}

}  // namespace

std::int32_t CheckVariables(const char* text, std::int32_t length,
                            std::string_view allowedVariables, char& offendingLetter) {
  const auto letterAt = [&](std::int32_t i) {
    return i >= 1 && i <= length && IsLetter(text[i - 1]);
  };
  // A letter beside another letter passes here and is left to the function lookup. With "x"
  // allowed, "sin(x)*y" stops at "y". A "d" after a digit or point passes as an exponent mark, as
  // in "1.5d3", but not as the last character.
  for (std::int32_t i = 1; i <= length; ++i) {
    const char c = text[i - 1];
    if (!IsLetter(c)) continue;
    const bool allowed = allowedVariables.find(c) != std::string_view::npos;
    bool passes = allowed;
    if (i == 1) {
      passes = passes || letterAt(2);
    } else if (i == length) {
      passes = passes || letterAt(i - 1);
    } else {
      const char before = text[i - 2];
      passes = passes || letterAt(i - 1) || letterAt(i + 1) ||
               (c == 'd' && (IsDigit(before) || before == '.'));
    }
    if (!passes) {
      offendingLetter = c;
      return status::kUndeclaredVariable;
    }
  }
  return status::kNoFault;
}

int LookupFunction(std::int32_t first, std::int32_t last) {
  const std::int32_t length = last - first + 1;
  for (int k = 0; k < kFunctionCount; ++k) {
    const FunctionEntry& entry = FunctionTable[k];
    // Comparing lengths first keeps "sin" from matching "sinh" and keeps memcmp within the entry's
    // name.
    if (entry.length == length &&
        std::memcmp(entry.name, &CompiledFormula.text[first - 1], length) == 0) {
      return k + 1;
    }
  }
  return 0;
}

std::int32_t CompileRange(std::int32_t first, std::int32_t last) {
  if (last < first) return Fail(status::kBadExpression);
  if (!Balanced(first, last)) return Fail(status::kUnbalanced);

  // Sums: the sign of an exponent (after "d") and a leading "-" are not operators.
  const std::int32_t sum = RightmostAtDepthZero(first, last, "+-", [&](std::int32_t p) {
    // A leading "+" does count as an operator; its empty left side then fails as a bad expression.
    if (p == first) return At(p) == '+';
    return At(p - 1) != 'd';
  });
  if (sum != 0) return CompileSplit(first, sum, last);

  const std::int32_t product =
      RightmostAtDepthZero(first, last, "*/", [](std::int32_t) { return true; });
  if (product != 0) return CompileSplit(first, product, last);

  // Tested after sums and products but before powers, so "-x^2" compiles as -(x^2). A "-" straight
  // after another operator never gets here: "2*-3" splits at the "-" and fails on "2*".
  if (At(first) == '-') {
    if (CompileRange(first + 1, last) == 0) return Fail(status::kBadExpression);
    return Append('M') ? CompiledFormula.codeLength : 0;
  }

  // The rightmost "^" is split first, so "2^3^2" is (2^3)^2 = 64.
  const std::int32_t power =
      RightmostAtDepthZero(first, last, "^", [](std::int32_t) { return true; });
  if (power != 0) return CompileSplit(first, power, last);

  // Must follow the operator splits, or "(a)+(b)" would lose its outer characters. "(a)(b)" does
  // get stripped, to "a)(b", and is then refused as unbalanced.
  if (At(first) == '(' && At(last) == ')') return CompileRange(first + 1, last - 1);

  if (first == last && IsLetter(At(first))) {
    if (!Append('V') || !Append(At(first))) return 0;
    return CompiledFormula.codeLength;
  }

  double value = 0;
  const std::string_view range(&CompiledFormula.text[first - 1], last - first + 1);
  if (range.size() <= kNumeralLength && ReadNumeral(range, value)) return CompileNumeral(value);

  return CompileCall(first, last);
}

void PrepareFormulaText(std::string_view fieldText, std::string_view allowedVariables) {
  const std::size_t terminator = fieldText.find('\0');
  if (terminator != std::string_view::npos) fieldText = fieldText.substr(0, terminator);
  // The limit applies before blanks are removed, so blanks use up room too.
  if (fieldText.size() > kFormulaLength) fieldText = fieldText.substr(0, kFormulaLength);
  if (fieldText.empty()) {
    ProgramStatus = status::kEmptyExpression;
    return;
  }

  CompiledFormulaRecord& f = CompiledFormula;
  std::int32_t length = 0;
  for (char c : fieldText) {
    if (c != ' ') f.text[length++] = c;
  }
  std::memset(f.text + length, ' ', kFormulaLength - length);
  f.textLength = length;

  // A field of blanks only passes this check with length 0 and fails in CompileRange as a bad
  // expression, not as an empty one.
  if (CheckVariables(f.text, length, allowedVariables, undeclaredLetter) != 0) {
    ProgramStatus = status::kUndeclaredVariable;
    return;
  }
  // CompileRange only appends, so both counts must start at 0.
  f.codeLength = 0;
  f.constantCount = 0;
  ProgramStatus = status::kNoFault;
  CompileRange(1, length);
}

std::string AsTypedInExpressionField(std::string_view text) {
  std::string typed(text);
  for (char& c : typed) {
    // Also turns "2D3" into "2d3", the one spelling that the exponent tests in CheckVariables and
    // CompileRange accept.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return typed;
}

}  // namespace interpreter
