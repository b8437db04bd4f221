#!/usr/bin/env bash
# `cmake --install` of a build into a scratch prefix: both programs, the desktop entry, the icon
# at the icon theme's usual sizes, the AppStream metadata and the man pages land where a desktop
# looks for them, and each passes its validator.
# Usage: install_check.sh BUILD_DIR APPLICATION_ID VERSION
set -euo pipefail
build=$1 app_id=$2 version=$3
fail() {
  echo "install: $*" >&2
  exit 1
}
for tool in desktop-file-validate appstreamcli groff identify; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
for program in curvimo curvimo-cli; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done

desktop=$share/applications/$app_id.desktop
[ -f "$desktop" ] || fail "no desktop entry $app_id.desktop"
# Hints count as failures too: the entry must be clean.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
grep -qx "Exec=curvimo" "$desktop" || fail "the entry does not start curvimo"
grep -qx "Icon=$app_id" "$desktop" || fail "the entry's icon is not $app_id"

# The menus pick the icon by size from the hicolor theme; each image is as large as its folder.
for size in 16 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x$size/apps/$app_id.png
  [ -f "$icon" ] || fail "no icon at ${size}x$size"
  drawn=$(identify -format '%m %wx%h' "$icon")
  [ "$drawn" = "PNG ${size}x$size" ] || fail "icon ${size}x$size is $drawn"
done

metainfo=$share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo $app_id.metainfo.xml"
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
echo "$report"
# The whole tree: the metadata's launchable names the installed desktop entry.
report=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) ||
  fail "appstreamcli validate-tree: $report"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
grep -q '<screenshot type="default">' "$metainfo" || fail "the metainfo shows no screenshot"

# The version comes from one place: the programs print the one the metadata carries.
[ "$("$prefix/bin/curvimo" --version)" = "curvimo $version" ] || fail "curvimo --version"
[ "$("$prefix/bin/curvimo-cli" --version)" = "curvimo-cli $version" ] ||
  fail "curvimo-cli --version"

for page in curvimo curvimo-cli; do
  man=$share/man/man1/$page.1.gz
  [ -f "$man" ] || fail "no man page $page.1"
  source_text=$(zcat "$man")
  warnings=$(groff -man -ww -z <<<"$source_text" 2>&1)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
  grep -q '^\.TH ' <<<"$source_text" || fail "$page.1 has no title line"
done
# Every command curvimo-cli lists has its entry in its man page (the last one read above).
commands=$("$prefix/bin/curvimo-cli" --help | awk 'listed { print $1 } /^commands:/ { listed = 1 }')
[ -n "$commands" ] || fail "curvimo-cli lists no commands"
for command in $commands; do
  grep -q "^\.B $command " <<<"$source_text" || fail "curvimo-cli.1 does not describe $command"
done
echo "install: $(find "$prefix" -type f | wc -l) files installed; validators passed"
