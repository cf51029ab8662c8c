"""sigmex.pywt's discrete transforms against PyWavelets 1.1 given the same taps: every mode,
a subset of the catalogue with every family, lengths 1 to 70 and a few large, float64,
float32 and complex, in 1-D, 2-D and 3-D; inverse pairs, axes and per-axis wavelets and
modes, the fully separable transform, output dtypes, bad inputs (PyWavelets' exception
types and texts), and the same bits for every worker count."""
import warnings

import numpy as np
import pytest

import sigmex.pywt as sp
from sigmex import _sigmex as kernels

pywt = pytest.importorskip("pywt")
# Both libraries warn of levels deeper than useful, which the tables ask for on purpose.
pytestmark = pytest.mark.filterwarnings("ignore:Level value of:UserWarning")

MODES = sp.Modes.modes
# Every family, short and long filters, odd and even biorthogonal pairs.
NAMES = ["haar", "db2", "db4", "db13", "db38", "sym5", "sym20", "coif1", "coif5", "bior1.3",
         "bior2.2", "bior3.9", "bior6.8", "rbio1.5", "rbio3.1", "rbio5.5", "dmey"]
LENGTHS = list(range(1, 71)) + [255, 1000, 4097]
# Relative to the largest value of the result (float32: summation orders differ).
TOLERANCE = {np.float64: 1e-12, np.float32: 2e-6, np.complex128: 1e-12, np.complex64: 2e-6}
RNG = np.random.default_rng(26)


def theirs(name):
    """PyWavelets' wavelet with sigmex's taps, so both sides filter with the same numbers."""
    return pywt.Wavelet(name + "-taps", filter_bank=sp.Wavelet(name).filter_bank)


THEIRS = {name: theirs(name) for name in NAMES}


def data(shape, dtype):
    x = RNG.standard_normal(shape)
    if np.dtype(dtype).kind == "c":
        x = x + 1j * RNG.standard_normal(shape)
    return x.astype(dtype)


def close(got, want, scale=None):
    got, want = np.asarray(got), np.asarray(want)
    assert got.dtype == want.dtype and got.shape == want.shape, \
        (got.dtype, want.dtype, got.shape, want.shape)
    scale = float(np.max(np.abs(want), initial=0.0)) if scale is None else scale
    err = float(np.max(np.abs(got.astype(np.complex128) - want), initial=0.0))
    assert err <= TOLERANCE[want.dtype.type] * max(scale, 1e-300), (err, scale)


def close_all(got, want):
    """Nested results (lists, tuples, dicts of arrays) close, each to the largest of all."""
    flat_got, flat_want = flatten(got), flatten(want)
    assert [k for k, _ in flat_got] == [k for k, _ in flat_want]
    scale = max(float(np.max(np.abs(v), initial=0.0)) for _, v in flat_want)
    for (_, g), (_, w) in zip(flat_got, flat_want):
        close(g, w, scale)


def flatten(c, key=""):
    if isinstance(c, dict):
        return [kv for k in sorted(c) for kv in flatten(c[k], key + "/" + k)]
    if isinstance(c, (list, tuple)):
        return [kv for i, v in enumerate(c) for kv in flatten(v, key + "/%d" % i)]
    return [(key, c)]


def hangs_in_pywt(mode, n):
    """PyWavelets 1.1 never returns from reflect and antireflect on one sample."""
    return n < 2 and mode in ("reflect", "antireflect")


@pytest.mark.parametrize("dtype", [np.float64, np.float32, np.complex128])
@pytest.mark.parametrize("mode", MODES)
def test_one_level_of_every_length(mode, dtype):
    for name in NAMES:
        w = THEIRS[name]
        for n in LENGTHS:
            if hangs_in_pywt(mode, n):
                continue
            x = data(n, dtype)
            close_all(sp.dwt(x, name, mode), pywt.dwt(x, w, mode))
            m = pywt.dwt_coeff_len(n, w.dec_len, mode)
            if mode != "periodization" and 2 * m - w.rec_len + 2 < 1:
                continue
            a, d = data(m, dtype), data(m, dtype)
            close(sp.idwt(a, d, name, mode), pywt.idwt(a, d, w, mode))
            close(sp.idwt(None, d, name, mode), pywt.idwt(None, d, w, mode))


@pytest.mark.parametrize("mode", MODES)
def test_inverse_pairs_rebuild_the_signal(mode):
    for name in NAMES:
        for n in (3, 7, 64, 101):
            x = data(n, np.float64)
            with warnings.catch_warnings():
                warnings.simplefilter("ignore", UserWarning)
                y = sp.waverec(sp.wavedec(x, name, mode, level=2), name, mode)
                if name == "dmey":  # an approximation: it comes back as PyWavelets' does
                    w = pywt.Wavelet("dmey")
                    close(y, pywt.waverec(pywt.wavedec(x, w, mode, level=2), w, mode))
                    continue
            np.testing.assert_allclose(y[:n], x, rtol=0, atol=1e-10 * np.abs(x).max())


@pytest.mark.parametrize("dtype", [np.float64, np.float32, np.complex64])
def test_along_every_axis_of_2d_and_3d(dtype):
    for shape in [(5, 38), (33, 4), (6, 9, 11)]:
        x = data(shape, dtype)
        for axis in range(-len(shape), len(shape)):
            for name, mode in [("db4", "symmetric"), ("bior3.9", "antireflect"),
                               ("sym5", "periodization"), ("coif1", "smooth")]:
                w = THEIRS[name]
                ours = sp.dwt(x, name, mode, axis=axis)
                close_all(ours, pywt.dwt(x, w, mode, axis=axis))
                close(sp.idwt(*ours, name, mode, axis=axis),
                      pywt.idwt(*ours, w, mode, axis=axis))


@pytest.mark.parametrize("mode", MODES)
def test_multilevel_1d_along_an_axis(mode):
    for name in ["db2", "sym20", "bior2.2"]:
        w = THEIRS[name]
        for shape, axis in [((1000,), -1), ((4097,), 0), ((37, 3), 0), ((2, 70), 1)]:
            x = data(shape, np.float64)
            for level in (None, 1, 3):
                with warnings.catch_warnings():
                    warnings.simplefilter("ignore", UserWarning)
                    c = sp.wavedec(x, name, mode, level, axis)
                    close_all(c, pywt.wavedec(x, w, mode, level, axis))
                close(sp.waverec(c, name, mode, axis), pywt.waverec(c, w, mode, axis))


@pytest.mark.parametrize("dtype", [np.float64, np.float32, np.complex128])
@pytest.mark.parametrize("mode", MODES)
def test_2d_and_nd_against_pywavelets(mode, dtype):
    for name in ["haar", "db4", "bior3.9", "dmey"]:
        w = THEIRS[name]
        for shape in [(13, 21), (8, 5, 7)]:
            x = data(shape, dtype)
            c2 = sp.dwt2(x, name, mode)
            close_all(c2, pywt.dwt2(x, w, mode))
            close(sp.idwt2(c2, name, mode), pywt.idwt2(c2, w, mode))
            cn = sp.dwtn(x, name, mode)
            close_all(cn, pywt.dwtn(x, w, mode))
            close(sp.idwtn(cn, name, mode), pywt.idwtn(cn, w, mode))
            d2 = sp.wavedec2(x, name, mode, level=2)
            close_all(d2, pywt.wavedec2(x, w, mode, level=2))
            close(sp.waverec2(d2, name, mode), pywt.waverec2(d2, w, mode))
            dn = sp.wavedecn(x, name, mode, level=2)
            close_all(dn, pywt.wavedecn(x, w, mode, level=2))
            close(sp.waverecn(dn, name, mode), pywt.waverecn(dn, w, mode))


def test_axes_and_per_axis_wavelets_and_modes():
    x = data((12, 9, 17), np.float64)
    names, modes = ["db2", "bior2.2", "sym5"], ["zero", "periodization", "reflect"]
    ws = [THEIRS[n] for n in names]
    for axes in [(0, 2), (2, 0), (-1,), (1, 1), (0, 1, 2)]:
        k = len(axes)
        close_all(sp.dwtn(x, names[:k], modes[:k], axes), pywt.dwtn(x, ws[:k], modes[:k], axes))
        close_all(sp.dwt2(x, names[:2], modes[:2], (2, 0)),
                  pywt.dwt2(x, ws[:2], modes[:2], (2, 0)))
        if len(set(axes)) == k:
            c = sp.wavedecn(x, names[:k], modes[:k], axes=axes)
            close_all(c, pywt.wavedecn(x, ws[:k], modes[:k], axes=axes))
            close(sp.waverecn(c, names[:k], modes[:k], axes),
                  pywt.waverecn(c, ws[:k], modes[:k], axes))
    # Missing bands count as zeros.
    c = sp.dwtn(x, "db2", axes=(0, 1))
    part = {"aa": c["aa"], "dd": c["dd"], "da": None}
    close(sp.idwtn(part, "db2", axes=(0, 1)), pywt.idwtn(part, THEIRS["db2"], axes=(0, 1)))
    d = sp.wavedec2(x[0], "db2", level=2)
    d[1] = (None, d[1][1], None)
    close(sp.waverec2(d, "db2"), pywt.waverec2(d, THEIRS["db2"]))


def test_downcoef_and_upcoef():
    for name in ["haar", "db4", "bior3.9", "rbio1.5", "dmey"]:
        w = THEIRS[name]
        for dtype in (np.float64, np.float32, np.complex128):
            for n in (1, 9, 64, 333):
                x = data(n, dtype)
                for part in "ad":
                    for level in (1, 2, 4):
                        close(sp.downcoef(part, x, name, "smooth", level),
                              pywt.downcoef(part, x, w, "smooth", level))
                        for take in (0, 5, n):
                            close(sp.upcoef(part, x, name, level, take),
                                  pywt.upcoef(part, x, w, level, take))


def test_fully_separable_transform():
    x = data((20, 9, 33), np.float64)
    for levels, axes in [(None, None), (2, (0, 2)), ([1, 3], (2, 1))]:
        ours = sp.fswavedecn(x, "db2", "symmetric", levels, axes)
        their = pywt.fswavedecn(x, THEIRS["db2"], "symmetric", levels, axes)
        close(ours.coeffs, their.coeffs)
        assert ours.coeff_slices == their.coeff_slices
        assert (ours.levels, ours.axes, ours.ndim, ours.ndim_transform) == \
            (their.levels, their.axes, their.ndim, their.ndim_transform)
        assert list(ours.modes) == [pywt.Modes.modes[m] if isinstance(m, int) else m
                                    for m in their.modes]
        assert ours.detail_keys() == their.detail_keys()
        for key in ours.detail_keys()[:4]:
            close(ours[key], their[key])
        close(ours.approx, their.approx)
        close(sp.fswaverecn(ours), pywt.fswaverecn(their))
    r = sp.fswavedecn(x, "haar", levels=1)
    r[(1, 0, 1)] = np.zeros_like(r[(1, 0, 1)])
    assert not r[(1, 0, 1)].any()


def views():
    """Arrays that are not laid out as fresh ones: transposed, sliced with steps, reversed,
    the real part of a complex array, fields of records, big-endian, empty along an axis."""
    base = data((14, 23, 6), np.float64)
    records = np.zeros((9, 31), dtype=[("t", np.int8), ("v", np.float64)])
    records["v"] = data((9, 31), np.float64)
    return [base.transpose(2, 0, 1), base[::2, 3:, ::-3], base[::-1], data((9, 20), np.complex128).real,
            records["v"], base.astype(">f8"), np.zeros((3, 0, 5))]


@pytest.mark.parametrize("index", range(7))
def test_views_of_every_layout(index):
    x = views()[index]
    w = THEIRS["db2"]
    for axis in range(x.ndim):
        if x.shape[axis] == 0:
            continue
        c = sp.dwt(x, "db2", "smooth", axis=axis)
        close_all(c, pywt.dwt(x, w, "smooth", axis=axis))
        close(sp.idwt(c[0][::-1], c[1], "db2", "smooth", axis=axis),
              pywt.idwt(c[0][::-1], c[1], w, "smooth", axis=axis))
    axes = [a for a in range(x.ndim) if x.shape[a] > 0]
    close_all(sp.wavedecn(x, "db2", axes=axes, level=1),
              pywt.wavedecn(x, w, axes=axes, level=1))


@pytest.mark.parametrize("given", [np.int32, np.float16, np.float32, np.complex64, np.uint8,
                                   bool, ">f8", ">f4"])
def test_output_dtypes_as_pywavelets(given):
    x = (np.arange(24) % 5).astype(given).reshape(4, 6)
    w = THEIRS["db2"]
    assert sp.dwt(x, "db2")[0].dtype == pywt.dwt(x, w)[0].dtype
    assert sp.dwtn(x, "db2")["ad"].dtype == pywt.dwtn(x, w)["ad"].dtype
    assert sp.wavedec2(x, "db2", level=1)[0].dtype == pywt.wavedec2(x, w, level=1)[0].dtype
    assert sp.downcoef("d", x[0], "db2").dtype == pywt.downcoef("d", x[0], w).dtype
    assert sp.idwt(x, None, "db2").dtype == pywt.idwt(x, None, w).dtype
    # Two dtypes together: float64, or complex128 if either is complex.
    other = np.ones(x.shape, np.float32)
    assert sp.idwt(x, other, "db2").dtype == pywt.idwt(x, other, w).dtype
    assert sp.idwtn({"aa": x, "dd": other}, "db2").dtype == \
        pywt.idwtn({"aa": x, "dd": other}, w).dtype


X = np.ones((6, 7))
x1 = np.arange(10.0)
BAD_CALLS = [
    ("dwt", (x1, "db2"), {"axis": 1}),
    ("dwt", (np.zeros(0), "db2"), {}),
    ("dwt", (5.0, "db2"), {}),
    ("dwt", (x1, "db2", "foo"), {}),
    ("dwt", (x1, "morl"), {}),
    ("dwt", (x1, "nosuch"), {}),
    ("idwt", (None, None, "db2"), {}),
    ("idwt", (x1, x1[:5], "db2"), {}),
    ("idwt", (np.ones(2), np.ones(2), "db4"), {}),
    ("idwt", (np.ones(3), np.ones(3), "db4"), {}),
    ("idwt", (np.ones(3), np.ones(3), "db2"), {"axis": 1}),
    ("downcoef", ("x", x1, "db2"), {}),
    ("downcoef", ("a", X, "db2"), {}),
    ("downcoef", ("a", x1, "db2"), {"level": 0}),
    ("upcoef", ("q", x1, "db2"), {}),
    ("upcoef", ("a", X, "db2"), {}),
    ("wavedec", (x1, "db2"), {"level": -1}),
    ("waverec", (x1, "db2"), {}),
    ("waverec", ([], "db2"), {}),
    ("waverec", ([x1, x1[:3]], "db2"), {}),
    ("waverec", ([x1, [1, 2]], "db2"), {}),
    ("dwt2", (x1, "db2"), {}),
    ("dwt2", (X, "db2"), {"axes": (0,)}),
    ("idwt2", ((X, (X, X, X)), "db2"), {"axes": (0,)}),
    ("dwtn", (X.astype(object), "db2"), {}),
    ("dwtn", (np.array(3.0), "db2"), {}),
    ("dwtn", (X, ["db2", "db1", "db3"]), {}),
    ("dwtn", (X, "db2", ["zero", "zero", "zero"]), {}),
    ("idwtn", ({"aa": X, "a": X}, "db2"), {}),
    ("idwtn", ({"ax": X}, "db2"), {}),
    ("idwtn", ({"aa": X, "dd": np.ones((6, 6))}, "db2"), {}),
    ("idwtn", ({"aa": X}, "db2"), {"axes": (0, 1, 2)}),
    ("wavedec2", (x1, "db2"), {}),
    ("wavedec2", (X, "db2"), {"axes": (0, 0)}),
    ("waverec2", ([X, (X, X)], "db2"), {}),
    ("waverec2", (X, "db2"), {}),
    ("waverec2", ([X, (X, np.ones((6, 6)), X)], "db2"), {}),
    ("waverec2", ([np.ones((5, 5)), (X, X, X)], "db2"), {}),
    ("waverec2", ([], "db2"), {}),
    ("wavedecn", (X, "db2"), {"axes": (0, 0)}),
    ("wavedecn", (np.array(1.0), "db2"), {}),
    ("waverecn", ([X, {"da": X, "dx": X}], "db2"), {}),
    ("waverecn", ([X, {"da": None}], "db2"), {}),
    ("waverecn", ([X, X], "db2"), {}),
    ("waverecn", ([X, {"d": X, "dd": X}], "db2"), {}),
    ("waverecn", ([], "db2"), {}),
    ("waverecn", ([np.ones((8, 8)), {"dd": X}], "db2"), {}),
    ("waverecn", ([np.ones(6), {"dd": X}], "db2"), {}),
    ("fswavedecn", (X, "db2"), {"axes": (0, 0)}),
    ("fswavedecn", (X, "db2"), {"levels": [1, 2, 3]}),
]


@pytest.mark.parametrize("name, args, kwargs", BAD_CALLS,
                         ids=["%s-%d" % (c[0], i) for i, c in enumerate(BAD_CALLS)])
def test_bad_inputs_raise_what_pywavelets_raises(name, args, kwargs):
    with pytest.raises(Exception) as want:
        getattr(pywt, name)(*args, **kwargs)
    with pytest.raises(Exception) as got:
        getattr(sp, name)(*args, **kwargs)
    assert isinstance(got.value, want.type), (got.value, want.value)
    assert str(got.value) == str(want.value)


def test_bad_inputs_where_pywavelets_fails_in_c():
    # PyWavelets raises RuntimeError from its C layer here; sigmex says what is wrong.
    with pytest.raises(ValueError, match="same shape"):
        sp.idwt(np.ones((3, 4)), np.ones((3, 5)), "db2")
    with pytest.raises(ValueError, match="Axis greater than data dimensions"):
        sp.dwtn(X, "db2", axes=(0, 3))
    with pytest.raises(ValueError, match="greater than 1 for reflect"):
        sp.dwt([1.0], "db2", "reflect")
    with pytest.raises(ValueError, match="workers"):
        sp.dwt(x1, "db2", workers=0)


def test_levels_deeper_than_useful_warn_as_in_pywavelets():
    for call in (lambda: sp.wavedec(x1, "db2", level=2), lambda: sp.wavedec2(X, "db2", level=2),
                 lambda: sp.wavedecn(X, "db2", level=2)):
        with pytest.warns(UserWarning, match="^Level value of 2 is too high: all coefficients "
                          "will experience boundary effects.$"):
            call()
    with warnings.catch_warnings(record=True) as seen:
        warnings.simplefilter("always")
        sp.wavedec(x1, "db2", level=1)  # the deepest useful level
    assert not seen


@pytest.fixture
def every_worker_used():
    before = kernels.set_thread_work_scale(0.0)
    yield
    kernels.set_thread_work_scale(before)


def test_same_bits_for_every_worker_count(every_worker_used):
    cube = data((24, 31, 40), np.float64)
    batch = data((64, 1001), np.float32)
    wide = data((700, 3), np.complex128)
    odd_rows = data((67, 301), np.float64)  # rows no worker count divides
    calls = [
        lambda w: sp.wavedec(odd_rows, "sym4", "periodization", axis=1, workers=w),
        lambda w: sp.wavedecn(cube, "db4", "symmetric", 2, workers=w),
        lambda w: sp.wavedecn(cube, ["sym5", "haar", "db2"], "periodization", 2, workers=w),
        lambda w: sp.wavedec(batch, "db4", "smooth", axis=0, workers=w),
        lambda w: sp.wavedec(batch, "db4", "smooth", axis=1, workers=w),
        lambda w: sp.waverec(sp.wavedec(batch, "sym5"), "sym5", workers=w),
        lambda w: sp.waverec2(sp.wavedec2(batch, "bior3.9"), "bior3.9", workers=w),
        lambda w: sp.dwt(wide, "coif5", "antireflect", axis=0, workers=w),
        lambda w: sp.fswavedecn(cube, "db2", workers=w).coeffs,
    ]
    for call in calls:
        one = flatten(call(1))
        for workers in (2, 8):
            many = flatten(call(workers))
            assert [k for k, _ in many] == [k for k, _ in one]
            for (_, a), (_, b) in zip(one, many):
                assert a.dtype == b.dtype and a.tobytes() == b.tobytes()


@pytest.mark.parametrize("dtype", [np.float64, np.float32])
def test_lines_side_by_side_match_lines_alone(dtype):
    # Along axis 0 of a C-ordered array the lines are transformed side by side, their edges a
    # row of lines at a time; each column alone is one contiguous line: the same bits, in every
    # mode, for lines short enough to be all edge and rows wider than one pass of the edges.
    for mode in MODES:
        for n, name in [(1, "db2"), (2, "haar"), (5, "sym7"), (16, "db4"), (37, "coif3")]:
            if n < 2 and mode in ("reflect", "antireflect"):
                continue
            x = data((n, 150), dtype)
            ca, cd = sp.dwt(x, name, mode, axis=0)
            for b in (0, 63, 64, 149):
                a1, d1 = sp.dwt(np.ascontiguousarray(x[:, b]), name, mode)
                assert ca[:, b].tobytes() == a1.tobytes() and cd[:, b].tobytes() == d1.tobytes(), \
                    (mode, n, name, b)


def spread(a):
    """``a`` as a view with a step of two along its last axis (so not C-ordered)."""
    wide = np.zeros(a.shape[:-1] + (2 * a.shape[-1],), a.dtype)
    wide[..., ::2] = a
    return wide[..., ::2]


@pytest.mark.parametrize("dtype", [np.float64, np.float32])
def test_rows_in_one_call_match_level_by_level(dtype):
    # C-ordered data along its last axis runs every level in one kernel call; the same data in
    # another layout goes level by level through the n-D driver: both give the same bits, for
    # every mode, odd lengths (an approximation one longer than its detail) and lengths short
    # enough to grow from level to level.
    for mode in MODES:
        for n, name, level in [(1, "db2", 2), (3, "db4", 3), (101, "sym5", None),
                               (1000, "bior3.9", 4), (64, "haar", None)]:
            if n < 2 and mode in ("reflect", "antireflect"):
                continue
            x = data((3, n), dtype)
            rows = sp.wavedec(x, name, mode, level)
            by_level = sp.wavedec(spread(x), name, mode, level)
            assert all(a.dtype == b.dtype == dtype and a.tobytes() == b.tobytes()
                       for a, b in zip(rows, by_level)), (mode, n, name)
            y = sp.waverec(rows, name, mode)
            y_by_level = sp.waverec([spread(c) for c in rows], name, mode)
            assert y.dtype == dtype and y.tobytes() == y_by_level.tobytes(), (mode, n, name)
