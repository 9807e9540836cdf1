#!/usr/bin/env bash
# Shows what palmora puts in a terminal, for looking at it by eye: runs it in a
# private tmux server, types the given keys one after the other, prints the screen
# and ends the server (and palmora with it).
#
#   scripts/tmux-check.sh [-s COLUMNSxROWS] [-e] [-d DIR] [-x EXECUTABLE] [-a ARGS] [KEY...]
#
#   -s  terminal size (default 100x30)
#   -e  print colours and attributes as escape sequences (capture-pane -e)
#   -d  run in DIR, given to palmora as --data-dir (default: a fresh temporary
#       directory, removed afterwards)
#   -x  the executable (default: the debug build's palmora, built when missing)
#   -a  arguments for it, split at blanks (-a "--symbols=quadrants 1")
#   KEY a tmux key name (Enter, Escape, Down, F1, M-x, C-c, Space ...) or a text,
#       each sent on its own after the screen has settled
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

size=100x30
escapes=()
dir=
exe=
args=()
while getopts "s:ed:x:a:" opt; do
  case "$opt" in
    s) size=$OPTARG ;;
    e) escapes=(-e) ;;
    d) dir=$OPTARG ;;
    x) exe=$OPTARG ;;
    a) read -r -a args <<< "$OPTARG" ;;
    *) sed -n '2,17p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

if [ -z "$exe" ]; then
  exe="$here/build/debug/bin/palmora"
  if [ ! -x "$exe" ]; then
    cmake --preset debug -S "$here" >/dev/null
    cmake --build "$here/build/debug" --target palmora >/dev/null
  fi
fi
exe=$(realpath "$exe")
scratch=
if [ -z "$dir" ]; then
  scratch=$(mktemp -d)
  dir=$scratch
fi

socket="palmora-check-$$"
cleanup() {
  local path
  path=$(tmux -L "$socket" display-message -p '#{socket_path}' 2>/dev/null || true)
  tmux -L "$socket" kill-server 2>/dev/null || true
  [ -n "$path" ] && rm -f "$path"
  [ -n "$scratch" ] && rm -rf "$scratch"
}
trap cleanup EXIT

tmux -u -L "$socket" -f /dev/null new-session -d -s check -x "${size%x*}" -y "${size#*x}" -c "$dir" \
  -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 "$(printf '%q ' "$exe" --data-dir . ${args[@]+"${args[@]}"}); echo \"status=\$?\"; sleep 600"
sleep 0.5
for key in "$@"; do
  if tmux -L "$socket" send-keys -t check "$key" 2>/dev/null; then :; else
    tmux -L "$socket" send-keys -t check -l "$key"
  fi
  sleep 0.3
done
tmux -u -L "$socket" capture-pane -p "${escapes[@]}" -t check
