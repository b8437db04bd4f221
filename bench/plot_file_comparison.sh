#!/usr/bin/env bash
# Whole-process time of `curvimo-cli plot` against gnuplot's png terminal writing the same
# picture size with as many samples, for five formulas at two sizes (bench/process_ratio.py,
# the two in turn), and the peak memory of one run of each (GNU time's %M, where installed: a
# parent that is a small C program keeps the figure the child's own). Skips, successfully,
# when gnuplot is not installed. With a second build (say, of the commit before a change), each
# row measures it against gnuplot just before the first, so both see the same machine.
#   bash bench/plot_file_comparison.sh BUILD_DIR [RUNS [BEFORE_BUILD_DIR]]
set -euo pipefail
build=${1:?usage: plot_file_comparison.sh BUILD_DIR [RUNS [BEFORE_BUILD_DIR]]}
runs=${2:-20}
before=${3:-}
if ! command -v gnuplot >/dev/null; then
  echo "gnuplot is not installed: nothing to compare"
  exit 0
fi
here=$(cd "$(dirname "$0")" && pwd)
cli="$build/cli/curvimo-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# ours, theirs: the same function in each program's syntax.
formulas=("sin(3.14*x)|sin(3.14*x)" "ln(x)|log(x)" "tan(x)|tan(x)" "abs(x)|abs(x)" "x*sin(1/x)|x*sin(1/x)")
for size in 3840x2000 439x370; do
  for pair in "${formulas[@]}"; do
    ours=${pair%%|*}
    theirs=${pair##*|}
    samples=$("$cli" plot "$ours" --from -2 --to 2 --size "$size" -o "$work/ours.png" 2>/dev/null |
      sed -n 's/^samples = //p')
    cat >"$work/theirs.gp" <<GP
set terminal png size ${size/x/,}
set output '$work/theirs.png'
set samples $samples
set xrange [-2:2]
plot $theirs
GP
    echo "== $ours at $size, $samples samples"
    for program in ${before:+"$before/cli/curvimo-cli"} "$cli"; do
      [ -n "$before" ] && echo "-- $program"
      if [ -x /usr/bin/time ]; then
        ourPeak=$(/usr/bin/time -f %M "$program" plot "$ours" --from -2 --to 2 --size "$size" \
          -o "$work/ours.png" 2>&1 >/dev/null | tail -n 1)
        theirPeak=$(/usr/bin/time -f %M gnuplot "$work/theirs.gp" 2>&1 >/dev/null | tail -n 1)
        echo "peak memory: ours $ourPeak KB, theirs $theirPeak KB, file $(stat -c %s "$work/ours.png") bytes"
      fi
      python3 "$here/process_ratio.py" -n "$runs" \
        "$program plot '$ours' --from -2 --to 2 --size $size -o $work/ours.png" \
        "gnuplot $work/theirs.gp"
    done
  done
done
