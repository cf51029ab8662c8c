"""The checked-in filter table against its generator, and against PyWavelets' tables.

Where a filter differs from PyWavelets' by more than 1e-12, the defining properties decide
which is right: both are measured at 50 digits, and the catalogue's must be the better.
The comparison is written to <build>/checks/catalogue_vs_pywt.txt.
"""
import os
import subprocess
import sys

import mpmath
import numpy as np
import pytest
import pywt

from sigmex_bridge import Sigmex

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
BUILD = os.path.abspath(os.environ.get("SIGMEX_BUILD_DIR", os.path.join(ROOT, "build")))
GENERATOR = os.path.join(ROOT, "tools", "filters", "generate_catalogue.py")

ORTHONORMAL = (["db%d" % n for n in range(1, 39)] + ["sym%d" % n for n in range(2, 21)] +
               ["coif%d" % n for n in range(1, 18)])
PAIRS = [p + n for p in ("bior", "rbio") for n in ("1.1", "1.3", "1.5", "2.2", "2.4", "2.6", "2.8", "3.1", "3.3",
                                                     "3.5", "3.7", "3.9", "4.4", "5.5", "6.8")]


def test_checked_in_table_is_what_the_generator_gives():
    done = subprocess.run([sys.executable, GENERATOR, "--check"], capture_output=True, text=True, timeout=600)
    assert done.returncode == 0, done.stdout + done.stderr


def defects(h, moments):
    """Largest error of the defining properties of an orthonormal filter at 50 digits:
    sum sqrt(2), double-shift orthonormality, and `moments` vanishing wavelet moments (taken
    about the middle, in units of half the length, relative to the size of their terms)."""
    with mpmath.workdps(50):
        h = [mpmath.mpf(float(x)) for x in h]
        L = len(h)
        worst = abs(mpmath.fsum(h) - mpmath.sqrt(2))
        for m in range(L // 2):
            s = mpmath.fsum(h[k] * h[k + 2 * m] for k in range(L - 2 * m))
            worst = max(worst, abs(s - (1 if m == 0 else 0)))
        c, scale = mpmath.mpf(L - 1) / 2, max(1, mpmath.mpf(L - 1) / 2)
        for p in range(moments):
            terms = [(-1) ** k * ((k - c) / scale) ** p * h[k] for k in range(L)]
            worst = max(worst, abs(mpmath.fsum(terms)) / mpmath.fsum(abs(t) for t in terms))
        return float(worst)


def moments_of(name):
    n = int("".join(ch for ch in name if ch.isdigit()))
    return 2 * n if name.startswith("coif") else n


@pytest.fixture(scope="module")
def report():
    lines = []
    yield lines
    os.makedirs(os.path.join(BUILD, "checks"), exist_ok=True)
    with open(os.path.join(BUILD, "checks", "catalogue_vs_pywt.txt"), "w") as f:
        f.write("name  max|sigmex - pywt|  defect(sigmex)  defect(pywt)\n")
        f.write("\n".join(lines) + "\n")


def test_orthonormal_filters_against_pywavelets(report):
    sx = Sigmex(BUILD)
    for name in ORTHONORMAL:
        ours = sx.call("sigmex_filter", name)[0]
        theirs = np.array(pywt.Wavelet(name).rec_lo)
        assert ours.shape == theirs.shape, name
        diff = float(np.max(np.abs(ours - theirs)))
        if diff > 1e-12:
            d_ours, d_theirs = defects(ours, moments_of(name)), defects(theirs, moments_of(name))
            report.append("%-7s %9.2e  %9.2e  %9.2e" % (name, diff, d_ours, d_theirs))
            assert d_ours < d_theirs, name
            assert d_ours < 1e-14, name
        assert diff < 1e-8, name  # the same filter, not another solution


def test_pairs_against_pywavelets():
    sx = Sigmex(BUILD)
    for name in PAIRS:
        f1, f2 = sx.call("sigmex_filter", name, nargout=2)
        w = pywt.Wavelet(name)
        for ours, theirs in ((f1[0], w.dec_lo), (f2[0], w.rec_lo)):
            theirs = np.asarray(theirs)
            k = np.flatnonzero(theirs)
            theirs = theirs[k[0]:k[-1] + 1]
            if len(theirs) % 2 == 0:
                theirs = np.concatenate([[0.0], theirs])
            assert ours.shape == theirs.shape, name
            assert np.max(np.abs(ours - theirs)) < 1e-12, name


def test_tabulated_dmey_is_pywavelets_tap_for_tap():
    # dmey is an FIR approximation, tabulated: the very doubles PyWavelets holds, zero included.
    ours = Sigmex(BUILD).call("sigmex_filter", "dmey")[0]
    theirs = np.array(pywt.Wavelet("dmey").rec_lo)
    assert ours.shape == theirs.shape == (62,)
    assert ours.tobytes() == theirs.tobytes()
