#!/usr/bin/env bash
# Renders the charts of the hand signs from the built-in hand-sign font: both hands'
# alphabets and the digits into docs/handsigns-chart.png, and the signs that are easily
# taken for one another, side by side in their groups, into docs/handsigns-confusables.png.
#
#   scripts/render-chart.sh [--check] [--fontsheet PROGRAM] [--pngcompare PROGRAM] [--build DIR]
#
# --check renders into temporary files and fails when a committed chart shows other
# pixels.
# The programs not given are built in DIR (default build/chart).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$here/build/chart"
source "$here/scripts/render_common.sh"
configure=(-DCMAKE_BUILD_TYPE=Release -DPALMORA_BUILD_TESTS=OFF)
render_arguments render-chart.sh --fontsheet "$@"
render_build_tools palmora-fontsheet
fontsheet=${tool:-$build/tools/sheet/palmora-fontsheet}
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
    render_compare "$here/docs/handsigns-$name.png" "$tmp/$name.png" render-chart.sh || stale=1
  done
  exit "$stale"
else
  chart "$here/docs/handsigns-chart.png"
  confusables "$here/docs/handsigns-confusables.png"
fi
