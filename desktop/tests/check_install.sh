#!/bin/sh
# Installs the build into a fresh prefix and checks every file the desktop
# needs: check_install.sh BUILD_DIR PREFIX "ICON SIZES" APP_ID
set -eu
build=$1 prefix=$2 sizes=$3 app=$4
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
need() { [ -s "$prefix/$1" ] || fail "missing $1"; }

for program in resotron resotron-calc; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not an installed program"
done
"$prefix/bin/resotron-calc" --help >/dev/null || fail "the installed resotron-calc does not run"

need share/applications/$app.desktop
grep -qx 'Exec=resotron' "$prefix/share/applications/$app.desktop" || fail "the launcher does not start resotron"
grep -qx 'Icon=resotron' "$prefix/share/applications/$app.desktop" || fail "the launcher names another icon"
need share/metainfo/$app.metainfo.xml
grep -qF "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$prefix/share/metainfo/$app.metainfo.xml" \
    || fail "the metainfo does not name the installed launcher"
need share/icons/hicolor/scalable/apps/resotron.svg
for size in $sizes; do
    png=share/icons/hicolor/${size}x${size}/apps/resotron.png
    need "$png"
    # The PNG signature, then the header's width and height (big-endian).
    set -- $(od -An -tu1 -N24 "$prefix/$png")
    [ "$2 $3 $4" = "80 78 71" ] || fail "$png is not a PNG"
    width=$(( (${17} << 24) | (${18} << 16) | (${19} << 8) | ${20} ))
    height=$(( (${21} << 24) | (${22} << 16) | (${23} << 8) | ${24} ))
    [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] || fail "$png is ${width}x${height}"
done
need share/man/man1/resotron-calc.1
need share/doc/resotron/LICENSE
echo "install tree complete under $prefix"
