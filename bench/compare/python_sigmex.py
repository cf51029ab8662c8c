"""Times the sigmex Python package against PyWavelets and SciPy in one process on the same
data, one thread unless a row says otherwise.

Prints one JSON object: row name -> median seconds per call. Runs on its own:
    PYTHONPATH=<build>/python /usr/bin/python3 bench/compare/python_sigmex.py [--table]
(--table also prints a readable table of the ratios on stderr).
"""
import json
import sys

import numpy as np
import pywt
import scipy.fft

import sigmex
from python_peers import median_time


def rec_lo(name):
    return np.array(pywt.Wavelet(name).rec_lo)


def pair(rows, key, ours, peer, peer_name):
    # Alternating, so that a burst of load on a shared machine hits both sides alike.
    a1 = median_time(ours)
    b1 = median_time(peer)
    a2 = median_time(ours)
    b2 = median_time(peer)
    rows[f"py/{key}/sigmex"] = min(a1, a2)
    rows[f"py/{key}/{peer_name}"] = min(b1, b2)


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
    json.dump(rows, sys.stdout, indent=1)
    if "--table" in sys.argv:
        for key in sorted({k.rsplit("/", 1)[0] for k in rows}):
            ours = rows[f"{key}/sigmex"]
            other = [k for k in rows if k.startswith(key + "/") and not k.endswith("/sigmex")][0]
            print(f"{key:32s} sigmex {ours * 1e3:9.3f} ms  {other.rsplit('/', 1)[1]:9s} "
                  f"{rows[other] * 1e3:9.3f} ms  ratio {ours / rows[other]:.3f}", file=sys.stderr)


if __name__ == "__main__":
    main()
