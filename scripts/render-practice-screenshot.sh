#!/usr/bin/env bash
# Renders the README's picture of the practice into docs/practice-screen.png: two
# moments of one run of the program through the headless runner, side by side (a sign
# as a word is spelled, and the answer typed at the question).
#
#   scripts/render-practice-screenshot.sh [--check] [--renderer PROGRAM] [--build DIR]
#
# --check renders into a temporary file and fails when the committed picture differs.
# Without --renderer it is built in DIR (default build/debug, configured if need be).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
picture="$here/docs/practice-screen.png"
check=0
renderer=
build="$here/build/debug"

while [ $# -gt 0 ]; do
  case "$1" in
    --check) check=1 ;;
    --renderer) renderer=$2; shift ;;
    --build) build=$2; shift ;;
    *) echo "render-practice-screenshot.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done

if [ -z "$renderer" ]; then
  [ -f "$build/build.ninja" ] || cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build "$build" --target palmora-practice-screenshot >/dev/null
  renderer="$build/tests/practice/palmora-practice-screenshot"
fi

if [ "$check" = 1 ]; then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  "$renderer" "$tmp/practice-screen.png"
  if ! cmp -s "$tmp/practice-screen.png" "$picture"; then
    echo "docs/practice-screen.png is stale: run scripts/render-practice-screenshot.sh" >&2
    exit 1
  fi
else
  "$renderer" "$picture"
fi
