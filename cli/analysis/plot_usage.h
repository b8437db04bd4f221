// The usage lines of the commands curvimo-cli runs in the program curvimo-cli-plot (they measure
// or draw text, so need the GUI libraries), shared by the commands there and the stand-ins in
// curvimo-cli that run that program.
#pragma once

namespace cli {

inline constexpr char kPlotUsage[] =
    "plot FORMULA --from A --to B [--ymin Y1 --ymax Y2] [--p P] [--size WxH] [--faults] [--json] "
    "-o FILE.png|-";

inline constexpr char kSampleUsage[] = "sample FORMULA --from A --to B [--n N] [--p P]";

}  // namespace cli
