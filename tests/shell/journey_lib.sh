# Shared steps of the tests that drive the real program on a real X server; sourced by them,
# after they set journey_name (the prefix of every line they write).

# Runs the calling script again under xvfb-run, unless it already runs there. Call it with the
# script's arguments, before anything else.
journey_under_xvfb() {
  [ -n "${CURVIMO_JOURNEY_INNER:-}" ] && return 0
  local tool
  for tool in xvfb-run xdotool convert; do
    command -v "$tool" >/dev/null && continue
    echo "xvfb-run, xdotool and imagemagick are needed (scripts/setup.sh installs them)" >&2
    exit 1
  done
  export CURVIMO_JOURNEY_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
}

# Starts PROGRAM in a fresh working directory (removed at the end) with what it writes going to
# texts.txt; sets pid. Its first window is not waited for.
journey_start() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  unset QT_QPA_PLATFORM
  # Under the sanitizers the system's display libraries keep allocations to the end.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
  "$1" >texts.txt &
  pid=$!
}

# Waits for the start dialog, presses its mode button "single" (y = f(x)) or "family"
# (y = f(x,p)) and waits for that analysis dialog.
journey_open_analysis_dialog() {
  timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null ||
    fail "no window appeared"
  sleep 0.5
  if [ "$1" = family ]; then
    click 180 266 # middle of "Parametrized function y=f(x,p), where p - parameter"
    timeout 10 xdotool search --sync --onlyvisible --name "y=f\(x,p\)" >/dev/null ||
      fail "the family dialog did not open"
  else
    click 180 228 # middle of "Function y=f(x)"
    timeout 10 xdotool search --sync --onlyvisible --name "y=f\(x\)" >/dev/null ||
      fail "the single-function dialog did not open"
  fi
  sleep 0.3
}

fail() {
  echo "$journey_name: $*" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
}

# Clicks at a point of the screen (no window manager: every dialog sits at the origin).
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

# The text of control $1 in what the program writes now (SIGUSR1 makes it write what its dialogs
# show, also during a sweep's pause).
text_of() {
  : >texts.txt
  kill -USR1 "$pid"
  sleep 0.5
  awk -F '\t' -v id="$1" '$1 == id { print $2 }' texts.txt | tail -n 1
}

# Fails unless control $1 shows text starting with $2 (exactly $2 with a third argument "exact").
expect_text() {
  local shown
  shown=$(text_of "$1")
  echo "$journey_name: $1 shows '$shown'"
  if [ "${3:-}" = exact ]; then
    [ "$shown" == "$2" ] || fail "control $1 shows '$shown', not '$2'"
  else
    [[ "$shown" == "$2"* ]] || fail "control $1 shows '$shown', not '$2...'"
  fi
}

# Waits up to ten seconds for the program to end and fails unless it ended with 0.
journey_expect_end() {
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "still running after $1"
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "exit code $status"
}
