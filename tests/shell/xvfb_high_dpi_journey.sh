#!/usr/bin/env bash
# The real program on a real X server whose screen is scaled by 2 (QT_SCALE_FACTOR=2): ln(x)
# drawn as the other journeys draw it must show in the graph window as its backing bitmap (the
# picture curvimo-cli draws for the same input, the same drawing into a surface of the window's
# size) scaled by 2, every pixel a 2 x 2 block; the pointer on either half of a pixel gives that
# pixel's readout, read as a screen reader reads it; the cursor line follows the pointer by
# exclusive-or and erases exactly. Usage: xvfb_high_dpi_journey.sh PROGRAM CLI
set -euo pipefail
program=$(realpath "$1")
cli=$(realpath "$2")

source "$(dirname "$0")/xvfb_lib.sh"
source "$(dirname "$0")/atspi_lib.sh"
journey="high-DPI journey"
scale=2
xvfb_screen=2048x1536x24
run_under_session_bus "$0" "$@"
start_accessibility_bus
export QT_SCALE_FACTOR=$scale
start_program "$program"
wait_for_tree

# The graph window's client area: at (316, 7) of the dialog, 439 x 370 program pixels.
client_x=316 client_y=7
region=$((439 * scale))x$((370 * scale))+$((client_x * scale))+$((client_y * scale))

draw_ln_x

env -u QT_SCALE_FACTOR QT_QPA_PLATFORM=offscreen "$cli" plot "ln(x)" --from -2.0 --to 2.0 \
  -o bitmap.png >/dev/null 2>&1 || fail "curvimo-cli plot failed"
convert bitmap.png -scale 200% bitmap2.png # nearest neighbour: each pixel a 2 x 2 block
# How many screen pixels of the graph window differ from the backing bitmap scaled by 2, with
# the pointer off the plot (no cursor line).
differing() {
  xdotool mousemove 0 0
  sleep 0.5
  import -window root shot.png
  convert shot.png -crop "$region" +repage window.png
  compare -metric AE window.png bitmap2.png diff.png 2>&1 || true
}
shown=$(differing)
echo "$journey: $shown screen pixels differ from the backing bitmap scaled by 2"
[ "$shown" = 0 ] || fail "the picture is not its backing bitmap scaled by 2 ($shown pixels differ)"

# Readouts: the pointer on either screen column of program pixel column $1 (row 150) gives
# the same x; the next program pixel column gives the next.
readout_at() {
  xdotool mousemove $(((client_x + $1) * scale + $2)) $(((client_y + 150) * scale + $2))
  sleep 0.3
  accessible_name label "x = "
}
left=$(readout_at 250 0)
right=$(readout_at 250 1)
next=$(readout_at 251 0)
echo "$journey: readouts at 250 (both halves) and 251: '$left' '$right' '$next'"
[[ "$left" == "x = "* ]] || fail "no readout under the pointer: '$left'"
[ "$left" = "$right" ] || fail "the two halves of one pixel read '$left' and '$right'"
[ "$left" != "$next" ] || fail "the next pixel reads the same x '$next'"

# The cursor line, moved by exclusive-or from column 300 to 250 (right of 0, away from the gray
# band, whose tooltip would cover the window): the screen columns where the window differs from
# the picture, with the pointer on screen column $1 of the window.
line_columns() {
  xdotool mousemove $((client_x * scale + $1)) $(((client_y + 150) * scale))
  sleep 0.5
  import -window root shot.png
  convert shot.png -crop "$region" +repage window.png
  compare window.png bitmap2.png -compose src -highlight-color black -lowlight-color white \
    diff.png 2>/dev/null || true
  convert diff.png txt:- | awk -F'[,:]' '/#000000/ { print $1 }' | sort -un | tr '\n' ' '
}
line_columns $((300 * scale)) >/dev/null
odd=$(line_columns $((250 * scale + 1)))
even=$(line_columns $((250 * scale)))
echo "$journey: the cursor line on screen columns $odd (pointer on the right half), $even (left)"
[ -n "$odd" ] && [ "$odd" = "$even" ] || fail "the two halves of one pixel give the lines $odd / $even"
[[ " $odd" == *" $((250 * scale)) $((250 * scale + 1)) "* ]] ||
  fail "the line is not on the pixel under the pointer: $odd"
for column in $odd; do
  # Whole program pixels only, and nothing left of the line at 300.
  [ $((column % 2)) = 0 ] && [[ " $odd" != *" $((column + 1)) "* ]] && fail "half a pixel at $column"
  [ $((column % 2)) = 1 ] && [[ " $odd" != *" $((column - 1)) "* ]] && fail "half a pixel at $column"
  [ "$column" -lt $((290 * scale)) ] || fail "the old line was not erased: $odd"
done

exit_twice 715 423
echo "$journey: the picture, the readouts and the cursor line hold at scale 2; ended with 0"
