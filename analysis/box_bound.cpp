// One pass over the decoded code with a rectangle per stack position. Every step used is entire
// but the division, which is kept to a real divisor whose interval excludes 0, so a pass that
// ends shows f holomorphic on the box.
#include "analysis/box_bound.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "analysis/interval_functions.h"
#include "analysis/node_intervals.h"
#include "interpreter/function_list.h"
#include "interpreter/program.h"

namespace analysis {
namespace {

using interval::Add;
using interval::Multiply;
using interval::Subtract;

constexpr int kLargestPower = 64;  // as for the nodes

struct Rectangle {
  NodeInterval re, im;
  double modulus = std::numeric_limits<double>::infinity();  // a bound of |z| where tighter
};

constexpr NodeInterval kZero{0, 0};

bool IsFinite(NodeInterval v) {
  return std::isfinite(v.lo) && std::isfinite(v.hi);
}

bool IsFinite(const Rectangle& z) {
  return IsFinite(z.re) && IsFinite(z.im);
}

bool IsZero(NodeInterval v) {
  return v.lo == 0 && v.hi == 0;
}

Rectangle Add(const Rectangle& a, const Rectangle& b) {
  return {Add(a.re, b.re), Add(a.im, b.im)};
}

Rectangle Subtract(const Rectangle& a, const Rectangle& b) {
  return {Subtract(a.re, b.re), Subtract(a.im, b.im)};
}

Rectangle Multiply(const Rectangle& a, const Rectangle& b) {
  if (IsZero(a.im) && IsZero(b.im)) return {Multiply(a.re, b.re), kZero};
  return {Subtract(Multiply(a.re, b.re), Multiply(a.im, b.im)),
          Add(Multiply(a.re, b.im), Multiply(a.im, b.re))};
}

// Over [-1, 1] where the interval is too wide for the routine in doubles (which would find
// that out at a cost).
constexpr double kNarrow = 0.02;

NodeInterval SinOf(NodeInterval x) {
  NodeInterval v;
  return x.hi - x.lo < kNarrow && EncloseSin(x, v) ? v : NodeInterval{-1, 1};
}

NodeInterval CosOf(NodeInterval x) {
  NodeInterval v;
  return x.hi - x.lo < kNarrow && EncloseCos(x, v) ? v : NodeInterval{-1, 1};
}

// exp over the interval from its bounds' own enclosures (exp is increasing).
bool ExpOf(NodeInterval x, NodeInterval& value) {
  NodeInterval lo, hi;
  if (!EncloseExp({x.lo, x.lo}, lo) || !EncloseExp({x.hi, x.hi}, hi)) return false;
  value = {lo.lo, hi.hi};
  return true;
}

// cosh and sinh over y from t = max |y|: cosh y in [1, cosh t], sinh y in [-sinh t, sinh t]
// (cosh and sinh t as (e^t +- e^-t) / 2, a halving that underflows stepped outward too). The
// box is symmetric about the real line, so little is lost.
bool HyperbolicOf(NodeInterval y, NodeInterval& cosh, NodeInterval& sinh) {
  if (IsZero(y)) {
    cosh = {1, 1};
    sinh = kZero;
    return true;
  }
  const double t = std::fmax(std::fabs(y.lo), std::fabs(y.hi));
  NodeInterval up, down;
  if (!EncloseExp({t, t}, up) || !EncloseExp({-t, -t}, down)) return false;
  cosh = {1, OneUp(0.5 * OneUp(up.hi + down.hi))};
  const double s = OneUp(0.5 * OneUp(up.hi - down.lo));
  sinh = {-s, s};
  return true;
}

// |Log w| <= |ln |w|| + |arg w| over the rectangle w, with ln |w| between (e - 1) ln 2 and
// e' ln 2 for 2^(e-1) <= min |w| and max |w| < 2^e' (so at most ln 2 too large); 0 where the
// rectangle may meet the principal branch's cut (-inf, 0].
double LogModulusBound(NodeInterval re, NodeInterval im) {
  if (!(re.lo > 0 || im.lo > 0 || im.hi < 0)) return 0;
  const auto Distance = [](NodeInterval v) {  // of the interval from 0
    return v.lo > 0 ? v.lo : v.hi < 0 ? -v.hi : 0.0;
  };
  const double dRe = Distance(re), dIm = Distance(im);
  const double least = OneDown(std::sqrt(OneDown(OneDown(dRe * dRe) + OneDown(dIm * dIm))));
  const double mRe = std::fmax(std::fabs(re.lo), std::fabs(re.hi));
  const double mIm = std::fmax(std::fabs(im.lo), std::fabs(im.hi));
  const double most = OneUp(std::sqrt(OneUp(OneUp(mRe * mRe) + OneUp(mIm * mIm))));
  if (!(least > 0) || !std::isfinite(most)) return 0;
  int eLeast = 0, eMost = 0;
  std::frexp(least, &eLeast);
  std::frexp(most, &eMost);
  constexpr double kLn2Up = 0.6931471806;  // ln 2 = 0.693147180559...
  constexpr double kHalfPiUp = 1.5707963268, kPiUp = 3.1415926536;
  const double lnBound = OneUp(std::max(std::abs(eLeast - 1), std::abs(eMost)) * kLn2Up);
  return OneUp(lnBound + (re.lo > 0 ? kHalfPiUp : kPiUp));
}

// atan(z) = (Log(1 + iz) - Log(1 - iz)) / 2i, holomorphic where neither argument meets the
// cut; only its modulus is kept. A real interval by atan's bounds (atan is increasing).
bool AtanOf(Rectangle& z) {
  if (IsZero(z.im)) {
    NodeInterval lo, hi;
    if (!EncloseAtan({z.re.lo, z.re.lo}, lo) || !EncloseAtan({z.re.hi, z.re.hi}, hi)) {
      return false;
    }
    z = {{lo.lo, hi.hi}, kZero};
    return true;
  }
  const NodeInterval one{1, 1};
  const double plus = LogModulusBound(Subtract(one, z.im), z.re);
  const double minus = LogModulusBound(Add(one, z.im), {-z.re.hi, -z.re.lo});
  if (!(plus > 0) || !(minus > 0)) return false;
  const double b = OneUp(0.5 * OneUp(plus + minus));
  z = {{-b, b}, {-b, b}, b};
  return true;
}

// Not finite where a step is not one of those bounded here.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr Rectangle kUnbounded{{-kInfinity, kInfinity}, {-kInfinity, kInfinity}};

Rectangle Divide(const Rectangle& a, const Rectangle& b) {
  if (!IsZero(b.im) || !(b.re.lo > 0 || b.re.hi < 0)) return kUnbounded;
  const auto By = [&](NodeInterval v) {
    const double q[] = {v.lo / b.re.lo, v.lo / b.re.hi, v.hi / b.re.lo, v.hi / b.re.hi};
    return NodeInterval{OneDown(std::min({q[0], q[1], q[2], q[3]})),
                        OneUp(std::max({q[0], q[1], q[2], q[3]}))};
  };
  return {By(a.re), IsZero(a.im) ? kZero : By(a.im)};
}

Rectangle Power(const Rectangle& base, const Rectangle& exponent) {
  const double e = exponent.re.lo;
  if (!IsZero(exponent.im) || e != exponent.re.hi || e != std::trunc(e) || e < 0 ||
      e > kLargestPower) {
    return kUnbounded;
  }
  Rectangle r{{1, 1}, kZero}, factor = base;
  for (int n = static_cast<int>(e); n > 0; n >>= 1) {
    if (n & 1) r = Multiply(r, factor);
    if (n > 1) factor = Multiply(factor, factor);
  }
  return r;
}

// exp(x + iy) = e^x (cos y + i sin y); sin(x + iy) = sin x cosh y + i cos x sinh y;
// cos(x + iy) = cos x cosh y - i sin x sinh y.
bool Function(interpreter::program::Op op, Rectangle& z) {
  using interpreter::program::Op;
  switch (op) {
    case Op::Exp: {
      NodeInterval e;
      if (!ExpOf(z.re, e)) return false;
      if (IsZero(z.im)) {
        z = {e, kZero};
      } else {
        z = {Multiply(e, CosOf(z.im)), Multiply(e, SinOf(z.im))};
      }
      return true;
    }
    case Op::Sin:
    case Op::Cos: {
      NodeInterval cosh, sinh;
      if (!HyperbolicOf(z.im, cosh, sinh)) return false;
      const NodeInterval s = SinOf(z.re), c = CosOf(z.re);
      if (op == Op::Sin) {
        z = {Multiply(s, cosh), IsZero(sinh) ? kZero : Multiply(c, sinh)};
      } else {
        const NodeInterval im = IsZero(sinh) ? kZero : Multiply(s, sinh);
        z = {Multiply(c, cosh), {-im.hi, -im.lo}};
      }
      return true;
    }
    case Op::Atan:
      return AtanOf(z);
    default:
      return false;
  }
}

double AbsUp(NodeInterval v) {
  return std::fmax(std::fabs(v.lo), std::fabs(v.hi));
}

}  // namespace

bool BoxBound(double& bound, double middle, double rx, double ry) {
  using interpreter::program::Op;
  namespace program = interpreter::program;
  const program::Program& code = program::Current();
  Rectangle stack[program::kMaxDepth + 1];
  int depth = 0;
  const Rectangle box{{OneDown(middle - rx), OneUp(middle + rx)}, {-ry, ry}};
  const auto Operand = [&](std::uint8_t slot, const double* operand) {
    return slot == program::kSlotX ? box : Rectangle{{*operand, *operand}, kZero};
  };
  for (const program::Instruction* in = code.instructions;; ++in) {
    assert(depth >= 0 && depth <= program::kMaxDepth);
    Rectangle& top = stack[depth > 0 ? depth - 1 : 0];
    switch (in->op) {
      case Op::PushConstant:
      case Op::PushVariable:
        stack[depth++] = Operand(in->slot, in->operand);
        break;
      case Op::Negate:
        top = {{-top.re.hi, -top.re.lo}, {-top.im.hi, -top.im.lo}};
        break;
        CURVIMO_OPERATOR_LIST(CURVIMO_PLAIN_OPERATOR_CASES)
      case Op::End: {
        // |z| <= sqrt(max re^2 + max im^2), each step rounded up.
        const double re = AbsUp(stack[0].re), im = AbsUp(stack[0].im);
        bound =
            std::fmin(stack[0].modulus, OneUp(std::sqrt(OneUp(OneUp(re * re) + OneUp(im * im)))));
        return std::isfinite(bound);
      }
      default:  // abs, sqrt, the logarithms, the arcs, tan and the rest: not bounded here
        if (!Function(in->op, top)) return false;
    }
    if (!IsFinite(stack[depth > 0 ? depth - 1 : 0])) return false;
  }
}

}  // namespace analysis
