#!/usr/bin/env bash
# Builds the benchmarks if needed, runs every one of them and writes
# bench/README.md: each figure beside the peer or goal it is measured against.
#   bench/report.sh
# The build goes to $RESOTRON_BENCH_BUILD (default: build-bench at the
# repository's root), configured RelWithDebInfo with RESOTRON_BENCH=ON. The
# GL and window benchmarks run under xvfb-run when there is no display.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=${RESOTRON_BENCH_BUILD:-$root/build-bench}
python=${PYTHON:-python3}
targets=(core_bench live_bench live_run_bench sweep_bench class_bench plot_bench gl_bench playback_bench startup_bench fit_bench resotron-calc)

if ! grep -qs '^RESOTRON_BENCH:BOOL=ON' "$build/CMakeCache.txt"; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRESOTRON_BENCH=ON
fi
cmake --build "$build" --target "${targets[@]}" -j"$(nproc)"

figures=$(mktemp -d)
trap 'rm -rf "$figures"' EXIT

display=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    display=(xvfb-run -a -s "-screen 0 1600x1200x24")
fi

load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# Google Benchmark's own JSON, the median of three repetitions.
run_benchmark() {
    local name=$1
    shift
    echo "== $name" >&2
    "$@" "$build/bench/$name" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
        --benchmark_out="$figures/$name.json" --benchmark_out_format=json >&2 ||
        echo "$name failed" >"$figures/$name.failed"
}
run_benchmark core_bench
run_benchmark live_bench
run_benchmark live_run_bench
run_benchmark sweep_bench
run_benchmark class_bench
run_benchmark fit_bench
run_benchmark plot_bench "${display[@]}"
run_benchmark gl_bench "${display[@]}"
run_benchmark startup_bench "${display[@]}"

echo "== playback_bench" >&2
"${display[@]}" "$build/bench/playback_bench" --json="$figures/playback.json" >&2 ||
    echo "playback_bench failed" >"$figures/playback_bench.failed"

echo "== core_vs_numpy.sh" >&2
if "$here/core_vs_numpy.sh" "$build" >"$figures/numpy.txt" 2>"$figures/numpy.err"; then
    cat "$figures/numpy.txt" >&2
else
    cat "$figures/numpy.err" >&2
fi

echo "== fit_vs_scipy.sh" >&2
if "$here/fit_vs_scipy.sh" "$build" >"$figures/scipy.txt" 2>"$figures/scipy.err"; then
    cat "$figures/scipy.txt" >&2
else
    cat "$figures/scipy.err" >&2
fi

load_after=$(cut -d' ' -f1-3 /proc/loadavg)

"$python" - "$figures" "$here/README.md" "$load_before" "$load_after" <<'PY'
import datetime
import json
import os
import re
import sys

figures, readme, load_before, load_after = sys.argv[1:5]
TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def benchmarks(name):
    """Median aggregates of one Google Benchmark run, by benchmark name."""
    path = os.path.join(figures, name + ".json")
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        data = json.load(f)
    result = {}
    for b in data["benchmarks"]:
        # UseRealTime() adds "/real_time" to the name.
        key = b["run_name"].removesuffix("/real_time")
        if b.get("aggregate_name") == "median" or (b.get("run_type") == "iteration" and key not in result):
            result[key] = b
    return result


def ms(b, field="real_time"):
    return b[field] * TO_MS[b["time_unit"]]


def fmt(value, unit="ms"):
    if value is None:
        return "—"
    if value >= 100:
        return f"{value:.0f} {unit}"
    if value >= 1:
        return f"{value:.2f} {unit}"
    return f"{value:.3f} {unit}"


rows = {}  # section -> list of (what, figure, against, verdict)


def row(section, what, figure, against, verdict):
    rows.setdefault(section, []).append((what, figure, against, verdict))


def at_most(value, bound):
    if value is None:
        return "not measured"
    return "yes" if value <= bound else "**no**"


def missing(section, name, why):
    row(section, name, "not measured", "—", why)


# The core against NumPy.
numpy_text = ""
numpy_out = os.path.join(figures, "numpy.txt")
if os.path.exists(numpy_out):
    numpy_text = open(numpy_out).read()
core = re.search(r"core\s+([\d.]+) ms", numpy_text)
numpy = re.search(r"NumPy\s+([\d.]+) ms", numpy_text)
if core and numpy:
    c, n = float(core.group(1)), float(numpy.group(1))
    row("core", "largest run, system 4 (T = 400 s, step 0.01), fastest of 3 rounds", fmt(c),
        f"NumPy, the same work: {fmt(n)} (core / NumPy = {c / n:.2f})", "yes" if c <= n else "**no**")
else:
    err = open(os.path.join(figures, "numpy.err")).read().strip() if os.path.exists(os.path.join(figures, "numpy.err")) else ""
    missing("core", "largest run, system 4, against NumPy (core_vs_numpy.sh)", err or "core_vs_numpy.sh gave no figures")
core_runs = benchmarks("core_bench")
for system in range(1, 6):
    b = core_runs.get(f"BM_LargestRun/{system}")
    if b:
        row("core", f"largest run, system {system} (T = 400 s, step 0.01), {int(b.get('samples', 0))} samples",
            fmt(ms(b)), "no peer: part of the start latency below", "—")

# The live experiment: a change and the next frame within the frame pace; an
# hour of model time that leaves the heap as it found it.
live = benchmarks("live_bench")
for system in range(2, 6):
    b = live.get(f"BM_ChangeAndNextFrame/{system}")
    what = f"live change and the next frame's 10 samples, system {system}"
    if b:
        row("core", what, fmt(ms(b)), "frame pace 10 ms", at_most(ms(b), 10.0))
    else:
        missing("core", what, "live_bench gave no figure")
    b = live.get(f"BM_HourIncremental/{system}")
    what = f"live run of an hour at step 0.05, a change a minute, system {system}"
    if b:
        grown = b.get("heap_growth_bytes", float("nan"))
        row("core", what + f": heap grew {grown:.0f} bytes, motion {b.get('motion_bytes', 0):.0f} bytes",
            fmt(ms(b)), "no growing state: heap growth 0", "yes" if grown == 0 else "**no**")
    else:
        missing("core", what, "live_bench gave no figure")
live_run = benchmarks("live_run_bench")
for system in range(2, 6):
    b = live_run.get(f"BM_LiveRunHourAtX4/{system}")
    what = f"live run, an hour at ×4 (25 frames/s, 22 500 frames), step 0.05, a change and a point a minute, system {system}"
    if b:
        grown = b.get("heap_growth_after_minute_bytes", float("nan"))
        row("core", what + f": heap grew {grown:.0f} bytes after the first minute, history {b.get('history_bytes', 0):.0f} bytes",
            fmt(ms(b)), "memory flat within 5 MB after the first minute", "yes" if abs(grown) <= 5e6 else "**no**")
        row("core", f"the same, mean frame, system {system}", fmt(1000 * ms(b) / 22500, "µs"), "frame of 40 ms at 25 frames/s",
            at_most(ms(b) / 22500, 40.0))
    else:
        missing("core", what, "live_run_bench gave no figure")
# A knob turned: the change, the new theory and the window handed to the
# panes; the panes' drawing of such a window is plot_bench's tick below.
for system in range(3, 6):
    b = live_run.get(f"BM_LiveChangeToWindow/{system}")
    what = f"experiment: a knob turned to the next window of 20 s at step 0.01 (2 001 points), system {system}"
    if b:
        row("core", what, fmt(ms(b)), "within one tick of 25 ms, with the window's drawing", at_most(ms(b), 25.0))
    else:
        missing("core", what, "live_run_bench gave no figure")
# The energy of a run: at most 20 % on top of the largest run, the damper's
# (the slowest); the damper's integrals against its motion alone.
largest = core_runs.get("BM_LargestRun/5")
for system in range(1, 6):
    b = core_runs.get(f"BM_LargestRunEnergy/{system}")
    run = core_runs.get(f"BM_LargestRun/{system}")
    if not b or not largest:
        missing("core", f"energy of the largest run, system {system}", "core_bench gave no figure")
        continue
    own = f", {100 * ms(b) / ms(run):.0f} % of its own run" if run else ""
    row("core", f"energy of the largest run on demand, system {system}", fmt(ms(b)),
        f"20 % of the largest run (system 5, {fmt(ms(largest))}): {100 * ms(b) / ms(largest):.1f} %{own}",
        at_most(ms(b), 0.2 * ms(largest)))
alone = core_runs.get("BM_LargestDamperMotionAlone")
integrated = core_runs.get("BM_LargestDamperMotionWithEnergy")
if alone and integrated:
    extra = ms(integrated) - ms(alone)
    row("core", "the damper's drive work and friction loss integrated with its largest run", fmt(extra),
        f"20 % of the motion alone ({fmt(ms(alone))}): {100 * extra / ms(alone):.1f} %", at_most(extra, 0.2 * ms(alone)))
else:
    missing("core", "the damper's integrals within its largest run", "core_bench gave no figure")

# The fits of measured data: the free oscillation's against SciPy's
# curve_fit on the same million samples (at most half its time, the values
# within their errors), the import of a logger's 50 MB within seconds.
scipy_text = ""
scipy_out = os.path.join(figures, "scipy.txt")
if os.path.exists(scipy_out):
    scipy_text = open(scipy_out).read()
core_fit = re.search(r"core\s+([\d.]+) ms", scipy_text)
scipy_fit = re.search(r"SciPy\s+([\d.]+) ms", scipy_text)
if core_fit and scipy_fit:
    c, n = float(core_fit.group(1)), float(scipy_fit.group(1))
    row("fit", "free oscillation fit, 10^6 samples (991 258 in the window), fastest of 3 rounds", fmt(c),
        f"SciPy curve_fit, analytic Jacobian, same start: {fmt(n)} (core / SciPy = {c / n:.2f})", at_most(c, 0.5 * n))
    for m in re.finditer(r"^\s+(\w+)\s+core (\S+) ± (\S+)\s+SciPy (\S+) ± (\S+)\s+difference ([\d.]+) errors$", scipy_text, re.M):
        key, cv, ce, sv, se, diff = m.groups()
        row("fit", f"{key}: core {cv} ± {ce}", f"{diff} errors", f"SciPy {sv} ± {se}", "yes" if float(diff) <= 1.0 else "**no**")
else:
    err = open(os.path.join(figures, "scipy.err")).read().strip() if os.path.exists(os.path.join(figures, "scipy.err")) else ""
    missing("fit", "free oscillation fit against SciPy (fit_vs_scipy.sh)", err or "fit_vs_scipy.sh gave no figures")
fits = benchmarks("fit_bench")
b = fits.get("BM_FitOscillation/100000")
if b:
    row("fit", "free oscillation fit, 10^5 samples", fmt(ms(b)), "interface bound 50 ms", at_most(ms(b), 50.0))
else:
    missing("fit", "free oscillation fit, 10^5 samples", "fit_bench gave no figure")
b = fits.get("BM_ParseMeasurementTable/iterations:2")
if b:
    row("fit", f"import of a {b.get('megabytes', 0):.0f} MB phyphox export, {int(b.get('rows', 0))} rows", fmt(ms(b)),
        "a few seconds: goal 3 s", at_most(ms(b), 3000.0))
else:
    missing("fit", "import of a 50 MB export", "fit_bench gave no figure")

# The sweep.
sweep = benchmarks("sweep_bench")
for label, name in (("system 4", "BM_Sweep/DrivenDamped"), ("system 5", "BM_Sweep/Damper")):
    b = sweep.get(name)
    if not b:
        missing("sweep", f"sweep, {label}", "sweep_bench gave no figure")
        continue
    row("sweep", f"40-point sweep, {label}, defaults, on every core", fmt(ms(b)), "goal 1 s", at_most(ms(b), 1000.0))
    stall = b.get("worst_stall_ms")
    row("sweep", f"interface thread's longest stall during the sweep, {label} (median of the repetitions' worst)",
        fmt(stall), "goal 50 ms",
        at_most(stall, 50.0))
for label, name in (("system 4", "BM_SweepOfFullLengthRuns/DrivenDamped"), ("system 5", "BM_SweepOfFullLengthRuns/Damper")):
    b = sweep.get(name)
    if b:
        row("sweep", f"bound: 40 runs of the full 400 s, {label}", fmt(ms(b)), "goal 1 s", at_most(ms(b), 1000.0))

# A class's variants, files and all.
b = benchmarks("class_bench").get("BM_ThousandDamperVariants/iterations:5")
what = "resotron-calc --variants: 1 000 variants of system 5, four questions, every file written"
if b and not b.get("error_occurred"):
    row("class", what, fmt(ms(b)), "goal 1 s", at_most(ms(b), 1000.0))
else:
    missing("class", what, (b or {}).get("error_message", "class_bench gave no figure"))

# The plots: no goal is written in plot_bench; a playback step must fit the
# 10 ms frame pace, anything the student does must answer within the
# interface's 50 ms.
plot = benchmarks("plot_bench")
plot_rows = (
    ("BM_FrameStep/1", "oscillogram frame step (1 frame), system 4, 40 001 points a curve", 10.0, "frame pace 10 ms"),
    ("BM_FrameStep/10", "oscillogram step over 10 frames (the interface fell behind)", 10.0, "frame pace 10 ms"),
    ("BM_FullRedraw", "oscillogram full redraw", 50.0, "interface bound 50 ms"),
    ("BM_SeekBack", "oscillogram scrub: seek back near the end", 50.0, "interface bound 50 ms"),
    ("BM_HoverOscillogram", "hover read-out, oscillogram", 50.0, "interface bound 50 ms"),
    ("BM_HoverPhasePortrait", "hover read-out, phase portrait", 50.0, "interface bound 50 ms"),
    ("BM_PhasePortraitFullRedraw", "phase portrait full redraw", 50.0, "interface bound 50 ms"),
    ("BM_CharacteristicRedraw", "characteristic redraw (slider move), 6 pinned + 40 points", 50.0, "interface bound 50 ms"),
    ("BM_Background", "first frame's background (grid, labels, legend)", 50.0, "interface bound 50 ms"),
    ("BM_LiveWindowFrame", "experiment tick: a new 20 s window (3 × 2 001 points, 3 marks) on a 1600 × 1000 pane", 25.0, "tick 25 ms"),
)
for name, what, bound, against in plot_rows:
    b = plot.get(name)
    if b:
        row("plot", what, fmt(ms(b)), against, at_most(ms(b), bound))
    else:
        missing("plot", what, "plot_bench gave no figure")

# The 3D scene.
gl = benchmarks("gl_bench")
gl_rows = (
    ("BM_SingleMassFrameFullPane", "scene frame, single mass, full pane 1230 × 350", 4.0),
    ("BM_DamperFrameFullPane", "scene frame, damper, full pane 1230 × 350", 4.0),
    ("BM_SingleMassFrameFullPaneRatio2", "scene frame, single mass, full pane at scale 2", 8.0),
    ("BM_DamperFrameFullPaneRatio2", "scene frame, damper, full pane at scale 2", 8.0),
    ("BM_SingleMassFrame", "scene frame, single mass, 400 × 400", 4.0),
    ("BM_DamperFrame", "scene frame, damper, 400 × 400", 4.0),
)
for name, what, bound in gl_rows:
    b = gl.get(name)
    if b and not b.get("error_occurred"):
        row("scene", what, fmt(ms(b)), f"goal {bound:.0f} ms", at_most(ms(b), bound))
    else:
        missing("scene", what, (b or {}).get("error_message", "gl_bench gave no figure"))

# The program's own start, with no remembered settings, to its window shown
# with every pane drawn: within a second, a launch the student does not wait on.
startup = benchmarks("startup_bench")
b = startup.get("BM_StartToFirstWindow/iterations:10")
what = "program start to the first window with every pane drawn, no remembered settings"
if b and not b.get("error_occurred"):
    row("start", what, fmt(ms(b)), "goal 1 s", at_most(ms(b), 1000.0))
else:
    missing("start", what, (b or {}).get("error_message", "startup_bench gave no figure"))

# Playback, scrub and start.
playback_path = os.path.join(figures, "playback.json")
playback = json.load(open(playback_path)) if os.path.exists(playback_path) else None
if playback:
    for p in playback["speeds"]:
        off = (p["ms"] - p["goal_ms"]) / p["goal_ms"]
        row("playback", f"system 4, T = 20 s, step {p['step']}, speed {p['speed']}: {p['frames']} frames ({p['shown']} shown)",
            fmt(p["ms"]), f"goal {fmt(p['goal_ms'])}: ratio {p['ms'] / p['goal_ms']:.3f}",
            "yes" if abs(off) <= 0.05 else f"**no** ({100 * off:+.1f} %)")
    for p in playback["playbacks"]:
        off = (p["ms"] - p["goal_ms"]) / p["goal_ms"]
        row("playback", f"system {p['system']}, T = 20 s, step 0.05, ×1: {p['frames']} frames, longest gap {p['longest_gap_ms']:.1f} ms",
            fmt(p["ms"]), f"N × 10 ms = {fmt(p['goal_ms'])}: ratio {p['ms'] / p['goal_ms']:.3f}",
            "yes" if abs(off) <= 0.05 and p["complete"] else f"**no** ({100 * off:+.1f} %)")
    s = playback["scrub"]
    if s:
        row("playback", f"scrub while paused, system 4, {s['frames']} frames, {s['seeks']} seeks: median",
            fmt(s["median_ms"]), "interface bound 50 ms", at_most(s["median_ms"], 50.0))
        row("playback", "scrub: worst seek", fmt(s["worst_ms"]), "interface bound 50 ms", at_most(s["worst_ms"], 50.0))
    # The peer: the same window drawing every frame, as the program did before
    # it drew no more than the screen shows (a 1000 Hz screen draws them all).
    for c in playback.get("cpu_x1", []):
        if not c:
            continue
        screen = f"a {c['refresh_hz']:.0f} Hz screen" + (" (every frame drawn: the peer)" if c["refresh_hz"] >= 1000 else "")
        for kind, label in (("playback", "a ×1 playback, system 4, T = 50 s, step 0.05"), ("experiment", "an experiment at ×1, 8 s")):
            share = 100 * c[f"{kind}_core_share"]
            row("playback", f"CPU of {label}, window {c['window']}, {screen}: {c[f'{kind}_scenes_per_s']:.0f} scenes a second",
                f"{share:.0f} % of a core", "goal at most 25 %; before, a ×1 playback about 50 %",
                "—" if c["refresh_hz"] >= 1000 else at_most(share, 25.0))
    st = playback["start"]
    row("start", f"start command to first frame, system 4, T = 400 s, step 0.01 ({st['frames']} frames), median of {st['repeats']}",
        fmt(st["first_frame_median_ms"]), "100 ms, a response felt as immediate", at_most(st["first_frame_median_ms"], 100.0))
    row("start", "the same, worst", fmt(st["first_frame_worst_ms"]), "100 ms", at_most(st["first_frame_worst_ms"], 100.0))
    row("start", "the start command's own time (run computed, worker started), median", fmt(st["start_command_median_ms"]),
        "100 ms", at_most(st["start_command_median_ms"], 100.0))
else:
    missing("playback", "playback, scrub and start latency", "playback_bench gave no figures")

cpu = "unknown"
with open("/proc/cpuinfo") as f:
    for line in f:
        if line.startswith("model name"):
            cpu = line.split(":", 1)[1].strip()
            break
nproc = os.cpu_count()
failed = sorted(n[: -len(".failed")] for n in os.listdir(figures) if n.endswith(".failed"))

titles = {
    "core": "The core run against NumPy",
    "fit": "The fits of measured data against SciPy",
    "sweep": "The resonance sweep",
    "class": "Variants for a class",
    "plot": "The plots",
    "scene": "The 3D scene",
    "playback": "Playback at each speed, and scrubbing",
    "start": "Start latency",
}
lines = [
    "# Benchmarks",
    "",
    "Written by `bench/report.sh`; do not edit by hand. To regenerate (builds the",
    "benchmarks into `$RESOTRON_BENCH_BUILD`, default `build-bench`, if needed):",
    "",
    "    bench/report.sh",
    "",
    f"Measured {datetime.datetime.now().astimezone().strftime('%Y-%m-%d %H:%M %Z')} on {nproc} cores of {cpu}",
    f"(load average {load_before} before, {load_after} after: other work on the machine makes the figures noisy).",
    "Google Benchmark figures are the median of three repetitions; the GL and window",
    "benchmarks ran " + ("under Xvfb (Mesa llvmpipe)" if not os.environ.get("DISPLAY") else "on the display") + ".",
    "",
    "Where a benchmark states no goal, the figure is compared with a reference the",
    "report names: the 10 ms frame pace of a playback, the 50 ms within which the",
    "interface answers (the sweep's bound), 100 ms for a start felt as immediate.",
    "A playback meets its goal within ±5 %.",
]
if failed:
    lines += ["", "**Failed to run:** " + ", ".join(failed) + "."]
for section in ("core", "fit", "sweep", "class", "plot", "scene", "playback", "start"):
    lines += ["", f"## {titles[section]}", "", "| What | Measured | Against | Meets |", "| --- | ---: | --- | --- |"]
    for what, figure, against, verdict in rows.get(section, []):
        lines.append(f"| {what} | {figure} | {against} | {verdict} |")
lines.append("")
with open(readme, "w") as f:
    f.write("\n".join(lines))
print(f"wrote {readme}")
PY
