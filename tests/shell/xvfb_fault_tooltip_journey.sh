#!/usr/bin/env bash
# The pointer resting over a gray fault band of the real program: ln(x) drawn as the first
# journey draws it, the pointer moved onto the band left of 0 and left there; the tooltip must
# appear (its pale yellow box over the band) and the x / f(x) readouts stay empty, as they are
# where the function fails; over the curve it must go again. Then Exit twice and exit code 0.
# Usage: xvfb_fault_tooltip_journey.sh PROGRAM [SCREENSHOT.png] (the dialog with the tooltip)
set -euo pipefail
program=$(realpath "$1")
keep=${2:-}

source "$(dirname "$0")/xvfb_lib.sh"
journey=fault-tooltip
run_under_xvfb "$0" "$@"
program_output=program_output.txt
start_program "$program"

draw_ln_x
# Two moves, so that the window sees the pointer arrive; then the rest that shows a tooltip.
xdotool mousemove 420 200
sleep 0.2
xdotool mousemove 421 201
sleep 2
import -window root shot.png
[ -n "$keep" ] && convert shot.png -crop 761x440+0+0 +repage "$keep"

# The tooltip opens below and right of the pointer, over the band.
pale=$(convert shot.png -crop 300x60+421+201 +repage txt:- | grep -c "#FFFFDC" || true)
echo "$journey: tooltip pixels beside the pointer: $pale"
[ "$pale" -gt 2000 ] || fail "no tooltip over the gray band"
expect_text 1015 "" exact

# Onto the curve right of 0, where no band lies: the tooltip must go, not linger with its text.
xdotool mousemove 600 150
sleep 0.1
xdotool mousemove 601 151
sleep 1.5
import -window root shot.png
left=$(convert shot.png -crop 761x440+0+0 +repage txt:- | grep -c "#FFFFDC" || true)
echo "$journey: tooltip pixels over the curve: $left"
[ "$left" -eq 0 ] || fail "the band's tooltip stays over the curve"

exit_twice 715 423 # Exit of the analysis dialog, then of the start dialog
echo "$journey: the tooltip over the fault band appeared and the program ended with 0"
