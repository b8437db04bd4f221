// The complex ball routine of each operator and formula function (internal to the interpreter):
// its analytic extension over a ball, and on the real line the real function with the point
// kernels' faults as results that are not finite.
#pragma once

#include <acb.h>

namespace interpreter::complex_ball {

// Arb's working values, initialised once per evaluator and reused by every routine.
class Workspace {
 public:
  Workspace();
  ~Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  acb_t term;
  arb_t logOfTen;  // at logPrecision
  slong logPrecision = 0;
  arf_t lower;
  arf_t upper;
  fmpz_t integer;
};

// What every routine is given besides its result and operands: the integrand's analytic flag,
// the working precision and the workspace.
struct Context {
  bool analytic;
  slong precision;
  Workspace& w;
};

// (a -- -a), exact.
void Negate(acb_t r, const acb_t a);

// The operators of CURVIMO_OPERATOR_LIST (interpreter/program.h).
void Add(acb_t r, const acb_t a, const acb_t b, Context& c);
void Subtract(acb_t r, const acb_t a, const acb_t b, Context& c);
void Multiply(acb_t r, const acb_t a, const acb_t b, Context& c);
void Divide(acb_t r, const acb_t a, const acb_t b, Context& c);
void Power(acb_t r, const acb_t base, const acb_t exponent, Context& c);

// The functions of CURVIMO_FUNCTION_LIST (interpreter/function_list.h), named by their ids.
void Abs(acb_t r, const acb_t z, Context& c);
void Cos(acb_t r, const acb_t z, Context& c);
void Ln(acb_t r, const acb_t z, Context& c);
void Log10(acb_t r, const acb_t z, Context& c);
void Cosh(acb_t r, const acb_t z, Context& c);
void Sin(acb_t r, const acb_t z, Context& c);
void Sinh(acb_t r, const acb_t z, Context& c);
void Sqrt(acb_t r, const acb_t z, Context& c);
void Tan(acb_t r, const acb_t z, Context& c);
void Tanh(acb_t r, const acb_t z, Context& c);
void Acos(acb_t r, const acb_t z, Context& c);
void Asin(acb_t r, const acb_t z, Context& c);
void Atan(acb_t r, const acb_t z, Context& c);
void Cotan(acb_t r, const acb_t z, Context& c);
void Exp(acb_t r, const acb_t z, Context& c);

}  // namespace interpreter::complex_ball
