#!/usr/bin/env bash
# Installs the Debian packages that a job needs, and only those that are missing. Runs
# apt-get as root, or through sudo.
#
#   scripts/install-deps.sh [GROUP...]
#
#   run      build and run the terminal program and the window (also what building the
#            Debian package needs)
#   test     the test tools: GoogleTest, tmux, an X server of the tests' own ...
#   web      the web page's toolchain and its browser tests
#   fuzz     clang's libFuzzer and sanitizers
#   package  the Debian package's tools and the checks of its files
#
# Without a GROUP, all of them.
set -euo pipefail

group_packages() {
  case "$1" in
    run) echo cmake ninja-build g++ pkg-config make \
              libncurses-dev libchafa-dev libglib2.0-dev \
              libsdl2-dev \
              libpng-dev zlib1g-dev \
              console-setup-linux ;;   # the console fonts the bitmap fonts come from
    test) echo googletest libgtest-dev libbenchmark-dev \
               tmux python3 \
               xvfb xauth xterm xdotool imagemagick fonts-dejavu-core libx11-dev ;;
    web) echo emscripten nodejs chromium
         # npm drives the browser tests' packages; a Node.js from elsewhere may bring its own.
         command -v npm >/dev/null 2>&1 || echo npm ;;
    fuzz) echo clang libclang-rt-14-dev ;;
    package) echo dpkg-dev file lintian desktop-file-utils appstream ;;
    *) return 1 ;;
  esac
}

groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(run test web fuzz package)
packages=()
for group in "${groups[@]}"; do
  if ! list=$(group_packages "$group"); then
    echo "install-deps.sh: no group \"$group\" (run, test, web, fuzz, package)" >&2
    exit 2
  fi
  for p in $list; do packages+=("$p"); done
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
