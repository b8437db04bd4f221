#!/usr/bin/env bash
# Saving the picture in the real program on a real X server: ln(x) drawn, Ctrl+S in the analysis
# dialog and a name without extension typed into the file dialog; the file must be a PNG of the
# graph window (439 x 370) with the red curve, named with ".png" added. Then the same through
# the graph window's pop-up menu (right click, "Save picture as..."), which must write the same
# bytes. Then Exit twice and exit code 0.
# Usage: xvfb_export_journey.sh PROGRAM [MENU_SCREENSHOT.png] (the open menu, for docs/)
set -euo pipefail
program=$(realpath "$1")
keep=${2:-}

source "$(dirname "$0")/xvfb_lib.sh"
journey=export-journey
run_under_xvfb "$0" "$@"
start_program "$program"

# Answers the file dialog with the path $1 (no extension).
save_as() {
  timeout 10 xdotool search --sync --onlyvisible --name "Save picture as" >/dev/null ||
    fail "no file dialog"
  sleep 0.5
  xdotool key ctrl+a type "$1"
  xdotool key Return
  sleep 1
  [ -f "$1.png" ] || fail "no file $1.png"
}

draw_ln_x
xdotool key ctrl+s
save_as "$work/curve"
size=$(identify -format "%wx%h" "$work/curve.png")
red=$(convert "$work/curve.png" txt:- | grep -c "#FF0000" || true)
echo "$journey: curve.png is $size with $red red pixels"
[ "$size" = 439x370 ] || fail "the file is $size, not the graph window's 439x370"
[ "$red" -gt 200 ] || fail "no curve in the file"

xdotool mousemove 540 200 click 3 # inside the plot, right of 0
sleep 0.8
if [ -n "$keep" ]; then
  import -window root shot.png
  convert shot.png -crop 761x440+0+0 +repage "$keep"
fi
xdotool key Down Down Return # the second entry
save_as "$work/from-menu"
cmp -s "$work/curve.png" "$work/from-menu.png" || fail "the menu saved another picture"
echo "$journey: the menu saved the same picture"

exit_twice 715 423
echo "$journey: saved the picture with Ctrl+S and from the menu, and ended with 0"
