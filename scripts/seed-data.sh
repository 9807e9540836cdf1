#!/usr/bin/env bash
# Seeds a run directory with the shipped data files it does not have yet: every regular
# file of each SOURCE directory (but README.md and CMakeLists.txt). A file already there
# under the same name in any case of letters is the user's and is never overwritten, so
# an existing install gains new files (such as a new dictionary) and keeps its own.
#
#   scripts/seed-data.sh DEST SOURCE...
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: seed-data.sh DEST SOURCE..." >&2
  exit 2
fi
dest=$1
shift
mkdir -p "$dest"

has_file() {   # has_file NAME: DEST holds NAME, whatever its case
  local wanted existing
  wanted=$(printf '%s' "$1" | tr '[:upper:]' '[:lower:]')
  for existing in "$dest"/* "$dest"/.[!.]*; do
    [ -e "$existing" ] || [ -L "$existing" ] || continue
    [ "$(basename "$existing" | tr '[:upper:]' '[:lower:]')" = "$wanted" ] && return 0
  done
  return 1
}

for source in "$@"; do
  for f in "$source"/*; do
    [ -f "$f" ] || continue
    name=$(basename "$f")
    case "$name" in README.md|CMakeLists.txt) continue ;; esac
    has_file "$name" || cp "$f" "$dest/$name"
  done
done
