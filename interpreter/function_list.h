// The one list of the formula language's functions, from which the function numbers, the
// compiler's name table, the evaluators' instructions and the help table are all made.
#pragma once

#include <iterator>
#include <string_view>

// X(id, name, routine, ball, ulps, routineName, description), one row per function. A row's
// place is the function's number in compiled code (abs is 1), so a new function is appended,
// never inserted. `routine` is its checked math routine (interpreter/math_inline.h); `ball` is
// the routine of the ball evaluator (interpreter/ball_kernels.h) that encloses it over an
// interval and says where it faults, has a pole or jumps; `ulps` bounds the error of the double
// routine in units in the last place (0: exact or correctly rounded; 4 or 5: glibc routines,
// whose known errors its manual lists as at most 2), by which the ball routine widens its
// enclosure so that it holds the routine's own results. `routineName` and `description` are its
// help row, Latin-1 ("\xB1" is the plus-minus sign).
#define CURVIMO_FUNCTION_LIST(X)                                                                   \
  X(Abs, "abs", math::Abs, ball::Abs, 0, "dabs(x)",                                                \
    "abs(x) - returns the absolute value of a real variable x")                                    \
  X(Cos, "cos", math::Cos, ball::Cos, 4, "dcos(x)", "cos(x) - returns the cosine of x")            \
  X(Ln, "ln", math::Ln, ball::Ln, 4, "dlog(x)", "ln(x) - returns the natural log of x")            \
  X(Log10, "log10", math::Log10, ball::Log10, 4, "dlog10(x)",                                      \
    "log10(x) - returns the common log (base 10) of x ")                                           \
  X(Cosh, "cosh", math::Cosh, ball::Cosh, 4, "dcosh(x)",                                           \
    "cosh(x) - returns the hyperbolic cosine of x")                                                \
  X(Sin, "sin", math::Sin, ball::Sin, 4, "dsin(x)", "sin(x) - returns the sine of x")              \
  X(Sinh, "sinh", math::Sinh, ball::Sinh, 4, "dsinh(x)",                                           \
    "sinh(x) - returns the hyperbolic sine of x")                                                  \
  X(Sqrt, "sqrt", math::Sqrt, ball::Sqrt, 0, "dsqrt(x)", "sqrt(x) - returns the square root of x") \
  X(Tan, "tan", math::Tan, ball::Tan, 4, "dtan(x)", "tan(x) - returns the tangent of x radians.")  \
  X(Tanh, "tanh", math::Tanh, ball::Tanh, 4, "dtanh(x)",                                           \
    "tanh(x) - returns the hyperbolic tangent of x ")                                              \
  X(Acos, "acos", math::Acos, ball::Acos, 4, "dacos(x)",                                           \
    "acos(x) - returns the arc cosine of x in radians between 0 and pi")                           \
  X(Asin, "asin", math::Asin, ball::Asin, 4, "dasin(x)",                                           \
    "asin(x) - returns the arc sine of x in radians between 0 and \xB1pi/2")                       \
  X(Atan, "atan", math::Atan, ball::Atan, 4, "datan(x)",                                           \
    "atan(x) - returns the arc tangent of x in radians between \xB1pi/2")                          \
  X(Cotan, "cotan", math::Cotan, ball::Cotan, 5, "dcotan(x)",                                      \
    "cotan(x) - returns the cotangent of x")                                                       \
  X(Exp, "exp", math::Exp, ball::Exp, 4, "dexp(x)", "exp(x) - returns the value of e**x")

namespace interpreter {

// Places in the list from 0; only there to number the functions from 1.
#define CURVIMO_FUNCTION_PLACE(id, ...) id,
enum class FunctionPlace : int { CURVIMO_FUNCTION_LIST(CURVIMO_FUNCTION_PLACE) };
#undef CURVIMO_FUNCTION_PLACE

// Function numbers: kAbs is 1, and so on in list order.
#define CURVIMO_FUNCTION_NUMBER(id, ...) k##id = static_cast<int>(FunctionPlace::id) + 1,
enum FunctionNumber : int { CURVIMO_FUNCTION_LIST(CURVIMO_FUNCTION_NUMBER) };
#undef CURVIMO_FUNCTION_NUMBER

// The texts of one row; kFunctionRows[number - 1] is the row of function `number`.
struct FunctionRow {
  std::string_view name;         // as formulas spell it
  std::string_view routineName;  // the double-precision routine that computes it
  std::string_view description;  // what it returns
};

#define CURVIMO_FUNCTION_ROW(id, name, routine, ball, ulps, routineName, description) \
  {name, routineName, description},
inline constexpr FunctionRow kFunctionRows[] = {CURVIMO_FUNCTION_LIST(CURVIMO_FUNCTION_ROW)};
#undef CURVIMO_FUNCTION_ROW

constexpr int kFunctionCount = static_cast<int>(std::size(kFunctionRows));

}  // namespace interpreter
