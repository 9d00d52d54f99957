#!/bin/sh
# The largest driven damped run in the core against the same work in NumPy,
# measured side by side: a few alternating rounds, the fastest time of each.
#   bench/core_vs_numpy.sh [build dir] [rounds]
# Needs core_bench (RESOTRON_BENCH=ON) and Debian's python3-numpy.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
rounds=${2:-3}
bench=$build/bench/core_bench
python=${PYTHON:-/usr/bin/python3}
[ -x "$bench" ] || { echo "core_vs_numpy.sh: no $bench; build the core_bench target" >&2; exit 1; }
"$python" -c 'import numpy' 2>/dev/null || { echo "core_vs_numpy.sh: $python has no numpy (Debian: python3-numpy)" >&2; exit 1; }

# Freed memory stays in the heap, so that neither side page-faults its
# arrays in on every run (the core reuses its series' storage anyway).
MALLOC_MMAP_THRESHOLD_=268435456
MALLOC_TRIM_THRESHOLD_=268435456
export MALLOC_MMAP_THRESHOLD_ MALLOC_TRIM_THRESHOLD_

core_best=
numpy_best=
i=0
while [ "$i" -lt "$rounds" ]; do
    core=$("$bench" --benchmark_filter='^BM_LargestRun/4$' --benchmark_repetitions=10 \
        --benchmark_format=json 2>/dev/null | "$python" -c '
import json, sys
runs = [b for b in json.load(sys.stdin)["benchmarks"] if b.get("run_type") == "iteration"]
assert runs and all(b["time_unit"] == "ms" for b in runs)
print(min(b["real_time"] for b in runs))')
    numpy=$("$python" "$here/core_numpy.py" 10)
    core_best=$("$python" -c "print(min(x for x in [$core, ${core_best:-$core}]))")
    numpy_best=$("$python" -c "print(min(x for x in [$numpy, ${numpy_best:-$numpy}]))")
    i=$((i + 1))
done

"$python" -c "
core, numpy = $core_best, $numpy_best
print(f'system 4, T = 400, step 0.01 (fastest of $rounds rounds)')
print(f'  core   {core:8.4f} ms')
print(f'  NumPy  {numpy:8.4f} ms')
print(f'  core / NumPy = {core / numpy:.3f}')
"
