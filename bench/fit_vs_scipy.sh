#!/bin/sh
# The core's fit of a free oscillation against SciPy's curve_fit on the same
# million samples, window and starting values: both times, both fitted values
# with their standard errors.
#   bench/fit_vs_scipy.sh [build dir] [rounds]
# Needs fit_bench (RESOTRON_BENCH=ON), resotron-calc, and Debian's
# python3-numpy and python3-scipy.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
rounds=${2:-3}
bench=$build/bench/fit_bench
calc=$build/tools/resotron-calc
python=${PYTHON:-/usr/bin/python3}
[ -x "$bench" ] || { echo "fit_vs_scipy.sh: no $bench; build the fit_bench target" >&2; exit 1; }
[ -x "$calc" ] || { echo "fit_vs_scipy.sh: no $calc; build the resotron-calc target" >&2; exit 1; }
"$python" -c 'import scipy' 2>/dev/null || { echo "fit_vs_scipy.sh: $python has no scipy (Debian: python3-scipy)" >&2; exit 1; }

# Freed memory stays in the heap, so that neither side page-faults its
# arrays in on every fit, as in core_vs_numpy.sh.
MALLOC_MMAP_THRESHOLD_=268435456
MALLOC_TRIM_THRESHOLD_=268435456
export MALLOC_MMAP_THRESHOLD_ MALLOC_TRIM_THRESHOLD_

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# SciPy's figures, and the samples as a file for resotron-calc: the core's
# values and errors come from the very same numbers.
"$python" "$here/fit_scipy.py" "$rounds" "$scratch/swing.csv" >"$scratch/scipy.txt"
"$calc" --fit "$scratch/swing.csv" >"$scratch/core.txt"
core_ms=$("$bench" --benchmark_filter='^BM_FitOscillation/1000000' --benchmark_repetitions="$rounds" \
    --benchmark_format=json 2>/dev/null | "$python" -c '
import json, sys
runs = [b for b in json.load(sys.stdin)["benchmarks"] if b.get("run_type") == "iteration"]
assert runs and all(b["time_unit"] == "ms" for b in runs)
print(min(b["real_time"] for b in runs))')

"$python" - "$scratch/core.txt" "$scratch/scipy.txt" "$core_ms" "$rounds" <<'PY'
import sys

def values(path):
    return dict(line.strip().split("=", 1) for line in open(path) if "=" in line)

core, scipy = values(sys.argv[1]), values(sys.argv[2])
core_ms, scipy_ms, rounds = float(sys.argv[3]), float(scipy["scipy_ms"]), sys.argv[4]
print(f"free oscillation, {scipy['points']} samples in the window (fastest of {rounds})")
print(f"  core   {core_ms:8.1f} ms")
print(f"  SciPy  {scipy_ms:8.1f} ms")
print(f"  core / SciPy = {core_ms / scipy_ms:.3f}")
for key in ("dampedFrequency", "dampingFactor", "amplitude"):
    c, ce = float(core[key]), float(core[key + ".error"])
    s, se = float(scipy[key]), float(scipy[key + ".error"])
    print(f"  {key:16} core {c:.9g} ± {ce:.3g}   SciPy {s:.9g} ± {se:.3g}   difference {abs(c - s) / max(ce, se):.2f} errors")
PY
