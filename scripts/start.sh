#!/usr/bin/env bash
# Builds Curvimo (release) and starts it. Until the desktop program is built, it runs a short
# curvimo-cli demonstration instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

program=build/release/app/shell/curvimo
if [ -x "$program" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "start: no display found; run this from a desktop session (or under xvfb-run)" >&2
    exit 1
  fi
  exec "$program"
fi

cli=build/release/cli/curvimo-cli
echo "== curvimo-cli demonstration"
demo() { echo "\$ curvimo-cli $*"; "$cli" "$@" || true; echo; }
if "$cli" 2>&1 | grep -q '^  eval'; then
  demo eval "sin(x)/x" --x 0.5
  demo eval "ln(x)" --x -1
fi
if "$cli" 2>&1 | grep -q '^  zero'; then
  demo zero brent "cos(x)-x" --a 0 --b 1
  demo integrate qag "exp(-x^2)" --a -3 --b 3
fi
if "$cli" 2>&1 | grep -q '^  plot'; then
  demo plot "ln(x)" --from -2 --to 2 -o curvimo-demo.png
fi
"$cli" || true
