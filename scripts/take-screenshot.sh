#!/usr/bin/env bash
# Takes the screenshot that the AppStream metadata names (docs/screenshots/palmora-window.png,
# to be served at the homepage's screenshots/palmora-window.png): palmora-window on an
# X server of its own (Xvfb), on its first start in a fresh data directory, showing the
# sign of A in Letters mode at 1280 x 960.
#
#   scripts/take-screenshot.sh [--window EXECUTABLE]
#
# Without --window the release build's palmora-window is built. Needs the test group
# of scripts/install-deps.sh (Xvfb, xdotool, ImageMagick).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
window=
while [ $# -gt 0 ]; do
  case "$1" in
    --window) window=$2; shift ;;
    *) sed -n '2,11p' "$0" >&2; exit 2 ;;
  esac
  shift
done
if [ -z "$window" ]; then
  cmake --preset release -S "$here" >/dev/null
  cmake --build "$here/build/release" --target palmora-window palmora_shipped_data >/dev/null
  window=$here/build/release/bin/palmora-window
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A screen with room for the window at twice the VGA size, 1280 x 960.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "take-screenshot.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"

XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy "$window" &
pids+=($!)
id=$(xdotool search --sync --onlyvisible --class palmora-window | head -1)
sleep 1
for key in space l a; do
  xdotool key --window "$id" "$key"
  sleep 0.5
done
mkdir -p "$here/docs/screenshots"
import -window "$id" "$work/shot.png"
convert "$work/shot.png" -strip "$here/docs/screenshots/palmora-window.png"
xdotool key --window "$id" Escape
sleep 0.3
xdotool key --window "$id" e
echo "docs/screenshots/palmora-window.png: $(identify -format '%w x %h' "$here/docs/screenshots/palmora-window.png")"
