#!/usr/bin/env bash
# Takes the screenshots in docs/ under xvfb-run: the start dialog and the compact analysis dialogs
# from the program itself (driven with xdotool), two help dialogs opened by show_dialog, and the
# pictures the journeys through ln(x) and its fault tooltip, tan(x) and its poles, the methods,
# the family, the picture export, the zoom and the derivative leave, and curvimo-cli's picture
# of a tracked zero.
# Usage: screenshots.sh BUILD_DIR [OUT_DIR]
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
out=$(realpath "${2:-$(dirname "$0")/../../docs}")

if [ -z "${CURVIMO_SHOTS_INNER:-}" ]; then
  export CURVIMO_SHOTS_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$build" "$out"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset QT_QPA_PLATFORM

# Waits for a window of pid and saves the screen area of that window.
shoot() {
  local pid=$1 file=$2 window
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | tail -n 1)
  sleep 0.5
  import -window root -crop "$(xdotool getwindowgeometry "$window" |
    awk '/Geometry/ {split($2, s, "x")} /Position/ {split($2, p, ",")} END {printf "%dx%d+%d+%d", s[1], s[2], p[1], p[2]}')" \
    "$out/$file"
  echo "wrote $out/$file"
}

# The program: start dialog, then each mode button (middles of 1001 and 1002), then Exit.
"$build/shell/curvimo" &
pid=$!
shoot "$pid" start-dialog.png
xdotool mousemove 180 228 click 1
shoot "$pid" funsimp-compact.png
xdotool key Escape # Exit of the analysis dialog
sleep 0.5
xdotool mousemove 180 266 click 1
shoot "$pid" funpar-compact.png
xdotool key Escape
sleep 0.5
xdotool mousemove 88 306 click 1 # Exit of the start dialog
# Gives the program five seconds to end by itself, then ends it.
wait_close() { for _ in $(seq 1 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done; kill "$1"; }
wait_close "$pid"
wait "$pid" || echo "curvimo did not end with 0 on Exit" >&2

for name in SUPPFUNS BECARE; do
  "$build/tests/dialogs/show_dialog" "$name" &
  pid=$!
  shoot "$pid" "$(echo "$name" | tr 'A-Z' 'a-z').png"
  kill "$pid"
  wait_close "$pid"
done

# The journeys leave their pictures of the real dialog.
CURVIMO_XVFB_INNER=1 bash "$here/xvfb_fault_tooltip_journey.sh" "$build/shell/curvimo" "$out"
CURVIMO_XVFB_INNER=1 bash "$here/xvfb_poles_journey.sh" "$build/shell/curvimo" "$out"
CURVIMO_XVFB_INNER=1 bash "$here/xvfb_methods_journey.sh" "$build/shell/curvimo" "$out"
CURVIMO_XVFB_INNER=1 bash "$here/xvfb_family_journey.sh" "$build/shell/curvimo" "$out"
CURVIMO_XVFB_INNER=1 bash "$here/xvfb_export_journey.sh" "$build/shell/curvimo" \
  "$out/picture-menu.png"
CURVIMO_XVFB_INNER=1 bash "$here/xvfb_zoom_journey.sh" "$build/shell/curvimo" "$out"
CURVIMO_XVFB_INNER=1 bash "$here/xvfb_derivative_journey.sh" "$build/shell/curvimo" "$out"

# curvimo-cli's picture of a zero followed across a family until it is gone.
"$build/cli/curvimo-cli" track zero brent "x^2+p" --a 0 --b 2 --p -1:1:0.05 \
  -o "$out/track-zero.png" >/dev/null
echo "wrote $out/track-zero.png"
