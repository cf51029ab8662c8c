"""Times the sigmex Python package against PyWavelets and SciPy in one process on the same
data, one thread unless a row says otherwise.

Prints one JSON object: row name -> median seconds per call, each name led by the memory
policy the process runs under (memory_policy.py: "fresh/" or "reused/"), with the page
faults per call ("faults/...") and the rows' floors (floors.py). Runs on its own:
    GLIBC_TUNABLES=... python3 bench/compare/python_sigmex.py [--table] [--quick]
with sigmex importable (scripts/bench uses a venv with the package pip-installed). --table
also prints a readable table of the ratios on stderr; --quick times only the rows with the
package's main targets, in fewer rounds.
"""
import json
import os
import resource
import statistics
import sys
import threading
import time

import numpy as np
import pywt
import scipy.fft

import sigmex
from sigmex import _api

import floors
import memory_policy


RATIOS = {}  # row -> median of the rounds' ratios, for --table
QUICK = "--quick" in sys.argv
POLICY = memory_policy.current() or "default"
# Before every timed call under "fresh": sigmex's kept outputs given back, so that its call
# faults its pages in as the peer's does.
BEFORE = memory_policy.empty_sigmex_store if POLICY == "fresh" else (lambda: None)


def timed(fn):
    """(seconds, page faults, result) of one call of fn in this thread."""
    before = memory_policy.faults(resource.RUSAGE_THREAD)
    start = time.perf_counter()
    result = fn()
    took = time.perf_counter() - start
    return took, memory_policy.faults(resource.RUSAGE_THREAD) - before, result


def timed_in_new_thread(fn):
    """timed(fn) in a thread of its own: sigmex keeps working memory per thread between calls,
    and a new thread starts without any (for the peer alike)."""
    out = []
    t = threading.Thread(target=lambda: out.append(timed(fn)))
    t.start()
    t.join()
    return out[0]


TIMED = timed_in_new_thread if POLICY == "fresh" else timed
FAULTS = {}  # row -> page faults per call
QUICK_ROWS = ("circ_split/20", "shift_split", "circ_split_2d", "pywt_wavedec/sym")
MISSING = []  # rows not timed because the installed package lacks a function they call


def rec_lo(name):
    return np.array(pywt.Wavelet(name).rec_lo)


def call_median(fn, budget=0.05, most=200, faults=None, least=3):
    """Median time of single calls over about `budget` seconds (at least `least` calls): on a
    shared machine a single call is less often interrupted than a batch of them. Each call's
    result lives until the next call is timed, as a caller's would; `faults` (a list) gets
    the page faults per call."""
    samples = []
    spent = 0.0
    faulted = 0
    kept = None
    while len(samples) < least or (spent < budget and len(samples) < most):
        kept = None
        BEFORE()
        took, faults_of_call, kept = TIMED(fn)
        faulted += faults_of_call
        samples.append(took)
        spent += took
    del kept
    if faults is not None:
        faults.append(faulted / len(samples))
    samples.sort()
    return samples[len(samples) // 2]


def pair(rows, key, ours, peer, peer_name, rounds=7, least=3):
    """Both sides alternately, round by round, so a burst of load on a shared machine hits
    both alike; the rows are the medians over the rounds, and `ratio` the median of the
    rounds' ratios. `least`: the fewest calls of a round, 1 for a peer of seconds a call."""
    if QUICK and key not in QUICK_ROWS:
        return
    ours()
    peer()
    a, b, r = [], [], []
    fa, fb = [], []
    for _ in range(3 if QUICK else rounds):
        a.append(call_median(ours, faults=fa, least=least))
        b.append(call_median(peer, faults=fb, least=least))
        r.append(a[-1] / b[-1])
    rows[f"py/{key}/sigmex"] = statistics.median(a)
    rows[f"py/{key}/{peer_name}"] = statistics.median(b)
    FAULTS[f"py/{key}/sigmex"] = statistics.median(fa)
    FAULTS[f"py/{key}/{peer_name}"] = statistics.median(fb)
    RATIOS[key] = statistics.median(r)


def kernel_of(call):
    """The package's kernel call that `call` makes, as a function writing into one output
    made once: the call less its checks and the making of its output."""
    made = []

    class Recorder:
        def __getattr__(self, name):
            return getattr(sigmex._sigmex, name)

        @staticmethod
        def run(*args):
            made.append(args)
            return sigmex._sigmex.run(*args)

    _api._sigmex = Recorder()
    try:
        call()
    finally:
        _api._sigmex = sigmex._sigmex
    (name, x, out, *rest), = made
    out = np.empty_like(out)
    return lambda: sigmex._sigmex.run(name, x, out, *rest) and None


def kernel(rows, key, call):
    """The kernel alone, against its floor (no peer)."""
    run = kernel_of(call)
    run()
    samples, fk = [], []
    for _ in range(3 if QUICK else 7):
        samples.append(call_median(run, faults=fk))
    rows[f"py/kernel_{key}/sigmex"] = statistics.median(samples)
    FAULTS[f"py/kernel_{key}/sigmex"] = statistics.median(fk)


def api(*names):
    """The functions of sigmex.pywt named, or None where the installed package lacks any."""
    try:
        import sigmex.pywt as ours
    except ImportError:
        return None
    found = [getattr(ours, name, None) for name in names]
    return None if None in found else found


def pair_if(rows, key, names, make, peer_name, **kw):
    """pair() of the calls make(*functions) gives (ours, peer), the functions being sigmex.pywt's
    `names`; a row whose functions the package lacks is recorded as missing, not timed."""
    if QUICK and key not in QUICK_ROWS:
        return
    found = api(*names)
    if found is None:
        MISSING.append(key)
        return
    ours, peer = make(*found)
    pair(rows, key, ours, peer, peer_name, **kw)


def pywt_rows(rows, rng):
    """sigmex.pywt against PyWavelets 1.1, call for call on the same data."""
    z = rng.uniform(-1, 1, 10**6 + 1)
    x = rng.uniform(-1, 1, 1 << 20)
    img = rng.uniform(-1, 1, (1000, 1500))
    cube = rng.uniform(-1, 1, (128, 128, 128))
    s = rng.uniform(-1, 1, 1 << 19)
    # (key, sigmex.pywt's function, its arguments after the data, the data, the peer's call)
    calls = [
        ("wavedec/sym", "wavedec", ("db4", "symmetric"), z, pywt.wavedec),
        ("waverec/sym", "waverec", ("db4", "symmetric"), pywt.wavedec(z, "db4", "symmetric"),
         pywt.waverec),
        ("wavedec/per", "wavedec", ("db4", "periodization"), x, pywt.wavedec),
        ("waverec/per", "waverec", ("db4", "periodization"), pywt.wavedec(x, "db4", "periodization"),
         pywt.waverec),
        ("wavedec2", "wavedec2", ("db4", "symmetric", 5), img, pywt.wavedec2),
        ("wavedecn", "wavedecn", ("db4",), cube, pywt.wavedecn),
        ("swt", "swt", ("sym4", 11), s, pywt.swt),
    ]
    for key, name, args, data, peer in calls:
        pair_if(rows, f"pywt_{key}", [name],
                lambda f, data=data, args=args, peer=peer: (lambda: f(data, *args),
                                                            lambda: peer(data, *args)), "pywt")
    # The same calls on float32 data, against sigmex's own float64 call.
    for key, name, args, data, _ in calls:
        single = ([c.astype(np.float32) for c in data] if isinstance(data, list)
                  else data.astype(np.float32))
        pair_if(rows, f"pywt_f32_{key}", [name],
                lambda f, data=data, single=single, args=args: (lambda: f(single, *args),
                                                                lambda: f(data, *args)), "f64")
    del cube
    batch = rng.uniform(-1, 1, (64, 1 << 16))
    if len(os.sched_getaffinity(0)) >= 8:
        pair_if(rows, "pywt_wavedec_batch_workers8", ["wavedec"],
                lambda f: (lambda: f(batch, "db4", axis=-1, workers=8),
                           lambda: f(batch, "db4", axis=-1, workers=1)), "workers1", rounds=5)
    eight = rng.uniform(-1, 1, 8)
    pair_if(rows, "pywt_overhead8", ["dwt"],
            lambda f: (lambda: f(eight, "haar"), lambda: pywt.dwt(eight, "haar")), "pywt")

    # PyWavelets 1.1 samples the wavelet on 2^10 points; sigmex is given the same.
    v = rng.uniform(-1, 1, 10**5)
    scales = np.arange(1, 129)
    for method in ("fft", "conv"):
        pair_if(rows, f"pywt_cwt/{method}", ["cwt"],
                lambda f, method=method: (
                    lambda: f(v, scales, "morl", method=method, precision=10),
                    lambda: pywt.cwt(v, scales, "morl", method=method)),
                "pywt", rounds=3, least=1)
    if len(os.sched_getaffinity(0)) >= 8:
        pair_if(rows, "pywt_cwt_workers8", ["cwt"],
                lambda f: (lambda: f(v, scales, "morl", precision=10, workers=8),
                           lambda: f(v, scales, "morl", precision=10, workers=1)),
                "workers1", rounds=3, least=1)
    tree = rng.uniform(-1, 1, 1 << 16)
    pair_if(rows, "pywt_packets", ["WaveletPacket"],
            lambda f: (lambda: f(tree, "db4", maxlevel=8).get_level(8),
                       lambda: pywt.WaveletPacket(tree, "db4", maxlevel=8).get_level(8)), "pywt")


def main():
    rng = np.random.default_rng(1)
    rows = {}
    db4 = rec_lo("db4")

    x = rng.uniform(-1, 1, 1 << 20)
    depth = pywt.dwt_max_level(x.size, 8)
    coarse = 20 - depth
    w = sigmex.circ_split(x, coarse, db4)
    coeffs = pywt.wavedec(x, "db4", mode="periodization")
    pair(rows, "circ_split/20", lambda: sigmex.circ_split(x, coarse, db4),
         lambda: pywt.wavedec(x, "db4", mode="periodization"), "pywt")
    pair(rows, "circ_join/20", lambda: sigmex.circ_join(w, coarse, db4),
         lambda: pywt.waverec(coeffs, "db4", mode="periodization"), "pywt")

    m = rng.uniform(-1, 1, (4096, 256))
    mdepth = pywt.dwt_max_level(4096, 8)
    mw = sigmex.circ_split(m, 12 - mdepth, db4, axis=0)
    mcoeffs = pywt.wavedec(m, "db4", mode="periodization", axis=0)
    pair(rows, "circ_split_matrix", lambda: sigmex.circ_split(m, 12 - mdepth, db4, axis=0),
         lambda: pywt.wavedec(m, "db4", mode="periodization", axis=0), "pywt")
    pair(rows, "circ_join_matrix", lambda: sigmex.circ_join(mw, 12 - mdepth, db4, axis=0),
         lambda: pywt.waverec(mcoeffs, "db4", mode="periodization", axis=0), "pywt")
    for name, f, data in (("circ_split_matrix", sigmex.circ_split, m),
                          ("circ_join_matrix", sigmex.circ_join, mw)):
        pair(rows, f"{name}_workers", lambda: f(data, 12 - mdepth, db4, axis=0, workers=2),
             lambda: f(data, 12 - mdepth, db4, axis=0, workers=1), "workers1")
    # Threads by amount of work: a large call on 8 threads, and one too small for any.
    tall = rng.uniform(-1, 1, (16384, 1024))
    tdepth = pywt.dwt_max_level(16384, 8)
    pair(rows, "circ_split_tall_workers8",
         lambda: sigmex.circ_split(tall, 14 - tdepth, db4, axis=0, workers=8),
         lambda: sigmex.circ_split(tall, 14 - tdepth, db4, axis=0, workers=1), "workers1", rounds=5)
    del tall
    small = rng.uniform(-1, 1, (64, 16))
    pair(rows, "circ_split_small_workers8",
         lambda: sigmex.circ_split(small, 2, db4, axis=0, workers=8),
         lambda: sigmex.circ_split(small, 2, db4, axis=0, workers=1), "workers1")

    s = rng.uniform(-1, 1, 1 << 19)
    sym4 = rec_lo("sym4")
    pair(rows, "shift_split", lambda: sigmex.shift_split(s, 19 - 11, sym4),
         lambda: pywt.swt(s, "sym4", level=11), "pywt")

    img = rng.uniform(-1, 1, (1024, 1024))
    pair(rows, "circ_split_2d", lambda: sigmex.circ_split_2d(img, 10 - 5, db4),
         lambda: pywt.wavedec2(img, "db4", mode="periodization", level=5), "pywt")

    peers = {"cos_two": lambda v: scipy.fft.dct(v, type=2, norm="ortho"),
             "cos_three": lambda v: scipy.fft.dct(v, type=3, norm="ortho"),
             "sin_two": lambda v: scipy.fft.dst(v, type=2, norm="ortho"),
             "sin_three": lambda v: scipy.fft.dst(v, type=3, norm="ortho")}
    for p in (10, 16, 20):
        v = rng.uniform(-1, 1, 1 << p)
        for name, peer in peers.items():
            f = getattr(sigmex, name)
            pair(rows, f"{name}/{p}", lambda: f(v), lambda: peer(v), "scipy")

    eight = rng.uniform(-1, 1, 8)
    haar = rec_lo("haar")
    pair(rows, "overhead8", lambda: sigmex.circ_split(eight, 2, haar),
         lambda: pywt.dwt(eight, "haar"), "pywt")

    pywt_rows(rows, rng)

    kernel(rows, "circ_split/20", lambda: sigmex.circ_split(x, coarse, db4))
    kernel(rows, "shift_split", lambda: sigmex.shift_split(s, 19 - 11, sym4))
    # Every row's floor, the Octave rows' too (octave_peers.py times their peers alone).
    floor_rows = floors.floors(sorted(floors.WORK))
    out = {f"{POLICY}/{k}": v for k, v in rows.items()}
    out.update({f"{POLICY}/faults/{k}": v for k, v in FAULTS.items()})
    out.update({f"{POLICY}/missing/py/{k}": 1 for k in MISSING})
    out.update({f"{POLICY}/{k}": v for k, v in floor_rows.items()})
    json.dump(out, sys.stdout, indent=1)
    if "--table" in sys.argv:
        print(f"load average {os.getloadavg()[0]:.1f} at the end", file=sys.stderr)
        for key, ratio in RATIOS.items():
            ours = rows[f"py/{key}/sigmex"]
            other = [k for k in rows if k.startswith(f"py/{key}/") and not k.endswith("/sigmex")][0]
            print(f"{key:28s} sigmex {ours * 1e3:9.3f} ms  {other.rsplit('/', 1)[1]:9s} "
                  f"{rows[other] * 1e3:9.3f} ms  median ratio {ratio:.3f}", file=sys.stderr)


if __name__ == "__main__":
    main()
