#!/usr/bin/env bash
# Installs what is missing, builds Palmora's web page and serves it on this machine:
#
#   scripts/web.sh [--port N] [--no-serve]
#
# The page is the folder build/web/page (index.html, palmora.js, palmora.wasm,
# palmora.data, service_worker.js); any static web server can serve it. Here Python's
# serves it on http://localhost:N/ (default 8000) until Ctrl+C. --no-serve only builds.
#
# The build-time tools (font compiler, bitmap font converter, icon renderer) run
# natively: they are built in the release tree first, with the shipped files
# (build/release/share/palmora), and the web build runs them and preloads the shipped
# files from there. palmora.js is minified by the Closure Compiler, installed from npm
# into tools/closure.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
port=8000
serve=1
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port=${2:?--port needs a number}; shift ;;
    --no-serve) serve=0 ;;
    *) sed -n '2,11p' "$0" >&2; exit 2 ;;
  esac
  shift
done

"$here/scripts/install-deps.sh" run web
cd "$here"
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake --preset release >/dev/null
cmake --build build/release --target palmora-bitmapfont palmora-fontc palmora-icon palmora_shipped_data
# palmora.js is minified by the Closure Compiler of tools/closure (from npm).
if [ ! -f tools/closure/node_modules/.package-lock.json ] ||
   [ tools/closure/package-lock.json -nt tools/closure/node_modules/.package-lock.json ]; then
  npm ci --prefix tools/closure --no-audit --no-fund
fi
# Emscripten's JavaScript tools find their Node modules where Debian puts them.
export NODE_PATH=/usr/share/nodejs
cmake --preset web "${launcher[@]}" \
  -DPALMORA_CLOSURE_COMPILER="$here/tools/closure/node_modules/.bin/google-closure-compiler" >/dev/null
cmake --build --preset web -j "$(nproc)"

page="$here/build/web/page"
echo "The page: $page ($(du -sh --apparent-size "$page" | cut -f1))"
if [ "$serve" = 1 ]; then
  echo "Palmora is served on http://localhost:$port/ (Ctrl+C stops the server)"
  cd "$page"
  exec python3 -m http.server "$port" --bind 127.0.0.1
fi
