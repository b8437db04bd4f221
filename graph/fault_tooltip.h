// The graph window's tooltip over a gray fault band (why the samples there failed, in the status
// message of their code, and where the band lies or what the proof found at its ends) and over
// a proven break of the curve (its cause and the interval that holds it).
#pragma once

#include <string>
#include <vector>

#include "platform/draw/geometry.h"
#include "plot/fault_bands.h"

namespace graph {

// Whether the break is where one of the bands ends (a domain edge, or a pole where the values
// overflow beside failed samples): the band speaks for it.
bool EndsAFaultBand(const std::vector<plot::FaultBand>& bands, const plot::CurveBreak& b);

// The message of the band's code, then the causes of its located ends, or else "x from A to B"
// in the readouts' number format.
std::string FaultBandToolTipText(const plot::FaultBand& band);

// The text for the pointer at `client` of viewport vp, inside the plot area of its last curve:
// a break's in its column, a band's under its gray lines, a break's within two pixels of its
// column (a jump or a hole has no line to rest on); empty anywhere else.
std::string FaultToolTipAt(int vp, platform::Point client);

}  // namespace graph
