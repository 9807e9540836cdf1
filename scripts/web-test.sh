#!/usr/bin/env bash
# The web page's browser tests: builds the page (scripts/web.sh --no-serve), installs
# the test driver's npm packages (tests/web/package-lock.json), and runs
# tests/web/page_test.mjs in the system's headless Chromium against pictures of the
# headless runner's snapshots.
#
#   scripts/web-test.sh [NATIVE-BUILD-DIR]
#
# NATIVE-BUILD-DIR (default build/debug) holds palmora-snapshot-picture, built when
# missing. Where Chromium cannot start, the tests are skipped with a message.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
native=${1:-build/debug}
cd "$here"

scripts/web.sh --no-serve
[ -f "$native/CMakeCache.txt" ] || cmake --preset "$(basename "$native")" >/dev/null
cmake --build "$native" --target palmora-snapshot-picture

if [ ! -f tests/web/node_modules/.package-lock.json ] ||
   [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; then
  npm ci --prefix tests/web --no-audit --no-fund
fi

status=0
node tests/web/page_test.mjs --page build/web/page \
  --picture-tool "$native/tests/frontends/palmora-snapshot-picture" --data build/release/share/palmora ||
  status=$?
if [ "$status" = 77 ]; then
  exit 0   # skipped; page_test.mjs said why
fi
exit "$status"
