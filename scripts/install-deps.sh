#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Palmora need, and
# only those that are missing. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config make         # build
  libncurses-dev libchafa-dev libglib2.0-dev    # terminal frontend
  libsdl2-dev                                   # window frontend
  libpng-dev zlib1g-dev                         # snapshots, font sheets, font conversion
  console-setup-linux                           # the console fonts the bitmap fonts come from
  googletest libgtest-dev libbenchmark-dev      # tests and benchmarks
  tmux python3                                  # terminal tests, font kit, serving the web page
  xvfb xauth xterm xdotool imagemagick fonts-dejavu-core libx11-dev   # tests under an X server of their own
  emscripten nodejs chromium                    # the web page and its browser tests
  clang libclang-rt-14-dev                      # fuzz targets (libFuzzer, sanitizers)
)
# npm drives the browser tests' packages; a Node.js from elsewhere may bring its own.
command -v npm >/dev/null 2>&1 || packages+=(npm)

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
