#!/usr/bin/env bash
# Installs what is missing, builds the release program and starts Palmora in this
# terminal, or with --window (the first argument) in a desktop window. Other arguments
# are passed on to the program (--help lists them).
#
# Palmora runs as an installed one does: in the learner's data directory,
# ${XDG_DATA_HOME:-~/.local/share}/palmora, which it makes on the first start and gives
# each shipped file it lacks (the build gathers them in build/release/share/palmora),
# never replacing one that is there; --data-dir DIR runs it in DIR instead.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

program=palmora
if [ "${1:-}" = "--window" ]; then
  shift
  program=palmora-window
fi

"$here/scripts/install-deps.sh" run
cmake --preset release -S "$here" >/dev/null
cmake --build "$here/build/release" --target "$program" palmora_shipped_data
exec "$here/build/release/bin/$program" "$@"
