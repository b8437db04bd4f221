#!/usr/bin/env bash
# Builds the Debian package of Curvimo from the release build: build/release/curvimo_*.deb.
# CURVIMO_JOBS, when set, is the number of build jobs (the default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
# What the package holds, nothing else: the tests and benchmarks are test.sh's.
cmake --build --preset release -j "${CURVIMO_JOBS:-$(nproc)}" --target curvimo curvimo-cli curvimo_man_pages
(cd build/release && cpack -G DEB)
ls build/release/curvimo_*.deb
