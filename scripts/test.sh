#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (under Xvfb when
# there is no display).
set -euo pipefail
source "$(dirname "$0")/common.sh"
resotron_install_packages
resotron_build
cd "$RESOTRON_BUILD"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure "$@"
fi
exec ctest --output-on-failure "$@"
