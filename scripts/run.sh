#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
source "$(dirname "$0")/common.sh"
resotron_install_packages
resotron_build
exec "$RESOTRON_BUILD/shell/resotron" "$@"
