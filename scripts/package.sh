#!/usr/bin/env bash
# Installs what is missing, builds the release tree and makes the Debian package
# build/release/package/palmora_VERSION_amd64.deb (CPack; its dependencies found from
# the programs by dpkg-shlibdeps), then prints its control fields and lintian's notes.
#
#   scripts/package.sh
#
# Install it with: sudo apt-get install ./build/release/package/palmora_*.deb
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"

scripts/install-deps.sh run package
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
rm -f build/release/package/palmora_*.deb
cpack --config build/release/CPackConfig.cmake -G DEB
deb=$(ls build/release/package/palmora_*.deb)
dpkg-deb --info "$deb"
# lintian refuses to run as root without being told.
lintian --allow-root --fail-on error "$deb"
echo "The package: $deb ($(du -h --apparent-size "$deb" | cut -f1))"
