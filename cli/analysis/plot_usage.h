// The usage line of curvimo-cli plot, shared by the command in curvimo-cli and the program that
// draws for it.
#pragma once

namespace cli {

inline constexpr char kPlotUsage[] =
    "plot FORMULA --from A --to B [--ymin Y1 --ymax Y2] [--p P] [--size WxH] -o FILE.png";

}  // namespace cli
