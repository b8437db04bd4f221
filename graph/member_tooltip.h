// The tooltip over a curve of the family's all-in-one picture: which member it is, since the
// members' colours are close.
#pragma once

#include <string>

#include "platform/draw/geometry.h"

namespace graph {

// "p = " and the parameter of the member whose curve passes within a few pixels of the pointer
// at its column (the nearest one), or nothing away from every curve or outside the plot area.
std::string MemberToolTipAt(int vp, platform::Point client);

}  // namespace graph
