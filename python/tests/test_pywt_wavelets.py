"""sigmex.pywt's wavelets and modes against PyWavelets 1.1: every built-in filter bank (the
catalogue's taps, placed and signed as PyWavelets stores them), the family attributes, custom
filter banks, names, equality and pickling, and the errors."""
import pickle
import warnings

import numpy as np
import pytest

import sigmex
import sigmex.pywt as sp
from sigmex.pywt._modes import _mode_name
from sigmex.pywt._wavelet import _as_wavelet

pywt = pytest.importorskip("pywt")

FILTERS = ("dec_lo", "dec_hi", "rec_lo", "rec_hi")
ATTRIBUTES = ("name", "family_name", "short_family_name", "number", "family_number", "symmetry",
              "vanishing_moments_psi", "vanishing_moments_phi", "orthogonal", "biorthogonal",
              "dec_len", "rec_len")


def ulps(a, b):
    a, b = np.asarray(a), np.asarray(b)
    scale = np.spacing(np.maximum(np.abs(a), np.abs(b)))
    return np.where(a == b, 0.0, np.abs(a - b) / scale).max()


def tolerance(name):
    """How far the catalogue's taps (each the double nearest to its exact value) may lie from
    PyWavelets' typed tables: its db, haar and spline tables are exact to the last bit or one
    ulp, coif to two; its sym tables and the split pairs bior4.4 to 6.8 were printed with fewer
    digits (up to 1.5e-11 off). dmey's taps are PyWavelets' tabulated ones, bit for bit."""
    if name == "dmey":
        return {"ulps": 0}
    if name.startswith("sym") or name[4:] in ("4.4", "5.5", "6.8"):
        return {"atol": 2e-11}
    return {"ulps": 2 if name.startswith("coif") else 1}


@pytest.mark.parametrize("name", pywt.wavelist(kind="discrete"))
def test_builtin_wavelet_matches_pywavelets(name):
    ours, theirs = sp.Wavelet(name), pywt.Wavelet(name)
    for attribute in ATTRIBUTES:
        assert getattr(ours, attribute) == getattr(theirs, attribute), attribute
    limit = tolerance(name)
    for f in FILTERS:
        a, b = getattr(ours, f), getattr(theirs, f)
        assert type(a) is list and len(a) == len(b), f
        if "ulps" in limit:
            assert ulps(a, b) <= limit["ulps"], f
        else:
            np.testing.assert_allclose(a, b, rtol=0, atol=limit["atol"], err_msg=f)
    # The exact relations PyWavelets' tables obey hold bit for bit on the catalogue's taps.
    signs = (-1.0) ** np.arange(ours.dec_len)
    assert np.array_equal(ours.rec_hi, signs * ours.dec_lo)
    assert np.array_equal(ours.dec_hi, -signs * np.array(ours.rec_lo))
    assert ours.filter_bank == tuple(getattr(ours, f) for f in FILTERS)
    assert [list(f) for f in ours.inverse_filter_bank] == [
        ours.rec_lo[::-1], ours.rec_hi[::-1], ours.dec_lo[::-1], ours.dec_hi[::-1]]
    assert str(ours) == str(theirs) and len(ours) == len(theirs)


def test_orthonormal_taps_are_the_catalogue_filter_as_rec_lo():
    for name in ("haar", "db4", "sym8", "coif3", "dmey"):
        w = sp.Wavelet(name)
        assert np.array_equal(w.rec_lo, sigmex.filter(name))
        assert np.array_equal(w.dec_lo, sigmex.filter(name)[::-1])


def test_reverse_biorthogonal_is_biorthogonal_reversed_and_exchanged():
    for n in ("1.3", "2.2", "3.1", "4.4", "6.8"):
        b, r = sp.Wavelet("bior" + n), sp.Wavelet("rbio" + n)
        assert r.dec_lo == b.rec_lo[::-1] and r.rec_lo == b.dec_lo[::-1]
        assert r.dec_hi == b.rec_hi[::-1] and r.rec_hi == b.dec_hi[::-1]


def test_names_are_pywavelets():
    for kind in ("all", "discrete", "continuous"):
        assert sp.wavelist(kind=kind) == pywt.wavelist(kind=kind)
    for family in pywt.families():
        for kind in ("all", "continuous"):
            assert sp.wavelist(family, kind) == pywt.wavelist(family, kind), family
    assert sp.families() == pywt.families()
    assert sp.families(short=False) == pywt.families(short=False)
    assert sp.Wavelet("DB2") == sp.Wavelet("db2") and sp.Wavelet("Haar").name == "haar"


@pytest.mark.parametrize("call, kind, message", [
    (lambda m: m.Wavelet(), TypeError, "Wavelet name or filter bank must be specified."),
    (lambda m: m.Wavelet("foo"), ValueError, "Unknown wavelet name 'foo', check wavelist()"),
    (lambda m: m.Wavelet("db2x"), ValueError, "Unknown wavelet name 'db2x'"),
    (lambda m: m.Wavelet("db39"), ValueError, "Unknown wavelet name 'db39'"),
    (lambda m: m.Wavelet("morl"), ValueError, "The `Wavelet` class is for discrete wavelets, "
     "morl is a continuous wavelet.  Use pywt.ContinuousWavelet instead"),
    (lambda m: m.Wavelet("x", filter_bank=[[1, 2]] * 3), ValueError,
     "Expected list of 4 filters coefficients, got 3 filters."),
    (lambda m: m.Wavelet("x", filter_bank=[[1, 2]] * 3 + [[1, 2, 3]]), ValueError,
     "All filters in filter bank must have length greater than 0."),
    (lambda m: m.Wavelet("x", filter_bank=[[]] * 4), ValueError,
     "All filters in filter bank must have length greater than 0."),
    (lambda m: m.Wavelet("x", filter_bank=[[[1, 2]]] * 4), ValueError,
     "All filters in filter bank must be 1D."),
    (lambda m: m.Wavelet("x", filter_bank=[["a", "b"]] * 4), ValueError,
     "could not convert string to float"),
    (lambda m: m.Wavelet("x", filter_bank=5), TypeError, "object of type 'int' has no len()"),
    (lambda m: m.wavelist("Db"), ValueError, "Invalid short family name 'Db'."),
    (lambda m: m.wavelist(kind="x"), ValueError, "Unrecognized value for `kind`: x"),
    (lambda m: m.Modes.from_object(9), ValueError, "Invalid mode."),
    (lambda m: m.Modes.from_object(-1), ValueError, "Invalid mode."),
    (lambda m: m.Modes.from_object("Symmetric"), ValueError, "Unknown mode name 'Symmetric'."),
    (lambda m: m.Modes.from_object(1.0), TypeError, "attribute name must be string"),
    (lambda m: m.Modes.from_object(None), TypeError, "attribute name must be string"),
])
def test_errors_are_pywavelets(call, kind, message):
    for module in (pywt, sp):
        with pytest.raises(kind) as caught:
            call(module)
        assert message in str(caught.value), module
    assert caught.value.identifier.startswith("sigmex:pywt.")


def test_custom_filter_banks_as_pywavelets():
    class Bank:
        filter_bank = ([1, 1], [1, -1], [1, 1], [-1, 1])

    cases = [("x", Bank()), ("", Bank()), ("db2", Bank()),
             ("odd", [[1, 2, 3], [4, 5, 6], [7, 8, 9], [1, 0, 1]]),
             ("mixed", [np.array([1., 2]), (1, 2), [1, 2], np.float32([1, 2])]),
             ("from", pywt.Wavelet("sym3")), ("ours", sp.Wavelet("bior2.2"))]
    for name, bank in cases:
        ours, theirs = sp.Wavelet(name, filter_bank=bank), pywt.Wavelet(name, filter_bank=bank)
        for attribute in ATTRIBUTES:
            assert getattr(ours, attribute) == getattr(theirs, attribute), (name, attribute)
        assert ours.filter_bank == theirs.filter_bank, name
        assert str(ours) == str(theirs)


def test_equality_hash_and_pickling():
    custom = sp.Wavelet("mine", filter_bank=sp.Wavelet("db3"))
    changed = sp.Wavelet("bior2.4")
    changed.orthogonal = 1
    for w in (sp.Wavelet("db3"), sp.Wavelet("rbio3.5"), custom, changed):
        back = pickle.loads(pickle.dumps(w))
        assert back == w and hash(back) == hash(w) and back is not w
        for attribute in ATTRIBUTES + FILTERS:
            assert getattr(back, attribute) == getattr(w, attribute)
    assert custom != sp.Wavelet("db3") and custom.filter_bank == sp.Wavelet("db3").filter_bank
    assert changed != sp.Wavelet("bior2.4") and changed.orthogonal is True
    assert sp.Wavelet("db3") != "db3" and len({sp.Wavelet("db3"), sp.Wavelet("db3")}) == 1


def test_filters_are_copies():
    w = sp.Wavelet("db2")
    w.dec_lo[0] = 5.0
    w.filter_bank[1][0] = 5.0
    assert w.dec_lo == pywt.Wavelet("db2").dec_lo and w.dec_hi == pywt.Wavelet("db2").dec_hi


def test_bank_arrays_in_each_precision():
    w = sp.Wavelet("sym5")
    for dtype in (np.float64, np.float32):
        bank = w._bank(dtype)
        assert all(a.dtype == dtype and not a.flags.writeable for a in bank)
        assert [a.tolist() for a in bank] == [np.array(f, dtype).tolist() for f in w.filter_bank]


def test_as_wavelet():
    w = sp.Wavelet("db4")
    assert _as_wavelet(w) is w and _as_wavelet("DB4") == w
    theirs = _as_wavelet(pywt.Wavelet("db4"))
    assert theirs.name == "db4" and theirs.filter_bank == pywt.Wavelet("db4").filter_bank
    for bad, kind in (("dmey1", ValueError), ("db0", ValueError), (3, TypeError),
                      (None, TypeError)):
        with pytest.raises(kind):
            _as_wavelet(bad)
    for continuous in ("morl", "MEXH", "cmor1.5-1.0", sp.ContinuousWavelet("gaus2")):
        with pytest.raises(ValueError, match="A ContinuousWavelet object was provided, but only "
                                             "discrete Wavelet objects are supported"):
            _as_wavelet(continuous)


def test_modes_as_pywavelets():
    assert sp.Modes.modes == pywt.Modes.modes
    for name in pywt.Modes.modes:
        assert getattr(sp.Modes, name) == getattr(pywt.Modes, name)
        assert sp.Modes.from_object(name) == pywt.Modes.from_object(name)
        assert _mode_name(name) == name and _mode_name(getattr(sp.Modes, name)) == name
    for code in range(9):
        assert sp.Modes.from_object(code) == code
        assert _mode_name(code) == pywt.Modes.modes[[getattr(pywt.Modes, m) for m in
                                                      pywt.Modes.modes].index(code)]
    for legacy, name in (("zpd", "zero"), ("cpd", "constant"), ("sym", "symmetric"),
                         ("ppd", "periodic"), ("sp1", "smooth"), ("per", "periodization")):
        with pytest.warns(DeprecationWarning):
            assert sp.Modes.from_object(legacy) == pywt.Modes.from_object(legacy)
        with pytest.warns(DeprecationWarning):
            assert getattr(sp.Modes, legacy) == getattr(sp.Modes, name)
        with pytest.warns(DeprecationWarning):
            assert _mode_name(legacy) == name
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        assert _mode_name("periodization") == "periodization"
    for not_a_mode in ("modes", "from_object"):
        with pytest.raises(ValueError, match="Unknown mode name"):
            _mode_name(not_a_mode)
