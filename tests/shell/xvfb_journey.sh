#!/usr/bin/env bash
# A user's journey through the real program on a real X server, driven with xdotool: the start
# dialog's "Function y=f(x)", ln(x) typed into the formula field, Ready, the default limits,
# Auto-detection, Draw; the screenshot must show the red curve right of 0 and the gray fault
# band left of it in the graph window. Then Exit twice and exit code 0.
# Usage: xvfb_journey.sh PROGRAM [SCREENSHOT.png]
set -euo pipefail
program=$(realpath "$1")
keep=${2:-}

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
"$program" &
pid=$!

fail() {
  echo "journey: $*" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
}
# Clicks at a point of the screen (no window manager: every dialog sits at the origin).
click() {
  xdotool mousemove "$1" "$2" click 1
  sleep 0.4
}
# Pixels of colour $2 (as "#RRGGBB") in the screenshot's rectangle $1 (WxH+X+Y).
count() {
  convert shot.png -crop "$1" +repage txt:- | grep -c "$2" || true
}

timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null || fail "no window appeared"
sleep 0.5
click 180 228 # "Function y=f(x)"
timeout 10 xdotool search --sync --onlyvisible --name "y=f\(x\)" >/dev/null ||
  fail "the single-function dialog did not open"
sleep 0.3
click 172 43 # the formula field
xdotool key ctrl+a type "ln(x)"
click 55 73   # Ready (expression)
click 55 163  # Ready (abscissa limits), -2.0 to 2.0 as they stand
click 238 228 # Auto-detection
click 202 369 # Draw
sleep 1.5
import -window root shot.png
[ -n "$keep" ] && cp shot.png "$keep"

# The graph window fills the picture frame at (315, 6), 440 x 370 pixels.
red_right=$(count 200x300+540+40 "#FF0000")
gray_left=$(count 200x300+340+40 "#A0A0A4")
red_left=$(count 200x300+340+40 "#FF0000")
echo "journey: red right of 0: $red_right, gray left of 0: $gray_left, red left of 0: $red_left"
[ "$red_right" -gt 200 ] || fail "no curve right of 0"
[ "$gray_left" -gt 20000 ] || fail "no gray band left of 0"
[ "$red_left" -eq 0 ] || fail "curve pixels where ln(x) is undefined"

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
echo "journey: drew ln(x) in the real window and ended with 0"
