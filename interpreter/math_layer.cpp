// The checked math layer's reporting side: MathErrorHook and the classification of failures.
#include "interpreter/math_layer.h"

#include "interpreter/math_inline.h"
#include "interpreter/status_table.h"

namespace interpreter {

// Turns each failure kind into a ProgramStatus code and a 0.0 result. The Report and Classify
// routines choose the kind from the argument or result, and ReportMathFault passes it here.
// Successful calculations leave ProgramStatus untouched, so a caller must reset it before relying
// on it.
bool MathErrorHook(MathFault& fault) {
  fault.result = 0.0;
  if (fault.kind < kDomainError || fault.kind > kPartialLossError) {
    ProgramStatus = status::kMathOther;
    return true;
  }
  switch (static_cast<MathErrorKind>(fault.kind)) {
    case kDomainError:
      ProgramStatus = status::kMathDomain;
      break;
    case kSingularityError:
      ProgramStatus = status::kMathSingularity;
      break;
    case kOverflowError:
      ProgramStatus = status::kMathOverflow;
      break;
    case kUnderflowError:
      // Writes 0 rather than leaving the status alone, so an underflow also clears any code set
      // earlier.
      ProgramStatus = status::kNoFault;
      break;  // accepted as 0.0
    case kTotalLossError:
      ProgramStatus = status::kMathTotalLoss;
      break;
    case kPartialLossError:
      ProgramStatus = status::kMathPartialLoss;
      break;
  }
  return true;
}

double CheckedFunction(int number, double x) {
  // This test must stay ahead of the switch, which has no default; another number would reach the
  // unreachable marker, which is undefined behaviour.
  if (number < 1 || number > kFunctionCount) {
    ProgramStatus = status::kUnknownFunction;
    return 0.0;
  }
  switch (static_cast<FunctionNumber>(number)) {
#define CURVIMO_FUNCTION_CASE(id, name, routine, ...) \
  case k##id:                                         \
    return routine(x);
    CURVIMO_FUNCTION_LIST(CURVIMO_FUNCTION_CASE)
#undef CURVIMO_FUNCTION_CASE
  }
  __builtin_unreachable();  // the range was tested above
}

double CheckedPower(double base, double exponent) {
  return math::Power(base, exponent);
}

namespace math {

double ReportMathFault(int kind, int function, double argument, double exponent) {
  MathFault fault{kind, function, argument, exponent, 0.0};
  MathErrorHook(fault);  // always asks to continue with its result
  return fault.result;
}

double ReportNonFinite(int function, double argument, double result) {
  return ReportMathFault(std::isnan(result) ? kDomainError : kOverflowError, function, argument, 0);
}

double ReportLostPhase(int function, double argument) {
  // NaN arrives here too, because it fails the comparison in KeepsPhase.
  return ReportMathFault(std::isnan(argument) ? kDomainError : kTotalLossError, function, argument,
                         0);
}

double ReportLogarithmFault(int function, double argument) {
  if (argument == 0) return ReportMathFault(kSingularityError, function, argument, 0);
  // Negated so that NaN, for which every comparison is false, joins the negative arguments.
  if (!(argument > 0)) return ReportMathFault(kDomainError, function, argument, 0);
  return ReportMathFault(kOverflowError, function, argument, 0);  // infinity
}

double ClassifyPower(double base, double exponent, double r) {
  // 0^3 arrives here because 0 is below DBL_MIN, and returns without a fault. 1e-155 squared is
  // subnormal, about 1e-310, so it falls through to underflow and becomes 0.0.
  if (r == 0 && base == 0) return r;
  if (std::isnan(r)) return ReportMathFault(kDomainError, 0, base, exponent);
  if (std::isinf(r)) return ReportMathFault(kOverflowError, 0, base, exponent);
  return ReportMathFault(kUnderflowError, 0, base, exponent);
}

}  // namespace math
}  // namespace interpreter
