// The checked math layer's reporting side: MathErrorHook and the classification of failures.
#include "interpreter/math_layer.h"

#include "interpreter/interp.h"
#include "interpreter/math_inline.h"

namespace interpreter {

bool MathErrorHook(MathFault& fault) {
  switch (fault.kind) {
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
      ProgramStatus = status::kNoFault;
      break;  // accepted as 0.0
    case kTotalLossError:
      ProgramStatus = status::kMathTotalLoss;
      break;
    case kPartialLossError:
      ProgramStatus = status::kMathPartialLoss;
      break;
    default:
      ProgramStatus = status::kMathOther;
      break;
  }
  fault.result = 0.0;
  return true;
}

double CheckedFunction(int number, double x) {
  return math::Function(number, x);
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

double ClassifyPower(double base, double exponent, double r) {
  if (r == 0 && base == 0) return r;
  if (std::isnan(r)) return ReportMathFault(kDomainError, 0, base, exponent);
  if (std::isinf(r)) return ReportMathFault(kOverflowError, 0, base, exponent);
  return ReportMathFault(kUnderflowError, 0, base, exponent);
}

}  // namespace math
}  // namespace interpreter
