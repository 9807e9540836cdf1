#!/usr/bin/env bash
# palmora in xterm with sixel graphics (a VT340 terminal id), under Xvfb: the sign of A
# in Letters mode, taken off the screen, is the headless runner's picture of the same
# screen, every pixel scaled by the same whole steps.
#   terminal_xterm_test.sh PALMORA PALMORA-HEADLESS
# Each key is typed once palmora has answered the one before: xterm logs what palmora
# writes, and the test waits for the text of the screen that the key brings. Sent
# together, Esc and the key after it would be read as Alt with that key.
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

# Runs the command every tenth of a second until it succeeds, for up to a minute: long
# enough for a busy machine, and what comes ends the wait at once.
eventually() {
  local end=$((SECONDS + 60))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

output="$work/output"   # what palmora wrote to the terminal
written() { stat -c %s "$output" 2>/dev/null || echo 0; }
# Whether palmora wrote (the text, or anything) after the first FROM bytes of its output.
wrote_since() { [ -f "$output" ] && tail -c +$(($1 + 1)) "$output" | grep -a -q -F -- "${2:-}"; }
# Types the key, then waits until palmora writes the text (or anything) in answer.
press() {
  local from
  from=$(written)
  xdotool key "$1"
  eventually wrote_since "$from" "${2:-}" || fail "palmora did not answer $1${2:+ with \"$2\"}"
}

# The headless picture of the sign.
mkdir "$work/headless" "$work/run"
(cd "$work/headless" && echo "Space Space l a" > keys && "$headless" --keys keys --dump dump >/dev/null) || [ $? -eq 3 ] ||
  fail "palmora-headless failed"
expected=$(ls "$work/headless/dump/"*.png | tail -1)

# A private X server (without auto-repeat: on a busy machine a key's release can come
# later than the repeat delay, and the key would be typed again) and xterm.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -r >/dev/null 2>&1 &
pids+=($!)
exec 3>&-
eventually [ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$work/display")"
# Without the variables by which the terminal that runs the tests names itself (in tmux
# palmora would draw symbols, in kitty kitty's pictures), and logging what palmora writes.
xterm -ti vt340 -xrm 'XTerm*decTerminalID: vt340' -xrm 'XTerm*numColorRegisters: 256' \
  -geometry 100x40+0+0 -fa 'DejaVu Sans Mono' -fs 9 -l -lf "$output" \
  -e env -u TMUX -u TERM_PROGRAM -u KITTY_WINDOW_ID sh -c "cd '$work/run' && LANG=C.UTF-8 LC_ALL=C.UTF-8 '$palmora' --data-dir .; echo \$? > '$work/status'" &
pids+=($!)
window=$(timeout 60 xdotool search --sync --onlyvisible --class xterm | head -1) || true
[ -n "$window" ] || fail "no xterm window appeared"
xdotool mousemove --sync --window "$window" 20 20   # the keys go where the pointer is

eventually wrote_since 0 "Press any key to start Palmora" || fail "palmora did not show its first-run notice"
press space "Press any key to continue"   # the notice of the missing dictionary
press space "Textfile"                    # the main menu
press l                                   # Letters: a graphics screen
xdotool key a

# Both pictures as lit (anything not black) and unlit pixels, cut to what is lit.
convert "$expected" -fill white +opaque black -trim +repage "$work/expected.png"
read -r ew eh < <(identify -format '%w %h\n' "$work/expected.png")
# The screen, less the window's light border, shows the sign.
shows_sign() {
  import -window "$window" "$work/screen.png"
  convert "$work/screen.png" -shave 4x4 -fill white +opaque black -trim +repage "$work/shown.png"
  read -r sw sh < <(identify -format '%w %h\n' "$work/shown.png")
  if [ $((sw % ew)) -ne 0 ] || [ $((sh % eh)) -ne 0 ]; then
    result="the lit part of the screen is ${sw}x${sh}, not whole steps of the headless ${ew}x${eh}"
    return 1
  fi
  stepx=$((sw / ew))
  stepy=$((sh / eh))
  convert "$work/expected.png" -scale "$((ew * stepx))x$((eh * stepy))!" "$work/scaled.png"
  differ=$(compare -metric AE "$work/scaled.png" "$work/shown.png" null: 2>&1 || true)
  result="$differ pixels differ from the headless picture scaled ${stepx}x${stepy}"
  [ "$differ" = "0" ]
}
result="the screen was never read"
eventually shows_sign || fail "$result"
echo "sign of A shown at ${stepx}x${stepy} steps, ${sw}x${sh} pixels, as the headless picture"

# Esc leaves Letters, e ends the program.
press Escape "Textfile"
xdotool key e
eventually [ -s "$work/status" ] || fail "palmora did not end"
[ "$(cat "$work/status")" = "0" ] || fail "palmora ended with status $(cat "$work/status"), not 0"
