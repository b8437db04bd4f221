#!/usr/bin/env bash
# Zooming ln(x) in the real program on a real X server, driven with xdotool: ln(x) drawn on the
# typed -2.0 .. 2.0, the wheel turned twice over x = 1 (found from the x readout under the
# pointer), each turn halving the interval around 1; a rubber band dragged, which gives its x
# range and, with Manual checked, its y range; "Back" from the pop-up menu, which brings the
# second wheel's framing back, and "Home", which brings the typed texts back with Auto-detection.
# After each step the fields read back from the running program (SIGUSR1) and the picture on the
# screen (a red curve, changed from the step before) are checked. Then Exit twice and exit code 0.
# Usage: xvfb_zoom_journey.sh PROGRAM [SHOT_DIR]
# With SHOT_DIR, the dialog after the second wheel turn, with the band being dragged, is saved
# there as zoom.png.
set -euo pipefail
program=$(realpath "$1")
shots=${2:+$(realpath "$2")}

source "$(dirname "$0")/xvfb_lib.sh"
journey="zoom journey"
program_output=texts.txt
run_under_xvfb "$0" "$program" ${shots:+"$shots"}
start_program "$program"

# The graph window's client area: 439 x 370 pixels at (316, 7).
window=439x370+316+7
row=150 # a row inside the plot area

# The abscissa the x readout shows with the pointer on screen column $1.
abscissa_at() {
  xdotool mousemove "$1" "$row"
  sleep 0.3
  xdotool mousemove_relative 1 0 mousemove_relative -- -1 0 # a move inside the window, if the last one came from outside
  sleep 0.2
  text_of 1015 | awk '{ sub("D", "E", $3); print $3 }' # the format writes its exponent with D
}

# The screen column whose abscissa is nearest to $1, from the readouts at two columns where
# ln(x) is defined in every framing of the journey (where it is not, the readouts are empty).
column_of() {
  local a b
  a=$(abscissa_at 560)
  b=$(abscissa_at 680)
  [ -n "$a" ] && [ -n "$b" ] || fail "no x readout at the columns 560 and 680 ($a, $b)"
  awk -v a="$a" -v b="$b" -v x="$1" 'BEGIN { printf "%d", 560 + (x - a) * 120 / (b - a) + 0.5 }'
}

# The field's number, failing unless it lies within $3 of $2.
expect_near() {
  local shown
  shown=$(text_of "$1")
  echo "$journey: $1 shows '$shown'"
  awk -v v="$shown" -v want="$2" -v tol="$3" 'BEGIN { d = v - want; exit !(d < tol && -d < tol) }' ||
    fail "control $1 shows '$shown', not $2 within $3"
}

last_sum=""
# The graph window on screen must show a red curve, and not the picture of the step before.
expect_new_picture() {
  sleep 0.5
  import -window root shot.png
  convert shot.png -crop "$window" +repage window.png
  local red sum
  red=$(convert window.png txt:- | grep -c "#FF0000" || true)
  sum=$(md5sum <window.png | cut -d' ' -f1)
  echo "$journey: $1: $red red pixels"
  [ "$red" -gt 100 ] || fail "$1: no curve on the screen"
  [ "$sum" != "$last_sum" ] || fail "$1: the picture did not change"
  last_sum=$sum
}

draw_ln_x
expect_new_picture "drawn"

column=$(column_of 1)
xdotool mousemove "$column" "$row" click 4 # the wheel away from the user
sleep 1
expect_near 1005 -0.5 0.02
expect_near 1006 1.5 0.02
expect_new_picture "first wheel turn"

column=$(column_of 1)
xdotool mousemove "$column" "$row" click 4
sleep 1
expect_near 1005 0.25 0.02
expect_near 1006 1.25 0.02
expect_new_picture "second wheel turn"
second_left=$(text_of 1005)
second_right=$(text_of 1006)

# A band from x = 0.5 to x = 1 across the middle rows.
from=$(column_of 0.5)
to=$(column_of 1)
xdotool mousemove "$from" 100 mousedown 1 mousemove $(((from + to) / 2)) 150 mousemove "$to" 200
sleep 0.3
if [ -n "$shots" ]; then
  import -window root shot.png
  convert shot.png -crop 761x440+0+0 +repage "$shots/zoom.png"
fi
xdotool mouseup 1
sleep 1
expect_near 1005 0.5 0.01
expect_near 1006 1 0.01
ymin=$(text_of 1025)
ymax=$(text_of 1026)
echo "$journey: the band's limits $ymin .. $ymax"
awk -v lo="$ymin" -v hi="$ymax" 'BEGIN { exit !(lo < hi && lo > -3 && hi < 1) }' ||
  fail "the band gave the limits '$ymin' .. '$ymax'"
expect_new_picture "rubber band"

# The pop-up menu's entries: Copy, Save, Print, Sampled picture, Mark all zeros, Mark extrema,
# Back, Home.
xdotool mousemove 540 "$row" click 3
sleep 0.8
xdotool key Down Down Down Down Down Down Down Return # Back
sleep 1
expect_text 1005 "$second_left" exact
expect_text 1006 "$second_right" exact
expect_new_picture "Back"

xdotool mousemove 540 "$row" click 3
sleep 0.8
xdotool key Down Down Down Down Down Down Down Down Return # Home
sleep 1
expect_text 1005 "-2.0" exact
expect_text 1006 "2.0" exact
expect_new_picture "Home"

exit_twice 715 423
echo "$journey: zoomed twice with the wheel, dragged a band, went Back and Home, and ended with 0"
