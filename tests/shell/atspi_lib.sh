# What the scripts that read the real program through AT-SPI share, as a screen reader reads
# it: a session bus of their own with the accessibility bus on it, the toolkit told to put its
# tree there, and the checks of atspi_read.py. Sourced after xvfb_lib.sh.

# The system's interpreter: pyatspi comes as a Debian package.
atspi_python=/usr/bin/python3
atspi_read=$(realpath "$(dirname "${BASH_SOURCE[0]}")/atspi_read.py")

# Runs the script ($1, with the arguments after it) again inside a session bus of its own, then
# under xvfb-run, unless it runs there. The buses' sockets live in a folder that goes with it.
run_under_session_bus() {
  if [ -z "${CURVIMO_SESSION_BUS_INNER:-}" ]; then
    command -v dbus-run-session >/dev/null && command -v dbus-send >/dev/null &&
      "$atspi_python" -c "import pyatspi" 2>/dev/null || {
      echo "dbus, at-spi2-core and python3-pyatspi are needed (scripts/setup.sh installs them)" >&2
      exit 1
    }
    export CURVIMO_SESSION_BUS_INNER=1
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    local status=0
    dbus-run-session -- bash "$@" || status=$?
    rm -rf "$XDG_RUNTIME_DIR"
    exit "$status"
  fi
  run_under_xvfb "$@"
}

# Starts the accessibility bus, which the toolkit looks for but never starts itself, and has the
# program started after this put its tree on it whether or not a screen reader runs.
start_accessibility_bus() {
  export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || fail "the accessibility bus did not start"
}

# Waits until the program's windows are on the accessibility bus.
wait_for_tree() {
  "$atspi_python" "$atspi_read" wait "$pid" 20 || fail "the program never showed its tree"
}

# Fails unless the program shows an object of role $1 named $2; the options of atspi_read.py's
# expect may follow (--prefix, --description TEXT).
expect_accessible() {
  "$atspi_python" "$atspi_read" expect "$pid" "$@" || fail "no shown $1 '$2' read through AT-SPI"
}

# The name a reader hears for the first shown object of role $1 whose name starts with $2, or
# nothing: the text of a label that changes, as a reader reads it.
accessible_name() {
  "$atspi_python" "$atspi_read" name "$pid" "$1" "$2"
}
