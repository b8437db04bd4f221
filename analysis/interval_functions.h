// exp, sin, cos and atan over a narrow double interval in double arithmetic rounded outward: the
// reduction, a Taylor polynomial and its remainder, each step one or two doubles outward, at a
// quarter of Arb's cost for an enclosure at the rule's precision.
#pragma once

#include "analysis/node_intervals.h"

namespace analysis {

// Each holds f over all of x in `value` and returns true, or returns false (`value` untouched)
// for what it does not handle: NaN, infinities, arguments whose reduction would lose its
// tightness (|x| > 1e5 for sin and cos, an interval wider than the reduced range: about 0.03) and
// results past the normal doubles (exp below -708 or above 709); atan a wide interval.
bool EncloseExp(NodeInterval x, NodeInterval& value);
bool EncloseSin(NodeInterval x, NodeInterval& value);
bool EncloseCos(NodeInterval x, NodeInterval& value);
bool EncloseAtan(NodeInterval x, NodeInterval& value);

}  // namespace analysis
