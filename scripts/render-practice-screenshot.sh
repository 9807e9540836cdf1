#!/usr/bin/env bash
# Renders the README's picture of the practice into docs/practice-screen.png: two
# moments of one run of the program through the headless runner, side by side (a sign
# as a word is spelled, and the answer typed at the question).
#
#   scripts/render-practice-screenshot.sh [--check] [--renderer PROGRAM] [--pngcompare PROGRAM] [--build DIR]
#
# --check renders into a temporary file and fails when the committed picture shows
# other pixels (palmora-pngcompare: the bytes may differ with another zlib).
# The programs not given are built in DIR (default build/debug, configured if need be).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
picture="$here/docs/practice-screen.png"
check=0
renderer=
pngcompare=
build="$here/build/debug"

while [ $# -gt 0 ]; do
  case "$1" in
    --check) check=1 ;;
    --renderer) renderer=$2; shift ;;
    --pngcompare) pngcompare=$2; shift ;;
    --build) build=$2; shift ;;
    *) echo "render-practice-screenshot.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done

targets=()
[ -n "$renderer" ] || targets+=(palmora-practice-screenshot)
[ -n "$pngcompare" ] || [ "$check" = 0 ] || targets+=(palmora-pngcompare)
if [ ${#targets[@]} -gt 0 ]; then
  [ -f "$build/build.ninja" ] || cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build "$build" --target "${targets[@]}" >/dev/null
fi
renderer=${renderer:-$build/tests/practice/palmora-practice-screenshot}
pngcompare=${pngcompare:-$build/tools/pngcompare/palmora-pngcompare}

if [ "$check" = 1 ]; then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  "$renderer" "$tmp/practice-screen.png"
  if ! "$pngcompare" "$picture" "$tmp/practice-screen.png"; then
    echo "docs/practice-screen.png is stale: run scripts/render-practice-screenshot.sh" >&2
    exit 1
  fi
else
  "$renderer" "$picture"
fi
