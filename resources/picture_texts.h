// The sentences that the graph window's pictures carry, for the tools that must say the same.
#pragma once

namespace resources {

// The text of "NOFUN", the picture shown when the function has no point in the interval.
inline constexpr char kNoFunctionText[] =
    "Sorry, but your function lies out of selected interval...Try again with other parameters, "
    "please...";

}  // namespace resources
