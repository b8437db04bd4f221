#!/usr/bin/env bash
# A zero and an integral found through the real window on a real X server, driven with xdotool:
# DZBREN on sin(3.14*x) between 0.5 and 1.5, then DQDAGP on ln(abs(x-1)) over [0, 3] with the
# singular point 1. The result lines are read back from the running program (SIGUSR1 makes it
# write what its dialogs show). Usage: xvfb_methods_journey.sh PROGRAM [SHOTS_DIR]
set -euo pipefail
program=$(realpath "$1")
shots=${2:+$(realpath "$2")}

if [ -z "${CURVIMO_JOURNEY_INNER:-}" ]; then
  command -v xvfb-run >/dev/null && command -v xdotool >/dev/null && command -v convert >/dev/null || {
    echo "xvfb-run, xdotool and imagemagick are needed (scripts/setup.sh installs them)" >&2
    exit 1
  }
  export CURVIMO_JOURNEY_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset QT_QPA_PLATFORM
"$program" >texts.txt &
pid=$!

fail() {
  echo "methods journey: $*" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
}
click() {
  xdotool mousemove "$1" "$2" click 1
  sleep 0.4
}
# Replaces the text of the field under (x, y).
type_into() {
  click "$1" "$2"
  xdotool key ctrl+a BackSpace type "$3"
  sleep 0.2
}
# The text of control $1 in what the program writes now.
text_of() {
  : >texts.txt
  kill -USR1 "$pid"
  sleep 0.5
  awk -F '\t' -v id="$1" '$1 == id { print $2 }' texts.txt | tail -n 1
}
# Fails unless control $1 shows text starting with $2.
expect_text() {
  local shown
  shown=$(text_of "$1")
  echo "methods journey: $1 shows '$shown'"
  [[ "$shown" == "$2"* ]] || fail "control $1 shows '$shown', not '$2...'"
}
shot() {
  [ -n "$shots" ] || return 0
  import -window root -crop 761x440+0+0 "$shots/$1"
}

timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null || fail "no window appeared"
sleep 0.5
click 180 228 # "Function y=f(x)"
timeout 10 xdotool search --sync --onlyvisible --name "y=f\(x\)" >/dev/null ||
  fail "the single-function dialog did not open"

# Zero: sin(3.14*x) as it stands, on [-2, 2] with the manual limits as they stand.
click 55 73   # Ready (expression)
click 55 163  # Ready (abscissa)
click 215 320 # Zero
click 202 369 # Draw
sleep 1
click 400 422 # Select method
click 60 309  # Ready: DZBREN
type_into 130 218 0.5
type_into 130 243 1.5
click 60 271 # Start
expect_text 1113 "Number of iterations used ="
expect_text 1114 "Xzero =  1.0005"
shot funsimp-zero.png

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

click 715 423 # Exit of the analysis dialog
click 88 306  # Exit of the start dialog
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running after Exit twice"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
echo "methods journey: found the zero and the integral in the real window, ended with 0"
