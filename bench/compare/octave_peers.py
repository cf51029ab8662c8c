"""The installed Octave package against PyWavelets and SciPy in the same run: round by round,
one Octave process times every module row once (octave_rows.m), then this process times the
rows' peers on data of the same sizes, so a burst of load hits both alike. Both inherit the
memory policy of this process (memory_policy.py).

Prints one JSON object, keys "<policy>/oct/<row>/sigmex" and "<policy>/oct/<row>/<peer>"
(medians over the rounds of median seconds per call), and the page faults per call of both
under "<policy>/faults/oct/...".
    GLIBC_TUNABLES=... python3 bench/compare/octave_peers.py PREFIX [--quick]
"""
import json
import os
import statistics
import subprocess
import sys

import numpy as np
import pywt
import scipy.fft

import memory_policy
from python_sigmex import call_median

QUICK = "--quick" in sys.argv
HERE = os.path.dirname(os.path.abspath(__file__))


def peers():
    """row -> (peer name, call), the Python rows' peers."""
    rng = np.random.default_rng(1)
    x = rng.uniform(-1, 1, 1 << 20)
    coeffs = pywt.wavedec(x, "db4", mode="periodization")
    s = rng.uniform(-1, 1, 1 << 19)
    out = {"circ_split/20": ("pywt", lambda: pywt.wavedec(x, "db4", mode="periodization")),
           "shift_split": ("pywt", lambda: pywt.swt(s, "sym4", level=11))}
    if QUICK:
        return out
    img = rng.uniform(-1, 1, (1024, 1024))
    out["circ_join/20"] = ("pywt", lambda: pywt.waverec(coeffs, "db4", mode="periodization"))
    out["circ_split_2d"] = ("pywt", lambda: pywt.wavedec2(img, "db4", mode="periodization", level=5))
    for p in (16, 20):
        v = rng.uniform(-1, 1, 1 << p)
        for name, kind, t in (("cos_two", "dct", 2), ("cos_three", "dct", 3), ("sin_two", "dst", 2),
                              ("sin_three", "dst", 3), ("cos_four", "dct", 4)):
            f = getattr(scipy.fft, kind)
            out[f"{name}/{p}"] = ("scipy", lambda f=f, v=v, t=t: f(v, type=t, norm="ortho"))
    return out


def octave_round(prefix):
    cmd = ["octave-cli", "--no-gui", "--norc", "-q", os.path.join(HERE, "octave_rows.m"), prefix]
    if QUICK:
        cmd.append("quick")
    text = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    return json.loads([line for line in text.splitlines() if line.startswith("{")][-1])


def main():
    prefix = sys.argv[1]
    policy = memory_policy.current() or "default"
    calls = peers()
    ours, theirs = {k: [] for k in calls}, {k: [] for k in calls}
    our_faults, their_faults = {k: [] for k in calls}, {k: [] for k in calls}
    for _ in range(3 if QUICK else 5):
        times = octave_round(prefix)
        for key, (_, call) in calls.items():
            ours[key].append(times[key])
            our_faults[key].append(times[f"faults/{key}"])
            theirs[key].append(call_median(call, faults=their_faults[key]))
    out = {}
    for key, (peer, _) in calls.items():
        out[f"{policy}/oct/{key}/sigmex"] = statistics.median(ours[key])
        out[f"{policy}/oct/{key}/{peer}"] = statistics.median(theirs[key])
        out[f"{policy}/faults/oct/{key}/sigmex"] = statistics.median(our_faults[key])
        out[f"{policy}/faults/oct/{key}/{peer}"] = statistics.median(their_faults[key])
    json.dump(out, sys.stdout, indent=1)


if __name__ == "__main__":
    main()
