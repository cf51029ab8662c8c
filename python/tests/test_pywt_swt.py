"""sigmex.pywt's stationary transforms against PyWavelets 1.1 given the same taps: every
family, lengths that are multiples of 2^level from the shortest to large ones, levels,
start_level, trim_approx and norm, float64, float32 and complex, in 1-D, 2-D and 3-D; the
inverses on PyWavelets' own coefficients and in round trips; mra and imra against the same
construction on PyWavelets' swt, iswt, wavedec and waverec; output dtypes; bad inputs
(PyWavelets' exception types and texts); the same bits for every worker count."""
import warnings

import numpy as np
import pytest

import sigmex.pywt as sp
from sigmex import _sigmex as kernels

pywt = pytest.importorskip("pywt")

# Every family, short and long filters, biorthogonal pairs of odd and even length.
NAMES = ["haar", "db2", "db4", "db13", "db38", "sym4", "sym20", "coif1", "coif5", "bior1.3",
         "bior2.2", "bior3.9", "bior6.8", "rbio1.5", "rbio3.1", "dmey"]
DTYPES = [np.float64, np.float32, np.complex128, np.complex64]
# Relative to the largest value of the result (float32: summation orders differ).
TOLERANCE = {np.float64: 1e-12, np.float32: 2e-6, np.complex128: 1e-12, np.complex64: 2e-6}
RNG = np.random.default_rng(14)


def theirs(name):
    """PyWavelets' wavelet with sigmex's taps, so both sides filter with the same numbers."""
    w = pywt.Wavelet(name + "-taps", filter_bank=sp.Wavelet(name).filter_bank)
    w.orthogonal = sp.Wavelet(name).orthogonal
    return w


THEIRS = {name: theirs(name) for name in NAMES}


def data(shape, dtype):
    x = RNG.standard_normal(shape)
    if np.dtype(dtype).kind == "c":
        x = x + 1j * RNG.standard_normal(shape)
    return x.astype(dtype)


def flatten(c, key=""):
    if isinstance(c, dict):
        return [kv for k in sorted(c) for kv in flatten(c[k], key + "/" + k)]
    if isinstance(c, (list, tuple)):
        return [kv for i, v in enumerate(c) for kv in flatten(v, key + "/%d" % i)]
    return [(key, np.asarray(c))]


def close_all(got, want):
    """Nested results equal in layout, dtypes and shapes, values close to the largest."""
    flat_got, flat_want = flatten(got), flatten(want)
    assert [k for k, _ in flat_got] == [k for k, _ in flat_want]
    scale = max(float(np.max(np.abs(v), initial=0.0)) for _, v in flat_want)
    for (k, g), (_, w) in zip(flat_got, flat_want):
        assert g.dtype == w.dtype and g.shape == w.shape, (k, g.dtype, w.dtype, g.shape, w.shape)
        err = float(np.max(np.abs(g.astype(np.complex128) - w), initial=0.0))
        assert err <= TOLERANCE[w.dtype.type] * max(scale, 1e-300), (k, err, scale)


def quiet(f, *args, **kwargs):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        return f(*args, **kwargs)


# (length, level, start_level): the shortest lines, filters spread past the line, long ones.
SHAPES_1D = [(2, 1, 0), (4, 2, 0), (8, 1, 2), (24, 3, 0), (48, 2, 1), (96, 5, 0),
             (1024, 10, 0), (3 * 2 ** 12, 4, 6)]


@pytest.mark.parametrize("name", sorted(THEIRS))
@pytest.mark.parametrize("dtype", DTYPES)
def test_swt_and_iswt_1d(name, dtype):
    for n, level, start in SHAPES_1D:
        x = data(n, dtype)
        for trim in (False, True):
            for norm in (False, True):
                got = quiet(sp.swt, x, name, level, start, trim_approx=trim, norm=norm)
                want = quiet(pywt.swt, x, THEIRS[name], level, start, trim_approx=trim,
                             norm=norm)
                close_all(got, want)
                if start == 0:
                    close_all(sp.iswt(want, name, norm=norm),
                              pywt.iswt(want, THEIRS[name], norm=norm))


@pytest.mark.parametrize("dtype", DTYPES)
def test_swt_along_each_axis_of_2d_and_3d(dtype):
    x = data((8, 12, 16), dtype)
    for axis in (0, 1, 2, -1):
        level = sp.swt_max_level(x.shape[axis])
        got = sp.swt(x, "db2", level, axis=axis)
        close_all(got, pywt.swt(x, THEIRS["db2"], level, axis=axis))
        # PyWavelets 1.1's iswt takes no axis: its iswtn along that one axis instead.
        back = sp.iswt(got, "db2", axis=axis)
        close_all(back, pywt.iswtn([{"a": a, "d": d} for a, d in got], THEIRS["db2"],
                                   axes=(axis,)))


@pytest.mark.parametrize("dtype", DTYPES)
@pytest.mark.parametrize("shape, axes, level, start", [
    ((16, 16), None, 2, 0), ((8, 24), (-1, 0), 1, 2), ((4, 8, 16), None, 2, 0),
    ((6, 8, 4), (2, 1), 2, 0), ((32, 64), None, 5, 0)])
def test_swtn_and_iswtn(dtype, shape, axes, level, start):
    x = data(shape, dtype)
    k = len(axes) if axes is not None else len(shape)
    names = ["sym4", "bior2.2", "db2"][:k]
    for trim in (False, True):
        for norm in (False, True):
            for wavelet in (names[0], names):
                ours = wavelet if isinstance(wavelet, str) else list(wavelet)
                mine = [THEIRS[w] for w in names] if isinstance(wavelet, list) else THEIRS[
                    wavelet]
                got = quiet(sp.swtn, x, ours, level, start, axes, trim, norm)
                want = quiet(pywt.swtn, x, mine, level, start, axes, trim, norm)
                close_all(got, want)
                if start == 0:
                    close_all(sp.iswtn(want, ours, axes, norm=norm),
                              pywt.iswtn(want, mine, axes, norm=norm))


@pytest.mark.parametrize("dtype", DTYPES)
def test_swt2_and_iswt2(dtype):
    x = data((16, 32), dtype)
    for trim in (False, True):
        got = sp.swt2(x, "coif1", 3, trim_approx=trim)
        want = pywt.swt2(x, THEIRS["coif1"], 3, trim_approx=trim)
        close_all(got, want)
        close_all(sp.iswt2(want, "coif1"), pywt.iswt2(want, THEIRS["coif1"]))
    close_all(sp.swt2(x.T, "db2", 1, start_level=2, axes=(1, 0)),
              pywt.swt2(x.T, THEIRS["db2"], 1, start_level=2, axes=(1, 0)))


@pytest.mark.parametrize("name", ["haar", "db4", "sym20", "bior3.9"])
@pytest.mark.parametrize("shape, axis", [((64,), -1), ((3, 32), 1), ((32, 5), 0)])
def test_round_trips(name, shape, axis):
    for dtype in DTYPES:
        x = data(shape, dtype)
        for norm in (False, True):
            c = quiet(sp.swt, x, name, axis=axis, norm=norm)
            back = sp.iswt(c, name, norm=norm, axis=axis)
            assert back.dtype == x.dtype
            close_all(back, x)
    x = data((16, 8, 4), np.float64)
    close_all(sp.iswtn(sp.swtn(x, name, 2), name), x)
    close_all(sp.iswt2(sp.swt2(x, name, 2, axes=(0, 1)), name, axes=(0, 1)), x)


def pywt_mra(x, wavelet, level, axis, transform, mode):
    """mra of a line as PyWavelets 1.2 defines it, built from PyWavelets 1.1's transforms."""
    if transform == "swt":
        c = pywt.swt(x, wavelet, level, axis=axis, trim_approx=True, norm=True)
        inverse = (lambda parts: pywt.iswt(parts, wavelet, norm=True))
    else:
        c = pywt.wavedec(x, wavelet, mode, level, axis=axis)
        inverse = (lambda parts: pywt.waverec(parts, wavelet, mode, axis=axis)[
            tuple(slice(s) for s in x.shape)])
    parts = []
    for j in range(len(c)):
        zeros = [np.zeros_like(v) for v in c]
        zeros[j] = c[j]
        parts.append(inverse(zeros))
    return parts


@pytest.mark.parametrize("dtype", [np.float64, np.float32, np.complex128])
def test_mra_and_imra(dtype):
    x = data(96, dtype)
    for name in ("db2", "sym4", "haar"):
        for level in (None, 1, 3):
            got = sp.mra(x, name, level)
            close_all(got, pywt_mra(x, THEIRS[name], level, -1, "swt", "periodization"))
            close_all(sp.imra(got), x)
    y = data(101, dtype)
    for mode in ("symmetric", "periodization", "zero"):
        got = sp.mra(y, "db4", 3, transform="dwt", mode=mode)
        close_all(got, pywt_mra(y, THEIRS["db4"], 3, -1, "dwt", mode))
        close_all(sp.imra(got), y)
    # Along an axis of a 2-D array: each row as the 1-D analysis.
    z = data((3, 32), dtype)
    parts = sp.mra(z, "db2", 2, axis=1)
    for r in range(3):
        close_all([p[r] for p in parts], sp.mra(z[r], "db2", 2))


@pytest.mark.parametrize("given, kept", [
    (np.float32, np.float32), (np.float16, np.float32), (np.int32, np.float64),
    (np.complex64, np.complex64), (np.complex128, np.complex128), (np.bool_, np.float64)])
def test_output_dtypes_as_pywavelets(given, kept):
    x = np.arange(16).astype(given)
    assert all(c.dtype == kept for pair in sp.swt(x, "db2", 2) for c in pair)
    assert sp.iswt(sp.swt(x, "db2", 2), "db2").dtype == kept
    assert sp.swtn(np.ones((8, 8), given), "db2", 1)[0]["ad"].dtype == kept
    assert all(p.dtype == kept for p in sp.mra(x, "db2", 2))
    mixed = [(np.ones(8, np.float32), np.ones(8))]
    assert sp.iswt(mixed, "db2").dtype == pywt.iswt(mixed, "db2").dtype


ONES8 = np.ones(8)
ONES88 = np.ones((8, 8))
BAD = [
    ("swt", (np.ones(7), "db1"), {}, ValueError, "Length of data must be even."),
    ("swt", (np.ones((8, 7)), "db1", 1), {}, ValueError,
     "Length of data must be even along the transform axis."),
    ("swt", (np.ones(6), "db1", 0), {}, ValueError, "Level value must be greater than zero."),
    ("swt", (ONES8, "db1", 4), {}, ValueError,
     r"Level value too high \(max level for current data size and start_level is 3\)."),
    ("swt", (ONES8, "db1", 1, 3), {}, ValueError, "start_level must be less than 3."),
    ("swt", (np.ones(0), "db1", 1), {}, ValueError, "Data must have non-zero size"),
    ("swt", (np.ones((8, 4)), "db1", 1), {"axis": 2}, ValueError,
     "Axis greater than data dimensions"),
    ("swt", (ONES8, "foo", 1), {}, ValueError, "Unknown wavelet name 'foo'"),
    ("swt", (ONES8, "morl", 1), {}, ValueError, "ContinuousWavelet"),
    ("swtn", (ONES88, "db1", 1), {"axes": (0, 0)}, ValueError,
     "The axes passed to swtn must be unique."),
    ("swtn", (ONES88, "db1", 4), {}, ValueError, "start_level must be less than 3."),
    ("swtn", (np.ones(()), "db1", 1), {}, ValueError, "Input data must be at least 1D"),
    ("swtn", (np.array([object()] * 8), "db1", 1), {}, TypeError,
     "Input must be a numeric array-like"),
    ("swtn", (ONES88, ["db1", "db2", "db3"], 1), {}, ValueError, "number of wavelets"),
    ("swt2", (ONES88, "db1", 1), {"axes": (0,)}, ValueError, "Expected 2 axes"),
    ("swt2", (ONES8, "db1", 1), {}, ValueError,
     "Input array has fewer dimensions than the specified axes"),
    ("swt2", (ONES88, "db1", 1), {"axes": (1, 1)}, ValueError,
     "The axes passed to swt2 must be unique."),
    ("iswtn", ([{"aa": np.ones((4, 4)), "ad": np.ones((4, 4)), "da": np.ones((4, 4)),
                 "dd": np.ones((4, 2))}], "db1"), {}, RuntimeError,
     "Mismatch in shape of intermediate coefficient arrays"),
    ("iswtn", ([{"aa": np.ones((4, 4)), "ad": np.ones((4, 4)), "da": np.ones((4, 4)),
                 "dd": np.ones((4, 4))}], "db1"), {"axes": (0,)}, ValueError,
     "The number of axes used in iswtn must match the number of dimensions transformed"),
    ("iswt2", ([np.ones((4, 4)), (np.ones((4, 4)), np.ones((4, 4)), np.ones((4, 2)))],
               "db1"), {}, RuntimeError, "Mismatch in shape of intermediate coefficient arrays"),
    ("iswt2", ([np.ones(4), (np.ones(4), np.ones(4), np.ones(4))], "db1"), {}, ValueError,
     "iswt2 only supports 2D arrays"),
    ("mra", (ONES8, "db1"), {"mode": "symmetric"}, ValueError,
     "transform swt only supports mode periodization"),
    ("mra", (ONES8, "db1"), {"transform": "cwt"}, ValueError, "unrecognized transform: cwt"),
    ("swt", (ONES8, "db1", 1), {"workers": 0}, ValueError, "workers"),
]


@pytest.mark.parametrize("name, args, kwargs, error, message", BAD,
                         ids=["%s-%d" % (b[0], i) for i, b in enumerate(BAD)])
def test_bad_inputs_raise_what_pywavelets_raises(name, args, kwargs, error, message):
    with pytest.raises(error, match=message) as raised:
        quiet(getattr(sp, name), *args, **kwargs)
    if "workers" not in kwargs:  # workers= is checked as by every sigmex function
        assert raised.value.identifier.startswith("sigmex:pywt.")
    if name != "mra" and "workers" not in kwargs and not (len(args) > 1 and args[1] == "morl"):
        with pytest.raises(error):
            quiet(getattr(pywt, name), *args, **kwargs)


def test_norm_warns_for_a_wavelet_that_is_not_orthogonal():
    with pytest.warns(UserWarning, match="norm=True, but the wavelet is not orthogonal"):
        sp.swt(ONES8, "bior2.2", 1, norm=True)
    with pytest.warns(UserWarning, match="norm=True, but the wavelets used are not orthogonal"):
        sp.swtn(ONES88, "bior2.2", 1, norm=True)


@pytest.fixture
def every_worker_used():
    before = kernels.set_thread_work_scale(0.0)
    yield
    kernels.set_thread_work_scale(before)


def test_same_bits_for_every_worker_count(every_worker_used):
    cube = data((16, 24, 32), np.float64)
    batch = data((64, 1024), np.float32)
    wide = data((512, 3), np.complex128)
    calls = [
        lambda w: sp.swtn(cube, "db4", 2, workers=w),
        lambda w: sp.swt(batch, "sym4", 4, axis=1, workers=w),
        lambda w: sp.swt(batch, "sym4", 4, axis=0, trim_approx=True, workers=w),
        lambda w: sp.iswt2(sp.swt2(batch, "bior3.9", 2), "bior3.9", workers=w),
        lambda w: sp.iswt(sp.swt(wide, "coif5", 3, axis=0), "coif5", axis=0, workers=w),
        lambda w: sp.mra(batch, "db2", 3, axis=1, workers=w),
    ]
    for call in calls:
        one = flatten(call(1))
        for workers in (2, 8):
            many = flatten(call(workers))
            assert [k for k, _ in many] == [k for k, _ in one]
            for (_, a), (_, b) in zip(one, many):
                assert a.dtype == b.dtype and a.tobytes() == b.tobytes()
