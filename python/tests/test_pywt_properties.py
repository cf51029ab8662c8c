"""sigmex.pywt over generated inputs, against PyWavelets 1.1 given the same taps: arrays of 0
to 3 dimensions and sizes 0 to 40 in every layout (transposed, stepped, reversed, offset) and
every dtype PyWavelets takes; the same results and output dtypes, or the same exception type,
from dwt/idwt, wavedec/waverec, dwt2/idwt2, dwtn/idwtn and swt/iswt; inverse pairs; junk
arguments that raise PyWavelets' exception type; the same bits for every worker count."""
import warnings

import numpy as np
import pytest
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st

import sigmex.pywt as sp
from sigmex import _sigmex as kernels

pywt = pytest.importorskip("pywt")
pytestmark = pytest.mark.filterwarnings("ignore:Level value of:UserWarning")

SETTINGS = settings(max_examples=80, deadline=None,
                    suppress_health_check=[HealthCheck.too_slow,
                                           HealthCheck.function_scoped_fixture])
MODES = sp.Modes.modes
NAMES = ["haar", "db2", "db5", "sym4", "coif1", "bior2.2", "bior3.1", "rbio1.5"]
THEIRS = {name: pywt.Wavelet(name + "-taps", filter_bank=sp.Wavelet(name).filter_bank)
          for name in NAMES}
DTYPES = [np.float64, np.float32, np.complex128, np.complex64, np.int8, np.int32, np.uint16,
          np.int64, np.bool_, np.float16]
LAYOUTS = ["dense", "transposed", "stepped", "reversed", "offset"]
# Relative to the largest value of the expected result; other dtypes (data passed through
# untransformed) exactly.
TOLERANCE = {np.float64: 1e-12, np.float32: 2e-6, np.complex128: 1e-12, np.complex64: 2e-6}


def laid_out(values, layout):
    """``values`` copied into a view of the given layout."""
    shape = values.shape
    if not shape:
        return values.copy()
    every = len(shape)
    if layout == "transposed":
        x = np.empty(shape[::-1], values.dtype).T
    elif layout == "stepped":
        x = np.empty(tuple(2 * s for s in shape), values.dtype)[(slice(None, None, 2),) * every]
    elif layout == "reversed":
        x = np.empty(shape, values.dtype)[(slice(None, None, -1),) * every]
    elif layout == "offset":
        x = np.empty(tuple(s + 1 for s in shape), values.dtype)[(slice(1, None),) * every]
    else:
        x = np.empty(shape, values.dtype)
    x[...] = values
    return x


@st.composite
def arrays(draw, ndim=st.integers(0, 3), size=st.integers(0, 40), dtypes=st.sampled_from(DTYPES)):
    """An array of a drawn shape, dtype and layout, values drawn from a seed."""
    count = draw(ndim)
    shape = tuple(draw(st.lists(size, min_size=count, max_size=count)))
    while int(np.prod(shape)) > 3000:  # a few thousand values keep every example quick
        shape = tuple(max(1, s // 2) for s in shape)
    dtype = np.dtype(draw(dtypes))
    rng = np.random.default_rng(draw(st.integers(0, 2 ** 32 - 1)))
    if dtype.kind == "b":
        values = rng.random(shape) < 0.5
    elif dtype.kind in "iu":
        values = rng.integers(0, 100, shape)
    else:
        values = rng.standard_normal(shape) * draw(st.sampled_from([1.0, 1e-3, 1e3]))
        if dtype.kind == "c":
            values = values + 1j * rng.standard_normal(shape)
    return laid_out(np.asarray(values).astype(dtype), draw(st.sampled_from(LAYOUTS)))


def outcome(call):
    """(result, None) or (None, the exception type), warnings silenced."""
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        try:
            return call(), None
        except Exception as e:  # noqa: BLE001 - every type is compared below
            return None, type(e)


def flatten(c):
    if isinstance(c, dict):
        return [v for k in sorted(c) for v in flatten(c[k])]
    if isinstance(c, (list, tuple)):
        return [v for item in c for v in flatten(item)]
    return [np.asarray(c)]


def same(got, want):
    """Nested results with the same structure, shapes and dtypes, close to the largest value
    of all of them."""
    got, want = flatten(got), flatten(want)
    assert len(got) == len(want)
    scale = max([float(np.max(np.abs(w), initial=0.0)) for w in want] + [1e-300])
    for g, w in zip(got, want):
        assert g.dtype == w.dtype and g.shape == w.shape, (g.dtype, w.dtype, g.shape, w.shape)
        err = float(np.max(np.abs(g.astype(np.complex128) - w), initial=0.0))
        assert err <= TOLERANCE.get(w.dtype.type, 0.0) * scale, (err, scale)


def agree(ours, theirs):
    """Both calls give the same results, or raise the same type of exception."""
    got, error = outcome(ours)
    want, expected = outcome(theirs)
    if expected is not None:
        assert error is not None and issubclass(error, expected), (error, expected)
        return None
    assert error is None, error
    same(got, want)
    return got


def hangs_in_pywt(mode, shape, steps):
    """PyWavelets 1.1 never returns from reflect and antireflect on one sample: whether one
    of ``steps``, (axis, taps) transforms applied in turn to ``shape``, meets one."""
    if mode not in ("reflect", "antireflect"):
        return False
    shape = list(shape)
    for axis, taps in steps:
        if shape[axis] == 1:
            return True
        shape[axis] = (shape[axis] + taps - 1) // 2
    return False


def outside(axes, ndim):
    """Whether an axis is out of range: PyWavelets 1.1's dwtn and dwt2 then corrupt the heap
    (past the last axis) or raise OverflowError (before the first); sigmex says which."""
    return any(not -ndim <= a < ndim for a in axes)


def rebuilds(y, x, axes):
    """y, trimmed to x's shape on the transformed axes, is x (float64 or float32 tolerance)."""
    y = y[tuple(slice(0, x.shape[a]) if a in axes else slice(None) for a in range(x.ndim))]
    scale = float(np.max(np.abs(x), initial=0.0)) if x.size else 0.0
    err = float(np.max(np.abs(y - x), initial=0.0)) if x.size else 0.0
    assert y.shape == x.shape
    assert err <= (1e-10 if y.dtype in (np.float64, np.complex128) else 1e-4) * max(scale, 1.0)


wavelets = st.sampled_from(NAMES)
modes = st.sampled_from(MODES)


@SETTINGS
@given(arrays(), wavelets, modes, st.integers(-4, 3))
def test_dwt_and_idwt(x, name, mode, axis):
    if x.ndim and -x.ndim <= axis < x.ndim and hangs_in_pywt(mode, x.shape, [(axis, 2)]):
        with pytest.raises(ValueError):
            sp.dwt(x, name, mode, axis=axis)
        return
    c = agree(lambda: sp.dwt(x, name, mode, axis=axis),
              lambda: pywt.dwt(x, THEIRS[name], mode, axis=axis))
    if c is None:
        return
    y = agree(lambda: sp.idwt(c[0], c[1], name, mode, axis=axis),
              lambda: pywt.idwt(c[0], c[1], THEIRS[name], mode, axis=axis))
    agree(lambda: sp.idwt(None, c[1], name, mode, axis=axis),
          lambda: pywt.idwt(None, c[1], THEIRS[name], mode, axis=axis))
    if x.dtype.kind != "b":
        rebuilds(y, x.astype(y.dtype), [axis % x.ndim])


@SETTINGS
@given(arrays(ndim=st.integers(1, 3)), wavelets, modes, st.integers(-1, 1),
       st.one_of(st.none(), st.integers(0, 4)))
def test_wavedec_and_waverec(x, name, mode, axis, level):
    if axis >= x.ndim:
        return
    levels = 0 if not x.shape[axis] else \
        pywt.dwt_max_level(x.shape[axis], THEIRS[name]) if level is None else level
    if hangs_in_pywt(mode, x.shape, [(axis, THEIRS[name].dec_len)] * levels):
        with pytest.raises(ValueError):
            sp.wavedec(x, name, mode, level, axis=axis)
        return
    c = agree(lambda: sp.wavedec(x, name, mode, level, axis=axis),
              lambda: pywt.wavedec(x, THEIRS[name], mode, level, axis=axis))
    if c is None:
        return
    y = agree(lambda: sp.waverec(c, name, mode, axis=axis),
              lambda: pywt.waverec(c, THEIRS[name], mode, axis=axis))
    if x.dtype.kind != "b":
        rebuilds(y, x.astype(y.dtype), [axis % x.ndim])


@SETTINGS
@given(arrays(ndim=st.integers(2, 3), size=st.integers(0, 20)), wavelets, modes,
       st.sampled_from([(-2, -1), (0, 1), (1, 0), (0, -1), (0, 0), (0, 3)]))
def test_dwt2_and_idwt2(x, name, mode, axes):
    if outside(axes, x.ndim):
        with pytest.raises(ValueError, match="^Axis greater than data dimensions$"):
            sp.dwt2(x, name, mode, axes)
        return
    if hangs_in_pywt(mode, x.shape, [(a, THEIRS[name].dec_len) for a in axes]):
        return
    c = agree(lambda: sp.dwt2(x, name, mode, axes),
              lambda: pywt.dwt2(x, THEIRS[name], mode, axes))
    if c is None:
        return
    y = agree(lambda: sp.idwt2(c, name, mode, axes),
              lambda: pywt.idwt2(c, THEIRS[name], mode, axes))
    if x.dtype.kind != "b" and axes[0] % x.ndim != axes[1] % x.ndim:
        rebuilds(y, x.astype(y.dtype), [a % x.ndim for a in axes])


@SETTINGS
@given(arrays(ndim=st.integers(1, 3), size=st.integers(0, 12)), st.lists(wavelets, min_size=1,
       max_size=3), modes, st.one_of(st.none(), st.lists(st.integers(-3, 3), max_size=3)))
def test_dwtn_and_idwtn(x, names, mode, axes):
    count = x.ndim if axes is None else len(axes)
    name = names[0] if len(names) == 1 or len(names) != count else names
    theirs = THEIRS[name] if isinstance(name, str) else [THEIRS[n] for n in name]
    picked = range(x.ndim) if axes is None else axes
    taps = [THEIRS[n].dec_len for n in ([name] * len(picked) if isinstance(name, str) else name)]
    if not outside(picked, x.ndim) and hangs_in_pywt(mode, x.shape, zip(picked, taps)):
        return
    if x.ndim and outside(picked, x.ndim):
        with pytest.raises(ValueError, match="^Axis greater than data dimensions$"):
            sp.dwtn(x, name, mode, axes)
        return
    c = agree(lambda: sp.dwtn(x, name, mode, axes), lambda: pywt.dwtn(x, theirs, mode, axes))
    if c is None:
        return
    y = agree(lambda: sp.idwtn(c, name, mode, axes), lambda: pywt.idwtn(c, theirs, mode, axes))
    # An axis taken twice need not come back (periodization of odd lengths).
    if x.dtype.kind != "b" and len({a % x.ndim for a in picked}) == len(picked):
        rebuilds(y, x.astype(y.dtype), [a % x.ndim for a in picked])


@SETTINGS
@given(arrays(ndim=st.integers(1, 3), size=st.integers(1, 5)), st.integers(1, 3), wavelets,
       st.integers(-1, 1), st.integers(0, 1), st.booleans(), st.booleans(),
       st.sampled_from(LAYOUTS))
def test_swt_and_iswt(x, level, name, axis, start, trim, norm, layout):
    if axis >= x.ndim:
        return
    # Lengths along the axis a multiple of 2^level: the short lengths drawn times 2^level.
    x = laid_out(np.repeat(x, 2 ** level, axis=axis), layout)
    if norm and not THEIRS[name].orthogonal:
        norm = False
    c = agree(lambda: sp.swt(x, name, level, start, axis, trim, norm),
              lambda: pywt.swt(x, THEIRS[name], level, start, axis, trim, norm))
    if c is None or start:
        return
    # PyWavelets 1.1's iswt is 1-D only, without an axis.
    y = agree(lambda: sp.iswt(c, name, norm, axis), lambda: pywt.iswt(c, THEIRS[name], norm)) \
        if x.ndim == 1 else sp.iswt(c, name, norm, axis)
    if x.dtype.kind != "b":
        rebuilds(y, x.astype(y.dtype), [axis % x.ndim])


# No whole floats: PyWavelets' dwt takes 0.0 for an axis where its wavedec refuses it.
junk = st.one_of(st.none(), st.booleans(), st.integers(-3, 3),
                 st.floats(-2, 2).filter(lambda v: v != round(v)),
                 st.text(max_size=3),
                 st.sampled_from(["db2", "morl", "symmetric", "periodization"]),
                 st.lists(st.integers(-2, 2), max_size=3), st.just(np.ones((2, 3), object)),
                 st.just(np.array(["a", "b"])), st.just(np.ones(5)), st.just(np.ones((4, 4))))
# What PyWavelets 1.1 raises by accident of its internals (True taken for a wavelet's name:
# AttributeError; a negative axis in C: OverflowError; its C layer's RuntimeError), where
# sigmex says what is wrong with a TypeError or ValueError.
ACCIDENTS = (AttributeError, OverflowError, RuntimeError)
CALLS = ["dwt", "idwt", "wavedec", "waverec", "dwt2", "idwt2", "dwtn", "idwtn", "swt", "iswt"]


@SETTINGS
@given(st.sampled_from(CALLS), st.lists(junk, min_size=0, max_size=4))
def test_junk_raises_what_pywavelets_raises(name, args):
    """Whatever the arguments, sigmex raises where PyWavelets does, an exception of its type,
    and never takes the interpreter down."""
    if name == "iswt":
        args = args[:3]  # PyWavelets 1.1's iswt takes no axis
    place = 2 if name == "idwt" else 1  # of the wavelet, given to PyWavelets with our taps
    theirs = [THEIRS.get(a, a) if i == place and isinstance(a, str) else a
              for i, a in enumerate(args)]
    if name in ("dwt2", "dwtn") and len(args) > 3:
        # Axes PyWavelets may not survive (see outside): sigmex must raise or return.
        outcome(lambda: getattr(sp, name)(*args))
        return
    got, error = outcome(lambda: getattr(sp, name)(*args))
    want, expected = outcome(lambda: getattr(pywt, name)(*theirs))
    if expected is None:
        assert error is None, error
        same(got, want)
    elif expected in ACCIDENTS:
        assert error is not None and issubclass(error, (expected, TypeError, ValueError)), \
            (error, args)
    else:
        assert error is not None and issubclass(error, expected), (error, expected, args)


@pytest.fixture
def every_worker_used():
    before = kernels.set_thread_work_scale(0.0)
    yield
    kernels.set_thread_work_scale(before)


@SETTINGS
@given(arrays(ndim=st.integers(1, 3), size=st.integers(1, 40),
              dtypes=st.sampled_from([np.float64, np.float32, np.complex128])), wavelets,
       st.sampled_from([m for m in MODES if m not in ("reflect", "antireflect")]))
def test_same_bits_for_workers_1_2_3_8(every_worker_used, x, name, mode):
    calls = [lambda w: sp.wavedecn(x, name, mode, 2, workers=w),
             lambda w: sp.wavedec(x, name, mode, 2, axis=0, workers=w),
             lambda w: sp.dwt(x, name, mode, axis=-1, workers=w)]
    for call in calls:
        one, error = outcome(lambda: call(1))
        for workers in (2, 3, 8):
            many, other = outcome(lambda: call(workers))
            assert other == error
            if error is None:
                assert [a.tobytes() for a in flatten(many)] == \
                    [a.tobytes() for a in flatten(one)]
