#!/usr/bin/env bash
# Installs every Debian package that building, testing, benchmarking and packaging Curvimo need.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build clang libclang-rt-14-dev clang-format
  # test and benchmark frameworks
  libgtest-dev libgmock-dev libbenchmark-dev
  # ball arithmetic for the proofs
  libflint-arb-dev
  # desktop toolkit; the font engine, the font finder and the face the pictures' text uses
  qt6-base-dev qt6-base-dev-tools libgl-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core
  # the toolkit's SVG generator, for pictures saved as vectors
  qt6-svg-dev
  # cross-checks and comparisons (tests and benchmarks only)
  libgsl-dev libmuparser-dev
  # localedef and the German locale's sources, for the tests of numbers in every locale
  locales
  # PDF pictures rendered to pixels in the tests of the vector export
  poppler-utils
  # real X server smoke tests and screenshots
  xvfb xauth xdotool x11-apps imagemagick
  # what a screen reader reads, for the journey that reads it: the accessibility bus, a session
  # bus to carry it, and the Python client
  at-spi2-core dbus python3-pyatspi
  # validators of the installed desktop entry, metadata, man pages and scalable icon, Debian's
  # package checker, and the shells whose completions are tested
  desktop-file-utils appstream groff-base librsvg2-bin lintian bash-completion zsh
  # signals injected into a running write (tests of the files written whole)
  strace
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
echo "setup: installing ${missing[*]}"
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
