#!/usr/bin/env bash
# The Debian package: made with CPack from the build tree; its files (dpkg-deb -c) are
# those that cmake --install puts under /usr, its control fields (dpkg-deb -I) name it,
# give its version, section and maintainer and its dependencies as found from the
# programs; lintian, where it is installed, finds no error in it.
#   package_test.sh BUILD-DIR VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >/dev/null
deb=$work/out/palmora_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/out")"

# Its files: the installation's, under /usr.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort > "$work/packaged"
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/root" && find . ! -type d | sort) > "$work/installed"
diff "$work/installed" "$work/packaged" >&2 || fail "the package's files are not the installation's (< installed, > packaged)"
for path in ./usr/bin/palmora ./usr/bin/palmora-window ./usr/share/palmora/PAL1.DCT ./usr/share/man/man6/palmora.6.gz \
            ./usr/share/doc/palmora/copyright; do
  grep -qx "$path" "$work/packaged" || fail "$path is not in the package"
done
grep -q '^./usr/share/applications/.*\.desktop$' "$work/packaged" || fail "no desktop entry in the package"
grep -q '^./usr/share/metainfo/.*\.metainfo\.xml$' "$work/packaged" || fail "no metadata in the package"
grep -q '^./usr/share/icons/hicolor/scalable/apps/.*\.svg$' "$work/packaged" || fail "no icon in the package"

# Its control fields.
dpkg-deb -I "$deb" > "$work/info"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = palmora ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
description=$(field Description)
[ "$(printf '%s\n' "$description" | wc -l)" -gt 3 ] || fail "no long description: $description"
depends=$(field Depends)
for library in libc6 libstdc\\+\\+6 libncursesw6 libchafa0 libsdl2-2.0-0 libpng16-16; do
  [[ "$depends" =~ (^|, )$library\ \( ]] || fail "Depends does not name $library with its version: $depends"
done

if command -v lintian >/dev/null; then
  lintian --allow-root --fail-on error "$deb" >&2 || fail "lintian found errors"
fi
cat "$work/info"
