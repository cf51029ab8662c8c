"""One level of the general filter bank (the private _dwt_line and _idwt_line) against
PyWavelets 1.1 given the same taps: every mode, every catalogue filter, lengths 1 to 70 and a
few large, float64 and float32; strided lines, absent channels, and the checks that keep the
kernels from lengths and modes they cannot take."""
import re

import numpy as np
import pytest

import sigmex
from sigmex import _sigmex as kernels

pywt = pytest.importorskip("pywt")

MODES = ["zero", "constant", "symmetric", "reflect", "periodic", "smooth", "antisymmetric",
         "antireflect", "periodization"]
LENGTHS = list(range(1, 71))
# Tolerances relative to the largest value of the result; float32's is some 17 of its ulps (the
# worst seen over the table: 1.0e-6, the summation orders differing).
TOLERANCE = {np.float64: 1e-12, np.float32: 2e-6}


def placed(f, length, centre):
    """PyWavelets' layout of a biorthogonal filter: sigmex's odd-length, centred f (an even
    filter behind one zero) in `length` taps, an odd filter centred on `centre`, an even one
    on (length - 1) / 2."""
    f = np.asarray(f)
    if f[0] == 0.0:
        f = f[1:]
    start = (length - f.size) // 2 if f.size % 2 == 0 else centre - (f.size - 1) // 2
    out = np.zeros(length)
    out[start:start + f.size] = f
    return out


def bank_of(name):
    """(dec_lo, dec_hi, rec_lo, rec_hi) as PyWavelets builds them from the catalogue's taps."""
    f = sigmex.filter(name)
    if isinstance(f, tuple):
        n, m = (int(v) for v in re.fullmatch(r"(?:bior|rbio)(\d+)\.(\d+)", name).groups())
        length = 2 * m if n == 1 else 2 * m + 2
        dec_lo, rec_lo = placed(f[0], length, length // 2), placed(f[1], length, length // 2 - 1)
    else:
        rec_lo, dec_lo = f, f[::-1].copy()
    signs = (-1.0) ** np.arange(rec_lo.size)
    return dec_lo, -signs * rec_lo, rec_lo, signs * dec_lo


BANKS = {name: bank_of(name) for name in sigmex.filter_names()}


def wavelet_of(name):
    return pywt.Wavelet(name + "-taps", filter_bank=BANKS[name])


def assert_close(got, want, dtype, scale=None):
    """got == want to the dtype's tolerance relative to `scale` (default: the largest value of
    want; a detail channel that cancels to rounding noise is measured against its approximation)."""
    assert got.dtype == want.dtype == dtype
    assert got.shape == want.shape
    if scale is None:
        scale = largest(want)
    err = float(np.max(np.abs(got.astype(np.float64) - want.astype(np.float64)), initial=0.0))
    assert err <= TOLERANCE[dtype] * max(scale, 1e-300), (err, scale)


def largest(*arrays):
    return max(float(np.max(np.abs(a), initial=0.0)) for a in arrays)


def assert_channels_close(got, want, dtype):
    scale = largest(*want)
    for g, e in zip(got, want):
        assert_close(g, e, dtype, scale)


def test_banks_are_pywavelets_filters_to_their_rounding():
    for name, bank in BANKS.items():
        theirs = pywt.Wavelet(name).filter_bank
        for ours, their in zip(bank, theirs):
            assert len(ours) == len(their)
            assert np.max(np.abs(np.asarray(ours) - their)) < 1e-9, name


@pytest.mark.parametrize("dtype", [np.float64, np.float32], ids=["float64", "float32"])
@pytest.mark.parametrize("mode", MODES)
def test_every_filter_and_length_matches_pywavelets(mode, dtype):
    rng = np.random.default_rng(MODES.index(mode))
    for name, bank in BANKS.items():
        w = wavelet_of(name)
        taps = len(bank[0])
        dec = [np.asarray(f) for f in bank[:2]]
        rec = [np.asarray(f) for f in bank[2:]]
        for n in LENGTHS:
            if n == 1 and mode in ("reflect", "antireflect"):
                continue  # PyWavelets 1.1 does not return there; see test_refusals
            x = rng.standard_normal(n).astype(dtype)
            assert_channels_close(kernels._dwt_line(x, *dec, mode), pywt.dwt(x, w, mode), dtype)
            if mode == "periodization" or 2 * n - taps + 2 >= 1:
                a, d = rng.standard_normal((2, n)).astype(dtype)
                assert_close(kernels._idwt_line(a, d, *rec, mode), pywt.idwt(a, d, w, mode),
                             dtype)


@pytest.mark.parametrize("dtype", [np.float64, np.float32], ids=["float64", "float32"])
def test_long_lines_match_pywavelets(dtype):
    rng = np.random.default_rng(5)
    for name in ["haar", "db4", "sym20", "coif5", "bior6.8", "rbio3.9", "db38"]:
        w, dec, rec = wavelet_of(name), BANKS[name][:2], BANKS[name][2:]
        for n in [1000, 4097, 65537]:
            x = rng.standard_normal(n).astype(dtype)
            for mode in MODES:
                ca, cd = kernels._dwt_line(x, *dec, mode)
                assert_channels_close((ca, cd), pywt.dwt(x, w, mode), dtype)
                assert_close(kernels._idwt_line(ca, cd, *rec, mode), pywt.idwt(ca, cd, w, mode),
                             dtype)


def test_strided_and_reversed_lines_give_the_bits_of_their_copies():
    rng = np.random.default_rng(9)
    dec = BANKS["sym5"][:2]
    base = rng.standard_normal(301)
    packed = np.zeros(301, dtype=[("v", "f8"), ("tag", "i1")])  # a stride of 9 bytes
    packed["v"] = base
    for view in [base[::3], base[::-1], base[250:5:-2], packed["v"]]:
        for mode in MODES:
            got = kernels._dwt_line(view, *dec, mode)
            want = kernels._dwt_line(np.ascontiguousarray(view), *dec, mode)
            for g, e in zip(got, want):
                assert g.tobytes() == e.tobytes()


@pytest.mark.parametrize("mode", MODES)
def test_an_absent_channel_is_taken_as_zeros(mode):
    rng = np.random.default_rng(3)
    w, rec = wavelet_of("bior2.4"), BANKS["bior2.4"][2:]
    for m in [5, 6, 31]:
        c = rng.standard_normal(m)
        for a, d in [(c, None), (None, c)]:
            assert_close(kernels._idwt_line(a, d, *rec, mode), pywt.idwt(a, d, w, mode),
                         np.float64)


def test_refusals():
    lo, hi = BANKS["db2"][:2]
    one = np.ones(1)
    for mode in ["reflect", "antireflect"]:
        with pytest.raises(ValueError, match="greater than 1 for " + mode):
            kernels._dwt_line(one, lo, hi, mode)
    with pytest.raises(ValueError, match="Unknown mode name 'sym'"):
        kernels._dwt_line(np.ones(4), lo, hi, "sym")
    with pytest.raises(ValueError, match="at least one value"):
        kernels._dwt_line(np.ones(0), lo, hi, "zero")
    with pytest.raises(ValueError, match="one-dimensional"):
        kernels._dwt_line(np.ones((2, 2)), lo, hi, "zero")
    with pytest.raises(TypeError):
        kernels._dwt_line(np.ones(4, dtype=np.int64), lo, hi, "zero")
    with pytest.raises(ValueError, match="one length"):
        kernels._dwt_line(np.ones(4), lo, hi[:2], "zero")
    rec = BANKS["db4"][2:]
    with pytest.raises(ValueError, match="At least one coefficient"):
        kernels._idwt_line(None, None, *rec, "zero")
    with pytest.raises(ValueError, match="same size"):
        kernels._idwt_line(np.ones(4), np.ones(5), *rec, "zero")
    with pytest.raises(ValueError, match="Invalid coefficient arrays length"):
        kernels._idwt_line(np.ones(2), np.ones(2), *rec, "symmetric")
    assert kernels._idwt_line(np.ones(2), np.ones(2), *rec, "periodization").shape == (4,)
