// The method parameter checks: each code in its order, what they store, and the statements
// curvimo-cli prints for them.
#include "analysis/method_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "analysis/result_texts.h"
#include "interpreter/numeric_text.h"
#include "method_fixture.h"

namespace {

using analysis::FieldValue;
using analysis::IntegerValue;
using analysis::IntegrationMethod;
using analysis::ZeroMethod;
using analysistest::MethodTest;

// The one constant fills both FieldValue and IntegerValue members, so a field that could not be
// read looks the same in the tables whether it should have held a real or an integer.
constexpr std::nullopt_t kUnread = std::nullopt;

// Each row breaks one rule while the fields read before it are good, so its code shows how far the
// checks got. The row with several bad fields gives the code of the earliest one. Code 0 means
// accepted.
TEST_F(MethodTest, ZeroChecksInTheirOrder) {
  struct Case {
    const char* formula;
    ZeroMethod method;
    FieldValue errAbs, errRel;
    IntegerValue limit;
    FieldValue a, b;
    std::int32_t code;
  };
  // Brent works on a bracket and so needs both A and B, while Muller starts from A alone. Codes 5,
  // 7 and 8, which concern B, therefore appear only in Brent rows.
  const ZeroMethod brent = ZeroMethod::DZBREN, muller = ZeroMethod::DZREAL;
  // Both tolerances must lie strictly between 0 and 1: 0.0 and 1.0 are refused, 0.5 passes. The
  // limit must be at least 1. For the sign rule, x-1 on A = 1, B = 2 gives F = 0 and 1, which
  // count as equal signs and yield 8, whereas B = 0 gives F(B) = -1 and is accepted.
  const Case cases[] = {
      {"x-0.5", brent, 1.0, 1e-4, 500, 0.0, 1.0, 1},
      {"x-0.5", brent, 0.0, 1e-4, 500, 0.0, 1.0, 1},
      {"x-0.5", brent, kUnread, 1e-4, 500, 0.0, 1.0, 1},
      {"x-0.5", brent, 0.5, 1e-4, 500, 0.0, 1.0, 0},
      {"x-0.5", brent, 1e-4, 1.0, 500, 0.0, 1.0, 2},
      {"x-0.5", brent, 1e-4, -0.1, 500, 0.0, 1.0, 2},
      {"x-0.5", brent, 2.0, -0.1, 0, kUnread, kUnread, 1},  // the first refusal decides
      {"x-0.5", brent, 1e-4, 1e-4, 0, 0.0, 1.0, 3},
      {"x-0.5", muller, 1e-4, 1e-4, kUnread, 0.0, kUnread, 3},
      {"x-0.5", brent, 1e-4, 1e-4, 1, 0.0, 1.0, 0},
      {"x-0.5", brent, 1e-4, 1e-4, 500, kUnread, 1.0, 4},
      {"x-0.5", muller, 1e-4, 1e-4, 500, kUnread, 1.0, 4},
      {"x-0.5", brent, 1e-4, 1e-4, 500, 0.0, kUnread, 5},
      {"ln(x)", brent, 1e-4, 1e-4, 500, 0.0, kUnread, 5},  // B is read before F(A)
      {"ln(x)", brent, 1e-4, 1e-4, 500, 0.0, 2.0, 6},
      {"sqrt(x)", muller, 1e-4, 1e-4, 500, -1.0, kUnread, 6},
      {"ln(x)", brent, 1e-4, 1e-4, 500, 1.0, -1.0, 7},
      {"x-1", brent, 1e-4, 1e-4, 500, 1.0, 2.0, 8},  // F(A) = 0 counts as positive
      {"x-1", brent, 1e-4, 1e-4, 500, 1.0, 0.0, 0},
      {"x", brent, 1e-4, 1e-4, 500, 1.0, 2.0, 8},
      {"ln(x)", muller, 1e-4, 1e-4, 500, 2.0, -1.0, 0},  // Muller ignores B, even F faulting there
      {"ln(x)", muller, 1e-4, 1e-4, 500, 2.0, kUnread, 0},
  };
  for (const Case& c : cases) {
    // The formula has to be compiled before the parameters are read, because codes 6, 7 and 8 come
    // from evaluating F at A and B.
    Compile(c.formula);
    const std::int32_t code =
        analysis::ReadZeroParameters(c.method, c.errAbs, c.errRel, c.limit, c.a, c.b);
    SCOPED_TRACE(testing::Message() << c.formula << " expecting " << c.code);
    EXPECT_EQ(code, c.code);
    // The refusal code replaces whatever the evaluation left here: when ln(x) faults at A = 0 the
    // status reads 6, not the fault's own negative number.
    EXPECT_EQ(interpreter::ProgramStatus, c.code);
  }
}

// F(1) = 1 - 2 = -1 and F(3) = 9 - 2 = 7 are exact in doubles, so equality can be asked for. All
// seven values differ, so two fields stored in each other's place would show.
TEST_F(MethodTest, AcceptedZeroParametersAreStoredWithFAtThePoints) {
  Compile("x*x-2");
  ASSERT_EQ(analysis::ReadZeroParameters(ZeroMethod::DZBREN, 0.001, 0.002, 7, 1.0, 3.0), 0);
  const analysis::MethodParametersRecord& p = analysis::MethodParameters;
  EXPECT_EQ(p.errAbs, 0.001);
  EXPECT_EQ(p.errRel, 0.002);
  EXPECT_EQ(p.iterationLimit, 7);
  EXPECT_EQ(p.a, 1.0);
  EXPECT_EQ(p.b, 3.0);
  EXPECT_EQ(p.fa, -1.0);
  EXPECT_EQ(p.fb, 7.0);
}

// IRULE must be 1 to 6 for DQDAG only; DQDAGP passes with it unread, and with 0 goes on to report
// the unread B as 5. A must be strictly less than B, so equal ends give 6 just as reversed ones
// do.
TEST_F(MethodTest, IntegralChecksInTheirOrder) {
  struct Case {
    IntegrationMethod method;
    FieldValue errAbs, errRel;
    IntegerValue irule;
    FieldValue a, b;
    std::int32_t code;
  };
  const IntegrationMethod qag = IntegrationMethod::DQDAG, qagp = IntegrationMethod::DQDAGP;
  const Case cases[] = {
      {qag, 2.0, 1e-4, 2, 0.0, 1.0, 1},        {qag, 1e-4, 0.0, 2, 0.0, 1.0, 2},
      {qag, 1e-4, 1e-4, 0, 0.0, 1.0, 3},       {qag, 1e-4, 1e-4, 7, 0.0, 1.0, 3},
      {qag, 1e-4, 1e-4, kUnread, 0.0, 1.0, 3}, {qag, 1e-4, 1e-4, 1, 0.0, 1.0, 0},
      {qag, 1e-4, 1e-4, 6, 0.0, 1.0, 0},       {qagp, 1e-4, 1e-4, kUnread, 0.0, 1.0, 0},
      {qag, 1e-4, 1e-4, 2, kUnread, 1.0, 4},   {qagp, 1e-4, 1e-4, 0, 0.0, kUnread, 5},
      {qag, 1e-4, 1e-4, 2, 1.0, 1.0, 6},       {qagp, 1e-4, 1e-4, 2, 2.0, 1.0, 6},
  };
  // No expected code here depends on the values of F, so one formula serves all the rows.
  Compile("x");
  for (const Case& c : cases) {
    // 9 is none of the expected codes, so the 0 of an accepted row must have been written by the
    // check itself.
    interpreter::ProgramStatus = 9;
    EXPECT_EQ(analysis::ReadIntegralParameters(c.method, c.errAbs, c.errRel, c.irule, c.a, c.b),
              c.code)
        << "expecting " << c.code;
    EXPECT_EQ(interpreter::ProgramStatus, c.code);
  }
}

TEST_F(MethodTest, SingularPoints) {
  for (const IntegerValue n :
       {IntegerValue{0}, IntegerValue{11}, IntegerValue{-3}, IntegerValue{}}) {
    // A count left from before must not survive a refused one: were the 4 kept, the points would
    // not be reported missing below.
    analysis::MethodParameters.singularCount = 4;
    EXPECT_EQ(analysis::AcceptSingularCount(n), 0);
    EXPECT_TRUE(analysis::SingularPointsMissing(IntegrationMethod::DQDAGP));
    EXPECT_FALSE(analysis::SingularPointsMissing(IntegrationMethod::DQDAG));
  }
  EXPECT_EQ(analysis::AcceptSingularCount(10), 10);
  EXPECT_FALSE(analysis::SingularPointsMissing(IntegrationMethod::DQDAGP));

  // Every point is read, the unreadable ones refusing together.
  const std::vector<FieldValue> points = {0.5, kUnread, 2.5, kUnread};
  EXPECT_EQ(analysis::ReadSingularPoints(points), 1);
  EXPECT_EQ(interpreter::ProgramStatus, 1);
  // The count is the length of the list, unreadable entries included, and a readable point keeps
  // its own index: 2.5 stays at 2 although the entry before it was refused.
  EXPECT_EQ(analysis::MethodParameters.singularCount, 4);
  EXPECT_EQ(analysis::MethodParameters.singularPoints[2], 2.5);

  const std::vector<FieldValue> typed = {3.0, -1.0, 3.0};  // as typed: unsorted, repeated
  EXPECT_EQ(analysis::ReadSingularPoints(typed), 0);
  EXPECT_EQ(analysis::MethodParameters.singularCount, 3);
  // Sorting would have put 3.0 at this index, so the -1.0 shows that the typed order is kept.
  EXPECT_EQ(analysis::MethodParameters.singularPoints[1], -1.0);
}

// What curvimo-cli prints for a refusal names the refused parameter, and for a point whose F
// faults, the fault.
TEST_F(MethodTest, RefusalStatements) {
  Compile("ln(x)");
  // The statement functions receive only the method and the code, so the fault they name comes
  // from what this check left behind. Each such statement must therefore follow its own check.
  // Here F(1) = 0 is fine and F(-1) faults, hence 7.
  ASSERT_EQ(analysis::ReadZeroParameters(ZeroMethod::DZBREN, 1e-4, 1e-4, 500, 1.0, -1.0), 7);
  EXPECT_EQ(analysis::ZeroRefusalStatement(ZeroMethod::DZBREN, 7),
            "Problem with function evaluation... (F at B: Math Exception - argument domain "
            "error...)");
  // Muller's call leaves B out altogether, and its starting point is called X0 in the text instead
  // of A.
  ASSERT_EQ(analysis::ReadZeroParameters(ZeroMethod::DZREAL, 1e-4, 1e-4, 500, 0.0), 6);
  EXPECT_EQ(analysis::ZeroRefusalStatement(ZeroMethod::DZREAL, 6),
            "Problem with function evaluation... (F at X0: Math Exception - argument "
            "singularity...)");
  // Code 3 is worded by method, since the same limit is ITMAX for Muller and MAXFN for Brent. No
  // fault is involved, so no check has to run first.
  EXPECT_EQ(analysis::ZeroRefusalStatement(ZeroMethod::DZREAL, 3),
            "ITMAX must be an integer of at least 1");
  EXPECT_EQ(analysis::ZeroRefusalStatement(ZeroMethod::DZBREN, 3),
            "MAXFN must be an integer of at least 1");
  EXPECT_EQ(analysis::ZeroRefusalStatement(ZeroMethod::DZBREN, 8),
            "The sign(F(left point))==sign(F(right point)) !!!");
  EXPECT_EQ(analysis::IntegralRefusalStatement(2),
            "ERRREL must be a number greater than 0 and less than 1");
  EXPECT_EQ(analysis::IntegralRefusalStatement(6),
            "the right point B must be greater than the left point A");
}

TEST_F(MethodTest, RefusalLinesOfTheGroups) {
  const analysis::ResultLines zero1 = analysis::ZeroRefusalLines(1);
  EXPECT_EQ(zero1.line1, "Correct,please...");
  // The second line is three blanks, not an empty string, and the comparison is exact.
  EXPECT_EQ(zero1.line2, "   ");
  EXPECT_EQ(analysis::ZeroRefusalLines(5).line1, "Correct,please...");
  EXPECT_EQ(analysis::ZeroRefusalLines(6).line1, "Problem with function evaluation...");
  EXPECT_EQ(analysis::ZeroRefusalLines(7).line1, "Problem with function evaluation...");
  EXPECT_EQ(analysis::ZeroRefusalLines(8).line1,
            "The sign(F(left point))==sign(F(right point)) !!!");
  EXPECT_EQ(analysis::IntegralRefusalLines().line1, "");
  EXPECT_EQ(analysis::IntegralRefusalLines().line2, "Correct,please...");
  EXPECT_EQ(analysis::SingularPointsMissingLines().line1, "Singular properties are not defined...");
  EXPECT_EQ(analysis::SingularPointsMissingLines().line2, "Correct,please...");
  EXPECT_EQ(analysis::RunStartLines().line1, "OK. Your input was accepted. Wait please...");
}

// The f'(x) readout: the slope without the blank kept for a plus sign, "not differentiable" where
// f is defined but f' is not, the fault's text where f faults (its slope is NaN then too).
TEST(SlopeReadout, SlopeNotDifferentiableOrTheFault) {
  // The same NaN slope serves three rows; the status alone decides between "not differentiable"
  // (0) and the text of a fault (negative).
  const double nan = std::nan("");
  const struct {
    double slope;
    std::int32_t status;
    const char* text;
  } cases[] = {
      {0.5, 0, "5.000D-01"},
      {-2.0, 0, "-2.000D+00"},
      {nan, 0, "not differentiable"},
      {nan, -16, "Math Exception - argument domain error..."},
      {nan, -10, "Floating-Point Exception - divide problems..."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(analysis::SlopeReadoutText(c.slope, c.status), c.text) << c.slope << " " << c.status;
  }
}

// A point field's live evaluation: the readout, or line 1 naming the fault.
TEST_F(MethodTest, LiveEvaluationAtAPoint) {
  Compile("ln(x)");
  const std::optional<double> f = analysis::EvaluateAtPoint(1.0);
  ASSERT_TRUE(f);
  EXPECT_EQ(analysis::PointReadout(*f),
            "f= " + interpreter::FormatNumber(0.0, interpreter::SCI15_8));
  interpreter::ProgramStatus = -16;  // a fault left over does not spoil the next point
  EXPECT_TRUE(analysis::EvaluateAtPoint(2.0));
  // A fault is reported by an empty result, with its number left in ProgramStatus for the line
  // shown to the user.
  EXPECT_FALSE(analysis::EvaluateAtPoint(-1.0));
  EXPECT_EQ(interpreter::ProgramStatus, -16);
  EXPECT_EQ(analysis::PointFaultLine(interpreter::ProgramStatus),
            "Math Exception - argument domain error...");
  // 23 is the status of a failure reported by the library, not a fault inside F, so the general
  // sentence is shown.
  EXPECT_EQ(analysis::PointFaultLine(23), "Problem in function evaluation");
}

}  // namespace
