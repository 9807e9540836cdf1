#!/usr/bin/env bash
# seed-data.sh: a fresh directory gets every shipped file; an existing one gains the
# files it lacks and keeps its own, whatever the case of their names.
#   seed_data_test.sh PATH/TO/seed-data.sh
set -euo pipefail
seed=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$tmp/data" "$tmp/data/dictionary" "$tmp/shipped"
echo text > "$tmp/data/PALMO.TXT"
echo readme > "$tmp/data/README.md"
echo source > "$tmp/data/dictionary/PAL1.dict"
echo records > "$tmp/shipped/PAL1.DCT"
echo font > "$tmp/shipped/PALS.CHR"

# A fresh install.
"$seed" "$tmp/fresh" "$tmp/data" "$tmp/shipped"
[ "$(ls "$tmp/fresh" | tr '\n' ' ')" = "PAL1.DCT PALMO.TXT PALS.CHR " ] || fail "fresh install holds: $(ls "$tmp/fresh")"

# An install from before the dictionary shipped, with the user's own files.
mkdir -p "$tmp/old"
echo mine > "$tmp/old/PALMO.TXT"
echo "my font" > "$tmp/old/pals.chr"
echo cfg > "$tmp/old/palmo.cfg"
"$seed" "$tmp/old" "$tmp/data" "$tmp/shipped"
[ "$(cat "$tmp/old/PALMO.TXT")" = mine ] || fail "the user's text file was overwritten"
[ "$(cat "$tmp/old/pals.chr")" = "my font" ] || fail "the user's sign font was overwritten"
[ ! -e "$tmp/old/PALS.CHR" ] || fail "a second sign font differing only in case was added"
[ "$(cat "$tmp/old/PAL1.DCT")" = records ] || fail "the new dictionary did not arrive"
[ "$(cat "$tmp/old/palmo.cfg")" = cfg ] || fail "palmo.cfg changed"
echo ok
