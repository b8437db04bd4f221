// The derivative at a point: runs the code of CompiledFormula in forward mode over doubles, a
// (value, derivative) pair per stack position, and returns f(x) and f'(x) together.
#pragma once

namespace interpreter {

struct PointSlope {
  double value;  // f(x), exactly as EvaluateFormula gives it
  double slope;  // f'(x); NaN where f is not differentiable at x or f' is past the doubles
};

// Runs the code of CompiledFormula at the current variables. Precondition: ProgramStatus is 0.
// The value and the faults are the point evaluator's: on a fault ProgramStatus holds its code,
// the value is 0.0 and the slope NaN. Where some step is not differentiable at its argument
// (abs at 0, sqrt at 0, asin at 1, a power of 0 below 1) the slope is NaN even when the whole
// formula is differentiable there (abs(x)^2 at 0): the rules see one step at a time.
// Allocates nothing.
PointSlope EvaluateDerivative();

// f'(x) at `x` (set as the variable x), NaN where f faults there or f' is NaN; leaves
// ProgramStatus as the evaluation did. The derivative's curve takes its samples so.
double SlopeAt(double x);

// What a readout of f' says where the slope is NaN.
inline constexpr char kNotDifferentiableText[] = "not differentiable";

}  // namespace interpreter
