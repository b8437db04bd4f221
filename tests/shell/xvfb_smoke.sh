#!/usr/bin/env bash
# Smoke test on a real X server: curvimo starts, shows the start dialog collapsed at the screen
# origin, and ends with exit code 0 when Exit is pressed. Usage: xvfb_smoke.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")

source "$(dirname "$0")/xvfb_lib.sh"
journey=smoke
run_under_xvfb "$0" "$@"
start_program "$program"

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
expect_clean_end

# With standard output closed the text dump writes nothing: descriptor 1 may then be the window
# system's connection. The program must still answer afterwards.
"$program" >&- &
pid=$!
timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null || fail "no window appeared"
sleep 0.5
kill -USR1 "$pid"
sleep 0.5
xdotool mousemove 88 306 click 1
expect_clean_end
echo "smoke: started, showed the start dialog, ended with 0 on Exit, also after a dump without output"
