// Numbers of the analysis dialogs' controls that the graph window and the drawing runs write;
// both dialogs use the same number for the same role.
#pragma once

namespace graph::ctl {

constexpr int Draw = 1;          // "Draw", later "Select method" or "All in one..."
constexpr int NewFunction = 3;   // "New function/data"
constexpr int RangeLow = 1013;   // "Vmin="
constexpr int RangeHigh = 1014;  // "Vmax="
constexpr int CursorX = 1015;    // "x = "
constexpr int CursorY = 1016;    // "y = "
constexpr int MessageLine1 = 1017;
constexpr int MessageLine2 = 1018;
constexpr int Parameter = 1048;  // "parameter=", family dialog only
constexpr int PictureFrame = 1052;
constexpr int Prev = 1053;  // "<< Prev", family dialog only
constexpr int Next = 1054;  // "Next >>", family dialog only

}  // namespace graph::ctl
