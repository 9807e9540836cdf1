#!/usr/bin/env bash
# The installation as a learner meets it: cmake --install into a temporary prefix, the
# prefix then moved (an installation finds its shipped files relative to itself), and
# the installed programs run from elsewhere with HOME and XDG_DATA_HOME in temporary
# folders; palmora in a private tmux server, driven with send-keys.
#   install_test.sh BUILD-DIR DATA-SOURCE-DIR VERSION
set -euo pipefail
build=$1
data=$2
version=$3
work=$(mktemp -d)
socket="palmora-install-$$"
screen=
cleanup() {
  local path
  path=$(tmux -L "$socket" display-message -p '#{socket_path}' 2>/dev/null || true)
  tmux -L "$socket" kill-server 2>/dev/null || true
  [ -n "$path" ] && rm -f "$path"
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -z "$screen" ] || printf 'The screen:\n%s\n' "$screen" >&2
  exit 1
}

cmake --install "$build" --prefix "$work/staged" >/dev/null
mv "$work/staged" "$work/prefix"
prefix=$work/prefix

# ---- what is installed
for program in palmora palmora-window palmora-headless palmora-fontc palmora-fontsheet palmora-dictc; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
  ls "$prefix"/share/man/man[16]/"$program".[16].gz >/dev/null 2>&1 || fail "$program has no manual page"
done
shipped=$prefix/share/palmora
for file in "$data"/*; do
  name=$(basename "$file")
  case "$name" in README.md|CMakeLists.txt) [ ! -e "$shipped/$name" ] || fail "$name is shipped"; continue ;; esac
  [ -f "$file" ] || continue
  cmp -s "$file" "$shipped/$name" || fail "share/palmora/$name is not data/$name"
done
for name in PAL1.DCT PALS.CHR; do
  [ -s "$shipped/$name" ] || fail "the starter dictionary's $name is not shipped"
done
desktop=$(ls "$prefix"/share/applications/*.desktop)
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml)
[ "$(basename "$desktop" .desktop)" = "$(basename "$metainfo" .metainfo.xml)" ] ||
  fail "the desktop entry and the metadata have different names"
grep -qx 'Exec=palmora-window' "$desktop" || fail "the desktop entry does not start palmora-window"
# The icon the entry names: the renderer's PNGs in hicolor's folder of their size, whose
# header gives that size, and its SVG in the scalable folder.
icon=$(sed -n 's/^Icon=//p' "$desktop")
hicolor=$prefix/share/icons/hicolor
[ -f "$hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
cmp -s "$build/icons/palmora.svg" "$hicolor/scalable/apps/$icon.svg" || fail "$icon.svg is not the rendered palmora.svg"
sizes=
for png in "$build"/icons/palmora-*.png; do
  size=${png##*-}
  size=${size%.png}
  installed=$hicolor/${size}x$size/apps/$icon.png
  cmp -s "$png" "$installed" || fail "$installed is not the rendered $(basename "$png")"
  [ "$(od -An -tu4 --endian=big -j16 -N8 "$installed" | xargs)" = "$size $size" ] ||
    fail "$installed is not $size x $size"
  sizes="$sizes $size"
done
for size in 16 32 48 256; do
  [[ " $sizes " == *" $size "* ]] || fail "no $size x $size icon (there are:$sizes)"
done
[ "$(find "$hicolor" -type f | wc -l)" -eq "$(ls "$build"/icons | wc -l)" ] || fail "hicolor holds other files"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata does not give version $version"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the desktop entry"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >/dev/null || {
    appstreamcli validate --no-net "$metainfo" >&2 || true
    fail "appstreamcli refuses the metadata"
  }
fi
if command -v man >/dev/null; then
  for page in "$prefix"/share/man/man*/*.gz; do
    [ "$(zcat "$page")" != ".so man6/palmora.6" ] || continue
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
  done
fi
for program in palmora palmora-window; do
  [ "$("$prefix/bin/$program" --version)" = "$program $version" ] || fail "$program --version is not $version"
done

# ---- the installed palmora in a terminal, started in a directory of its own
home=$work/home
xdg=$work/xdg
learner=$xdg/palmora
mkdir -p "$home" "$work/elsewhere" "$work/mine"
tmux -u -L "$socket" -f /dev/null new-session -d -s t -x 100 -y 30 -c "$work/elsewhere" \
  -e HOME="$home" -e XDG_DATA_HOME="$xdg" -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 -e TERM=tmux-256color \
  "bash --norc --noprofile"
tmux -L "$socket" set-option -t t status off >/dev/null

capture() { screen=$(tmux -u -L "$socket" capture-pane -p -t t); }
# The cells that are not blank, but on the shell's lines.
ink() { printf '%s\n' "$screen" | grep -v -e 'status=' -e '^\$' | tr -d ' \n' | wc -m; }
wait_until() {   # wait_until WHAT TEST...: up to 30 s for the screen to pass TEST
  local what=$1
  shift
  for _ in $(seq 300); do
    capture
    if "$@"; then return 0; fi
    sleep 0.1
  done
  fail "never saw $what"
}
shows() { [[ "$screen" == *"$1"* ]]; }
hides() { [[ "$screen" != *"$1"* ]]; }
inked() { [ "$(ink)" -gt "$1" ]; }
wait_for() { wait_until "\"$1\"" shows "$1"; }
key() { tmux -L "$socket" send-keys -t t "$@"; }
start() {   # start ARGS...: palmora with ARGS, its status shown after it
  tmux -L "$socket" send-keys -t t "clear; $(printf '%q ' "$prefix/bin/palmora" "$@"); echo status=\$?" Enter
}
title="****  P A L M O R A  ****"   # the main menu
grid="Arrow keys to highlight sign"

# The first start: the data directory is made and seeded, a sign in Letters mode (the
# number 2: no prompt, so the screen is blank until a key), a dictionary sign page.
start 2
wait_for "Press any key to start Palmora..."
key Space
wait_for "$title"
key l
wait_until "the blank sign screen" hides "$title"
wait_until "the blank sign screen" [ "$(ink)" -eq 0 ]
key a
wait_until "the sign of A" inked 40
key Escape
wait_for "$title"
key d
wait_for "$grid"
key Enter
sign_page() { hides "$grid" && inked 40; }
wait_until "a dictionary sign page" sign_page
key Space
wait_for "$grid"
key Escape
wait_for "$title"
# Setup: the left hand, saved.
key s
wait_for "C O N F I G U R E"
for _ in $(seq 11); do key Down; done
key Enter
wait_for "LEFT ║"
key Down
key Enter
wait_for "Hands - R or L          LEFT"
key Escape
wait_for "Save new config file"
key y
wait_for "$title"
key e
wait_for "status=0"

[ -z "$(ls -A "$work/elsewhere")" ] || fail "palmora wrote into the directory it was started in: $(ls -A "$work/elsewhere")"
[ -z "$(ls -A "$home")" ] || fail "with XDG_DATA_HOME set, palmora wrote into HOME"
expected=$( (ls "$shipped"; echo palmo.cfg) | sort)
[ "$(ls "$learner" | sort)" = "$expected" ] || fail "the data directory holds: $(ls "$learner")"
[ "$(cat "$learner/PALMO.TXT")" = "$(cat "$shipped/PALMO.TXT")" ] || fail "PALMO.TXT is not the shipped one"

# The learner's own text under another case of its name, and a dictionary file lost.
cp "$learner/palmo.cfg" "$work/saved.cfg"
rm "$learner/PALMO.TXT" "$learner/PAL1.DCT"
echo "My own text." > "$learner/palmo.txt"

# The second start: the settings are kept (Setup shows the left hand), the lost file
# comes back, the learner's text stays.
screen=
start 2
wait_for "$title"
key s
wait_for "Hands - R or L          LEFT"
key Escape
wait_for "Save new config file"
key n
wait_for "$title"
key e
wait_for "status=0"
cmp -s "$learner/palmo.cfg" "$work/saved.cfg" || fail "palmo.cfg changed on the second start"
[ "$(cat "$learner/palmo.txt")" = "My own text." ] || fail "the learner's palmo.txt changed"
[ ! -e "$learner/PALMO.TXT" ] || fail "a second PALMO.TXT was added beside palmo.txt"
cmp -s "$learner/PAL1.DCT" "$shipped/PAL1.DCT" || fail "the lost PAL1.DCT did not come back"

# --data-dir: the directory named, as it is (no palmo.cfg there: the first-run notice;
# no dictionary: its notice), and nothing added to it.
screen=
tmux -L "$socket" send-keys -t t "cd $(printf '%q' "$work/mine")" Enter
start --data-dir . 2
wait_for "Press any key to start Palmora..."
key Space
wait_for "Can't open dictionary file"
key Space
wait_for "$title"
key e
wait_for "status=0"
[ -z "$(ls -A "$work/mine")" ] || fail "--data-dir added files: $(ls -A "$work/mine")"
cmp -s "$learner/palmo.cfg" "$work/saved.cfg" || fail "--data-dir touched the learner's directory"

screen=
out=$("$prefix/bin/palmora" --data-dir "$work/missing" 2>&1) && fail "palmora ran in a missing directory"
[[ "$out" == "palmora: cannot run in $work/missing"* ]] || fail "palmora said: $out"

# palmora-window seeds the data directory before it opens its window, under HOME when
# XDG_DATA_HOME is not set; here without a display it then ends with status 1.
status=0
out=$(env -u XDG_DATA_HOME HOME="$work/home2" DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER= \
  "$prefix/bin/palmora-window" 2>&1) || status=$?
[ "$status" = 1 ] || fail "palmora-window without a display ended with $status: $out"
[ "$(ls "$work/home2/.local/share/palmora" | sort)" = "$(ls "$shipped" | sort)" ] ||
  fail "palmora-window did not seed ~/.local/share/palmora: $out"
echo "ok: installed, moved, run from elsewhere; the data directory seeded and kept"
