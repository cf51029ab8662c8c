"""The mappings of docs/conventions.md, checked against PyWavelets through the own host.

Run by scripts/python_checks (pytest); SIGMEX_BUILD_DIR names the build (default: build).
"""
import os
import warnings

import numpy as np
import pytest
import pywt

from sigmex_bridge import Sigmex

BUILD = os.environ.get("SIGMEX_BUILD_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
ORTHONORMAL = ["haar", "db2", "db4", "db10", "sym5", "sym8", "coif2", "coif5"]
PAIRS = ["bior1.3", "bior2.2", "bior3.3", "bior4.4", "bior5.5", "bior6.8", "rbio1.5", "rbio2.4", "rbio3.1",
         "rbio4.4", "rbio5.5", "rbio6.8"]

warnings.filterwarnings("ignore", message="Level value")


@pytest.fixture(scope="module")
def sx():
    return Sigmex(os.path.abspath(BUILD))


def signal(n, seed=0):
    return np.random.default_rng(seed).standard_normal(n)


def h_of(sx, name):
    return sx.call("sigmex_filter", name)[0]


def close(a, b):
    # PyWavelets' own taps are off by up to 1e-11 (some symlets), so values agree to about
    # that; a wrong position, sign or shift is off by O(1).
    return np.max(np.abs(np.asarray(a) - np.asarray(b))) <= 1e-9


@pytest.mark.parametrize("name", ORTHONORMAL)
def test_catalogue_filter_is_pywavelets_rec_lo(sx, name):
    assert close(h_of(sx, name), pywt.Wavelet(name).rec_lo)


@pytest.mark.parametrize("name", ORTHONORMAL)
def test_circsplit_both_ways(sx, name):
    h = h_of(sx, name)
    r = len(h) // 2 - 1
    n, J = 64, 6
    y = signal(n)
    for K in (1, 3):
        w = sx.call("CircSplit", np.roll(y, -r), J - K, h)[0]
        c = pywt.wavedec(y, pywt.Wavelet(name), "periodization", level=K)
        want = np.concatenate([np.roll(c[0], -r)] + [-d for d in c[1:]])
        assert close(w, want)
        # And back: PyWavelets' coefficients into CircJoin.
        x = sx.call("CircJoin", want, J - K, h)[0]
        assert close(np.roll(x, r), y)
        assert close(pywt.waverec([np.roll(w[:n >> K], r)] + [-w[n >> k:n >> (k - 1)] for k in range(K, 0, -1)],
                                  pywt.Wavelet(name), "periodization"), y)


@pytest.mark.parametrize("name", ORTHONORMAL)
def test_circsplit2d(sx, name):
    h = h_of(sx, name)
    r = len(h) // 2 - 1
    n, J, K = 32, 5, 2
    X = np.random.default_rng(1).standard_normal((n, n))
    W = sx.call("CircSplit2D", np.roll(X, (-r, -r), axis=(0, 1)), J - K, h)
    c = pywt.wavedec2(X, pywt.Wavelet(name), "periodization", level=K)
    m = n >> K
    assert close(np.roll(W[:m, :m], (r, r), axis=(0, 1)), c[0])
    for cH, cV, cD in c[1:]:
        m = cH.shape[0]
        assert close(-np.roll(W[m:2 * m, :m], r, axis=1), cH)
        assert close(-np.roll(W[:m, m:2 * m], r, axis=0), cV)
        assert close(W[m:2 * m, m:2 * m], cD)


def bit_reversed(b, c):
    return int(format(b, "0%db" % c)[::-1], 2) if c else 0


@pytest.mark.parametrize("name", ORTHONORMAL)
def test_shiftsplit_is_a_resampled_swt(sx, name):
    h = h_of(sx, name)
    r = len(h) // 2 - 1
    n, J, D = 64, 6, 4
    y = signal(n, 2)
    T = sx.call("ShiftSplit", y, J - D, h)
    s = pywt.swt(y, pywt.Wavelet(name), level=D)  # [(cA_D, cD_D), ..., (cA_1, cD_1)]
    for c in range(1, D + 1):
        m = n >> c
        for b in range(2 ** c):
            d = bit_reversed(b, c)
            at = (-d - r + 2 ** c * np.arange(m)) % n
            assert close(T[b * m:(b + 1) * m, c], -s[D - c][1][at])
    m = n >> D
    for b in range(2 ** D):
        at = (r * (2 ** D - 1) - bit_reversed(b, D) + 2 ** D * np.arange(m)) % n
        assert close(T[b * m:(b + 1) * m, 0], s[0][0][at])


@pytest.mark.parametrize("name", ORTHONORMAL)
def test_packetsplit_with_a_phase_aligned_wavelet(sx, name):
    h = h_of(sx, name)
    aligned = np.concatenate([np.zeros(len(h) - 2), h])
    w = pywt.Wavelet("aligned", filter_bank=pywt.orthogonal_filter_bank(aligned))
    n, D = 64, 4
    y = signal(n, 3)
    T = sx.call("PacketSplit", y, D, h)
    wp = pywt.WaveletPacket(y, w, "periodization", maxlevel=D)
    for d in range(1, D + 1):
        m = n >> d
        for b, node in enumerate(wp.get_level(d, "freq")):
            assert close(T[b * m:(b + 1) * m, d], (-1) ** b * node.data)
    if name == "haar":  # for Haar the shared wavelet is already aligned
        plain = pywt.WaveletPacket(y, "haar", "periodization", maxlevel=D)
        assert all(close(T[b * (n >> D):(b + 1) * (n >> D), D], (-1) ** b * node.data)
                   for b, node in enumerate(plain.get_level(D, "freq")))


def nonzero_centred(taps):
    taps = np.asarray(taps)
    k = np.flatnonzero(taps)
    f = taps[k[0]:k[-1] + 1]
    return f if len(f) % 2 else np.concatenate([[0.0], f])


@pytest.mark.parametrize("name", PAIRS)
def test_dualsplit_both_ways(sx, name):
    f1, f2 = sx.call("sigmex_filter", name, nargout=2)
    w = pywt.Wavelet(name)
    assert close(f1[0], nonzero_centred(w.dec_lo)) and close(f2[0], nonzero_centred(w.rec_lo))
    sign = 1 if name[4] in "35" else -1
    n, J, K = 64, 6, 3
    y = signal(n, 4)
    got = sx.call("DualSplit", y, J - K, f1, f2)[0]
    c = pywt.wavedec(y, w, "periodization", level=K)
    want = np.concatenate([c[0]] + [sign * d for d in c[1:]])
    assert close(got, want)
    assert close(sx.call("DualJoin", want, J - K, f1, f2)[0], y)
