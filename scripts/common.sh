# Shared set-up for run.sh and test.sh: Debian packages, configure, build.
# shellcheck shell=bash

RESOTRON_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
RESOTRON_BUILD="${RESOTRON_BUILD:-$RESOTRON_ROOT/build}"

RESOTRON_PACKAGES=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev libqt6opengl6-dev qt6-svg-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
    libgl-dev libglu1-mesa-dev libgl1-mesa-dri
    xvfb xauth
    fonts-liberation2 fonts-dejavu-core
    libgtest-dev libgmock-dev libbenchmark-dev
    python3-numpy python3-scipy
    libgsl-dev
    clang libclang-rt-dev
    poppler-utils
    desktop-file-utils appstream dpkg-dev
    ccache
)

resotron_install_packages() {
    local missing=()
    local p
    for p in "${RESOTRON_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            sudo=(sudo)
        else
            echo "Missing Debian packages. Install them as root with:" >&2
            echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
            exit 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}

# Rebuilds after a checkout or in a second clone reuse what was compiled
# before: the cache keys on paths relative to the clone.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$RESOTRON_ROOT}"

resotron_build() {
    local generator=() launcher=()
    command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
    command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    if [ ! -f "$RESOTRON_BUILD/CMakeCache.txt" ]; then
        cmake -S "$RESOTRON_ROOT" -B "$RESOTRON_BUILD" "${generator[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    fi
    cmake --build "$RESOTRON_BUILD" -j "$(nproc)"
}
