#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the debug build and
# once under AddressSanitizer and UndefinedBehaviorSanitizer; then builds the web page
# and runs its browser tests; then runs every fuzz target briefly over its corpus
# (FUZZ_SECONDS each, 15 by default; 0 skips them), so that an input that crashes,
# hangs or leaks fails the run.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"

scripts/install-deps.sh run test web fuzz package
jobs=$(nproc)

for preset in debug asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done

echo "== web page build and browser tests"
scripts/web-test.sh build/debug

seconds=${FUZZ_SECONDS:-15}
if [ "$seconds" -gt 0 ]; then
  echo "== fuzz targets, $seconds s each"
  FUZZ_BUILD_JOBS=$jobs scripts/fuzz.sh "$seconds"
fi
