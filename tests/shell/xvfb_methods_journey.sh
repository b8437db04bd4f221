#!/usr/bin/env bash
# A zero and an integral found through the real window on a real X server, driven with xdotool:
# DZBREN on cos(x)-x between 0 and 1 (the pointer then rests on its result lines, which show
# the run's proven receipt), DZBREN on tan(x) between 1 and 2 (a pole, the run fails), then DQDAGP on ln(abs(x-1)) over [0, 3] with the singular point 1. The result lines are read back from the running program (SIGUSR1 makes it
# write what its dialogs show). Usage: xvfb_methods_journey.sh PROGRAM [SHOTS_DIR]
set -euo pipefail
program=$(realpath "$1")
shots=${2:+$(realpath "$2")}

source "$(dirname "$0")/xvfb_lib.sh"
journey="methods journey"
program_output=texts.txt
run_under_xvfb "$0" "$@"
start_program "$program"

shot() {
  [ -n "$shots" ] || return 0
  import -window root -crop 761x440+0+0 "$shots/$1"
}

open_analysis_dialog 180 228 "y=f\(x\)" # "Function y=f(x)"

# Zero: cos(x)-x, the README's example, on [-2, 2] with the manual limits as they stand.
draw_for_zero "cos(x)-x"
click 400 422 # Select method
click 60 309  # Ready: DZBREN
type_into 130 218 0
type_into 130 243 1
click 60 271 # Start
expect_text 1113 "Number of iterations used ="
expect_text 1114 "Xzero =  7.3909"
shot funsimp-zero.png

# The pointer rests on the result lines: the receipt appears below them.
import -window root -crop 300x90+160+340 before.png
xdotool mousemove 150 320
sleep 0.3
xdotool mousemove 158 324
sleep 1.5
import -window root -crop 300x90+160+340 after.png
[ "$(compare -metric AE before.png after.png null: 2>&1 || true)" != 0 ] ||
  fail "no receipt appeared over the zero's result lines"
shot receipt-tooltip.png
# It is the proof's receipt: the verdict, then the proof in words before the run's figures.
: >"$program_output"
kill -USR1 "$pid"
sleep 0.5
receipt=$(awk -F '\t' '$1 == "tooltip" { print $2 }' "$program_output")
echo "$journey: receipt shown: $receipt"
[ "$(sed -n 1p <<<"$receipt")" = "Verdict: zero, proven, unique" ] ||
  fail "the receipt's verdict is not the proven one"
[[ "$(sed -n 2p <<<"$receipt")" == "proof: F is continuous on "*" and changes sign there" ]] ||
  fail "the receipt does not tell the proof first"

# Brent on tan(x) from 1 to 2 "converges" on the pole at pi/2: the run fails, saying so.
click 155 271 # Cancel
click 579 423 # New function/data
type_into 172 43 "tan(x)"
click 55 73   # Ready (expression)
click 55 163  # Ready (abscissa), Zero still checked
click 202 369 # Draw
sleep 1
click 400 422 # Select method
click 60 309  # Ready: DZBREN
type_into 130 218 1
type_into 130 243 2
click 60 271 # Start
expect_text 1113 "The point found is a pole of F, not a zero" exact
expect_text 1114 "X =  1.5708"

# Integral with a singular point: back to the stages, a new formula and interval.
click 155 271 # Cancel
click 579 423 # New function/data
type_into 172 43 "ln(abs(x-1))"
click 55 73
type_into 95 131 0
type_into 265 131 3
click 55 163
click 60 320  # Integral (Zero is unchecked by it)
click 202 369 # Draw
sleep 1
click 400 422 # Select method
xdotool key Down # DQDAGP, the list has the focus
sleep 0.3
click 60 309   # Ready: DQDAGP
click 169 188  # Singularity properties
type_into 88 171 1
type_into 224 127 1
click 73 325   # OK
type_into 202 219 0
type_into 202 244 3
click 59 271 # Start
expect_text 1139 "Integral = -1.61370564D+00"
expect_text 1140 "Error estimation ="
shot funsimp-dqdagp.png

exit_twice 715 423
echo "methods journey: found the zero with its proof, the pole refused and the integral in the real window, ended with 0"
