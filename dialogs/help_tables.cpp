// The one definition of the function help table and the method descriptions.
#include "dialogs/help_tables.h"

namespace dialogs {

std::array<FunctionHelpEntry, kFunctionCount> functionHelp;
std::array<std::string, kMethodCount> methodDescriptions;

void FillFunctionHelp() {
  // "\xB1" is the plus-minus sign in Latin-1, the one-byte text the controls take.
  functionHelp = {{
      {"abs", "abs(x) - returns the absolute value of a real variable x", "dabs(x)"},
      {"cos", "cos(x) - returns the cosine of x", "dcos(x)"},
      {"ln", "ln(x) - returns the natural log of x", "dlog(x)"},
      {"log10", "log10(x) - returns the common log (base 10) of x ", "dlog10(x)"},
      {"cosh", "cosh(x) - returns the hyperbolic cosine of x", "dcosh(x)"},
      {"sin", "sin(x) - returns the sine of x", "dsin(x)"},
      {"sinh", "sinh(x) - returns the hyperbolic sine of x", "dsinh(x)"},
      {"sqrt", "sqrt(x) - returns the square root of x", "dsqrt(x)"},
      {"tan", "tan(x) - returns the tangent of x radians.", "dtan(x)"},
      {"tanh", "tanh(x) - returns the hyperbolic tangent of x ", "dtanh(x)"},
      {"acos", "acos(x) - returns the arc cosine of x in radians between 0 and pi", "dacos(x)"},
      {"asin", "asin(x) - returns the arc sine of x in radians between 0 and \xB1pi/2", "dasin(x)"},
      {"atan", "atan(x) - returns the arc tangent of x in radians between \xB1pi/2", "datan(x)"},
      {"cotan", "cotan(x) - returns the cotangent of x", "dcotan(x)"},
      {"exp", "exp(x) - returns the value of e**x", "dexp(x)"},
  }};
}

void FillMethodDescriptions() {
  methodDescriptions = {
      " Finds a zero of a real function that changes sign in a given interval",
      " Integrates a function using globally adaptive scheme based on Gauss-Kronrod rules",
      " Finds a zero of a real function using Muller's method",
      " Integrates a function with singularity points given",
  };
}

const std::string& MethodDescription(bool zeroKind, int m) {
  const int entry = zeroKind ? 2 * m - 1 : 2 * m;
  return methodDescriptions.at(static_cast<std::size_t>(entry - 1));
}

void ResetHelpTables() {
  functionHelp = {};
  methodDescriptions = {};
}

}  // namespace dialogs
