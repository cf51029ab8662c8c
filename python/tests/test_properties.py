"""Properties over generated inputs: inverse pairs, result shapes, and no input that
crashes the interpreter."""
import warnings

import numpy as np
from hypothesis import HealthCheck, assume, given, settings
from hypothesis import strategies as st
from hypothesis.extra import numpy as hnp

import sigmex
from conftest import DB4, DUAL_F1, DUAL_F2, HAAR

SETTINGS = settings(max_examples=40, deadline=None,
                    suppress_health_check=[HealthCheck.too_slow])
finite = st.floats(-1e6, 1e6, allow_nan=False, allow_infinity=False)


@st.composite
def batches(draw, lengths=st.integers(0, 7).map(lambda j: 2 ** j)):
    """A float array of 1 to 3 dimensions, one of which (the axis) has a chosen length."""
    n = draw(lengths)
    batch = draw(st.lists(st.integers(1, 3), min_size=0, max_size=2))
    axis = draw(st.integers(0, len(batch)))
    shape = tuple(batch[:axis]) + (n,) + tuple(batch[axis:])
    x = draw(hnp.arrays(np.float64, shape, elements=finite))
    return x, axis - len(shape) if draw(st.booleans()) else axis


def close(a, b, scale=1.0):
    np.testing.assert_allclose(a, b, rtol=1e-9, atol=1e-9 * (1 + scale))


@SETTINGS
@given(batches(), st.sampled_from([HAAR, DB4]), st.floats(-3, 9))
def test_circ_join_undoes_circ_split(xa, h, level):
    x, axis = xa
    w = sigmex.circ_split(x, level, h, axis=axis)
    assert w.shape == x.shape
    close(sigmex.circ_join(w, level, h, axis=axis), x, np.abs(x).max(initial=0))


@SETTINGS
@given(batches(st.integers(0, 7).map(lambda j: 2 ** j)))
def test_trig_pairs_invert(xa):
    x, axis = xa
    s = np.abs(x).max(initial=0)
    close(sigmex.cos_three(sigmex.cos_two(x, axis=axis), axis=axis), x, s)
    close(sigmex.sin_three(sigmex.sin_two(x, axis=axis), axis=axis), x, s)
    close(sigmex.cos_four(sigmex.cos_four(x, axis=axis), axis=axis), x, s)
    n = x.shape[axis]
    if n >= 2:
        close(sigmex.hadamard(sigmex.hadamard(x, axis=axis), axis=axis), n * x, n * s)


@SETTINGS
@given(batches(st.integers(1, 6).map(lambda j: 2 ** j)), st.integers(0, 6))
def test_table_shapes_and_inverses(xa, depth):
    x, axis = xa
    axis %= x.ndim
    n = x.shape[axis]
    J = n.bit_length() - 1
    depth = min(depth, J)
    s = np.abs(x).max(initial=0)
    t = sigmex.shift_split(x, J - depth, DB4, axis=axis)
    assert t.shape == x.shape[:axis] + (depth + 1, n) + x.shape[axis + 1:]
    close(sigmex.shift_join(t, DB4, axis=axis + 1), x, s)
    p = sigmex.packet_split(x, depth, DB4, axis=axis)
    close(sigmex.packet_join(p, DB4, axis=axis + 1), (depth + 1) * x, (depth + 1) * s)
    c = sigmex.local_cos_split(x, depth, axis=axis)
    close(sigmex.local_cos_join(c, axis=axis + 1), (depth + 1) * x, (depth + 1) * s)


@SETTINGS
@given(batches(st.integers(1, 7).map(lambda j: 2 ** j)))
def test_one_level_of_filters_is_perfect_reconstruction(xa):
    x, axis = xa
    assume(x.shape[axis] >= 2)
    c = sigmex.decimate_coarse(x, DB4, axis=axis)
    d = sigmex.decimate_detail(x, DB4, axis=axis)
    y = sigmex.expand_coarse(c, DB4, axis=axis) + sigmex.expand_detail(d, DB4, axis=axis)
    close(y, x, np.abs(x).max(initial=0))


@SETTINGS
@given(st.integers(1, 4), st.integers(1, 4), st.sampled_from([0, 2]), st.data())
def test_mean_ternary_pair_inverts(J, L, mode, data):
    assume(L <= J)
    x = data.draw(hnp.arrays(np.float64, (2, 3 ** J), elements=finite))
    w = sigmex.mean_ternary_split(x, L, mode)
    assert w.shape == (2, 2 * 3 ** J)
    close(sigmex.mean_ternary_join(w, L, mode), x, np.abs(x).max(initial=0))


@SETTINGS
@given(st.integers(2, 6), st.floats(-2, 8))
def test_dual_pair_shapes(J, level):
    x = np.random.default_rng(J).standard_normal((3, 2 ** J))
    w = sigmex.dual_split(x, level, DUAL_F1, DUAL_F2)
    assert w.shape == x.shape and np.isfinite(w).all()


# Anything at all: the call returns or raises a Python exception, never crashes.
anything = st.one_of(
    hnp.arrays(hnp.scalar_dtypes(), hnp.array_shapes(min_dims=0, max_dims=3, max_side=9)),
    st.lists(st.floats(), max_size=10),
    st.floats(), st.integers(-2 ** 40, 2 ** 40), st.none(), st.text(max_size=3))
ONE_D = ["circ_split", "circ_join", "shift_split", "packet_split", "dual_split", "dual_join",
         "local_cos_split", "tri_rank_step", "tri_poly_step", "median_ternary_join",
         "mean_ternary_split", "mean_ternary_join", "norm_ball_proj"]
ARITY = {"circ_split": 3, "circ_join": 3, "shift_split": 3, "packet_split": 3, "dual_split": 4,
         "dual_join": 4, "local_cos_split": 2, "tri_rank_step": 2, "tri_poly_step": 2,
         "median_ternary_join": 3, "mean_ternary_split": 3, "mean_ternary_join": 3,
         "norm_ball_proj": 4, "circ_split_2d": 3, "circ_join_2d": 3, "shift_join": 2,
         "packet_join": 2, "local_cos_join": 1, "decimate_coarse": 2, "decimate_detail": 2,
         "expand_coarse": 2, "expand_detail": 2, "cos_two": 1, "sin_two": 1, "cos_three": 1,
         "sin_three": 1, "cos_four": 1, "hadamard": 1, "form_gradient": 1,
         "form_divergence": 5, "form_shrinkage": 5, "form_magnitude": 4}
EXPECTED = (sigmex.Error, TypeError, ValueError, IndexError, OverflowError)


@settings(max_examples=200, deadline=None, suppress_health_check=list(HealthCheck))
@given(st.sampled_from(sorted(ARITY)), st.lists(anything, min_size=5, max_size=5),
       st.integers(-4, 3), st.sampled_from([1, 2, -1]))
def test_no_input_crashes(name, args, axis, workers):
    func = getattr(sigmex, name)
    kwargs = {"workers": workers}
    if name.startswith("form_") or name.endswith("_2d"):
        kwargs["axes"] = (axis, -1)
    else:
        kwargs["axis"] = axis
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        try:
            func(*args[:ARITY[name]], **kwargs)
        except EXPECTED:
            pass


def test_arity_table_covers_every_function():
    assert sorted(ARITY) == sorted(sigmex.MODULES)


TOOLBOX_ARITY = {"filter": (1, 1), "check_filter": (1, 2), "threshold": (2, 3),
                 "noise_level": (1, 1), "threshold_value": (1, 3), "denoise": (2, 2)}
DENOISE_OPTIONS = ("method", "threshold", "level", "transform", "mode", "extension", "sigma",
                   "axis")


@settings(max_examples=200, deadline=None, suppress_health_check=list(HealthCheck))
@given(st.sampled_from(sorted(TOOLBOX_ARITY)), st.lists(anything, min_size=3, max_size=3),
       st.integers(1, 3), st.dictionaries(st.sampled_from(DENOISE_OPTIONS), anything, max_size=3))
def test_no_toolbox_input_crashes(name, args, count, options):
    low, high = TOOLBOX_ARITY[name]
    kwargs = options if name == "denoise" else {}
    try:
        getattr(sigmex, name)(*args[:min(max(count, low), high)], **kwargs)
    except EXPECTED:
        pass


@SETTINGS
@given(st.integers(1, 300), st.sampled_from(["sure", "universal", "bayes"]),
       st.sampled_from(["soft", "hard"]), st.sampled_from(["ti", "decimated"]),
       st.sampled_from([None, "zero", "constant", "symmetric", "reflect", "periodic", "smooth",
                        "antisymmetric", "antireflect", "periodization"]),
       st.one_of(st.none(), st.integers(0, 10)), st.data())
def test_denoise_keeps_shape_and_finite_values(n, method, kind, transform, mode, level, data):
    x = data.draw(hnp.arrays(np.float64, (2, n), elements=finite))
    y = sigmex.denoise(x, "db2", method=method, threshold=kind, transform=transform, mode=mode,
                       level=level)
    assert y.shape == x.shape and np.isfinite(y).all()


@SETTINGS
@given(hnp.arrays(np.float64, st.integers(0, 20), elements=finite),
       st.floats(0, 1e6), st.sampled_from(["soft", "hard"]))
def test_thresholds_only_shrink(w, t, kind):
    y = sigmex.threshold(w, t, kind)
    assert (np.abs(y) <= np.abs(w)).all() and (y * w >= 0).all()
    assert (y[np.abs(w) <= t] == 0).all()
