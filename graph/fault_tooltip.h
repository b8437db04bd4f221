// The graph window's tooltip over a gray fault band: why the samples there failed, in the
// status message of their code, and the abscissas the band runs over.
#pragma once

#include <string>

#include "platform/draw/geometry.h"
#include "plot/fault_bands.h"

namespace graph {

// The message of the band's code, then "x from A to B" in the readouts' number format.
std::string FaultBandToolTipText(const plot::FaultBand& band);

// The text for the pointer at `client` of viewport vp: the band's under a gray line of its
// last curve, inside the plot area; empty anywhere else.
std::string FaultToolTipAt(int vp, platform::Point client);

}  // namespace graph
