// A bound of |f| over a complex box in double rectangles rounded outward, where f is built of
// steps holomorphic on all of it: the Gauss-Legendre rule's M at a fraction of a ball
// evaluation over the box.
#pragma once

namespace analysis {

// Whether f of CompiledFormula, at the current values of the other variables, is shown
// holomorphic on the box [middle - rx, middle + rx] x [-ry, ry]: +, -, *, integer powers, a
// division by a real value away from 0, exp, sin and cos, each over rectangles (real and
// imaginary parts as double intervals). Then |f| <= `bound` there. False for every other step
// and where a value leaves the doubles: the caller asks the complex ball evaluator instead.
bool BoxBound(double& bound, double middle, double rx, double ry);

}  // namespace analysis
