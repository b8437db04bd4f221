#!/usr/bin/env bash
# The real program read through AT-SPI, as a screen reader reads it, on a real X server driven
# with xdotool: the start dialog's buttons; in y=f(x) the edit fields named by their labels,
# the ordinate rules as radio buttons, the graph window of ln(x) as an image that says what it
# shows, the f'(x) readout of Show derivative named by its label; then DZBREN on cos(x)-x between 0 and 1, the method list's entries, the parameter
# fields' names, and the result lines, whose new texts must be announced.
# Usage: xvfb_access_journey.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")

source "$(dirname "$0")/xvfb_lib.sh"
source "$(dirname "$0")/atspi_lib.sh"
journey="accessibility journey"
run_under_session_bus "$0" "$@"
start_accessibility_bus
start_program "$program"
wait_for_tree

# The start dialog.
timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null || fail "no window appeared"
for button in "Function  y=f(x)" "Parametrized function  y=f(x,p), where p - parameter" \
  "Exit" "About >>"; do
  expect_accessible "push button" "$button"
done
expect_accessible label "Curvimo"
expect_accessible dialog "Curvimo" # it has no caption: its first text names it

# y=f(x): each field named by the label beside it, stage by stage.
open_analysis_dialog 180 228 "y=f\(x\)" # "Function y=f(x)"
expect_accessible text "y"
click 172 43 # the formula field
xdotool key ctrl+a type "ln(x)"
click 55 73 # Ready (expression)
expect_accessible label "OK. Your expression is accepted..."
expect_accessible label "x_left = "
expect_accessible text "x_left"
expect_accessible text "x_right"
click 55 163 # Ready (abscissa limits)
expect_accessible text "ymin"
expect_accessible text "ymax"
expect_accessible "radio button" "Integral"
expect_accessible "radio button" "Zero"
click 238 228 # Auto-detection
expect_accessible "radio button" "Auto-detection" --state checked
expect_accessible "radio button" "Manual" --not checked
click 202 369 # Draw
sleep 1.5
expect_accessible image "Graph of y = ln(x)" --description "y = ln(x)" \
  --description "x from -2.000D+00 to 2.000D+00" \
  --description "Gray band: Math Exception - argument domain error"
# Show derivative from the keyboard (the menu's last entry): its readout reads as a text named
# by its label. Then unchecked again.
xdotool key shift+F10
sleep 0.8
xdotool key Up Return
sleep 1.5
expect_accessible text "y'"
xdotool key shift+F10
sleep 0.8
xdotool key Up Return
sleep 1.5

# A zero of cos(x)-x: the method list, DZBREN's fields, and its result lines.
click 579 423 # New function/data
draw_for_zero "cos(x)-x"
expect_accessible image "Graph of y = cos(x)-x" --description "y = cos(x)-x"
click 400 422 # Select method
"$atspi_python" "$atspi_read" items "$pid" Program DZBREN DZREAL ||
  fail "the method list does not read DZBREN, DZREAL"
click 60 309 # Ready: DZBREN
for field in "Absolute error" "Relative error" "Maximum iterations" "Left point" "Right point"; do
  expect_accessible text "$field"
done
type_into 130 218 0
type_into 130 243 1
# The result lines change while the pointer rests on Start: a reader must hear it.
"$atspi_python" "$atspi_read" listen heard.txt 4 &
listener=$!
sleep 1
click 60 271 # Start
wait "$listener"
expect_accessible label "Number of iterations used =" --prefix
expect_accessible label "Xzero =  7.39091058D-01" --prefix
grep -q "^label	Xzero =  7.39091058D-01" heard.txt ||
  fail "the zero's result line was not announced; heard: $(cat heard.txt)"

exit_twice 715 423
echo "$journey: buttons, labels, named fields, radio buttons, the list, the picture's" \
  "description and the announced result read through AT-SPI, ended with 0"
