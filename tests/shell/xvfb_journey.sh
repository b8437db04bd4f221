#!/usr/bin/env bash
# A user's journey through the real program on a real X server, driven with xdotool: the start
# dialog's "Function y=f(x)", ln(x) typed into the formula field, Ready, the default limits,
# Auto-detection, Draw; the screenshot must show the red curve right of 0 and the gray fault
# band left of it in the graph window. Then Exit twice and exit code 0.
# Usage: xvfb_journey.sh PROGRAM [SCREENSHOT.png] (the dialog with its picture, for docs/)
set -euo pipefail
program=$(realpath "$1")
keep=${2:-}

source "$(dirname "$0")/xvfb_lib.sh"
journey=journey
run_under_xvfb "$0" "$@"
start_program "$program"

# Pixels of colour $2 (as "#RRGGBB") in the screenshot's rectangle $1 (WxH+X+Y).
count() {
  convert shot.png -crop "$1" +repage txt:- | grep -c "$2" || true
}

draw_ln_x
import -window root shot.png
[ -n "$keep" ] && convert shot.png -crop 761x440+0+0 +repage "$keep"

# The graph window fills the picture frame at (315, 6), 440 x 370 pixels.
red_right=$(count 200x300+540+40 "#FF0000")
gray_left=$(count 200x300+340+40 "#A0A0A4")
red_left=$(count 200x300+340+40 "#FF0000")
echo "journey: red right of 0: $red_right, gray left of 0: $gray_left, red left of 0: $red_left"
[ "$red_right" -gt 200 ] || fail "no curve right of 0"
[ "$gray_left" -gt 20000 ] || fail "no gray band left of 0"
[ "$red_left" -eq 0 ] || fail "curve pixels where ln(x) is undefined"

exit_twice 715 423 # Exit of the analysis dialog, then of the start dialog
echo "journey: drew ln(x) in the real window and ended with 0"
