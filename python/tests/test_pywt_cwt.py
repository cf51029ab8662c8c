"""sigmex.pywt's continuous wavelets and cwt against PyWavelets 1.1 on the same inputs: every
family by both methods on a few lengths and scales (PyWavelets 1.1 samples the wavelet's
integral on 2^10 points, so these calls ask for precision=10), n-D data along every axis,
float32 and complex data, the wavelets' attributes and functions, the helpers, PyWavelets'
exception types and warnings; and the same bits for every worker count."""
import warnings

import numpy as np
import pytest

import sigmex
import sigmex.pywt as sp

pywt = pytest.importorskip("pywt")

RNG = np.random.default_rng(12)

NAMES = (["gaus%d" % p for p in range(1, 9)] + ["cgau%d" % p for p in range(1, 9)]
         + ["mexh", "morl", "shan1.5-1.0", "shan0.8-2.5", "fbsp1-1.5-1.0", "fbsp2-1.0-0.5",
            "fbsp3-0.8-2.5", "cmor1.5-1.0", "cmor0.8-2.5"])
BARE = ["shan", "fbsp", "cmor"]


def quiet(call, *args, **kwargs):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        return call(*args, **kwargs)


def close(got, want, rtol):
    """Same dtype and shape, values within rtol of the largest magnitude."""
    got, want = np.asarray(got), np.asarray(want)
    assert got.dtype == want.dtype and got.shape == want.shape, (got.dtype, want.dtype,
                                                                 got.shape, want.shape)
    scale = np.max(np.abs(want)) if want.size else 0.0
    assert np.max(np.abs(got - want), initial=0.0) <= rtol * scale, \
        np.max(np.abs(got - want)) / scale


# --- the transform against PyWavelets 1.1 --------------------------------------------------

@pytest.mark.parametrize("name", NAMES + BARE)
@pytest.mark.parametrize("method", ["conv", "fft"])
def test_cwt_matches_pywavelets(name, method):
    for n, scales in [(1, [1.0, 2.0]), (37, [0.5, 1, 2.5, 7]), (300, np.arange(1, 40) * 0.8),
                      (1024, [1, 16, 64])]:
        x = RNG.standard_normal(n)
        want, want_f = quiet(pywt.cwt, x, scales, name, sampling_period=0.1, method=method)
        got, got_f = quiet(sp.cwt, x, scales, name, sampling_period=0.1, method=method,
                           precision=10)
        close(got, want, 1e-10)
        np.testing.assert_array_equal(got_f, want_f)


@pytest.mark.parametrize("name", ["morl", "gaus2", "cmor1.5-1.0", "cgau3"])
@pytest.mark.parametrize("method", ["conv", "fft"])
@pytest.mark.parametrize("dtype", [np.float64, np.float32, np.complex128, np.complex64])
def test_cwt_nd_every_axis_and_dtype(name, method, dtype):
    x = RNG.standard_normal((4, 33, 3))
    if np.dtype(dtype).kind == "c":
        x = x + 1j * RNG.standard_normal(x.shape)
    x = x.astype(dtype)
    rtol = 1e-10 if np.dtype(dtype) in (np.float64, np.complex128) else 2e-5
    for axis in (0, 1, -1, -3):
        want, _ = pywt.cwt(x, [1, 2.5, 6], name, method=method, axis=axis)
        got, _ = sp.cwt(x, [1, 2.5, 6], name, method=method, axis=axis, precision=10)
        close(got, want, rtol)


def test_cwt_default_precision_is_the_current_releases():
    """precision=12 by default: PyWavelets 1.1's algorithm with its wavelet on 2^12 points."""
    x = RNG.standard_normal(200)
    psi, grid = pywt.ContinuousWavelet("morl").wavefun(12)
    int_psi, step = np.cumsum(psi) * (grid[1] - grid[0]), grid[1] - grid[0]
    coefs, freqs = sp.cwt(x, [1.5, 4], "morl")
    for row, scale in zip(coefs, [1.5, 4]):
        j = (np.arange(scale * (grid[-1] - grid[0]) + 1) / (scale * step)).astype(int)
        c = -np.sqrt(scale) * np.diff(np.convolve(x, int_psi[j[j < int_psi.size]][::-1]))
        d = (c.size - x.size) / 2.0
        close(row, c[int(np.floor(d)):c.size - int(np.ceil(d))], 1e-12)
    np.testing.assert_array_equal(freqs, pywt.central_frequency("morl", 12) / np.array([1.5, 4]))


def test_cwt_scalar_scale_and_wavelet_object():
    w = sp.ContinuousWavelet("mexh")
    coefs, freqs = sp.cwt(np.arange(20.0), 3, w, precision=10)
    want, want_f = pywt.cwt(np.arange(20.0), 3, "mexh")
    close(coefs, want, 1e-10)
    np.testing.assert_array_equal(freqs, want_f)


@pytest.mark.parametrize("call", [
    lambda m: m.cwt(np.ones(10), [1, 2], "morl", method="foo"),
    lambda m: m.cwt(np.ones(10), [0.01], "morl"),
    lambda m: m.cwt(np.ones(10), [1], "morl", axis=(0,)),
    lambda m: m.cwt(np.ones(10), [1], "foo"),
    lambda m: m.cwt(np.ones((2, 10)), [1], "morl", axis=2),
    lambda m: m.cwt(np.ones(10), [-1.0], "morl"),
    lambda m: m.cwt(np.ones(10), [1], "db2"),
])
def test_cwt_bad_inputs_raise_pywavelets_types(call):
    """Each raises a ValueError (the axis errors numpy.AxisError, a ValueError); the last three
    are PyWavelets' current checks, which 1.1 lacks."""
    with pytest.raises(ValueError) as caught:
        call(sp)
    assert isinstance(caught.value, (sigmex.Error, np.AxisError))


@pytest.mark.parametrize("method", ["conv", "fft"])
@pytest.mark.parametrize("name", ["morl", "cmor1.5-1.0"])
def test_cwt_same_bits_for_every_worker_count(method, name):
    old = sigmex._sigmex.set_thread_work_scale(0.0)
    try:
        x = RNG.standard_normal((3, 700)) + (1j * RNG.standard_normal((3, 700))
                                            if name == "morl" else 0)
        scales = np.arange(1, 30) * 1.3
        one, _ = sp.cwt(x, scales, name, method=method, workers=1)
        for workers in (2, 3, 8, -1):
            other, _ = sp.cwt(x, scales, name, method=method, workers=workers)
            assert np.array_equal(one, other), workers
    finally:
        sigmex._sigmex.set_thread_work_scale(old)


# --- wavelets and helpers -------------------------------------------------------------------

@pytest.mark.parametrize("name", NAMES + BARE + ["MORL", "cmor1.5_1", "fbsp2x1.5x1"])
def test_continuous_wavelet_attributes_and_wavefun(name):
    want, got = quiet(pywt.ContinuousWavelet, name), quiet(sp.ContinuousWavelet, name)
    for a in ["name", "family_name", "short_family_name", "symmetry", "complex_cwt",
              "lower_bound", "upper_bound", "center_frequency", "bandwidth_frequency",
              "fbsp_order", "family_number", "orthogonal", "biorthogonal"]:
        assert getattr(got, a) == getattr(want, a), a
    assert str(got) == str(want)
    for level, length in [(10, None), (3, None), (8, 1000)]:
        psi, x = got.wavefun(level, length)
        want_psi, want_x = want.wavefun(level, length)
        np.testing.assert_array_equal(x, want_x)
        close(psi, want_psi, 1e-12)
    psi, x = quiet(sp.ContinuousWavelet, name, np.float32).wavefun(6)
    want_psi, want_x = quiet(pywt.ContinuousWavelet, name, np.float32).wavefun(6)
    assert x.dtype == want_x.dtype and psi.dtype == want_psi.dtype
    close(psi, want_psi, 1e-6)


def test_bare_names_warn_and_set_attributes_round_to_float32():
    for name in BARE:
        with pytest.warns(FutureWarning) as seen:
            sp.ContinuousWavelet(name)
        with pytest.warns(FutureWarning) as theirs:
            pywt.ContinuousWavelet(name)
        # PyWavelets' text, but for one word: parameters "given" in the name.
        assert str(seen[0].message) == str(theirs[0].message).replace("specified", "given")
    got, want = sp.ContinuousWavelet("morl"), pywt.ContinuousWavelet("morl")
    for w in (got, want):
        w.center_frequency, w.lower_bound = 0.3, -4
    assert (got.center_frequency, got.lower_bound) == (want.center_frequency, want.lower_bound)
    np.testing.assert_array_equal(got.wavefun(4)[1], want.wavefun(4)[1])
    assert sp.DiscreteContinuousWavelet("morl").name == "morl"
    assert type(sp.DiscreteContinuousWavelet("db2")).__name__ == "Wavelet"
    w = sp.ContinuousWavelet("cmor0.8-2.5")
    import pickle
    assert pickle.loads(pickle.dumps(w)).bandwidth_frequency == w.bandwidth_frequency


@pytest.mark.parametrize("name", ["cmor1.5", "fbsp1.5-1-1", "fbsp0-1-1", "gaus9", "gaus1x",
                                  "cmor1..5-1", "cmorx", "db2", "haar", "shan1-2-3", "foo",
                                  "fbsp1-1", "mexh1", ""])
def test_bad_names_raise_pywavelets_types_and_messages(name):
    with pytest.raises(Exception) as want:
        pywt.ContinuousWavelet(name)
    with pytest.raises(type(want.value)) as got:
        sp.ContinuousWavelet(name)
    assert str(got.value) == str(want.value)
    assert isinstance(got.value, sigmex.Error)


def test_bad_dtype_and_missing_name():
    with pytest.raises(ValueError):
        sp.ContinuousWavelet("morl", dtype=np.int32)
    with pytest.raises(TypeError):
        sp.DiscreteContinuousWavelet()


@pytest.mark.parametrize("name", NAMES + ["db2", "sym5", "bior2.2"])
def test_helpers_match_pywavelets(name):
    for precision in (5, 8, 10):
        want, got = pywt.integrate_wavelet(name, precision), sp.integrate_wavelet(name, precision)
        assert len(got) == len(want)
        np.testing.assert_array_equal(got[-1], want[-1])
        # The discrete wavelets' functions come from the cascade, which is tested on its own.
        for g, w in zip(got[:-1], want[:-1]):
            close(g, w, 1e-12 if name in NAMES else 1e-9)
        assert sp.central_frequency(name, precision) == pywt.central_frequency(name, precision)
    scales = np.array([0.5, 2.0, 7.0])
    np.testing.assert_array_equal(sp.scale2frequency(name, scales),
                                  pywt.scale2frequency(name, scales))
    f = pywt.central_frequency(name) / scales
    np.testing.assert_array_equal(sp.frequency2scale(name, f), pywt.central_frequency(name) / f)


def test_integrate_a_pair_warns():
    x = np.linspace(0, 1, 9)
    with pytest.warns(DeprecationWarning):
        got = sp.integrate_wavelet((np.ones(9), x))
    np.testing.assert_array_equal(got[0], np.cumsum(np.ones(9)) * (x[1] - x[0]))


def test_names_list_follows_wavelist_order():
    assert list(sp._cwt.CONTINUOUS_NAMES) == pywt.wavelist(kind="continuous")
