"""Every function against its module through the own host, slice by slice, bit for bit."""
import numpy as np
import pytest

import sigmex
from cases import CASES
from conftest import DB4, assert_same_bits, call_module


@pytest.mark.parametrize("name,make", CASES, ids=[c[0] for c in CASES])
def test_each_slice_equals_the_module(name, make):
    call, per_slice = make(np.random.default_rng(len(name)))
    for got, expected in per_slice(call(1)):
        assert_same_bits(np.asarray(got), np.asarray(expected, dtype=np.asarray(got).dtype))


def test_every_module_has_a_function():
    assert len(sigmex.MODULES) == 32
    for func, module in sigmex.MODULES.items():
        f = getattr(sigmex, func)
        assert "``%s``" % module in f.__doc__ and ">>>" in f.__doc__


@pytest.mark.parametrize("axis", [0, 1, 2])
def test_any_axis_and_layout_gives_the_same_slices(axis):
    rng = np.random.default_rng(7)
    x = rng.standard_normal((8, 16, 32))[:, ::2, :16].astype(np.float32)  # strided, float32
    x = np.moveaxis(np.broadcast_to(x[..., :8], (8, 8, 8)), 0, 0)
    y = sigmex.circ_split(x, 1, DB4, axis=axis)
    t = sigmex.shift_split(x, 1, DB4, axis=axis)
    moved = np.moveaxis(np.asarray(x, dtype=np.float64), axis, -1)
    for idx in np.ndindex(moved.shape[:-1]):
        w = call_module("CircSplit", moved[idx], 1, DB4)[0].ravel()
        assert_same_bits(np.moveaxis(y, axis, -1)[idx], w)
        table = call_module("ShiftSplit", moved[idx], 1, DB4)[0].T
        assert_same_bits(np.moveaxis(t, (axis, axis + 1), (-2, -1))[idx], table)
    assert_same_bits(sigmex.shift_join(t, DB4, axis=axis + 1),
                     sigmex.shift_join(np.moveaxis(t, (axis, axis + 1), (-2, -1)), DB4)
                     .transpose(np.argsort([a for a in range(3) if a != axis] + [axis])))


def test_strided_slices_match_contiguous_ones():
    # 70 columns along axis 0: strided slices move through buffers in groups, the last one
    # partial; tables are strided on the way out (split) and on the way in (join). circ_split
    # and circ_join transform the columns side by side where they lie instead, also along a
    # middle axis with a batch before it.
    x = np.random.default_rng(8).standard_normal((64, 70))
    rows = np.ascontiguousarray(x.T)
    w, t = sigmex.circ_split(rows, 2, DB4), sigmex.shift_split(rows, 2, DB4)
    back = sigmex.shift_join(t, DB4)
    cube = np.random.default_rng(9).standard_normal((3, 32, 9))
    cube_rows = np.ascontiguousarray(np.moveaxis(cube, 1, -1))
    for workers in (1, 2):
        assert_same_bits(sigmex.circ_split(x, 2, DB4, axis=0, workers=workers), w.T)
        assert_same_bits(sigmex.circ_join(x, 1, DB4, axis=0, workers=workers),
                         sigmex.circ_join(rows, 1, DB4).T)
        assert_same_bits(sigmex.circ_split(cube, 0, DB4, axis=1, workers=workers),
                         np.moveaxis(sigmex.circ_split(cube_rows, 0, DB4), -1, 1))
        ts = sigmex.shift_split(x, 2, DB4, axis=0, workers=workers)
        assert_same_bits(ts, np.moveaxis(t, 0, -1))
        assert_same_bits(sigmex.shift_join(ts, DB4, axis=1, workers=workers), back.T)


@pytest.mark.parametrize("name", ["cos_two", "sin_two", "cos_three", "sin_three", "cos_four",
                                  "hadamard"])
def test_one_contiguous_signal_equals_the_module(name):
    # A lone contiguous float64 signal goes straight to its kernel; the same signal spelled
    # otherwise (a row of a batch, another dtype or byte order, strided, a NumPy integer axis)
    # takes the general road. Both give the module's bits, lengths below and above the vector
    # kernels' shortest alike.
    f, module = getattr(sigmex, name), sigmex.MODULES[name]
    rng = np.random.default_rng(11)
    for n in (1, 2, 8, 64, 1024) if name != "hadamard" else (2, 8, 64, 1024):
        x = rng.standard_normal(n)
        x[:2] = [0.0, -0.0][:n]
        y = f(x)
        assert y.dtype == np.float64 and y.shape == (n,) and y.flags.c_contiguous
        assert_same_bits(y, call_module(module, x)[0].ravel(order="F"))
        wide = np.zeros(2 * n)
        wide[::2] = x
        for other in (f(x[np.newaxis, :])[0], f(x.astype(">f8")), f(wide[::2]),
                      f(x, axis=np.int64(0)), f(x, workers=-1), f(x.tolist())):
            assert_same_bits(other, y)
    with pytest.raises(TypeError):
        f(np.ones(8), axis=-1.0)
    with pytest.raises(ValueError, match="workers must be"):
        f(np.ones(8), workers=0)


def test_lists_and_integers_are_accepted():
    assert_same_bits(sigmex.hadamard([1, 2, 3, 4]), np.array([10.0, -2.0, -4.0, 0.0]))
    assert sigmex.cos_two(np.arange(8, dtype=np.int16)).dtype == np.float64


def test_images_follow_axes():
    rng = np.random.default_rng(3)
    x = rng.standard_normal((16, 2, 16))
    y = sigmex.circ_split_2d(x, 1, DB4, axes=(0, 2))
    for b in range(2):
        assert_same_bits(y[:, b, :], call_module("CircSplit2D", x[:, b, :], 1, DB4)[0])
    yt = sigmex.circ_split_2d(x, 1, DB4, axes=(2, 0))  # rows and columns swapped
    for b in range(2):
        assert_same_bits(yt[:, b, :].T, call_module("CircSplit2D", x[:, b, :].T, 1, DB4)[0])


def test_empty_batches_give_empty_results():
    assert sigmex.circ_split(np.zeros((0, 8)), 1, DB4).shape == (0, 8)
    assert sigmex.shift_split(np.zeros((0, 8)), 1, DB4).shape == (0, 3, 8)


def test_negative_radius_warns_and_returns_zeros():
    with pytest.warns(RuntimeWarning, match="z should be nonnegative"):
        x, lam, passes = sigmex.norm_ball_proj([1.0, 2.0], 2, -1.0, 0.0)
    assert_same_bits(x, np.zeros(2))
    assert lam == 0.0 and passes == 0.0
