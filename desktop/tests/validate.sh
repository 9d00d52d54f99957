#!/bin/sh
# Runs a desktop validator on a file: validate.sh TOOL DEBIAN_PACKAGE FILE.
# Skipped (77) when the tool is not installed; an error or warning fails.
set -u
tool=$1 package=$2 file=$3
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool not found (Debian package $package)"
    exit 77
fi
case $tool in
    appstreamcli) output=$(appstreamcli validate --no-net --explain "$file" 2>&1) ;;
    *) output=$("$tool" "$file" 2>&1) ;;
esac
status=$?
echo "$output"
[ $status -eq 0 ] || exit 1
# desktop-file-validate exits 0 on warnings; its hints are advice only.
if echo "$output" | grep -q ': warning: '; then
    exit 1
fi
exit 0
