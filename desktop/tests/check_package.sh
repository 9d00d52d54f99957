#!/bin/sh
# Builds the Debian package with CPack and checks what it declares and holds:
# check_package.sh BUILD_DIR WORK_DIR APP_ID
set -eu
build=$1 work=$2 app=$3
if ! command -v dpkg-deb >/dev/null 2>&1; then
    echo "skipped: dpkg-deb not found (Debian package dpkg)"
    exit 77
fi
rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/*.deb)

fail() { echo "FAIL: $*" >&2; exit 1; }

info=$(dpkg-deb --info "$deb")
echo "$info"
echo "$info" | grep -q '^ Package: resotron$' || fail "package name"
echo "$info" | grep -q '^ Maintainer: ' || fail "no maintainer"
depends=$(echo "$info" | sed -n 's/^ Depends: //p')
for runtime in libqt6core6 libqt6gui6 libqt6widgets6 libqt6opengl6 libqt6svg6 libc6; do
    echo "$depends" | grep -q "\\b$runtime\\b" || fail "Depends lacks $runtime: $depends"
done

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for file in ./usr/bin/resotron ./usr/bin/resotron-calc \
            ./usr/share/applications/$app.desktop \
            ./usr/share/metainfo/$app.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/resotron.svg \
            ./usr/share/icons/hicolor/48x48/apps/resotron.png \
            ./usr/share/man/man1/resotron-calc.1; do
    echo "$contents" | grep -qx "$file" || fail "the package lacks $file"
done

# The packaged calculator runs from an unpacked root.
dpkg-deb -x "$deb" "$work/root"
"$work/root/usr/bin/resotron-calc" --system 4 --summary >/dev/null || fail "the packaged resotron-calc does not run"
echo "package checked: $deb"
