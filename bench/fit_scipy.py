"""SciPy's curve_fit on the samples of fit_bench's BM_FitOscillation/1000000.

The samples are generated bit for bit as fit_bench.cpp does (splitmix64
draws); the window and the starting values follow the core's recipe (largest
swing to the end; periodogram peak refined by a parabola, log decrement of the
largest swing per period, linear least squares for A and φ). curve_fit gets
the analytic Jacobian, as the core's GSL fit does.

    fit_scipy.py ROUNDS [CSV]   prints the fastest fit in ms and the values;
                                with CSV, writes the samples there first
"""
import sys
import time

import numpy as np
from scipy.optimize import curve_fit

COUNT = 1_000_000
RATE, W, DELTA, AMPLITUDE, PHASE, OFFSET = 10000.0, 3.14159, 0.03, 1.0, 0.4, 0.05
NOISE, RESOLUTION = 0.01, 0.001


def uniform(i):
    z = (i + np.uint64(1)) * np.uint64(0x9E3779B97F4A7C15)
    z = (z ^ (z >> np.uint64(30))) * np.uint64(0xBF58476D1CE4E5B9)
    z = (z ^ (z >> np.uint64(27))) * np.uint64(0x94D049BB133111EB)
    z ^= z >> np.uint64(31)
    return (z >> np.uint64(11)).astype(np.float64) * 2.0**-53


def samples():
    i = np.arange(COUNT, dtype=np.uint64)
    t = i.astype(np.float64) / RATE
    u = uniform(4 * i) + uniform(4 * i + np.uint64(1)) + uniform(4 * i + np.uint64(2)) + uniform(4 * i + np.uint64(3)) - 2.0
    x = AMPLITUDE * np.exp(-DELTA * t) * np.cos(W * t + PHASE) + OFFSET + np.sqrt(3.0) * NOISE * u
    return t, np.floor(x / RESOLUTION + 0.5) * RESOLUTION


def window(t, x):
    n = x.size
    last = n - 1
    k = last
    while k > 0 and x[k - 1] == x[last]:
        k -= 1
    end = k if n - k >= 8 else n
    later = x[end // 2 : end]
    median = np.partition(later, later.size // 2)[later.size // 2]
    first = int(np.argmax(np.abs(x[:end] - median)))
    return first, end


def start(tau, y):
    offset = y.mean()
    n = tau.size
    m = 64
    while m < n and m < 2**16:
        m *= 2
    h = tau[-1] / (m - 1)
    grid = np.interp(np.arange(m) * h, tau, y) - offset
    power = np.abs(np.fft.rfft(grid)) ** 2
    k = 1 + int(np.argmax(power[1 : m // 2]))
    shift = 0.0
    if 1 < k < m // 2 - 1:
        a, b, c = np.sqrt(power[k - 1 : k + 2])
        if a - 2 * b + c < 0:
            shift = float(np.clip(0.5 * (a - c) / (a - 2 * b + c), -0.5, 0.5))
    w = 2 * np.pi * (k + shift) / (m * h)
    period = 2 * np.pi / w
    chunks = (tau / period).astype(np.int64)
    swings = np.zeros(chunks[-1] + 1)
    np.maximum.at(swings, chunks, np.abs(y - offset))
    if swings.size > 2:
        swings = swings[:-1]
    keep = 0
    while keep < swings.size and swings[keep] > 0.25 * swings[0] and swings[keep] > 0:
        keep += 1
    delta = 0.0
    if keep >= 2:
        slope = np.polyfit(np.arange(keep), np.log(swings[:keep]), 1)[0]
        delta = max(0.0, -slope / period)
    e = np.exp(-delta * tau)
    basis = np.stack([e * np.cos(w * tau), e * np.sin(w * tau)], axis=1)
    (a, b), *_ = np.linalg.lstsq(basis, y - offset, rcond=None)
    return [np.hypot(a, b), delta, w, np.arctan2(-b, a), offset]


def model(tau, amplitude, delta, w, phase, offset):
    return amplitude * np.exp(-delta * tau) * np.cos(w * tau + phase) + offset


def jacobian(tau, amplitude, delta, w, phase, offset):
    e = np.exp(-delta * tau)
    c = e * np.cos(w * tau + phase)
    s = e * np.sin(w * tau + phase)
    return np.stack([c, -tau * amplitude * c, -tau * amplitude * s, -amplitude * s, np.ones_like(tau)], axis=1)


def main():
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 3
    t, x = samples()
    if len(sys.argv) > 2:
        with open(sys.argv[2], "w") as f:
            f.write("t,x\n")
            f.write("\n".join(f"{a!r},{b!r}" for a, b in zip(t.tolist(), x.tolist())))
            f.write("\n")
    first, end = window(t, x)
    tau = t[first:end] - t[first]
    y = x[first:end]
    p0 = start(tau, y)
    best = float("inf")
    for _ in range(rounds):
        began = time.perf_counter()
        p, covariance = curve_fit(model, tau, y, p0=p0, jac=jacobian, method="lm")
        best = min(best, time.perf_counter() - began)
    errors = np.sqrt(np.diag(covariance))
    print(f"scipy_ms={best * 1000:.1f}")
    print(f"points={y.size}")
    print(f"from={t[first]!r}")
    for name, i in (("dampedFrequency", 2), ("dampingFactor", 1), ("amplitude", 0)):
        print(f"{name}={p[i]!r}")
        print(f"{name}.error={errors[i]!r}")


main()
