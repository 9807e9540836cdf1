#!/usr/bin/env bash
# Renders the chart of the starter dictionary (every sign with its word) from
# data/dictionary/PAL1.dict into docs/dictionary-chart.png.
#
#   scripts/render-dictionary-chart.sh [--check] [--dictc PROGRAM] [--pngcompare PROGRAM] [--build DIR]
#
# --check renders into a temporary directory and fails when the committed chart shows
# other pixels (palmora-pngcompare: the bytes may differ with another zlib).
# The programs not given are built in DIR (default build/chart).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
chart="$here/docs/dictionary-chart.png"
source="$here/data/dictionary/PAL1.dict"
check=0
dictc=
pngcompare=
build="$here/build/chart"

while [ $# -gt 0 ]; do
  case "$1" in
    --check) check=1 ;;
    --dictc) dictc=$2; shift ;;
    --pngcompare) pngcompare=$2; shift ;;
    --build) build=$2; shift ;;
    *) echo "render-dictionary-chart.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done

targets=()
[ -n "$dictc" ] || targets+=(palmora-dictc)
[ -n "$pngcompare" ] || [ "$check" = 0 ] || targets+=(palmora-pngcompare)
if [ ${#targets[@]} -gt 0 ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPALMORA_BUILD_TESTS=OFF >/dev/null
  cmake --build "$build" --target "${targets[@]}" >/dev/null
fi
dictc=${dictc:-$build/tools/dictc/palmora-dictc}
pngcompare=${pngcompare:-$build/tools/pngcompare/palmora-pngcompare}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$dictc" "$source" -o "$tmp" --chart "$tmp/chart.png" --scale 2 --columns 6

if [ "$check" = 1 ]; then
  if ! "$pngcompare" "$chart" "$tmp/chart.png"; then
    echo "docs/dictionary-chart.png is stale: run scripts/render-dictionary-chart.sh" >&2
    exit 1
  fi
else
  cp "$tmp/chart.png" "$chart"
fi
