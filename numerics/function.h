// The function F that every routine of the numerical library samples.
#pragma once

#include <functional>

namespace numerics {

// F(x); the caller's object decides what a fault inside F means (it returns some value anyway).
using Function = std::function<double(double)>;

}  // namespace numerics
