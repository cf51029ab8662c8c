"""The sigmex functions for NumPy arrays: NumPy's axis conventions in front of the
module checks (``_checks``) and the kernels (``_sigmex``)."""
import math
import warnings

import numpy as np

from . import _sigmex
from ._checks import (INT_MAX, MAX_ELEMENTS, MAX_TAPS, MESSAGES, as_double, axis_index, depth,
                      dyadic, fail, fail_class, filter_input, length_notes, next_power,
                      not_too_large, numeric_array, parameter, power_of, rounded, taps,
                      two_axes, workers_count)


_BIG_ARRAY_FROM = _sigmex.big_array_from


def _run(name, module, x, in_axes, out_shape, out_axes, n, params, filters, workers):
    if not x.size:
        return np.zeros(out_shape)
    x = as_double(x)  # only now: every size check has passed
    # The kernels write every value. Large outputs reuse the memory of earlier ones.
    big = math.prod(out_shape) >= _BIG_ARRAY_FROM
    out = _sigmex.empty(out_shape) if big else np.empty(out_shape)
    if out.size and not _sigmex.run(name, x, out, in_axes, out_axes, n, params, filters, workers):
        fail(module, "memory", "%s could not obtain its working arrays" % module)
    return out


def _signal(module, name, x, axis):
    a = numeric_array(x, module, 0, name)
    ax = axis_index(axis, a.ndim)
    return a, ax, a.shape[ax]


def _resized(shape, ax, n):
    s = list(shape)
    s[ax] = n
    return tuple(s)


def _one_d(name, module, a, ax, n_out, n, params, filters, workers):
    return _run(name, module, a, (-1, ax), _resized(a.shape, ax, n_out), (-1, ax), n, params,
                filters, workers)


def _to_table(name, module, a, ax, levels, n, params, filters, workers):
    shape = a.shape[:ax] + (levels, n) + a.shape[ax + 1:]
    return _run(name, module, a, (-1, ax), shape, (ax, ax + 1), n, params, filters, workers)


def _table(module, name, t, axis):
    """A table with its level axis just before the signal axis; a 1-D array is one level."""
    a = numeric_array(t, module, 0, name)
    if a.ndim == 1:
        a = a[np.newaxis, :]
    ax = axis_index(axis, a.ndim)
    if ax == 0:
        raise ValueError("%s: the level axis must come before the signal axis" % name)
    levels = a.shape[ax - 1]
    # A table with no levels holds no values: its length is 0, as in the modules.
    n = a.shape[ax] if levels > 0 else 0
    return a, ax, levels, n


def _from_table(name, module, a, ax, n, params, filters, workers):
    shape = a.shape[:ax - 1] + (n,) + a.shape[ax + 1:]
    return _run(name, module, a, (ax - 1, ax), shape, (-1, ax - 1), n, params, filters, workers)


def _plain_signal(x, h, axis, workers):
    """The length of a call that every check passes unchanged, or 0: ``x`` one aligned
    float64 signal of 2^J values (axis -1 or 0), ``h`` a 1-D float64 filter of at most
    MAX_TAPS taps, ``workers`` an int the kernels take. Such a call skips the checks' frames
    (a transform of 8 values spends more in them than in its kernel); any other goes the
    general way, with its checks and messages.

    >>> import numpy as np
    >>> _plain_signal(np.zeros(8), np.ones(2), -1, 1), _plain_signal([0.0] * 8, np.ones(2), -1, 1)
    (8, 0)
    """
    if (type(x) is not np.ndarray or type(h) is not np.ndarray or x.ndim != 1
            or type(axis) is not int or type(workers) is not int):
        return 0
    n = x.shape[0]
    if (x.dtype != np.float64 or h.dtype != np.float64 or h.ndim != 1 or not -1 <= axis <= 0
            or n < 1 or n & (n - 1) or n > MAX_ELEMENTS or h.shape[0] > MAX_TAPS
            or not (1 <= workers <= INT_MAX or workers == -1) or not x.flags.aligned):
        return 0
    return n


def _plain_run(name, x, n, params, h, workers):
    """The kernel's result for a call :func:`_plain_signal` passed, or None if the kernel
    could not obtain its working memory (the general way then gives the module's error).

    >>> import numpy as np
    >>> _plain_run("circ_split", np.ones(4), 4, [2, 0], np.array([0.5 ** 0.5] * 2), 1)
    array([2., 0., 0., 0.])
    """
    out = _sigmex.empty((n,)) if n >= _BIG_ARRAY_FROM else np.empty(n)
    if not _sigmex.run(name, x, out, (-1, 0), (-1, 0), n, params, [h.tolist()], workers):
        return None
    return out


# --- periodized orthogonal wavelets ---------------------------------------------------------

def circ_split(x, L, h, *, axis=-1, workers=1):
    """Periodized orthogonal wavelet transform (Octave module ``CircSplit``).

    Every slice of ``x`` along ``axis`` (length n = 2^J) is transformed down to coarse
    level ``L`` (rounded half up): 2^L coarse values, then the details of levels L..J-1.

    ``h`` has at most 2048 taps (a longer filter raises ``sigmex:CircSplit:filterLength``;
    the module takes any length).

    >>> import numpy as np, sigmex
    >>> h = sigmex.filter('db2')  # taps from the catalogue, exact to the last bit
    >>> w = sigmex.circ_split(np.arange(8.0), 1, h)
    >>> np.allclose(sigmex.circ_join(w, 1, h), np.arange(8.0))
    True
    """
    m, name = "CircSplit", "circ_split"
    n = _plain_signal(x, h, axis, workers)
    if n and type(L) in (int, float):
        J = n.bit_length() - 1
        y = _plain_run(name, x, n, [J, rounded(m, "L", float(L), J)], h, workers)
        if y is not None:
            return y
    a, ax, n = _signal(m, name, x, axis)
    level = parameter(m, L, 1, name)
    fh = filter_input(m, h, 2, name)
    not_too_large(m, n)
    J = dyadic(m, n, where=(a.shape, ax))
    return _one_d(name, m, a, ax, n, n, [J, rounded(m, "L", level, J)], [taps(m, fh)],
                  workers_count(workers))


def circ_join(w, L, h, *, axis=-1, workers=1):
    """Inverse periodized wavelet transform (Octave module ``CircJoin``).

    Every slice of ``w`` along ``axis`` is a coefficient vector of ``circ_split``;
    ``L`` is rounded half up and held to 0..J.

    ``h`` has at most 2048 taps (a longer filter raises ``sigmex:CircJoin:filterLength``;
    the module takes any length).

    >>> import numpy as np, sigmex
    >>> h = [2 ** -0.5, 2 ** -0.5]
    >>> sigmex.circ_join(sigmex.circ_split([1.0, 2.0, 3.0, 4.0], 0, h), 0, h)
    array([1., 2., 3., 4.])
    """
    m, name = "CircJoin", "circ_join"
    n = _plain_signal(w, h, axis, workers)
    if n and type(L) in (int, float):
        J = n.bit_length() - 1
        y = _plain_run(name, w, n, [J, rounded(m, "L", float(L), J)], h, workers)
        if y is not None:
            return y
    a, ax, n = _signal(m, name, w, axis)
    level = parameter(m, L, 1, name)
    fh = filter_input(m, h, 2, name)
    not_too_large(m, n)
    J = dyadic(m, n, where=(a.shape, ax))
    L = rounded(m, "L", level, J)
    return _one_d(name, m, a, ax, n, n, [J, L], [taps(m, fh)], workers_count(workers))


def _image_notes(a, r, c):
    """The note of an image error: the sides found and their axes."""
    return ["found sides of %d by %d in axes (%d, %d) of an array of shape %s"
            % (a.shape[r], a.shape[c], r, c, a.shape)]


def _image_op(name, module, x, L, h, axes, workers):
    a = numeric_array(x, module, 0, name)
    level = parameter(module, L, 1, name)
    fh = filter_input(module, h, 2, name)
    if a.ndim < 2:
        raise ValueError("%s requires an array of at least two dimensions" % name)
    r, c = two_axes(axes, a.ndim)
    n = a.shape[r]
    not_too_large(module, a.shape[r] * a.shape[c])
    if a.shape[r] != a.shape[c]:
        fail(module, "shape", notes=_image_notes(a, r, c))
    if n < 1 or n & (n - 1):
        side = next_power(2, max(n, 1))
        fail(module, "length", notes=_image_notes(a, r, c) + [
            "the transform takes images of 2^J by 2^J values: pad each image to %d by %d (for "
            "example with numpy.pad); to denoise, sigmex.denoise takes any size" % (side, side)])
    J = n.bit_length() - 1
    L = rounded(module, "L", level, J)
    # Blocks are column-major images: the column axis outside, the row axis inside.
    return _run(name, module, a, (c, r), a.shape, (c, r), n, [J, L], [taps(module, fh)],
                workers_count(workers))


def circ_split_2d(x, L, h, *, axes=(-2, -1), workers=1):
    """Two-dimensional periodized wavelet transform (Octave module ``CircSplit2D``).

    Every n-by-n image in the ``axes`` of ``x`` (rows, columns; n = 2^J) is transformed
    down to level ``L`` (rounded half up) in the pyramid layout.

    ``h`` has at most 2048 taps (a longer filter raises ``sigmex:CircSplit2D:filterLength``;
    the module takes any length).

    >>> import numpy as np, sigmex
    >>> h = [2 ** -0.5, 2 ** -0.5]
    >>> sigmex.circ_split_2d(np.ones((4, 4)), 1, h)
    array([[2., 2., 0., 0.],
           [2., 2., 0., 0.],
           [0., 0., 0., 0.],
           [0., 0., 0., 0.]])
    """
    return _image_op("circ_split_2d", "CircSplit2D", x, L, h, axes, workers)


def circ_join_2d(w, L, h, *, axes=(-2, -1), workers=1):
    """Inverse two-dimensional periodized wavelet transform (Octave module ``CircJoin2D``).

    ``h`` has at most 2048 taps (a longer filter raises ``sigmex:CircJoin2D:filterLength``;
    the module takes any length).

    >>> import numpy as np, sigmex
    >>> h = [2 ** -0.5, 2 ** -0.5]
    >>> x = np.arange(16.0).reshape(4, 4)
    >>> np.allclose(sigmex.circ_join_2d(sigmex.circ_split_2d(x, 0, h), 0, h), x)
    True
    """
    return _image_op("circ_join_2d", "CircJoin2D", w, L, h, axes, workers)


# --- single filter-bank steps ----------------------------------------------------------------

def _step(name, module, x, h, axis, workers, expands):
    a, ax, n = _signal(module, name, x, axis)
    fh = filter_input(module, h, 1, name)
    not_too_large(module, n)
    dyadic(module, n, where=(a.shape, ax))
    n_out = 2 * n if expands else n // 2
    return _one_d(name, module, a, ax, n_out, n, [], [taps(module, fh)], workers_count(workers))


def decimate_coarse(x, h, *, axis=-1, workers=1):
    """Periodic low-pass filter and keep every second value (Octave module ``DecimateCoarse``).

    ``y[i] = sum_k h[k] x[(2i + k) mod n]``, n/2 values per slice.

    ``h`` has at most 2048 taps (a longer filter raises ``sigmex:DecimateCoarse:filterLength``;
    the module takes any length).

    >>> import sigmex
    >>> sigmex.decimate_coarse([1.0, 2.0, 3.0, 4.0], [0.5, 0.5])
    array([1.5, 3.5])
    """
    return _step("decimate_coarse", "DecimateCoarse", x, h, axis, workers, False)


def decimate_detail(x, h, *, axis=-1, workers=1):
    """Periodic high-pass filter (the mirror of ``h``) and decimate (Octave module
    ``DecimateDetail``): ``y[i] = sum_k (-1)^k h[k] x[(2i + 1 - k) mod n]``.

    ``h`` has at most 2048 taps (a longer filter raises ``sigmex:DecimateDetail:filterLength``;
    the module takes any length).

    >>> import sigmex
    >>> sigmex.decimate_detail([1.0, 2.0, 3.0, 4.0], [0.5, 0.5])
    array([0.5, 0.5])
    """
    return _step("decimate_detail", "DecimateDetail", x, h, axis, workers, False)


def expand_coarse(x, h, *, axis=-1, workers=1):
    """Upsample and low-pass filter, the transpose of ``decimate_coarse`` (Octave module
    ``ExpandCoarse``): 2n values per slice.

    ``h`` has at most 2048 taps (a longer filter raises ``sigmex:ExpandCoarse:filterLength``;
    the module takes any length).

    >>> import sigmex
    >>> sigmex.expand_coarse([1.0, 2.0], [0.5, 0.5])
    array([0.5, 0.5, 1. , 1. ])
    """
    return _step("expand_coarse", "ExpandCoarse", x, h, axis, workers, True)


def expand_detail(x, h, *, axis=-1, workers=1):
    """Upsample and high-pass filter, the transpose of ``decimate_detail`` (Octave module
    ``ExpandDetail``): 2n values per slice.

    ``h`` has at most 2048 taps (a longer filter raises ``sigmex:ExpandDetail:filterLength``;
    the module takes any length).

    >>> import sigmex
    >>> sigmex.expand_detail([1.0, 2.0], [0.5, 0.5])
    array([-0.5,  0.5, -1. ,  1. ])
    """
    return _step("expand_detail", "ExpandDetail", x, h, axis, workers, True)


# --- translation-invariant and packet tables -------------------------------------------------

def shift_split(x, L, h, *, axis=-1, workers=1):
    """Translation-invariant (undecimated) wavelet transform (Octave module ``ShiftSplit``).

    Each slice along ``axis`` (n = 2^J) gives a table of D + 1 = J - L + 1 levels, placed
    just before the signal axis: ``t[..., d, :]`` is column d+1 of the module's table.

    ``h`` has at most 2048 taps (a longer filter raises ``sigmex:ShiftSplit:filterLength``;
    the module takes any length).

    >>> import numpy as np, sigmex
    >>> h = [2 ** -0.5, 2 ** -0.5]
    >>> t = sigmex.shift_split(np.arange(8.0), 2, h)
    >>> t.shape, np.allclose(sigmex.shift_join(t, h), np.arange(8.0))
    ((2, 8), True)
    """
    m, name = "ShiftSplit", "shift_split"
    a, ax, n = _signal(m, name, x, axis)
    level = parameter(m, L, 1, name)
    fh = filter_input(m, h, 2, name)
    not_too_large(m, n)
    J = dyadic(m, n, where=(a.shape, ax))
    D = rounded(m, "L", level, J)
    if D > J:
        fail(m, "level", MESSAGES[m]["depth_high"])
    if D < 0:
        fail(m, "level", MESSAGES[m]["depth_low"])
    not_too_large(m, n * (D + 1))
    return _to_table(name, m, a, ax, D + 1, n, [D], [taps(m, fh)], workers_count(workers))


def _join_table(name, module, t, h, axis, workers):
    a, ax, levels, n = _table(module, name, t, axis)
    fh = filter_input(module, h, 1, name) if h is not None else None
    not_too_large(module, n * max(levels, 1))
    J = dyadic(module, n, where=(a.shape, ax))
    D = levels - 1
    depth(module, D, J)
    taps_h = taps(module, fh) if fh is not None else []
    return _from_table(name, module, a, ax, n, [D], [taps_h], workers_count(workers))


def shift_join(t, h, *, axis=-1, workers=1):
    """Inverse translation-invariant transform (Octave module ``ShiftJoin``): the table's
    levels lie on the axis just before ``axis``, the depth is their count minus one.

    ``h`` has at most 2048 taps (a longer filter raises ``sigmex:ShiftJoin:filterLength``;
    the module takes any length).

    >>> import numpy as np, sigmex
    >>> h = [2 ** -0.5, 2 ** -0.5]
    >>> sigmex.shift_join(sigmex.shift_split([4.0, 2.0], 0, h), h)
    array([4., 2.])
    """
    return _join_table("shift_join", "ShiftJoin", t, h, axis, workers)


def packet_split(x, D, h, *, axis=-1, workers=1):
    """Wavelet packet table to depth ``D`` (rounded half up; Octave module ``PacketSplit``),
    packets in sequency order; ``t[..., d, :]`` is column d+1 of the module's table.

    ``h`` has at most 2048 taps (a longer filter raises ``sigmex:PacketSplit:filterLength``;
    the module takes any length).

    >>> import numpy as np, sigmex
    >>> h = [2 ** -0.5, 2 ** -0.5]
    >>> sigmex.packet_split(np.ones(4), 2, h)[2]
    array([2., 0., 0., 0.])
    """
    m, name = "PacketSplit", "packet_split"
    a, ax, n = _signal(m, name, x, axis)
    dd = parameter(m, D, 1, name)
    fh = filter_input(m, h, 2, name)
    not_too_large(m, n)
    J = dyadic(m, n, where=(a.shape, ax))
    D = rounded(m, "D", dd)
    depth(m, D, J)  # D = J is accepted, whatever the message says
    not_too_large(m, n * (D + 1))
    return _to_table(name, m, a, ax, D + 1, n, [D], [taps(m, fh)], workers_count(workers))


def packet_join(t, h, *, axis=-1, workers=1):
    """Synthesis of a wavelet packet table (Octave module ``PacketJoin``): the sum over the
    levels of each level taken back to the signal.

    ``h`` has at most 2048 taps (a longer filter raises ``sigmex:PacketJoin:filterLength``;
    the module takes any length).

    >>> import numpy as np, sigmex
    >>> h = [2 ** -0.5, 2 ** -0.5]
    >>> t = sigmex.packet_split(np.arange(4.0), 2, h)
    >>> np.allclose(sigmex.packet_join(t[..., :1, :], h), np.arange(4.0))
    True
    """
    return _join_table("packet_join", "PacketJoin", t, h, axis, workers)


# --- dual-filter transforms --------------------------------------------------------------------

def _dual(name, module, x, L, f1, f2, axis, workers):
    a, ax, n = _signal(module, name, x, axis)
    level = parameter(module, L, 1, name)
    g1, g2 = filter_input(module, f1, 2, name), filter_input(module, f2, 3, name)
    not_too_large(module, n)
    J = dyadic(module, n, where=(a.shape, ax))
    L = rounded(module, "L", level, J)
    return _one_d(name, module, a, ax, n, n, [J, L], [taps(module, g1), taps(module, g2)],
                  workers_count(workers))


def dual_split(x, L, f1, f2, *, axis=-1, workers=1):
    """Periodized transform with a pair of centred biorthogonal filters (Octave module
    ``DualSplit``): ``f1`` gives the coarse, ``f2`` the detail coefficients.

    ``f1`` and ``f2`` have at most 2048 taps each (a longer filter raises
    ``sigmex:DualSplit:filterLength``; the module takes any length).

    >>> import numpy as np, sigmex
    >>> f1, f2 = [-0.125, 0.25, 0.75, 0.25, -0.125], [-0.5, 1.0, -0.5]
    >>> w = sigmex.dual_split(np.arange(8.0), 1, f1, f2)
    >>> w.shape
    (8,)
    """
    return _dual("dual_split", "DualSplit", x, L, f1, f2, axis, workers)


def dual_join(w, L, f1, f2, *, axis=-1, workers=1):
    """Inverse dual-filter transform (Octave module ``DualJoin``); ``L`` held to 0..J.
    Pass the synthesis pair of the analysis filters.

    ``f1`` and ``f2`` have at most 2048 taps each (a longer filter raises
    ``sigmex:DualJoin:filterLength``; the module takes any length).

    >>> import numpy as np, sigmex
    >>> sigmex.dual_join(np.zeros(4), 0, [1.0], [1.0])
    array([0., 0., 0., 0.])
    """
    return _dual("dual_join", "DualJoin", w, L, f1, f2, axis, workers)


# --- trigonometric transforms ------------------------------------------------------------------

def _trig(name, module, x, axis, workers):
    # One contiguous float64 signal with the default axis and workers goes straight to its kernel.
    y = _sigmex.one_signal(name, x, axis, workers)
    if y is not None:
        return y
    a, ax, n = _signal(module, name, x, axis)
    not_too_large(module, n)
    m = dyadic(module, n, where=(a.shape, ax))
    return _one_d(name, module, a, ax, n, n, [m], [], workers_count(workers))


def cos_two(x, *, axis=-1, workers=1):
    """Orthonormal DCT-II of every slice along ``axis`` (Octave module ``cos_two``, which
    transforms only the first column); equals ``scipy.fft.dct(x, 2, norm='ortho')``.

    >>> import sigmex
    >>> sigmex.cos_two([1.0, 1.0, 1.0, 1.0])
    array([2., 0., 0., 0.])
    """
    return _trig("cos_two", "cos_two", x, axis, workers)


def sin_two(x, *, axis=-1, workers=1):
    """Orthonormal DST-II of every slice (Octave module ``sin_two``).

    >>> import numpy as np, sigmex
    >>> np.allclose(sigmex.sin_three(sigmex.sin_two([1.0, 2.0, 3.0, 4.0])), [1, 2, 3, 4])
    True
    """
    return _trig("sin_two", "sin_two", x, axis, workers)


def cos_three(y, *, axis=-1, workers=1):
    """Orthonormal DCT-III of every slice, the inverse of ``cos_two`` (Octave module
    ``cos_three``).

    >>> import sigmex
    >>> sigmex.cos_three([2.0, 0.0, 0.0, 0.0])
    array([1., 1., 1., 1.])
    """
    return _trig("cos_three", "cos_three", y, axis, workers)


def sin_three(y, *, axis=-1, workers=1):
    """Orthonormal DST-III of every slice, the inverse of ``sin_two`` (Octave module
    ``sin_three``).

    >>> import numpy as np, sigmex
    >>> np.allclose(sigmex.sin_two(sigmex.sin_three([0.0, 1.0])), [0.0, 1.0])
    True
    """
    return _trig("sin_three", "sin_three", y, axis, workers)


def cos_four(x, *, axis=-1, workers=1):
    """Orthonormal DCT-IV of every slice, its own inverse (Octave module ``cos_four``).

    >>> import numpy as np, sigmex
    >>> np.allclose(sigmex.cos_four(sigmex.cos_four([1.0, 2.0, 3.0, 4.0])), [1, 2, 3, 4])
    True
    """
    return _trig("cos_four", "cos_four", x, axis, workers)


# --- cosine packets ----------------------------------------------------------------------------

def local_cos_split(x, D, w=None, *, axis=-1, workers=1):
    """Cosine packet table to depth ``D`` (x + 0.5 truncated; Octave module
    ``LocalCosSplit``). ``w`` is part of the module's call form and never read.

    >>> import numpy as np, sigmex
    >>> t = sigmex.local_cos_split(np.arange(8.0), 2)
    >>> t.shape, np.allclose(sigmex.local_cos_join(t[..., :1, :]), np.arange(8.0))
    ((3, 8), True)
    """
    m, name = "LocalCosSplit", "local_cos_split"
    a, ax, n = _signal(m, name, x, axis)
    dd = parameter(m, D, 1, name)
    not_too_large(m, n)
    J = dyadic(m, n, where=(a.shape, ax))
    D = rounded(m, "D", dd)
    depth(m, D, J)
    not_too_large(m, n * (D + 1))
    return _to_table(name, m, a, ax, D + 1, n, [D], [], workers_count(workers))


def local_cos_join(t, *, axis=-1, workers=1):
    """Synthesis of a cosine packet table (Octave module ``LocalCosJoin``): the sum over
    the levels of their syntheses.

    >>> import numpy as np, sigmex
    >>> sigmex.local_cos_join(sigmex.local_cos_split(np.ones(4), 0)).round(12)
    array([1., 1., 1., 1.])
    """
    return _join_table("local_cos_join", "LocalCosJoin", t, None, axis, workers)


# --- triadic refinement and pyramids ------------------------------------------------------------

def _refine(name, module, x, mode, axis, workers):
    a, ax, n = _signal(module, name, x, axis)
    md = rounded(module, "mode", parameter(module, mode, 1, name))
    if md == 2 and n < 3:
        fail(module, "length", notes=length_notes(n, (a.shape, ax), 0))
    not_too_large(module, 3 * n)
    return _one_d(name, module, a, ax, 3 * n, n, [md], [], workers_count(workers))


def tri_rank_step(m, mode, *, axis=-1, workers=1):
    """Median-interpolating triadic refinement, n cell values to 3n (Octave module
    ``TriRankStep``); mode 0 repeats, mode 2 interpolates, other modes give zeros.

    >>> import sigmex
    >>> sigmex.tri_rank_step([1.0, 2.0], 0)
    array([1., 1., 1., 2., 2., 2.])
    """
    return _refine("tri_rank_step", "TriRankStep", m, mode, axis, workers)


def tri_poly_step(m, mode, *, axis=-1, workers=1):
    """Polynomial-interpolating triadic refinement (Octave module ``TriPolyStep``).

    >>> import sigmex
    >>> sigmex.tri_poly_step([1.0, 1.0, 1.0], 2)
    array([1., 1., 1., 1., 1., 1., 1., 1., 1.])
    """
    return _refine("tri_poly_step", "TriPolyStep", m, mode, axis, workers)


def _pyramid(name, module, x, L, mode, axis, workers, reads_pyramid):
    a, ax, length = _signal(module, name, x, axis)
    level = parameter(module, L, 1, name)
    md = parameter(module, mode, 2, name)
    if level < 1.0:
        fail(module, "level", MESSAGES[module]["level_below_one"])
    n = length // 2 if reads_pyramid else length
    not_too_large(module, length)
    ok, J = power_of(3, n)
    if not ok:
        fail(module, "length", notes=_pyramid_notes(n, a.shape, ax, reads_pyramid))
    if math.isnan(level):
        fail(module, "level", "In %s: L must not be NaN" % module)
    L = rounded(module, "L", level)
    if L > J:
        fail(module, "level", "In %s: L must be <= log_3(n)" % module)
    md = rounded(module, "mode", md)
    if md not in (0, 2):
        fail(module, "mode", "In %s: mode must be 0 or 2" % module)
    n_out = n if reads_pyramid else 2 * n
    return _one_d(name, module, a, ax, n_out, n, [J, L, md], [], workers_count(workers))


def _pyramid_notes(n, shape, ax, reads_pyramid):
    """The notes of a triadic length error: a signal of 3^J values or a pyramid of 2 * 3^J."""
    if not reads_pyramid:
        return length_notes(n, (shape, ax), 3)
    return length_notes(shape[ax], (shape, ax), 0) + [
        "the join reads a pyramid vector of 2 * 3^J values, as mean_ternary_split gives it "
        "(2, 6, 18, 54, ...)"]


def median_ternary_join(w, L, mode, *, axis=-1, workers=1):
    """Inverse median-interpolating triadic pyramid (Octave module ``MedianTernaryJoin``):
    each slice is a pyramid vector of 2n values (n = 3^J), the result n values.

    >>> import numpy as np, sigmex
    >>> sigmex.median_ternary_join([1.0, 2.0, 3.0, 0.0, 0.0, 0.0], 1, 2)
    array([1., 2., 3.])
    """
    return _pyramid("median_ternary_join", "MedianTernaryJoin", w, L, mode, axis, workers, True)


def mean_ternary_split(x, L, mode, *, axis=-1, workers=1):
    """Average-interpolating triadic pyramid (Octave module ``MeanTernarySplit``): 2n values
    per slice of n = 3^J, zeros outside the coarse and detail blocks.

    >>> import numpy as np, sigmex
    >>> w = sigmex.mean_ternary_split(np.arange(9.0), 1, 2)
    >>> np.allclose(sigmex.mean_ternary_join(w, 1, 2), np.arange(9.0))
    True
    """
    return _pyramid("mean_ternary_split", "MeanTernarySplit", x, L, mode, axis, workers, False)


def mean_ternary_join(w, L, mode, *, axis=-1, workers=1):
    """Inverse average-interpolating triadic pyramid (Octave module ``MeanTernaryJoin``).

    >>> import numpy as np, sigmex
    >>> sigmex.mean_ternary_join(sigmex.mean_ternary_split(np.ones(3), 1, 0), 1, 0)
    array([1., 1., 1.])
    """
    return _pyramid("mean_ternary_join", "MeanTernaryJoin", w, L, mode, axis, workers, True)


# --- Walsh-Hadamard ----------------------------------------------------------------------------

def hadamard(x, *, axis=-1, workers=1):
    """Unnormalised fast Walsh-Hadamard transform, natural (Sylvester) order, of every slice
    (Octave module ``hadamard``): ``scipy.linalg.hadamard(n) @ x``.

    >>> import sigmex
    >>> sigmex.hadamard([1.0, 2.0, 3.0, 4.0])
    array([10., -2., -4.,  0.])
    """
    m = "hadamard"
    y = _sigmex.one_signal(m, x, axis, workers)
    if y is not None:
        return y
    a = numeric_array(x, m, 0, m, allow_complex=True)
    ax = axis_index(axis, a.ndim)
    n = a.shape[ax]
    not_too_large(m, n)
    if n < 2:
        fail(m, "length", MESSAGES[m]["too_short"], length_notes(n, (a.shape, ax), 0))
    if not power_of(2, n)[0]:
        fail(m, "length", MESSAGES[m]["not_dyadic"], length_notes(n, (a.shape, ax), 2))
    if a.dtype.kind == "c":  # after the length, as the module tests it
        fail_class(m, "argumentClass", MESSAGES[m]["complex"])
    return _one_d(m, m, a, ax, n, n, [], [], workers_count(workers))


# --- total-variation kernels --------------------------------------------------------------------

def _planes(a, r, c):
    """(batch, columns, rows) C-contiguous: each plane column-major, as the kernels read it."""
    moved = np.moveaxis(a, (c, r), (-2, -1))
    # The batch count spelled out: -1 cannot stand for it when a plane holds no values.
    planes = moved.reshape((math.prod(moved.shape[:-2]),) + moved.shape[-2:])
    return np.ascontiguousarray(planes, dtype=np.float64), moved.shape


def _unplanes(p, moved_shape, r, c):
    return np.moveaxis(p.reshape(moved_shape), (-2, -1), (c, r))


def _parts(a):
    if np.iscomplexobj(a):
        return [np.ascontiguousarray(a.real), np.ascontiguousarray(a.imag)]
    return [a]


def _combine(parts):
    return parts[0] if len(parts) == 1 else parts[0] + 1j * parts[1]


def form_gradient(u, *, axes=(-2, -1), workers=1):
    """Periodic forward differences (Octave module ``Form_Gradient``): ``d1`` along the
    columns (second axis of ``axes``), ``d2`` along the rows. Complex input is processed
    part by part, as the module does.

    >>> import numpy as np, sigmex
    >>> d1, d2 = sigmex.form_gradient(np.array([[1.0, 2.0], [4.0, 8.0]]))
    >>> d1
    array([[ 1., -1.],
           [ 4., -4.]])
    """
    m = "Form_Gradient"
    a = numeric_array(u, m, 0, m, allow_complex=True)
    r, c = _bounded(m, a, axes, False)
    w = workers_count(workers)
    out1, out2 = [], []
    for part in _parts(a):
        p, moved = _planes(part, r, c)
        d1, d2 = np.zeros(p.shape), np.zeros(p.shape)
        if p.size:
            _sigmex.tv_gradient(p, d1, d2, w)
        out1.append(_unplanes(d1, moved, r, c))
        out2.append(_unplanes(d2, moved, r, c))
    return _combine(out1), _combine(out2)


def _fields(module, arrays):
    return [numeric_array(x, module, k, module, allow_complex=True) for k, x in enumerate(arrays)]


def _bounded(module, a, axes, pointwise):
    """The image axes of ``a``, after the module's size bound: on one image, or on every
    value for the pointwise kernels."""
    r, c = two_axes(axes, a.ndim)
    not_too_large(module, a.size if pointwise else a.shape[r] * a.shape[c])
    return r, c


def _same_shapes(fields):
    return all(f.shape == fields[0].shape for f in fields[1:])


def _scaled_fields(module, a1, a2, a3, a4, s, axes, pointwise):
    """The fields, their image axes and s, checked in the module's order: classes, size,
    shapes, complexity, then the sign of s."""
    fields = _fields(module, (a1, a2, a3, a4))
    complex_s = not isinstance(s, np.ma.MaskedArray) and np.iscomplexobj(s)
    # A complex s is read by its real part, as the module reads it, to fail on complexity.
    scale = parameter(module, np.real(s) if complex_s else s, 4, module)
    r, c = _bounded(module, fields[0], axes, pointwise)
    if not _same_shapes(fields) or np.size(s) != 1:
        fail(module, "shape")
    if len({np.iscomplexobj(f) for f in fields}) != 1 or complex_s:
        fail(module, "complexity")
    if scale <= 0:
        fail(module, "value")
    return fields, scale, (r, c)


def form_divergence(a1, a2, a3, a4, s, *, axes=(-2, -1), workers=1):
    """``s`` times the adjoint of ``form_gradient`` applied to (a1 - a3, a2 - a4) (Octave
    module ``Form_Divergence``). The four fields have one shape; ``s > 0``.

    >>> import numpy as np, sigmex
    >>> z = np.zeros((2, 2))
    >>> sigmex.form_divergence(np.eye(2), z, z, z, 1.0)
    array([[-1.,  1.],
           [ 1., -1.]])
    """
    m = "Form_Divergence"
    fields, scale, (r, c) = _scaled_fields(m, a1, a2, a3, a4, s, axes, False)
    w = workers_count(workers)
    out = []
    for k in range(len(_parts(fields[0]))):
        planes = [_planes(_parts(f)[k], r, c) for f in fields]
        moved = planes[0][1]
        res = np.zeros(planes[0][0].shape)
        if res.size:
            _sigmex.tv_divergence(*(p for p, _ in planes), scale, res, w)
        out.append(_unplanes(res, moved, r, c))
    return _combine(out)


def _pointwise(fields):
    re = [np.ascontiguousarray(f.real, dtype=np.float64) for f in fields]
    im = ([np.ascontiguousarray(f.imag, dtype=np.float64) for f in fields]
          if np.iscomplexobj(fields[0]) else [])
    return re, im


def form_shrinkage(a1, a2, a3, a4, s, *, axes=(-2, -1), workers=1):
    """Isotropic shrinkage (Octave module ``Form_Shrinkage``): (P, Q) = (a1 + a3, a2 + a4)
    shrunk towards zero by ``s`` along its own direction; returns (w1, w2). Pointwise, so
    ``axes`` only names the image axes for symmetry with the other functions.

    >>> import numpy as np, sigmex
    >>> z = np.zeros((1, 1))
    >>> sigmex.form_shrinkage(np.full((1, 1), 3.0), np.full((1, 1), 4.0), z, z, 1.0)
    (array([[2.4]]), array([[3.2]]))
    """
    m = "Form_Shrinkage"
    fields, scale, _ = _scaled_fields(m, a1, a2, a3, a4, s, axes, True)
    w = workers_count(workers)
    re, im = _pointwise(fields)
    shape = fields[0].shape
    w1r, w2r = np.zeros(shape), np.zeros(shape)
    w1i, w2i = (np.zeros(shape), np.zeros(shape)) if im else (w1r, w2r)
    if w1r.size:
        _sigmex.tv_shrink(re, im, scale, w1r, w2r, w1i, w2i, w)
    if im:
        return w1r + 1j * w1i, w2r + 1j * w2i
    return w1r, w2r


def form_magnitude(a1, a2, a3, a4, *, axes=(-2, -1), workers=1):
    """Pointwise length of (a1 + a3, a2 + a4), real and imaginary parts together (Octave
    module ``Form_Magnitude``).

    >>> import numpy as np, sigmex
    >>> z = np.zeros((1, 1))
    >>> sigmex.form_magnitude(np.full((1, 1), 3.0), np.full((1, 1), 4.0), z, z)
    array([[5.]])
    """
    m = "Form_Magnitude"
    fields = _fields(m, (a1, a2, a3, a4))
    _bounded(m, fields[0], axes, True)
    if not _same_shapes(fields):
        fail(m, "shape")
    if len({np.iscomplexobj(f) for f in fields}) != 1:
        fail(m, "complexity")
    w = workers_count(workers)
    re, im = _pointwise(fields)
    v = np.zeros(fields[0].shape)
    if v.size:
        _sigmex.tv_magnitude(re, im, v, w)
    return v


# --- l1-ball projection ---------------------------------------------------------------------------

def norm_ball_proj(v, n, z, lambda0, *, axis=-1, workers=1):
    """Euclidean projection of the first ``n`` values of every slice onto the l1 ball of
    radius ``z`` (Octave module ``NormBallProj``), starting the threshold search at
    ``lambda0``. Returns (x, lambda, passes); lambda and passes have the batch shape.

    >>> import sigmex
    >>> x, lam, passes = sigmex.norm_ball_proj([3.0, 1.0], 2, 2.0, 0.0)
    >>> x, lam
    (array([2., 0.]), 1.0)
    """
    m = "NormBallProj"
    a = numeric_array(v, m, 0, m)
    ax = axis_index(axis, a.ndim)
    count = parameter(m, n, 1, m)
    radius = parameter(m, z, 2, m)
    start = parameter(m, lambda0, 3, m)
    size = a.shape[ax]
    not_too_large(m, size)
    k = rounded(m, "n", count)
    if k < 1 or k > size:
        fail(m, "length")
    moved = np.moveaxis(a, ax, -1)[..., :k]
    rows = np.ascontiguousarray(moved.reshape(-1, k), dtype=np.float64)
    mags = np.abs(rows)
    if not np.isfinite(mags).all():
        fail(m, "value", MESSAGES[m]["non_finite"])
    # Added left to right, as the module adds them, only where an overflow is possible.
    risky = mags.max(axis=1, initial=0.0) > np.finfo(np.float64).max / (2.0 * k)
    if risky.any():
        with np.errstate(over="ignore"):
            sums = np.add.accumulate(mags[risky], axis=1)[:, -1]
        if not np.isfinite(sums).all():
            fail(m, "value", MESSAGES[m]["overflow"])
    if math.isnan(radius):
        fail(m, "value", MESSAGES[m]["radius"])
    w = workers_count(workers)
    x = np.zeros(rows.shape)
    lam = np.zeros(rows.shape[0])
    passes = np.zeros(rows.shape[0])
    if rows.shape[0] and _sigmex.norm_ball(rows, k, radius, start, x, lam, passes, w):
        warnings.warn("z should be nonnegative!", RuntimeWarning, stacklevel=2)
    batch = moved.shape[:-1]
    x = np.moveaxis(x.reshape(batch + (k,)), -1, ax)
    return x, lam.reshape(batch)[()], passes.reshape(batch)[()]
