#!/usr/bin/env bash
# A user's journey through the family dialog of the real program on a real X server, driven
# with xdotool: "Function y=f(x,p)", the default p*x^2 from 0 to 10 by 1 with "Automatic
# refresh" and no delay, Auto-detection, Draw: the sweep runs to its last picture. Then
# "All in one...": the graph window must hold the eleven family colours (150, 50, blue), blue
# stepping by 15. Then "New function/data", the same range step by step and Next three times:
# a single red curve again. Exit twice and exit code 0.
# Usage: xvfb_family_journey.sh PROGRAM [SHOT_DIR]
# With SHOT_DIR, the dialog in step mode and with all in one is saved there as funpar-step.png
# and funpar-all-in-one.png.
set -euo pipefail
program=$(realpath "$1")
shots=${2:+$(realpath "$2")}

source "$(dirname "$0")/xvfb_lib.sh"
journey="family journey"
run_under_xvfb "$0" "$program" ${shots:+"$shots"}
start_program "$program"
# Clicks queue in order; only the sweep drops input, and the script waits for its end.
click_pause=0.2

# The graph window fills the picture frame at (352, 6): 412 x 387 pixels with its border, a
# 410 x 385 client area.
graph_area=400x380+356+10
# The colours of the screenshot's graph window, one line each: "count: (r,g,b) #RRGGBB ...".
colours() {
  convert shot.png -crop "$graph_area" +repage -format %c histogram:info:-
}
# How many distinct family colours (150, 50, blue) it shows, and how many red curve pixels.
family_colours() {
  colours | grep -c "#9632" || true
}
red_pixels() {
  colours | awk '/#FF0000/ { red = $1 + 0 } END { print red + 0 }'
}
# Whether "New function/data" (at 499 .. 660, 456 .. 478) shows its dark, enabled caption: the
# sweep and the all-in-one picture enable it at their ends.
new_function_enabled() {
  [ "$(convert shot.png -crop 150x18+505+458 +repage -colorspace gray -threshold 40% \
    -format "%[fx:round(w*h*(1-mean))]" info:)" -gt 50 ]
}
# Takes screenshots until "$@" holds on one, for at most about 15 s.
shoot_until() {
  for _ in $(seq 1 50); do
    import -window root shot.png
    "$@" && return 0
    sleep 0.3
  done
  return 1
}
# Saves the dialog (767 x 485 pixels at the origin) as $1 in SHOT_DIR, when one is given.
keep_dialog() {
  [ -z "$shots" ] || convert shot.png -crop 767x485+0+0 +repage "$shots/$1"
}

open_analysis_dialog 180 266 "y=f\(x,p\)" # "Function y=f(x,p)"

draw_family "" automatic # p*x^2 as it stands, no delay
shoot_until new_function_enabled || fail "the sweep did not end"
red=$(red_pixels)
echo "family journey: last sweep picture: $red red pixels"
[ "$red" -gt 200 ] || fail "no curve after the sweep"
cp shot.png sweep.png

click 433 467 # "All in one..."
shoot_until eval '[ "$(family_colours)" -eq 11 ] && new_function_enabled' || true
keep_dialog funpar-all-in-one.png
colours=$(family_colours)
echo "family journey: all in one: $colours family colours"
[ "$colours" -eq 11 ] || fail "all in one shows $colours family colours, not 11"

click 579 467       # "New function/data"
draw_family "" step # the same formula and range, Auto-detection chosen already
shoot_until eval '[ "$(red_pixels)" -gt 200 ]' || fail "no step picture at p = 0"
cp shot.png first.png
for _ in 1 2 3; do click 729 410; done # "Next >>" to p = 3
sleep 0.8
import -window root shot.png
keep_dialog funpar-step.png
red=$(red_pixels)
colours=$(family_colours)
# Pixels of the graph window unlike those of an earlier screenshot.
unlike() {
  local changed
  changed=$(compare -metric AE -crop "$graph_area" shot.png "$1" null: 2>&1 || true)
  echo "${changed%% *}"
}
# p = 0 is a straight line; scaled to its own range, p*x^2 draws the same parabola for every
# other p, and only the ordinate labels tell p = 3 from the sweep's p = 10.
from_first=$(unlike first.png)
from_sweep=$(unlike sweep.png)
echo "family journey: step picture at p = 3: $red red pixels, $colours family colours," \
  "$from_first pixels unlike p = 0, $from_sweep unlike the sweep's p = 10"
[ "$red" -gt 200 ] || fail "no curve in the step picture"
[ "$colours" -eq 0 ] || fail "the step picture still shows family colours"
[ "$from_first" -gt 1000 ] || fail "Next did not change the picture"
[ "$from_sweep" -gt 100 ] || fail "the step picture is the sweep's last one"

exit_twice 715 467 # Exit of the family dialog, then of the start dialog
echo "family journey: swept, drew all in one and stepped p*x^2 in the real window, ended with 0"
