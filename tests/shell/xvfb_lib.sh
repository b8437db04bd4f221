# What the scripts that drive the real program on a real X server share: the run under
# xvfb-run, the program started in a scratch folder, clicks and typing, the texts the program
# shows, failing, drawing ln(x), drawing a function for a zero, drawing a family, and the end by
# Exit.
# Sourced by them; each sets `journey` to the name its messages carry.

# Runs the script ($1, with the arguments after it) again under xvfb-run, unless it runs there.
run_under_xvfb() {
  [ -z "${CURVIMO_XVFB_INNER:-}" ] || return 0
  for tool in xvfb-run xdotool convert; do
    command -v "$tool" >/dev/null || {
      echo "xvfb-run, xdotool and imagemagick are needed (scripts/setup.sh installs them)" >&2
      exit 1
    }
  done
  export CURVIMO_XVFB_INNER=1
  exec xvfb-run -a -s "-screen 0 ${xvfb_screen:-1024x768x24}" bash "$@"
}

# Starts the program ($1) in a scratch folder that goes when the script ends; its id in $pid.
# Its standard output goes to the file $program_output of that folder when the script sets it.
start_program() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  unset QT_QPA_PLATFORM
  # The toolkit's own settings (the file dialog's history) stay in the scratch folder.
  export XDG_CONFIG_HOME="$work/config"
  # Appended, so that the script can empty the file while the program writes to it.
  if [ -n "${program_output:-}" ]; then "$1" >>"$program_output" & else "$1" & fi
  pid=$!
}

fail() {
  echo "$journey: $*" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
}

# Clicks at a point of the screen (no window manager: every dialog sits at the origin), given
# in the program's pixels ($scale screen pixels each), then gives the program $click_pause
# seconds.
click() {
  xdotool mousemove $(($1 * ${scale:-1})) $(($2 * ${scale:-1})) click 1
  sleep "${click_pause:-0.4}"
}

# Replaces the text of the field under (x, y).
type_into() {
  click "$1" "$2"
  xdotool key ctrl+a BackSpace type -- "$3"
  sleep 0.2
}

# The text of control $1 in what the program writes now (SIGUSR1 makes it write what its dialogs
# show, also during a sweep's pause); needs program_output set before start_program.
text_of() {
  : >"$program_output"
  kill -USR1 "$pid"
  sleep 0.5
  awk -F '\t' -v id="$1" '$1 == id { print $2 }' "$program_output" | tail -n 1
}

# Fails unless control $1 shows text starting with $2 (exactly $2 with a third argument "exact").
expect_text() {
  local shown
  shown=$(text_of "$1")
  echo "$journey: $1 shows '$shown'"
  if [ "${3:-}" = exact ]; then
    [ "$shown" == "$2" ] || fail "control $1 shows '$shown', not '$2'"
  else
    [[ "$shown" == "$2"* ]] || fail "control $1 shows '$shown', not '$2...'"
  fi
}

# After the last Exit: the program must end within ten seconds, with exit code 0.
expect_clean_end() {
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then fail "still running after Exit"; fi
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "exit code $status"
}

# Waits for the start dialog, presses its mode button at ($1, $2) and waits for the analysis
# dialog whose title matches $3.
open_analysis_dialog() {
  timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null || fail "no window appeared"
  sleep 0.5
  click "$1" "$2"
  timeout 10 xdotool search --sync --onlyvisible --name "$3" >/dev/null ||
    fail "the dialog $3 did not open"
  sleep 0.3
}

# The single-function path: "Function y=f(x)", ln(x) typed into the formula field, Ready, the
# default limits -2.0 to 2.0, Auto-detection, Draw; returns once the picture is drawn.
draw_ln_x() {
  open_analysis_dialog 180 228 "y=f\(x\)" # "Function y=f(x)"
  click 172 43                             # the formula field
  xdotool key ctrl+a type "ln(x)"
  click 55 73   # Ready (expression)
  click 55 163  # Ready (abscissa limits), -2.0 to 2.0 as they stand
  click 238 228 # Auto-detection
  click 202 369 # Draw
  sleep 1.5
}

# From the formula stage of y=f(x): the formula $1 typed, Ready, the limits as they stand, Zero
# checked, Draw; returns once the picture is drawn.
draw_for_zero() {
  type_into 172 43 "$1"
  click 55 73   # Ready (expression)
  click 55 163  # Ready (abscissa)
  click 215 320 # Zero
  click 202 369 # Draw
  sleep 1
}

# The family dialog's stages from its formula to Draw: the formula $1 typed into the field (the
# text there kept when $1 is empty), Ready, the limits -2.0 to 2.0 as they stand, the sweep
# mode $2 ("automatic" refresh or "step" by step confirmation), in automatic mode a delay of $3
# seconds set through "Set Delay" when $3 is given, Ready with the parameters 0.0 to 10.0 by
# 1.0 as they stand, Auto-detection (nothing changes when it is chosen already), Draw. Returns
# at once: a sweep drops the input that comes while it draws.
draw_family() {
  [ -z "$1" ] || type_into 190 43 "$1"
  click 55 73  # Ready (expression)
  click 55 163 # Ready (abscissa limits)
  case "$2" in
    automatic) click 81 247 ;; # Automatic refresh
    step) click 249 247 ;;     # Step by step confirmation
    *) fail "no sweep mode '$2'" ;;
  esac
  if [ -n "${3:-}" ]; then
    click 190 275 # Set Delay; its field has the focus
    xdotool type "$3"
    xdotool key Return
    sleep 0.4
  fi
  click 55 275  # Ready (parameter limits)
  click 275 342 # Auto-detection
  click 169 412 # Draw, placed under the ordinate group
}

# Exit of the analysis dialog, whose middle is at ($1, $2), then Exit of the start dialog.
exit_twice() {
  click "$1" "$2"
  click 88 306
  expect_clean_end
}
