"""The installed Octave package against PyWavelets and SciPy in the same run: round by round,
one Octave process times every module row once (octave_rows.m), then this process times the
rows' peers on data of the same sizes, so a burst of load hits both alike. Both inherit the
memory policy of this process (memory_policy.py).

Prints one JSON object, keys "<policy>/oct/<row>/sigmex" and "<policy>/oct/<row>/<peer>"
(medians over the rounds of median seconds per call), and the page faults per call of both
under "<policy>/faults/oct/...". The rows of the MATLAB names (wavedec, waverec, wavedec2,
wdenoise) get their data from files this process writes, so that both sides transform the same
values; those the installed package lacks are listed as "<policy>/missing/oct/<row>".
    GLIBC_TUNABLES=... python3 bench/compare/octave_peers.py PREFIX [--quick]
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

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


def matlab_name_peers(folder):
    """row -> (peer name, call) of the MATLAB-named rows, their data written to `folder` as
    raw doubles for octave_rows.m (the image column by column, as Octave fills it)."""
    rng = np.random.default_rng(2)
    signals = {"sym": rng.uniform(-1, 1, 10**6 + 1), "per": rng.uniform(-1, 1, 1 << 20)}
    img = rng.uniform(-1, 1, (1000, 1500))
    for mode, v in signals.items():
        v.tofile(os.path.join(folder, f"{mode}.f64"))
    img.T.tofile(os.path.join(folder, "image.f64"))
    out = {}
    for mode, name in (("sym", "symmetric"), ("per", "periodization")):
        v = signals[mode]
        coeffs = pywt.wavedec(v, "db4", name, level=17)
        out[f"wavedec/{mode}"] = ("pywt", lambda v=v, name=name: pywt.wavedec(v, "db4", name, level=17))
        out[f"waverec/{mode}"] = ("pywt", lambda c=coeffs, name=name: pywt.waverec(c, "db4", name))
    out["wavedec2"] = ("pywt", lambda: pywt.wavedec2(img, "db4", "symmetric", level=5))
    return out


# Rows whose peer is timed in the Octave process too: row -> the key of its peer there.
OCTAVE_PEERS = {"wdenoise": "wdenoise/wavedec_waverec"}


def octave_round(prefix, folder):
    cmd = ["octave-cli", "--no-gui", "--norc", "-q", os.path.join(HERE, "octave_rows.m"), prefix]
    if QUICK:
        cmd.append("quick")
    cmd.append(folder)
    text = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    return json.loads([line for line in text.splitlines() if line.startswith("{")][-1])


def main():
    prefix = sys.argv[1]
    policy = memory_policy.current() or "default"
    folder = tempfile.mkdtemp(prefix="sigmex-octave-rows-")
    try:
        calls = peers()
        optional = {} if QUICK else matlab_name_peers(folder)
        optional.update({} if QUICK else {key: ("wavedec_waverec", None) for key in OCTAVE_PEERS})
        missing = []
        ours, theirs, our_faults, their_faults = {}, {}, {}, {}
        for round_ in range(3 if QUICK else 5):
            times = octave_round(prefix, folder)
            if round_ == 0:  # the MATLAB-named rows the installed package can run
                missing = [key for key in optional if key not in times]
                calls.update({key: peer for key, peer in optional.items() if key in times})
                for d in (ours, theirs, our_faults, their_faults):
                    d.update({k: [] for k in calls})
            for key, (_, call) in calls.items():
                ours[key].append(times[key])
                our_faults[key].append(times[f"faults/{key}"])
                if call is None:
                    theirs[key].append(times[OCTAVE_PEERS[key]])
                    their_faults[key].append(times["faults/" + OCTAVE_PEERS[key]])
                else:
                    theirs[key].append(call_median(call, faults=their_faults[key]))
    finally:
        shutil.rmtree(folder)
    out = {f"{policy}/missing/oct/{key}": 1 for key in missing}
    for key, (peer, _) in calls.items():
        out[f"{policy}/oct/{key}/sigmex"] = statistics.median(ours[key])
        out[f"{policy}/oct/{key}/{peer}"] = statistics.median(theirs[key])
        out[f"{policy}/faults/oct/{key}/sigmex"] = statistics.median(our_faults[key])
        out[f"{policy}/faults/oct/{key}/{peer}"] = statistics.median(their_faults[key])
    json.dump(out, sys.stdout, indent=1)


if __name__ == "__main__":
    main()
