#!/usr/bin/env bash
# Smoke test on a real X server: curvimo starts, shows the start dialog collapsed at the screen
# origin, and ends with exit code 0 when Exit is pressed. Usage: xvfb_smoke.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")

if [ -z "${CURVIMO_SMOKE_INNER:-}" ]; then
  command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || {
    echo "xvfb-run and xdotool are needed (scripts/setup.sh installs them)" >&2
    exit 1
  }
  export CURVIMO_SMOKE_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset QT_QPA_PLATFORM
"$program" &
pid=$!

fail() {
  echo "smoke: $*" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
}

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
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running after Exit was pressed"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
echo "smoke: started, showed the start dialog, ended with 0 on Exit"
