#!/usr/bin/env bash
# The committed artwork is what the generator draws now: every image under resources/ is
# redrawn into a scratch folder and must be the same file, and nothing is missing.
# Usage: artwork_current.sh GENERATOR RESOURCES_DIR
set -euo pipefail
generator=$1 resources=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The generator's GUI libraries keep caches to the end of the process under leak checking.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} "$generator" "$work" 2>/dev/null
status=0
for drawn in "$work"/*/*.png; do
  committed=$resources/${drawn#"$work"/}
  cmp -s "$drawn" "$committed" || {
    echo "artwork: ${drawn#"$work"/} differs from what curvimo-artwork draws; rerun it" >&2
    status=1
  }
done
for committed in "$resources"/{bitmaps,cursors,icons}/*.png; do
  [ -f "$work/${committed#"$resources"/}" ] || {
    echo "artwork: ${committed#"$resources"/} is not drawn by curvimo-artwork" >&2
    status=1
  }
done
exit $status
