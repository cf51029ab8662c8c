"""The short way of the plain calls (sigmex.pywt.dwt, circ_split and circ_join on a float64
array with a filter or wavelet and a mode by name, which skip the general checks) gives the
bits, the errors and the warnings of the general way, taken here by arguments of other types
that mean the same: lists, a Wavelet object, a mode's code."""
import warnings

import numpy as np
import pytest

import sigmex
import sigmex.pywt as sp

RNG = np.random.default_rng(13)
MODE_CODES = {name: sp.Modes.from_object(name) for name in sp.Modes.modes}


def outcome(call):
    """(result, None) or (None, (type, message, identifier)) of call()."""
    try:
        return call(), None
    except Exception as e:  # noqa: BLE001 - the test compares whatever is raised
        return None, (type(e), str(e), getattr(e, "identifier", None))


def assert_same_outcome(plain, general):
    got, got_error = outcome(plain)
    want, want_error = outcome(general)
    assert got_error == want_error
    if want_error is None:
        for a, b in zip(got if isinstance(got, tuple) else [got],
                        want if isinstance(want, tuple) else [want]):
            assert a.dtype == b.dtype and a.shape == b.shape
            np.testing.assert_array_equal(a, b, strict=True)


# shape, axis, wavelet, mode, workers: results and errors alike (one value with 'reflect', a
# continuous or unknown wavelet, an axis or a workers count out of range, an empty axis).
DWT_CALLS = [((8,), -1, "haar", "symmetric", 1), ((9,), 0, "db2", "periodization", 1),
             ((9,), -1, "DB2", "smooth", -1), ((2,), -1, "bior2.2", "zero", 3),
             ((5, 7), 0, "sym4", "antireflect", 2), ((5, 7), -1, "coif1", "reflect", 1),
             ((3, 4, 6), 1, "db3", "periodic", 1), ((1,), -1, "haar", "reflect", 1),
             ((1,), -1, "haar", "symmetric", 1), ((0, 6), -1, "db2", "constant", 1),
             ((6, 0), -1, "db2", "constant", 1), ((8,), -1, "morl", "symmetric", 1),
             ((8,), -1, "db99", "symmetric", 1), ((8,), 1, "haar", "symmetric", 1),
             ((8,), -2, "haar", "symmetric", 1), ((8,), -1, "haar", "symmetric", 0),
             ((8,), -1, "haar", "symmetric", 2 ** 31), ((8,), -1, "haar", "bogus", 1)]


@pytest.mark.parametrize("shape, axis, wavelet, mode, workers", DWT_CALLS)
def test_dwt_plain_call_as_the_general_one(shape, axis, wavelet, mode, workers):
    x = RNG.standard_normal(shape)
    for _ in range(2):  # the first call of a pair fills the cache the second reads
        general_wavelet = wavelet
        if wavelet in ("haar", "db2", "DB2", "bior2.2", "sym4", "coif1", "db3"):
            general_wavelet = sp.Wavelet(wavelet)
        assert_same_outcome(
            lambda: sp.dwt(x, wavelet, mode, axis, workers),
            lambda: sp.dwt(x.tolist() if x.size else x, general_wavelet,
                           MODE_CODES.get(mode, mode), axis, workers))


def test_dwt_plain_call_of_a_view_and_of_other_dtypes():
    base = RNG.standard_normal((6, 10))
    for x in (base[:, ::3], base.T, base.astype(np.float32), base.astype(">f8"),
              np.frombuffer(b"\0" + base.tobytes(), np.float64, 60, 1)):
        assert_same_outcome(lambda: sp.dwt(x, "db2", "symmetric", 0),
                            lambda: sp.dwt(x, sp.Wavelet("db2"), 1, 0))


def test_dwt_legacy_mode_names_warn_on_every_call():
    x = RNG.standard_normal(8)
    for _ in range(2):
        with pytest.warns(DeprecationWarning, match="per has been renamed"):
            got = sp.dwt(x, "db2", "per")
        np.testing.assert_array_equal(got, sp.dwt(x, "db2", "periodization"))


# function, n, L, taps, axis, workers: levels rounded and clamped as the module does them, a
# length that is no power of two, a filter too long, an axis or a workers count out of range.
CIRC_CALLS = [(f, n, L, t, axis, w)
              for f in (sigmex.circ_split, sigmex.circ_join)
              for n, L, t, axis, w in [(8, 2, 2, 0, 1), (8, 1.5, 4, -1, -1), (16, -1, 4, -1, 3),
                                       (16, 99, 6, 0, 1), (1, 0, 2, -1, 1), (2, 0.49, 1, -1, 1),
                                       (8, 2, 0, -1, 1), (6, 1, 2, -1, 1), (8, 1, 2049, -1, 1),
                                       (8, 1, 2, 1, 1), (8, 1, 2, -2, 1), (8, 1, 2, -1, 0),
                                       (8, float("nan"), 2, -1, 1), (8, 2 ** 40, 2, -1, 1)]]


@pytest.mark.parametrize("function, n, L, taps, axis, workers", CIRC_CALLS)
def test_circ_plain_call_as_the_general_one(function, n, L, taps, axis, workers):
    x = RNG.standard_normal(n)
    h = RNG.standard_normal(taps)
    assert_same_outcome(lambda: function(x, L, h, axis=axis, workers=workers),
                        lambda: function(x.tolist(), L, h.tolist(), axis=axis, workers=workers))


def test_circ_plain_call_leaves_other_layouts_to_the_general_way():
    x = RNG.standard_normal((4, 8))
    h = np.array([0.5 ** 0.5] * 2)
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        for data, hh in ((x[0, ::2], h), (x[:, 0], h), (x[0], h.astype(np.float32)),
                         (x[0].astype(np.float32), h), (x[0], np.stack([h, h]))):
            assert_same_outcome(lambda: sigmex.circ_split(data, 1, hh),
                                lambda: sigmex.circ_split(data.tolist(), 1, hh.tolist()))
