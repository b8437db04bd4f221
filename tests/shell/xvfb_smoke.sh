#!/usr/bin/env bash
# Smoke test on a real X server: curvimo starts, shows the start dialog collapsed at the screen
# origin, and ends with exit code 0 when Exit is pressed. Usage: xvfb_smoke.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
journey_name=smoke
source "$(dirname "$0")/journey_lib.sh"
journey_under_xvfb "$@"
journey_start "$program"

window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) ||
  fail "no window appeared"
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
# The start dialog: 245 dialog units wide, cut off 10 pixels under the About group's top edge.
grep -q "Position: 0,0" <<<"$geometry" || fail "start dialog not at the screen origin"
grep -q "Geometry: 359x355" <<<"$geometry" || fail "start dialog not collapsed to 359x355"
[ -f kvel.log ] || fail "kvel.log was not opened in the working directory"

# Exit: 15, 183 and 90 x 20 dialog units, its middle at about (88, 306) pixels.
xdotool mousemove 88 306 click 1
journey_expect_end "Exit was pressed"
echo "smoke: started, showed the start dialog, ended with 0 on Exit"
