#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (build-fuzz/) and runs each
# for the given seconds (default 60), starting from its seed corpus in
# tests/fuzz/corpus. New inputs go to a scratch corpus, never into the tree;
# an input that breaks a property is kept in build-fuzz/findings/ and fails
# the run.
set -euo pipefail
source "$(dirname "$0")/common.sh"

seconds="${1:-60}"
targets=(number_syntax form_validation parameter_file calc_options variant_file answer_file answers_csv measurement_table)
build="$RESOTRON_ROOT/build-fuzz"

resotron_install_packages
if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$RESOTRON_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DRESOTRON_FUZZ=ON -DRESOTRON_BENCH=OFF
fi
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/%/_fuzzer}"

export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/findings"
failed=0
for t in "${targets[@]}"; do
    mkdir -p "$scratch/$t"
    cp "$RESOTRON_ROOT/tests/fuzz/corpus/$t/"* "$scratch/$t/"
    log="$build/findings/$t.log"
    if "$build/tests/fuzz/${t}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$t-" "$scratch/$t" >"$log" 2>&1; then
        verdict="no finding"
    else
        verdict="FINDING (see $log)"
        failed=1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    corpus=$(find "$scratch/$t" -type f | wc -l)
    printf '%-16s %4ss  %10s executions  %7s/s  corpus %5s  %s\n' "$t" "$seconds" "${runs:-?}" "${rate:-?}" "$corpus" "$verdict"
done
exit "$failed"
