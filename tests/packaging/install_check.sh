#!/usr/bin/env bash
# `cmake --install` of a build into a scratch prefix: both programs, the desktop
# entry, the icon at the icon theme's usual sizes and scalable, the AppStream metadata, the man
# pages, the shells' completions, the copyright and the changelog land where a desktop looks for
# them, and each passes its validator.
# Usage: install_check.sh BUILD_DIR APPLICATION_ID VERSION SOURCE_DIR
set -euo pipefail
build=$1 app_id=$2 version=$3 source=$4
fail() {
  echo "install: $*" >&2
  exit 1
}
for tool in desktop-file-validate appstreamcli groff identify rsvg-convert compare; do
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
# curvimo-cli draws its pictures itself: no helper program anywhere.
[ ! -e "$prefix/libexec/curvimo" ] || fail "a helper folder libexec/curvimo is installed"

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

# The scalable icon is the same picture: drawn at 256 pixels it is the 256-pixel image but for
# the anti-aliased edges.
scalable=$share/icons/hicolor/scalable/apps/$app_id.svg
[ -f "$scalable" ] || fail "no scalable icon"
rsvg-convert --width 256 --height 256 "$scalable" -o "$work/scalable.png" ||
  fail "the scalable icon does not render"
difference=$(compare -metric RMSE "$work/scalable.png" "$share/icons/hicolor/256x256/apps/$app_id.png" \
  null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p') || true
awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.02) }' ||
  fail "the scalable icon drawn at 256 pixels differs from the 256-pixel one (RMSE ${difference:-?})"

metainfo=$share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo $app_id.metainfo.xml"
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
echo "$report"
# The whole tree: the metadata's launchable names the installed desktop entry.
report=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) ||
  fail "appstreamcli validate-tree: $report"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
grep -q '<screenshot type="default">' "$metainfo" || fail "the metainfo shows no screenshot"
# The licence the metadata names is the one the repository's LICENSE gives.
[ "$(head -n 1 "$source/LICENSE")" = "MIT License" ] || fail "LICENSE is not the MIT licence"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the metainfo's licence is not MIT"

doc=$share/doc/curvimo
head -n 1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable"
grep -qx 'License: Expat' "$doc/copyright" || fail "the copyright file does not name the MIT (Expat) licence"
# The changelog's newest entry is this version, of the release date.
newest=$(zcat "$doc/changelog.gz" | head -n 1)
[[ $newest == "curvimo ($version) "* ]] || fail "the changelog's newest entry is $newest"
released=$(zcat "$doc/changelog.gz" | sed -n '0,/^ -- /s/^ -- .*>  //p')
[ "$(date -u -d "$released" +%F)" = "$(sed -n 's/.*<release version="[^"]*" date="\([^"]*\)".*/\1/p' "$metainfo")" ] ||
  fail "the changelog's date $released is not the release date"

[ -f "$share/bash-completion/completions/curvimo-cli" ] || fail "no bash completion"
[ -f "$share/zsh/vendor-completions/_curvimo-cli" ] || fail "no zsh completion"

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
