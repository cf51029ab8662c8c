"""Times the Python peers (PyWavelets, SciPy) on the sizes the comparison table uses.

Prints one JSON object: row name -> median seconds per call, each name led by the memory
policy the process runs under ("fresh/" or "reused/", memory_policy.py).
"""
import json
import sys
import time

import numpy as np
import pywt
import scipy.fft

import memory_policy


def median_time(fn, min_total=0.3, repeats=7):
    """Median over `repeats` batches of the per-call time, each batch at least min_total/repeats."""
    fn()
    per_batch = min_total / repeats
    calls = 1
    start = time.perf_counter()
    fn()
    one = max(time.perf_counter() - start, 1e-7)
    calls = max(1, int(per_batch / one))
    samples = []
    for _ in range(repeats):
        start = time.perf_counter()
        for _ in range(calls):
            fn()
        samples.append((time.perf_counter() - start) / calls)
    samples.sort()
    return samples[len(samples) // 2]


def main():
    rng = np.random.default_rng(1)
    rows = {}
    for p in (16, 20):
        x = rng.uniform(-1, 1, 1 << p)
        coeffs = pywt.wavedec(x, "db4", mode="periodization")
        rows[f"circ_split/{p}/pywt"] = median_time(lambda: pywt.wavedec(x, "db4", mode="periodization"))
        rows[f"circ_join/{p}/pywt"] = median_time(lambda: pywt.waverec(coeffs, "db4", mode="periodization"))
    m = rng.uniform(-1, 1, (4096, 256))
    mcoeffs = pywt.wavedec(m, "db4", mode="periodization", axis=0)
    rows["circ_split_matrix/pywt"] = median_time(lambda: pywt.wavedec(m, "db4", mode="periodization", axis=0))
    rows["circ_join_matrix/pywt"] = median_time(lambda: pywt.waverec(mcoeffs, "db4", mode="periodization", axis=0))
    s = rng.uniform(-1, 1, 1 << 19)
    rows["shift_split/pywt"] = median_time(lambda: pywt.swt(s, "sym4", level=11))
    img = rng.uniform(-1, 1, (1024, 1024))
    rows["circ_split_2d/pywt"] = median_time(lambda: pywt.wavedec2(img, "db4", mode="periodization", level=5))

    transforms = {
        "cos_two": lambda v: scipy.fft.dct(v, type=2, norm="ortho"),
        "cos_three": lambda v: scipy.fft.dct(v, type=3, norm="ortho"),
        "sin_two": lambda v: scipy.fft.dst(v, type=2, norm="ortho"),
        "sin_three": lambda v: scipy.fft.dst(v, type=3, norm="ortho"),
        "cos_four": lambda v: scipy.fft.dct(v, type=4, norm="ortho"),
    }
    for p in (10, 16, 20):
        v = rng.uniform(-1, 1, 1 << p)
        for name, fn in transforms.items():
            rows[f"{name}/{p}/scipy"] = median_time(lambda: fn(v))
    policy = memory_policy.current() or "default"
    json.dump({f"{policy}/{k}": v for k, v in rows.items()}, sys.stdout, indent=1)


if __name__ == "__main__":
    main()
