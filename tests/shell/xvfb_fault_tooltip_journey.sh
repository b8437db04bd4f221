#!/usr/bin/env bash
# A user's journey through the real program on a real X server, driven with xdotool: the start
# dialog's "Function y=f(x)", ln(x) typed into the formula field, Ready, the default limits,
# Auto-detection, Draw; the screenshot must show the red curve right of 0 and the gray fault
# band left of it in the graph window. The pointer then rests on the band: the tooltip must
# appear (its pale yellow box over the band) and the x / f(x) readouts stay empty, as they are
# where the function fails; over the curve it must go again. Then Exit twice and exit code 0.
# Usage: xvfb_fault_tooltip_journey.sh PROGRAM [SHOT_DIR]
# With SHOT_DIR, the dialog with its picture and with the tooltip is saved there as
# funsimp-picture.png and fault-band-tooltip.png.
set -euo pipefail
program=$(realpath "$1")
shots=${2:+$(realpath "$2")}

source "$(dirname "$0")/xvfb_lib.sh"
journey=fault-tooltip
run_under_xvfb "$0" "$program" ${shots:+"$shots"}
program_output=program_output.txt
start_program "$program"

# Saves the dialog (761 x 440 pixels at the origin) as $1 in SHOT_DIR, when one is given.
keep_dialog() {
  [ -z "$shots" ] || convert shot.png -crop 761x440+0+0 +repage "$shots/$1"
}
# Pixels of colour $2 (as "#RRGGBB") in the screenshot's rectangle $1 (WxH+X+Y).
count() {
  convert shot.png -crop "$1" +repage txt:- | grep -c "$2" || true
}

draw_ln_x
import -window root shot.png
keep_dialog funsimp-picture.png

# The graph window's client area lies at (316, 7), 439 x 370 pixels; x = 0 at about 546.
red_right=$(count 200x300+540+40 "#FF0000")
gray_left=$(count 200x300+340+40 "#A0A0A4")
red_left=$(count 200x300+340+40 "#FF0000")
echo "$journey: red right of 0: $red_right, gray left of 0: $gray_left, red left of 0: $red_left"
[ "$red_right" -gt 200 ] || fail "no curve right of 0"
[ "$gray_left" -gt 20000 ] || fail "no gray band left of 0"
[ "$red_left" -eq 0 ] || fail "curve pixels where ln(x) is undefined"

# Two moves, so that the window sees the pointer arrive; then the rest that shows a tooltip.
xdotool mousemove 420 200
sleep 0.2
xdotool mousemove 421 201
sleep 2
import -window root shot.png
keep_dialog fault-band-tooltip.png

# The tooltip opens below and right of the pointer, over the band.
pale=$(count 300x60+421+201 "#FFFFDC")
echo "$journey: tooltip pixels beside the pointer: $pale"
[ "$pale" -gt 2000 ] || fail "no tooltip over the gray band"
expect_text 1015 "" exact

# Onto the curve right of 0, where no band lies: the tooltip must go, not linger with its text.
xdotool mousemove 600 150
sleep 0.1
xdotool mousemove 601 151
sleep 1.5
import -window root shot.png
left=$(count 761x440+0+0 "#FFFFDC")
echo "$journey: tooltip pixels over the curve: $left"
[ "$left" -eq 0 ] || fail "the band's tooltip stays over the curve"

exit_twice 715 423 # Exit of the analysis dialog, then of the start dialog
echo "$journey: drew ln(x) with its fault band, whose tooltip appeared, and ended with 0"
