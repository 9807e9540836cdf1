#!/usr/bin/env bash
# palmora in xterm with sixel graphics (a VT340 terminal id), under Xvfb: the sign of W
# in Letters mode, taken off the screen, is the headless runner's picture of the same
# screen fitted and scaled as the window fits and scales it; so is the smaller sign of
# A after it (only the parts that changed are sent, and what is left of W's must be
# gone). A scaled picture goes as sixel in the 256 standard colours, so each pixel may
# be off its colour by up to half a step of their colour cube.
#   terminal_xterm_test.sh PALMORA PALMORA-SNAPSHOT-PICTURE
# Each key is typed once palmora has answered the one before: xterm logs what palmora
# writes, and the test waits for the text of the screen that the key brings. Sent
# together, Esc and the key after it would be read as Alt with that key.
set -euo pipefail
palmora=$1
snapshot_picture=$2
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

mkdir "$work/headless" "$work/run"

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
  -geometry 96x40+0+0 -b 0 -fa 'DejaVu Sans Mono' -fs 9 -l -lf "$output" \
  -e env -u TMUX -u TERM_PROGRAM -u KITTY_WINDOW_ID sh -c "cd '$work/run' && LANG=C.UTF-8 LC_ALL=C.UTF-8 '$palmora' --data-dir .; echo \$? > '$work/status'" &
pids+=($!)
window=$(timeout 60 xdotool search --sync --onlyvisible --class xterm | head -1) || true
[ -n "$window" ] || fail "no xterm window appeared"
xdotool mousemove --sync --window "$window" 20 20   # the keys go where the pointer is

eventually wrote_since 0 "Press any key to start Palmora" || fail "palmora did not show its first-run notice"
press space "Press any key to continue"   # the notice of the missing dictionary
press space "Textfile"                    # the main menu
press l                                   # Letters: a graphics screen

# The terminal's cells, from the window's size (no inner border), and the area the
# picture may take: all rows but the last.
import -window "$window" "$work/screen.png"
read -r ww wh < <(identify -format '%w %h\n' "$work/screen.png")
[ $((ww % 96)) -eq 0 ] && [ $((wh % 40)) -eq 0 ] || fail "xterm's window of ${ww}x${wh} is not 96 x 40 whole cells"
area="${ww}x$((wh - wh / 40))"

# The screen's part that the headless picture takes, against that picture, by colour
# within 20 %: the standard colours' nearest to any colour is within 47.5 of 255 (half
# the cube's widest step, 0 to 95) on each of red, green and blue, 18.6 %.
shows_sign() {
  import -window "$window" "$work/screen.png"
  convert "$work/screen.png" -crop "${dw}x${dh}+${dx}+${dy}" +repage "$work/shown.png"
  differ=$(compare -metric AE -fuzz 20% "$work/expected.on.png" "$work/shown.png" null: 2>&1 || true)
  result="$differ pixels of ${dw}x${dh} differ from the headless picture"
  [ "$differ" = "0" ]
}
# Types the key, then waits for the screen to show the headless picture of its sign
# (the picture after the keys so far).
check_sign() {
  local key=$1 keys=$2
  echo "$keys" > "$work/headless/keys"
  read -r dx dy dw dh < <(cd "$work/headless" && rm -f palmo.cfg && "$snapshot_picture" --area "$area" keys expected) ||
    fail "palmora-snapshot-picture failed"
  cp "$work/headless/expected.on.png" "$work/expected.on.png"
  xdotool key "$key"
  result="the screen was never read"
  eventually shows_sign || fail "sign of $key: $result"
  echo "sign of $key shown at ${dw}x${dh} pixels from (${dx}, ${dy}), as the headless picture"
}
check_sign w "Space Space l w"
check_sign a "Space Space l w a"

# Esc leaves Letters, e ends the program.
press Escape "Textfile"
xdotool key e
eventually [ -s "$work/status" ] || fail "palmora did not end"
[ "$(cat "$work/status")" = "0" ] || fail "palmora ended with status $(cat "$work/status"), not 0"
