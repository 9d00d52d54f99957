"""The largest driven damped run (system 4, T = 400, step 0.01, the program's
defaults) in vectorised NumPy: the same samples and characteristics as the
core computes (as NumPy holds them: one array per coordinate), for comparison with core_bench's BM_LargestRun/4.
Prints the fastest of several runs in milliseconds."""
import sys
import timeit

import numpy as np


def repeated_addition(step, count):
    """0, step, step+step, ... as repeated addition gives them."""
    grid = np.empty(count)
    grid[0] = 0.0
    np.cumsum(np.full(count - 1, step), out=grid[1:])
    return grid


def transfer_function(w, w0, delta, h):
    detuning = w0 * w0 - w * w
    d = detuning * detuning + 4.0 * delta * delta * w * w
    return h * detuning / d, -2.0 * h * delta * w / d, d


def run(m=0.5, k=1.0, c=0.3, force=3.0, drive=1.0, x0=5.0, v0=3.0, total=400.0, step=0.01):
    w0 = np.sqrt(k / m)
    delta = c / (2.0 * m)
    h = force / m

    # Motion: the samples up to the first past the total time.
    t = repeated_addition(step, int(total / step) + 3)
    t = t[: np.searchsorted(t, total, side="right") + 1]
    ap, im, _ = transfer_function(drive, w0, delta, h)
    bp = -im
    wd = np.sqrt(w0 * w0 - delta * delta)  # the defaults are under-damped
    a = x0 - ap
    b = (delta * a + (v0 - drive * bp)) / wd
    natural = np.exp(-delta * t) * (a * np.cos(wd * t) + b * np.sin(wd * t))
    forced = ap * np.cos(drive * t) + bp * np.sin(drive * t)
    load = natural + forced

    # Amplitude response up to 3·ω₀.
    w = repeated_addition(0.02 * w0, int(3.0 / 0.02) + 3)
    w = w[: max(1, np.searchsorted(w, 3.0 * w0, side="left"))]
    _, _, d = transfer_function(w, w0, delta, h)
    amplitude = (w, h / np.sqrt(d))

    # Phase response until within 0.05 of -3.14, at most 20000 points.
    u = 0.1
    while True:
        u *= 2.0 / 3.0
        re, im, _ = transfer_function(u, w0, delta, h)
        if abs(np.arctan2(im, re)) <= 0.1:
            break
    phase_step = 0.2 * u
    tan_end = np.tan(np.pi - 3.14 + 0.05)
    end = (delta + np.sqrt(delta * delta + tan_end * tan_end * w0 * w0)) / tan_end
    if end / phase_step + 2.0 > 20000:
        phase_step = end / (20000 - 10)
    w = repeated_addition(phase_step, min(int(end / phase_step) + 3, 20000))
    re, im, _ = transfer_function(w, w0, delta, h)
    phi = np.arctan2(im, re)
    done = np.nonzero(np.abs(phi + 3.14) <= 0.05)[0]
    count = done[0] + 1 if done.size else phi.size
    phase = (w[:count], phi[:count])

    # Amplitude-phase curve up to where |K| is small, closed at the origin.
    bound = min(0.1, h / (w0 * w0) / 30.0)
    candidates = 1024
    while True:
        tops = repeated_addition(0.01, candidates + 1)[1:]
        re, im, _ = transfer_function(tops, w0, delta, h)
        small = np.nonzero(np.hypot(re, im) <= bound)[0]
        if small.size:
            top = tops[small[0]]
            break
        candidates *= 2
    w = repeated_addition(top * 0.001, 1003)
    w = w[: np.searchsorted(w, top, side="left")]
    re, im, _ = transfer_function(w, w0, delta, h)
    nyquist = (np.append(re, 0.0), np.append(im, 0.0))

    # One time array serves the three motion series.
    return (t, load), (t, natural), (t, forced), amplitude, phase, nyquist


def main():
    counts = [len(first) for first, _ in run()]
    # The core's counts for these defaults: 40 002 samples (the last just past
    # 400 s), 150, 886 and 1002 points.
    if counts != [40002, 40002, 40002, 150, 886, 1002]:
        sys.exit(f"core_numpy.py: unexpected counts {counts}")
    repeats = int(sys.argv[1]) if len(sys.argv) > 1 else 20
    best = min(timeit.repeat(run, number=20, repeat=repeats)) / 20
    print(f"{best * 1e3:.4f}")


if __name__ == "__main__":
    main()
