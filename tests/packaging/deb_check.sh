#!/usr/bin/env bash
# The Debian package that `cpack -G DEB` makes of a build: its computed dependencies, its files,
# and both programs run from the unpacked package (curvimo on the offscreen platform, showing
# its start dialog). With CURVIMO_INSTALL_PACKAGE=1, as root (CI's throwaway machine), it is
# also installed with apt-get, run from /usr/bin and removed again.
# Usage: deb_check.sh BUILD_DIR VERSION FACE_FILE
set -euo pipefail
build=$(realpath "$1") version=$2 face_file=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "deb: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
deb=$(find "$work/out" -maxdepth 1 -name "curvimo_${version}_*.deb")
[ -n "$deb" ] || fail "no curvimo_${version}_*.deb in $(ls "$work/out")"

depends=$(dpkg-deb --field "$deb" Depends)
echo "deb: Depends: $depends"
# Computed by dpkg-shlibdeps: versioned library packages, the toolkit's and the font engine's
# among them.
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libfreetype6 libfontconfig1; do
  [[ ", $depends," == *", $library (>= "* ]] || fail "Depends lacks $library (>= ...)"
done
face_package=$(dpkg-query --search "$face_file" | cut -d: -f1)
[[ ", $depends," == *", $face_package,"* ]] || fail "Depends lacks $face_package"

root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/curvimo usr/bin/curvimo-cli \
  usr/share/applications usr/share/metainfo usr/share/icons/hicolor/48x48/apps \
  usr/share/icons/hicolor/scalable/apps usr/share/man/man1/curvimo-cli.1.gz \
  usr/share/doc/curvimo/copyright usr/share/doc/curvimo/changelog.gz \
  usr/share/bash-completion/completions/curvimo-cli usr/share/zsh/vendor-completions/_curvimo-cli; do
  [ -e "$root/$file" ] || fail "the package has no /$file"
done

# Runs the programs under $1/usr/bin: versions, a value, a picture, the start dialog offscreen.
run_programs() {
  local bin=$1/usr/bin
  [ "$("$bin/curvimo-cli" --version)" = "curvimo-cli $version" ] || fail "$bin/curvimo-cli --version"
  [ "$("$bin/curvimo-cli" eval "sin(x)/x" --x 0.5)" = 0.958851077208406 ] || fail "$bin/curvimo-cli eval"
  "$bin/curvimo-cli" plot "ln(x)" --from -2 --to 2 -o "$work/ln.png" >"$work/plot.txt" ||
    fail "$bin/curvimo-cli plot: $(cat "$work/plot.txt")"
  grep -q '^ymin = ' "$work/plot.txt" || fail "$bin/curvimo-cli plot printed no range"
  [ "$(head -c 8 "$work/ln.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
    fail "$bin/curvimo-cli plot wrote no PNG"
  [ "$(QT_QPA_PLATFORM=offscreen "$bin/curvimo" --version)" = "curvimo $version" ] ||
    fail "$bin/curvimo --version"
  # The program itself: started offscreen in a scratch folder, asked (SIGUSR1) for the texts of
  # its dialogs, which must be the start dialog's, then ended.
  mkdir -p "$work/run"
  (cd "$work/run" && QT_QPA_PLATFORM=offscreen exec "$bin/curvimo" >"$work/texts.txt" 2>&1) &
  local pid=$! shown=""
  for _ in $(seq 1 50); do
    sleep 0.2
    kill -USR1 "$pid" 2>/dev/null || break
    sleep 0.2
    shown=$(grep -c '^dialog: ' "$work/texts.txt" || true)
    [ "$shown" -gt 0 ] && break
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ "${shown:-0}" -gt 0 ] || fail "$bin/curvimo showed no dialog: $(cat "$work/texts.txt")"
  grep -q 'y=f(x)' "$work/texts.txt" || fail "$bin/curvimo's first dialog is not the start dialog"
  echo "deb: $bin: both programs ran"
}
run_programs "$root"

if [ "${CURVIMO_INSTALL_PACKAGE:-}" = 1 ] && [ "$(id -u)" -eq 0 ]; then
  dpkg-query -W curvimo >/dev/null 2>&1 && fail "curvimo is installed already; not replacing it"
  cp "$deb" "$work/curvimo.deb"
  DEBIAN_FRONTEND=noninteractive apt-get install -y "$work/curvimo.deb" >"$work/apt.log" 2>&1 ||
    fail "apt-get install: $(cat "$work/apt.log")"
  trap 'DEBIAN_FRONTEND=noninteractive apt-get remove -y curvimo >/dev/null 2>&1; rm -rf "$work"' EXIT
  run_programs /
fi
echo "deb: $(basename "$deb") built, unpacked and run"
