// The checks of the method parameters, over values the caller has read from the fields (or
// curvimo-cli from its options): each stores what it accepted in MethodParameters and leaves
// the code of the first refused input in ProgramStatus.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "analysis/method_parameters.h"
#include "analysis/stage_rules.h"

namespace analysis {

// An integer read from a field, or nothing when it is empty or not an integer.
using IntegerValue = std::optional<std::int32_t>;

// What the zero group's check returns, and leaves in ProgramStatus; 0 is accepted.
enum ZeroRefusal : std::int32_t {
  kZeroErrAbsRefused = 1,  // unreadable or not strictly between 0 and 1
  kZeroErrRelRefused = 2,
  kIterationLimitRefused = 3,  // unreadable or below 1
  kZeroAUnreadable = 4,
  kZeroBUnreadable = 5,  // DZBREN only
  kFaultAtA = 6,
  kFaultAtB = 7,  // DZBREN only
  kSameSign = 8,  // DZBREN: F(A) and F(B) of one sign, 0 counting as positive
};
// What the integration group's check returns; 0 is accepted.
enum IntegralRefusal : std::int32_t {
  kIntegralErrAbsRefused = 1,
  kIntegralErrRelRefused = 2,
  kIruleRefused = 3,  // DQDAG: unreadable or outside kIruleMin to kIruleMax
  kIntegralAUnreadable = 4,
  kIntegralBUnreadable = 5,
  kBNotAboveA = 6,
};
// The Gauss-Kronrod rules DQDAG offers, by IRULE.
inline constexpr std::int32_t kIruleMin = 1;
inline constexpr std::int32_t kIruleMax = 6;

// The zero group, the first refusal deciding (a ZeroRefusal); DZREAL ignores B. Returns the
// code, 0 when all is accepted.
std::int32_t ReadZeroParameters(ZeroMethod method, FieldValue errAbs, FieldValue errRel,
                                IntegerValue iterationLimit, FieldValue a,
                                FieldValue b = std::nullopt);

// The fault code of F behind the last kFaultAtA or kFaultAtB (0 after any other check).
extern std::int32_t refusedPointFault;

// The integration group, the first refusal deciding (an IntegralRefusal); DQDAGP ignores
// IRULE. Returns the code, 0 when all is accepted.
std::int32_t ReadIntegralParameters(IntegrationMethod method, FieldValue errAbs, FieldValue errRel,
                                    IntegerValue irule, FieldValue a, FieldValue b);

// N as its field gives it: 1 to 10 is stored, anything else (unreadable too) stores 0.
// Returns the N stored.
std::int32_t AcceptSingularCount(IntegerValue n);

// Points 1 to N as read (at most ten are taken): all are read, and any unreadable one refuses
// with code 1. Stores N and the readable points. Returns the code.
std::int32_t ReadSingularPoints(std::span<const FieldValue> points);

// The code of a declaration without singular points or with more than N can count.
inline constexpr std::int32_t kSingularCountRefused = 2;

// The whole declaration at once, as curvimo-cli gives it: N is the number of points, accepted as
// AcceptSingularCount accepts it (kSingularCountRefused when it stores 0), then the points as
// ReadSingularPoints reads them. Returns the code.
std::int32_t DeclareSingularPoints(std::span<const FieldValue> points);

// DQDAGP cannot start while no singular point is declared.
bool SingularPointsMissing(IntegrationMethod method);

}  // namespace analysis
