#!/usr/bin/env bash
# Renders the chart of the hand signs (both hands' alphabets and the digits) from the
# built-in hand-sign font into docs/handsigns-chart.png.
#
#   scripts/render-chart.sh [--check] [--fontsheet PROGRAM] [--build DIR]
#
# --check renders into a temporary file and fails when the committed chart differs.
# Without --fontsheet the font sheet renderer is built in DIR (default build/chart).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
chart="$here/docs/handsigns-chart.png"
check=0
fontsheet=
build="$here/build/chart"

while [ $# -gt 0 ]; do
  case "$1" in
    --check) check=1 ;;
    --fontsheet) fontsheet=$2; shift ;;
    --build) build=$2; shift ;;
    *) echo "render-chart.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done

if [ -z "$fontsheet" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPALMORA_BUILD_TESTS=OFF >/dev/null
  cmake --build "$build" --target palmora-fontsheet >/dev/null
  fontsheet="$build/tools/sheet/palmora-fontsheet"
fi

render() {
  "$fontsheet" --builtin sans --chart 'A-Za-z0-9' --scale 2 --columns 13 -o "$1"
}

if [ "$check" = 1 ]; then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  render "$tmp/chart.png"
  if ! cmp -s "$tmp/chart.png" "$chart"; then
    echo "docs/handsigns-chart.png is stale: run scripts/render-chart.sh" >&2
    exit 1
  fi
else
  render "$chart"
fi
