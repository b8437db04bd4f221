#!/usr/bin/env bash
# Builds Curvimo (release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
# The program and what it links, nothing else: the tests and benchmarks are test.sh's.
cmake --build --preset release -j "$(nproc)" --target curvimo

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "start: no display found; run this from a desktop session (or under xvfb-run)" >&2
  exit 1
fi
exec build/release/shell/curvimo
