#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (under Xvfb when
# there is no display).
#   --asan   the suite built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)
#   --tsan   the suite built with ThreadSanitizer (build-tsan/)
# Any further arguments go to ctest.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# Sanitizer builds: -O1 with line tables only, which keeps reports exact and
# builds and runs them faster than the normal build's flags would.
sanitized=(-DRESOTRON_BENCH=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG")
configure=()
case "${1:-}" in
--asan)
    shift
    RESOTRON_BUILD="$RESOTRON_ROOT/build-asan"
    configure=(-DRESOTRON_ASAN=ON "${sanitized[@]}")
    export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    ;;
--tsan)
    shift
    RESOTRON_BUILD="$RESOTRON_ROOT/build-tsan"
    configure=(-DRESOTRON_TSAN=ON "${sanitized[@]}")
    # Qt and Mesa are not instrumented: their own accesses are left out, and
    # the hand-offs through their locks are named in the suppressions file.
    export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1 suppressions=$RESOTRON_ROOT/tests/sanitizers/tsan.supp"
    ;;
esac
# The tests never need a session bus; without an address libdbus would start
# one of its own (and keep its memory to the end).
export DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent"

resotron_install_packages
resotron_build "${configure[@]}"
cd "$RESOTRON_BUILD"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure "$@"
fi
exec ctest --output-on-failure "$@"
