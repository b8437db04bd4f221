#!/usr/bin/env bash
# The start command builds only what it starts: scripts/start.sh is run as a newcomer runs it
# (no display, so it stops right after building), with cmake configuring a fresh tree of its
# own and its build step answered by the list of commands that build would run; among the
# executables those commands link must be the program, and no test, benchmark or other tool.
# Usage: start_build.sh SOURCE_DIR
set -euo pipefail
source_dir=$(realpath "$1")
real_cmake=$(command -v cmake)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# Configuring goes to the fresh tree. Building lists the commands for the targets asked (ninja's
# default ones when none is named) instead of running them: a fresh tree runs every one.
cat >"$work/bin/cmake" <<SHIM
#!/usr/bin/env bash
if [ "\$1" != --build ]; then exec "$real_cmake" "\$@" -B "$work/tree"; fi
targets=()
while [ \$# -gt 0 ]; do
  if [ "\$1" = --target ]; then targets+=("\$2"); shift; fi
  shift
done
exec ninja -C "$work/tree" -t commands "\${targets[@]}"
SHIM
# A missing package would be installed for real: say so rather than do it.
for tool in sudo apt-get; do
  printf '#!/usr/bin/env bash\necho "start build: setup wants to install packages" >&2\nexit 1\n' \
    >"$work/bin/$tool"
done
chmod +x "$work/bin"/*

status=0
env -u DISPLAY -u WAYLAND_DISPLAY PATH="$work/bin:$PATH" bash "$source_dir/scripts/start.sh" \
  >"$work/out.txt" 2>&1 || status=$?
grep -q "no display found" "$work/out.txt" || {
  cat "$work/out.txt" >&2
  echo "start build: the script did not get past its build (exit $status)" >&2
  exit 1
}
# Link commands of executables: a compiler run with -o and without -c.
linked=$(grep -v -e ' -c ' -e '/ar ' "$work/out.txt" |
  grep -o -e ' -o [^ ]*' | awk '{ print $2 }' | sort -u || true)
echo "start build: would link" $linked
echo "$linked" | grep -qx 'shell/curvimo' || {
  echo "start build: the program is not built" >&2
  exit 1
}
others=$(echo "$linked" | grep -vx 'shell/curvimo' || true)
[ -z "$others" ] || {
  echo "start build: it also builds" $others >&2
  exit 1
}
echo "start build: the program alone"
