#!/usr/bin/env bash
# An automatic family sweep on a real X server, driven with xdotool: ln(p-x*x) for p from 0 in
# steps of 1, a delay of 120 seconds set in SETDELAY, Draw. The first member has no point on
# [-2, 2], so the window shows "NOFUN" through the pause, and the screenshot must show all of it
# at (0, 10) in the graph window. Escape pressed in the pause must end the sweep at once.
# Usage: xvfb_sweep_journey.sh PROGRAM NOFUN.png [SCREENSHOT.png]
set -euo pipefail
program=$(realpath "$1")
nofun=$(realpath "$2")
keep=${3:+$(realpath -m "$3")}
source "$(dirname "$0")/xvfb_lib.sh"
journey="sweep journey"
program_output=texts.txt
run_under_xvfb "$0" "$@"
start_program "$program"

open_analysis_dialog 180 266 "y=f\(x,p\)" # "Parametrized function y=f(x,p) ..."
draw_family "ln(p-x*x)" automatic 120
sleep 2.5

# In the pause after the first member: its parameter, and no picture of it.
expect_text 1048 "parameter= 0.00000D+00" exact
expect_text 1017 "Wait please..." exact
import -window root shot.png
[ -n "$keep" ] && cp shot.png "$keep"
# The frame's client area starts at (352, 6) and the graph window's inside its border, so the
# picture's top-left corner lies at (353, 17); every one of its pixels must be on the screen.
convert shot.png -crop 410x370+353+17 +repage -alpha off seen.png
differing=$(compare -metric AE seen.png \( "$nofun" -alpha off \) null: 2>&1 || true)
echo "sweep journey: pixels of NOFUN not on the screen as drawn: $differing"
[ "$differing" = 0 ] || fail "the no-function picture is not shown whole"

xdotool key Escape
sleep 1
expect_text 1017 "Stopped at p = 0.00000D+00" exact
expect_text 1018 "   " exact
expect_text 1048 "parameter= 0.00000D+00" exact

exit_twice 715 466
echo "sweep journey: the pause of 120 s ended by Escape, NOFUN whole, ended with 0"
