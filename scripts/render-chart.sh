#!/usr/bin/env bash
# Renders the charts of the hand signs from the built-in hand-sign font: both hands'
# alphabets and the digits into docs/handsigns-chart.png, and the signs that are easily
# taken for one another, side by side in their groups, into docs/handsigns-confusables.png.
#
#   scripts/render-chart.sh [--check] [--fontsheet PROGRAM] [--pngcompare PROGRAM] [--build DIR]
#
# --check renders into temporary files and fails when a committed chart shows other
# pixels (palmora-pngcompare: the bytes may differ with another zlib).
# The programs not given are built in DIR (default build/chart).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
check=0
fontsheet=
pngcompare=
build="$here/build/chart"

while [ $# -gt 0 ]; do
  case "$1" in
    --check) check=1 ;;
    --fontsheet) fontsheet=$2; shift ;;
    --pngcompare) pngcompare=$2; shift ;;
    --build) build=$2; shift ;;
    *) echo "render-chart.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done

targets=()
[ -n "$fontsheet" ] || targets+=(palmora-fontsheet)
[ -n "$pngcompare" ] || [ "$check" = 0 ] || targets+=(palmora-pngcompare)
if [ ${#targets[@]} -gt 0 ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPALMORA_BUILD_TESTS=OFF >/dev/null
  cmake --build "$build" --target "${targets[@]}" >/dev/null
fi
fontsheet=${fontsheet:-$build/tools/sheet/palmora-fontsheet}
pngcompare=${pngcompare:-$build/tools/pngcompare/palmora-pngcompare}

chart() {
  "$fontsheet" --builtin sans --chart 'A-Za-z0-9' --scale 2 --columns 13 -o "$1"
}
confusables() {
  "$fontsheet" --builtin sans --groups 'ASEMNT UVR2 KP GQH OC0 D1 F9 W6' --scale 2 --columns 12 -o "$1"
}

if [ "$check" = 1 ]; then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  stale=0
  for name in chart confusables; do
    "$name" "$tmp/$name.png"
    if ! "$pngcompare" "$here/docs/handsigns-$name.png" "$tmp/$name.png"; then
      echo "docs/handsigns-$name.png is stale: run scripts/render-chart.sh" >&2
      stale=1
    fi
  done
  exit "$stale"
else
  chart "$here/docs/handsigns-chart.png"
  confusables "$here/docs/handsigns-confusables.png"
fi
