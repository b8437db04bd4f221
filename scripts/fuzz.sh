#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang, ASan + UBSan), replays every committed
# corpus, then fuzzes each target for SECONDS (default 60), as many side by side as there are
# cores. Usage: fuzz.sh [SECONDS]; the build goes to $CURVIMO_FUZZ_BUILD (default build/fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

seconds=${1:-60}
build=${CURVIMO_FUZZ_BUILD:-build/fuzz}
jobs=$(nproc)
# target binary (under $build/fuzz) and its seed corpus (under fuzz/)
targets=(
  interpreter/formula_fuzzer:interpreter/corpus/formula
  interpreter/number_fuzzer:interpreter/corpus/number
  interpreter/ball_fuzzer:interpreter/corpus/ball
  analysis/numerics_fuzzer:analysis/corpus/numerics
  analysis/plot_fuzzer:analysis/corpus/plot
  cli/command_line_fuzzer:cli/corpus/command_line
)

echo "== fuzz build"
cmake --preset fuzz -B "$build" -DCURVIMO_WERROR=ON >/dev/null
names=()
for t in "${targets[@]}"; do names+=("$(basename "${t%%:*}")"); done
cmake --build "$build" -j "$jobs" --target "${names[@]}"

work="$build/runs"
rm -rf "$work"
mkdir -p "$work"
# Target stderr (Qt's notes, usage lines) is dropped; libFuzzer and the sanitizers still report.
options=(-close_fd_mask=2 -timeout=30 -rss_limit_mb=2048)

echo "== fuzz corpus replay"
for t in "${targets[@]}"; do
  binary="$build/fuzz/${t%%:*}"
  "$binary" "${options[@]}" -runs=0 "fuzz/${t#*:}" >"$work/$(basename "$binary").replay.log" 2>&1 || {
    tail -n 40 "$work/$(basename "$binary").replay.log"
    echo "fuzz: $(basename "$binary") failed on its committed corpus" >&2
    exit 1
  }
done

echo "== fuzzing each target for $seconds s, $jobs at a time"
run() {
  local binary=$1 seeds=$2 name
  name=$(basename "$binary")
  mkdir -p "$work/$name.corpus"
  "$binary" "${options[@]}" -max_total_time="$seconds" -artifact_prefix="$work/$name-" \
    "$work/$name.corpus" "$seeds" >"$work/$name.log" 2>&1
}
failed=0
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  run "$build/fuzz/${t%%:*}" "fuzz/${t#*:}" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
for t in "${targets[@]}"; do
  name=$(basename "${t%%:*}")
  summary=$(grep -E '^#[0-9]+.*DONE' "$work/$name.log" | tail -n 1 || true)
  echo "$name: ${summary:-no summary}"
done
if [ "$failed" -ne 0 ]; then
  for artifact in "$work"/*-crash-* "$work"/*-timeout-* "$work"/*-oom-* "$work"/*-leak-*; do
    [ -e "$artifact" ] && echo "fuzz: finding kept in $artifact" >&2
  done
  grep -h -A 30 -E 'ERROR: (libFuzzer|AddressSanitizer)|runtime error' "$work"/*.log | head -n 80 >&2
  exit 1
fi
