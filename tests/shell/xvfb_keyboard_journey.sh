#!/usr/bin/env bash
# The keyboard alone, on a real X server: from the start dialog through ln(x), its limits,
# Auto-detection and Zero, Draw, Enter after the picture (which must open the method list, not
# close the dialog), DZBREN between 0.5 and 2, and New function/data, with Tab, Space, Enter and
# typing only; the texts are read back from the running program (SIGUSR1).
# Usage: xvfb_keyboard_journey.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")

source "$(dirname "$0")/xvfb_lib.sh"
journey="keyboard journey"
program_output=texts.txt
run_under_xvfb "$0" "$@"
start_program "$program"

key() {
  xdotool key "$@"
  sleep "${key_pause:-0.4}"
}
# Replaces the text of the focused field.
retype() {
  xdotool key ctrl+a BackSpace type -- "$1"
  sleep 0.2
}

timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null || fail "no window appeared"
sleep 0.5
key space # "Function y=f(x)" has the focus
timeout 10 xdotool search --sync --onlyvisible --name "y=f\(x\)" >/dev/null ||
  fail "Space on the first button did not open the dialog"
sleep 0.3

# The formula field has the focus; Enter in it is the expression stage's Ready.
retype "ln(x)"
key Return
expect_text 1022 "OK. Your expression is accepted"
# The focus is in x_left now.
retype "0.2"
key Tab
retype "3"
key Return
expect_text 1023 "OK. Your input values are accepted"
# Manual has the focus: past Details to Auto-detection, Space; then past Integral to Zero
# (the limits' fields went with Auto-detection), Space.
key Tab Tab
key space
key Tab Tab
key space
key Return # the dialog's button 1: Draw
sleep 1.5
expect_text 1017 "Drawing is complete. Select the method you want,"
# Enter after Draw: "Select method", which now has the focus, opens the method list.
key Return
[ -n "$(text_of 1085)" ] || fail "Enter after Draw did not open the method list"
xdotool search --onlyvisible --name "y=f\(x\)" >/dev/null || fail "the dialog is gone"
key Return # Enter in the list: Ready, DZBREN
expect_text 1115 "DZBREN" exact
# The group's first field has the focus: ERRABS, ERRREL, MAXFN as they stand, then A and B.
key Tab Tab Tab
retype "0.5"
key Tab
retype "2"
key Return # Start
expect_text 1114 "Xzero =  1.0000"
# Cancel sits before the group's fields; then Tab from "Select method" to New function/data.
key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
key space
expect_text 1 "Select method" exact
key Tab
key space
# The formula field has the focus again, and takes a new formula.
retype "x"
key Return
expect_text 1022 "OK. Your expression is accepted"
# Escape is Exit in the analysis dialog; the start dialog's Exit ends the program.
key Escape
sleep 0.5
! xdotool search --onlyvisible --name "y=f\(x\)" >/dev/null || fail "Escape did not end the dialog"
expect_text 1072 "Curvimo" exact # the start dialog
click 88 306
expect_clean_end
echo "keyboard journey: ln(x), Draw, Enter, DZBREN and New function/data with the keyboard alone, ended with 0"
