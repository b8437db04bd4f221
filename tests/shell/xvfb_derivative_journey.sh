#!/usr/bin/env bash
# Show derivative in the real program on a real X server, from the keyboard: ln(x) drawn on
# -2.0 .. 2.0, the picture's pop-up menu opened with Shift+F10 and its last entry, "Show
# derivative", chosen with Up and Enter. The dialog must grow by the f'(x) readout's row, and
# the picture hold 1/x dashed in blue, meeting the red ln(x) where ln(x) = 1/x (x = 1.763),
# above it left of there and below right of there, with gaps between its dashes; the readout
# must read 1/x at the pointer's abscissa and name the fault of ln(x) left of 0. Unchecked again
# the same way, the readout and its row go and the picture is the one before, to the pixel. Then
# Exit twice and exit code 0.
# Usage: xvfb_derivative_journey.sh PROGRAM [SHOT_DIR]
# With SHOT_DIR, the dialog with the derivative and its readout is saved there as derivative.png.
set -euo pipefail
program=$(realpath "$1")
shots=${2:+$(realpath "$2")}

source "$(dirname "$0")/xvfb_lib.sh"
journey="derivative journey"
program_output=texts.txt
run_under_xvfb "$0" "$program" ${shots:+"$shots"}
start_program "$program"

# The graph window's client area: 439 x 370 pixels at (316, 7).
window=439x370+316+7
window_left=316
row=150 # a row inside the plot area

# The graph window as the screen shows it now, into the file $1.
grab_window() {
  import -window root shot.png
  convert shot.png -crop "$window" +repage "$1"
}

# The pointer to screen column $1 on the row, moved a pixel and back so that the window hears a
# move inside it even when the last one came from elsewhere.
point_at() {
  xdotool mousemove "$1" "$row"
  sleep 0.3
  xdotool mousemove_relative 1 0 mousemove_relative -- -1 0
  sleep 0.2
}

# The number of a readout ($1) as awk reads it: the format writes its exponent with D.
number_of() {
  text_of "$1" | awk '{ s = $NF; sub("D", "E", s); print s }'
}

# The screen column whose abscissa is nearest to $1, from the x readouts at columns 560 and 680
# (where ln(x) is defined, so that the readouts are there).
column_of() {
  local a b
  point_at 560
  a=$(number_of 1015)
  point_at 680
  b=$(number_of 1015)
  [ -n "$a" ] && [ -n "$b" ] || fail "no x readout at the columns 560 and 680 ($a, $b)"
  awk -v a="$a" -v b="$b" -v x="$1" 'BEGIN { printf "%d", 560 + (x - a) * 120 / (b - a) + 0.5 }'
}

# The rows of the colour $2 in the window's column $3 of the picture $1, one a line.
rows_of() {
  convert "$1" -crop "1x370+$3+0" +repage txt:- | awk -v colour="$2" '
    index($0, colour) { split($1, at, "[,:]"); print at[2] }'
}

# The first row of the colour $2 in the columns from $1 on, in the first of them that holds it
# (a dash may leave a column out).
first_row_from() {
  local c found=""
  for c in $(seq "$1" $(($1 + 6))); do
    found=$(rows_of derivative.png "$2" "$c" | head -n 1)
    [ -z "$found" ] || break
  done
  echo "$found"
}

# The blue row minus the red row at the abscissa $1.
side_of() {
  local c blue_row red_row
  c=$(($(column_of "$1") - window_left))
  blue_row=$(first_row_from "$c" "#0000FF")
  red_row=$(first_row_from "$c" "#FF0000")
  [ -n "$blue_row" ] && [ -n "$red_row" ] || fail "no blue or no red near x = $1"
  echo $((blue_row - red_row))
}

# Pressed in the dialog: Shift+F10 opens the picture's menu, Up goes to its last entry.
toggle_derivative() {
  xdotool key shift+F10
  sleep 0.8
  xdotool key Up Return
  sleep 1.5
}

# The analysis dialog's size on the screen.
dialog_size() {
  xdotool getwindowgeometry "$(xdotool search --onlyvisible --name "y=f\(x\)" | head -n 1)" |
    awk '/Geometry/ { print $2 }'
}

draw_ln_x
plain_size=$(dialog_size)
# The pointer off the picture, so that no cursor line is in what is compared.
xdotool mousemove 100 600
sleep 0.3
grab_window before.png
[ -z "$(text_of 1171)" ] || fail "the f'(x) readout is there before Show derivative"

toggle_derivative
expect_text 1170 "y' = " exact
grown_size=$(dialog_size)
echo "$journey: the dialog grew from $plain_size to $grown_size"
[ "${grown_size%x*}" = "${plain_size%x*}" ] && [ "${grown_size#*x}" -gt "${plain_size#*x}" ] ||
  fail "the dialog did not grow by the readout's row ($plain_size, then $grown_size)"
xdotool mousemove 100 600
sleep 0.3
grab_window derivative.png
blue=$(convert derivative.png txt:- | grep -c "#0000FF" || true)
echo "$journey: $blue blue pixels"
# ln(x) takes the ordinates up to ln(2) = 0.69, so 1/x shows from x = 1.44 on.
[ "$blue" -gt 20 ] || fail "no derivative on the screen ($blue blue pixels)"

# Where ln(x) = 1/x the blue curve meets the red one; left of there it lies above, right below.
meet=$(($(column_of 1.7632) - window_left))
near=""
for c in $(seq $((meet - 3)) $((meet + 3))); do
  for b in $(rows_of derivative.png "#0000FF" "$c"); do
    for r in $(rows_of derivative.png "#FF0000" "$c"); do
      if [ $((b - r)) -le 3 ] && [ $((r - b)) -le 3 ]; then near=$c; fi
    done
  done
done
[ -n "$near" ] || fail "the blue curve does not meet ln(x) at x = 1.763 (columns around $meet)"
above=$(side_of 1.5)
below=$(side_of 1.95)
echo "$journey: blue minus red rows at x = 1.5: $above, at x = 1.95: $below"
[ "$above" -lt -10 ] || fail "at x = 1.5 the blue curve is not above ln(x)"
[ "$below" -gt 10 ] || fail "at x = 1.95 the blue curve is not below ln(x)"
# Dashed: along the blue curve from x = 1.5 to x = 1.95 some columns hold no blue.
gaps=0
from=$(($(column_of 1.5) - window_left))
to=$(($(column_of 1.95) - window_left))
for c in $(seq "$from" "$to"); do
  [ -n "$(rows_of derivative.png "#0000FF" "$c")" ] || gaps=$((gaps + 1))
done
echo "$journey: $gaps of the columns from x = 1.5 to x = 1.95 without blue"
[ "$gaps" -gt 0 ] && [ "$gaps" -lt $(((to - from) / 2)) ] ||
  fail "the derivative is not drawn dashed ($gaps gaps)"

# The readout: f'(x) = 1/x at the pointer's abscissa, and the fault of ln(x) left of 0.
point_at "$(column_of 1.5)"
x=$(number_of 1015)
slope=$(number_of 1171)
echo "$journey: at x = $x the f'(x) readout shows '$(text_of 1171)'"
awk -v x="$x" -v s="$slope" 'BEGIN { d = x * s - 1; exit !(d < 0.002 && -d < 0.002) }' ||
  fail "the f'(x) readout shows '$slope' at x = $x, not 1/x"
if [ -n "$shots" ]; then
  import -window root shot.png
  convert shot.png -crop "$grown_size+0+0" +repage "$shots/derivative.png"
  echo "wrote $shots/derivative.png"
fi
point_at 400
expect_text 1015 "" exact
expect_text 1171 "Math Exception - argument domain error..." exact

toggle_derivative
[ -z "$(text_of 1170)" ] || fail "the f'(x) readout is still shown after unchecking"
[ "$(dialog_size)" = "$plain_size" ] || fail "the dialog is $(dialog_size), not $plain_size again"
xdotool mousemove 100 600
sleep 0.3
grab_window after.png
differ=$(compare -metric AE before.png after.png null: 2>&1 || true)
echo "$journey: unchecked, $differ pixels differ from the picture before"
[ "$differ" = 0 ] || fail "unchecked, the picture is not the one before ($differ pixels differ)"

exit_twice 715 423
echo "$journey: showed f' and its readout from the keyboard, took them away again, and ended with 0"
