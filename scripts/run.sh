#!/usr/bin/env bash
# Installs what is missing, builds the release program and starts Palmora in this
# terminal, or with --window (the first argument) in a desktop window. Palmora reads
# and writes its files ("palmo.cfg", the text file, the dictionary) in the current
# directory, so it runs in a per-user data directory, created on first run and seeded
# with the shipped data files that are missing there (never overwriting one that is
# there, so an existing install gains new ones). Other arguments are passed on to the
# program.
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
cmake --build "$here/build/release" --target "$program" palmora_dictionary_data

# data/ holds the files that ship as they are; the build makes the starter dictionary.
data_dir="${XDG_DATA_HOME:-$HOME/.local/share}/palmora"
"$here/scripts/seed-data.sh" "$data_dir" "$here/data" "$here/build/release/shipped"

# A word list given as --practice=FILE is found from here, where the user typed it.
args=()
for arg in "$@"; do
  case "$arg" in
    --practice=/*) ;;
    --practice=?*) if [ -e "${arg#--practice=}" ]; then arg="--practice=$(pwd)/${arg#--practice=}"; fi ;;
  esac
  args+=("$arg")
done

cd "$data_dir"
exec "$executable" ${args[@]+"${args[@]}"}
