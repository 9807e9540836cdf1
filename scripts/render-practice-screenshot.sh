#!/usr/bin/env bash
# Renders the README's picture of the practice into docs/practice-screen.png: two
# moments of one run of the program through the headless runner, side by side (a sign
# as a word is spelled, and the answer typed at the question).
#
#   scripts/render-practice-screenshot.sh [--check] [--renderer PROGRAM] [--pngcompare PROGRAM] [--build DIR]
#
# --check renders into a temporary file and fails when the committed picture shows
# other pixels.
# The programs not given are built in DIR (default build/debug, configured if need be).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
picture="$here/docs/practice-screen.png"
build="$here/build/debug"
source "$here/scripts/render_common.sh"
render_arguments render-practice-screenshot.sh --renderer "$@"
[ -f "$build/build.ninja" ] || configure=(-DCMAKE_BUILD_TYPE=Debug)
render_build_tools palmora-practice-screenshot
renderer=${tool:-$build/tests/practice/palmora-practice-screenshot}
pngcompare=${pngcompare:-$build/tools/pngcompare/palmora-pngcompare}

if [ "$check" = 1 ]; then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  "$renderer" "$tmp/practice-screen.png"
  render_compare "$picture" "$tmp/practice-screen.png" render-practice-screenshot.sh
else
  "$renderer" "$picture"
fi
