// The checked math layer: the formula functions and the power, each failure classified
// into one of six kinds and handed to MathErrorHook, which turns it into ProgramStatus.
#pragma once

namespace interpreter {

// Kinds of failure, numbered as in the System V math-error convention.
enum MathErrorKind : int {
  kDomainError = 1,       // argument outside the function's domain
  kSingularityError = 2,  // argument at a singularity
  kOverflowError = 3,     // result too large
  kUnderflowError = 4,    // result too small: accepted as 0.0
  kTotalLossError = 5,    // total loss of precision
  kPartialLossError = 6,  // partial loss of precision
};

// One failure as the math layer reports it.
struct MathFault {
  int kind;         // a MathErrorKind (any other value counts as "other")
  int function;     // function number from 1, or 0 for the power
  double argument;  // the argument, or the base of a power
  double exponent;  // the exponent of a power, else 0
  double result;    // the value the failed operation yields; the hook sets it
};

// Sets ProgramStatus from the kind (-16, -17, -18, 0 for underflow, -20, -21, -22 otherwise),
// makes the result 0.0 and returns true: use the result and continue.
bool MathErrorHook(MathFault& fault);

// Function number 1 to kFunctionCount applied to x; a failure goes through MathErrorHook and
// yields its result. Any other number sets ProgramStatus to -2 (unknown function) and yields 0.0.
double CheckedFunction(int number, double x);

// base raised to exponent; a failure goes through MathErrorHook.
double CheckedPower(double base, double exponent);

}  // namespace interpreter
