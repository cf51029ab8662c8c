"""Measures, per kernel family, what one thread spends per value and from how much work two
threads beat one: the figures behind python/src/thread_work.h.

For each family a batch of signals grows by doubling; at each size workers=1 and workers=2 (the
thread floor switched off, so that two threads really run) take turns, round by round, and the
row gives the medians. The break-even is the smallest size from which two threads stay ahead.
Runs on its own, best on an otherwise idle machine and several times:
    PYTHONPATH=<build>/python /usr/bin/python3 bench/compare/thread_break_even.py [family ...]
"""
import statistics
import sys
import time

import numpy as np

import sigmex
from sigmex import _sigmex


def call_median(fn, budget=0.02, most=200):
    samples = []
    spent = 0.0
    while len(samples) < 5 or (spent < budget and len(samples) < most):
        start = time.perf_counter()
        fn()
        took = time.perf_counter() - start
        samples.append(took)
        spent += took
    samples.sort()
    return samples[len(samples) // 2]


def families():
    rng = np.random.default_rng(1)
    db4 = sigmex.filter("db4")
    f1, f2 = sigmex.filter("bior2.2")

    def rows(n):
        return lambda batch: rng.standard_normal((batch, n))

    size = np.size

    # family: (batch maker, call, values of the larger operand); the sizes are those of
    # thread_work.h's counts.
    return {
        "wavelet": (rows(1024), lambda x, w: sigmex.circ_split(x, 2, db4, workers=w), size),
        "side_by_side": (lambda b: rng.standard_normal((1024, 8 * b)),
                         lambda x, w: sigmex.circ_split(x, 2, db4, axis=0, workers=w), size),
        "table": (rows(1024), lambda x, w: sigmex.shift_split(x, 5, db4, workers=w),
                  lambda x: 6 * x.size),
        "step": (rows(1024), lambda x, w: sigmex.decimate_coarse(x, db4, workers=w), size),
        "dual": (rows(1024), lambda x, w: sigmex.dual_split(x, 3, f1, f2, workers=w), size),
        "trig": (rows(1024), lambda x, w: sigmex.cos_two(x, workers=w), size),
        "local_cos": (rows(1024), lambda x, w: sigmex.local_cos_split(x, 3, workers=w),
                      lambda x: 4 * x.size),
        "hadamard": (rows(1024), lambda x, w: sigmex.hadamard(x, workers=w), size),
        "triadic": (rows(729), lambda x, w: sigmex.mean_ternary_split(x, 2, 0, workers=w), size),
        "pointwise": (lambda b: [rng.standard_normal((b, 32, 32)) for _ in range(4)],
                      lambda a, w: sigmex.form_shrinkage(*a, 0.5, workers=w),
                      lambda a: a[0].size),
        "l1_ball": (rows(1024),
                    lambda x, w: sigmex.norm_ball_proj(x, 1024, 5.0, 0.0, workers=w), size),
        "denoise": (rows(1024), lambda x, w: sigmex.denoise(x, db4, workers=w), size),
    }


def measure(name, make, call, values_of, rounds=5):
    print(f"{name}: values  one thread (ns/value)  two threads  ratio", flush=True)
    ahead_from = None
    for p in range(0, 13):
        x = make(1 << p)
        values = values_of(x)
        one, two = [], []
        for _ in range(rounds):
            one.append(call_median(lambda: call(x, 1)))
            two.append(call_median(lambda: call(x, 2)))
        t1, t2 = statistics.median(one), statistics.median(two)
        ahead_from = (ahead_from or values) if t2 < t1 else None
        print(f"  {values:9d}  {t1 * 1e6:9.1f} us ({t1 * 1e9 / values:5.2f})  {t2 * 1e6:9.1f} us"
              f"  {t2 / t1:5.2f}", flush=True)
        if t1 > 0.02:
            break
    print(f"  two threads ahead from {ahead_from} values", flush=True)


def main():
    chosen = sys.argv[1:]
    old = _sigmex.set_thread_work_scale(0.0)
    try:
        for name, (make, call, values_of) in families().items():
            if not chosen or name in chosen:
                measure(name, make, call, values_of)
    finally:
        _sigmex.set_thread_work_scale(old)


if __name__ == "__main__":
    main()
