#!/usr/bin/env bash
# Builds Curvimo and runs every test: the plain debug build, then the ASan + UBSan build. In each,
# everything but the journeys first, then the journeys (label `journey`: the real program on a
# real X server).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
for preset in debug asan; do
  echo "== $preset build"
  cmake --preset "$preset" -DCURVIMO_WERROR=ON >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs" --label-exclude journey
  echo "== $preset journeys"
  ctest --preset "$preset" -j "$jobs" --label-regex journey
done
