#!/usr/bin/env bash
# Renders the chart of the starter dictionary (every sign with its word) from
# data/dictionary/PAL1.dict into docs/dictionary-chart.png.
#
#   scripts/render-dictionary-chart.sh [--check] [--dictc PROGRAM] [--pngcompare PROGRAM] [--build DIR]
#
# --check renders into a temporary directory and fails when the committed chart shows
# other pixels.
# The programs not given are built in DIR (default build/chart).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
chart="$here/docs/dictionary-chart.png"
source="$here/data/dictionary/PAL1.dict"
build="$here/build/chart"
source "$here/scripts/render_common.sh"
configure=(-DCMAKE_BUILD_TYPE=Release -DPALMORA_BUILD_TESTS=OFF)
render_arguments render-dictionary-chart.sh --dictc "$@"
render_build_tools palmora-dictc
dictc=${tool:-$build/tools/dictc/palmora-dictc}
pngcompare=${pngcompare:-$build/tools/pngcompare/palmora-pngcompare}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$dictc" "$source" -o "$tmp" --chart "$tmp/chart.png" --scale 2 --columns 6

if [ "$check" = 1 ]; then
  render_compare "$chart" "$tmp/chart.png" render-dictionary-chart.sh
else
  cp "$tmp/chart.png" "$chart"
fi
