#!/usr/bin/env bash
# Debian's package checker at its most exacting (--pedantic) on the package that
# scripts/package.sh makes from the release build: it must say nothing at all but for the
# overrides the package carries, each of them used.
# Usage: lintian_check.sh SOURCE_DIR VERSION
set -euo pipefail
source=$(realpath "$1") version=$2
fail() {
  echo "lintian: $*" >&2
  exit 1
}
command -v lintian >/dev/null || fail "lintian is missing (scripts/setup.sh installs it)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bash "$source/scripts/package.sh" >"$work/package.log" 2>&1 ||
  fail "scripts/package.sh failed: $(tail -n 30 "$work/package.log")"
deb=$(find "$source/build/release" -maxdepth 1 -name "curvimo_${version}_*.deb")
[ -n "$deb" ] || fail "scripts/package.sh made no curvimo_${version}_*.deb"

# Every tag of every level, overridden ones shown as O:; the warning against running as root is
# lintian's own, not the package's.
lintian --pedantic --display-level '>=pedantic' --display-experimental --show-overrides \
  "$deb" >"$work/tags.txt" 2>&1 || true
grep -v -e '^running with root privileges is not recommended!$' -e '^N:' "$work/tags.txt" \
  >"$work/said.txt" || true
echo "lintian: $(basename "$deb"):"
cat "$work/said.txt"
unexpected=$(grep -v '^O: curvimo: spelling-error-in-binary neccessary necessary ' "$work/said.txt" || true)
[ -z "$unexpected" ] || fail "lintian reports: $unexpected"
grep -q '^O: ' "$work/said.txt" || fail "the override of the dialog's own spelling was not used"
echo "lintian: silent but for the documented override"
