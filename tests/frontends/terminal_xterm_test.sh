#!/usr/bin/env bash
# palmora in xterm with sixel graphics (a VT340 terminal id), under Xvfb: the sign of A
# in Letters mode, taken off the screen, is the headless runner's picture of the same
# screen, every pixel scaled by the same whole steps.
#   terminal_xterm_test.sh PALMORA PALMORA-HEADLESS
set -euo pipefail
palmora=$1
headless=$2
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  [ -n "${KEEP:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

keys=(space space l a)   # the first-run notice, the dictionary notice, Letters, A

# The headless picture of the sign.
mkdir "$work/headless" "$work/run"
(cd "$work/headless" && echo "Space Space l a" > keys && "$headless" --keys keys --dump dump >/dev/null) || [ $? -eq 3 ] ||
  fail "palmora-headless failed"
expected=$(ls "$work/headless/dump/"*.png | tail -1)

# A private X server and xterm.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$work/display")"
xterm -ti vt340 -xrm 'XTerm*decTerminalID: vt340' -xrm 'XTerm*numColorRegisters: 256' \
  -geometry 100x40+0+0 -fa 'DejaVu Sans Mono' -fs 9 \
  -e sh -c "cd '$work/run' && LANG=C.UTF-8 LC_ALL=C.UTF-8 '$palmora' --data-dir .; echo \$? > '$work/status'" &
pids+=($!)
window=$(xdotool search --sync --onlyvisible --class xterm | head -1)
xdotool mousemove --window "$window" 20 20
sleep 1
for key in "${keys[@]}"; do
  xdotool key "$key"
  sleep 0.5
done

# Both pictures as lit (anything not black) and unlit pixels, cut to what is lit.
convert "$expected" -fill white +opaque black -trim +repage "$work/expected.png"
read -r ew eh < <(identify -format '%w %h\n' "$work/expected.png")
# The screen, less the window's light border, until it shows the sign (a busy machine
# may take a while).
result=
for _ in $(seq 60); do
  import -window "$window" "$work/screen.png"
  convert "$work/screen.png" -shave 4x4 -fill white +opaque black -trim +repage "$work/shown.png"
  read -r sw sh < <(identify -format '%w %h\n' "$work/shown.png")
  if [ $((sw % ew)) -eq 0 ] && [ $((sh % eh)) -eq 0 ]; then
    stepx=$((sw / ew))
    stepy=$((sh / eh))
    convert "$work/expected.png" -scale "$((ew * stepx))x$((eh * stepy))!" "$work/scaled.png"
    differ=$(compare -metric AE "$work/scaled.png" "$work/shown.png" null: 2>&1 || true)
    result="$differ pixels differ from the headless picture scaled ${stepx}x${stepy}"
    [ "$differ" = "0" ] && break
  else
    result="the lit part of the screen is ${sw}x${sh}, not whole steps of the headless ${ew}x${eh}"
  fi
  sleep 0.5
done
[ "${differ:-}" = "0" ] || fail "$result"
echo "sign of A shown at ${stepx}x${stepy} steps, ${sw}x${sh} pixels, as the headless picture"

# Esc leaves Letters, e ends the program.
xdotool key Escape
sleep 0.5
xdotool key e
for _ in $(seq 100); do [ -s "$work/status" ] && break; sleep 0.1; done
[ "$(cat "$work/status" 2>/dev/null)" = "0" ] || fail "palmora did not end with status 0"
