#!/usr/bin/env bash
# Installs what is missing, builds the release program and starts Palmora in this
# terminal, or with --window (the first argument) in a desktop window. Palmora reads
# and writes its files ("palmo.cfg", the text file, the dictionary) in the current
# directory, so it runs in a per-user data directory, created on first run and seeded
# with the shipped data files that are missing there. Other arguments are passed on to
# the program.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

program=palmora
executable="$here/build/release/src/frontends/terminal/palmora"
if [ "${1:-}" = "--window" ]; then
  shift
  program=palmora-window
  executable="$here/build/release/src/frontends/window/palmora-window"
fi

"$here/scripts/install-deps.sh"
cmake --preset release -S "$here" >/dev/null
cmake --build "$here/build/release" --target "$program"

data_dir="${XDG_DATA_HOME:-$HOME/.local/share}/palmora"
mkdir -p "$data_dir"
for f in "$here"/data/*; do
  name=$(basename "$f")
  case "$name" in README.md) continue ;; esac
  [ -e "$data_dir/$name" ] || cp "$f" "$data_dir/$name"
done

cd "$data_dir"
exec "$executable" "$@"
