"""The stationary wavelet transform (``swt``, ``iswt``, ``swt2``, ``iswt2``, ``swtn``,
``iswtn``) and the additive decomposition built on it (``mra``, ``imra``), with PyWavelets'
signatures, layouts, dtypes and errors. Every level along every axis is one call of the
core's stationary kernels on the n-D driver, the GIL released; complex data is transformed as
its real and imaginary parts."""
import numbers
import warnings

import numpy as np

from .. import _sigmex
from .._checks import Error, workers_count
from ._dwt import _as_data, _check_dtype, _discrete, _parts, _real_of
from ._errors import type_error, value_error
from ._modes import _mode_name
from ._multilevel import wavedec, waverec
from ._sizes import _wavelets_per_axis, swt_max_level
from ._wavelet import _as_wavelet

_NOT_ORTHOGONAL = ("norm=True, but the wavelet is not orthogonal: \n"
                   "\tThe conditions for energy preservation are not satisfied.")
_NOT_ORTHOGONAL_N = ("norm=True, but the wavelets used are not orthogonal: \n"
                     "\tThe conditions for energy preservation are not satisfied.")
_SHAPES = "Mismatch in shape of intermediate coefficient arrays"


class _ShapeError(Error, RuntimeError):
    """PyWavelets' RuntimeError for coefficient arrays of different shapes (also a
    :class:`sigmex.Error`)."""


def _filters(wavelet, dtype, norm, inverse):
    """(lo, hi) of ``wavelet`` for the real ``dtype``: dec_lo and dec_hi, or rec_lo and
    rec_hi; with ``norm`` scaled in float64 by 1/sqrt(2) (analysis) or sqrt(2) (synthesis)
    before rounding, as PyWavelets rescales its bank."""
    pair = wavelet._bank(np.float64)[2:] if inverse else wavelet._bank(np.float64)[:2]
    if not norm:
        return wavelet._bank(dtype)[2:] if inverse else wavelet._bank(dtype)[:2]
    scale = np.sqrt(2) if inverse else 1 / np.sqrt(2)
    return tuple(np.ascontiguousarray((np.asarray(f) * scale).astype(dtype)) for f in pair)


def _whole_level(function, level):
    if isinstance(level, numbers.Real) and not isinstance(level, bool):
        return int(level)
    raise type_error(function, "level", "level must be an integer.")


def _axis_of(function, axis, ndim):
    if not isinstance(axis, (numbers.Integral, np.integer)):
        raise type_error(function, "axis", "Axis must be an integer.")
    a = int(axis) + ndim if axis < 0 else int(axis)
    if not 0 <= a < ndim:
        raise value_error(function, "axis", "Axis greater than data dimensions")
    return a


def _check_levels(function, n, ndim, level, start_level):
    """PyWavelets' checks of one stationary transform of ``level`` levels from
    ``start_level`` along an axis of length ``n``, in its order."""
    if n % 2:
        raise value_error(function, "length", "Length of data must be even." if ndim == 1 else
                          "Length of data must be even along the transform axis.")
    if n < 1:
        raise value_error(function, "length", "Data must have non-zero size")
    if level < 1:
        raise value_error(function, "level", "Level value must be greater than zero.")
    deepest = swt_max_level(n)
    if start_level >= deepest:
        raise value_error(function, "startLevel", "start_level must be less than %d." % deepest)
    if start_level + level > deepest:
        raise value_error(function, "level", "Level value too high (max level for current "
                          "data size and start_level is %d)." % (deepest - start_level))


def _levels(x, wavelet, norm, axis, first, count, workers):
    """Levels first .. first + count - 1 along ``axis`` of x (a working dtype): the lists of
    their approximations and details, finest first."""
    lo, hi = _filters(wavelet, _real_of(x.dtype), norm, inverse=False)
    # One block for all of them: the kernels take less time than the page faults of many
    # fresh arrays, and one large allocation gets huge pages where the system gives them.
    block = np.empty((2 * count,) + x.shape, x.dtype)
    cas, cds = list(block[:count]), list(block[count:])
    if x.size == 0:
        return cas, cds
    parts = list(zip(*[_parts(c) for c in cas])), list(zip(*[_parts(c) for c in cds]))
    for k, xp in enumerate(_parts(x)):
        _sigmex._swt_axis(xp, lo, hi, axis, first, list(parts[0][k]), list(parts[1][k]),
                          workers)
    return cas, cds


def swt(data, wavelet, level=None, start_level=0, axis=-1, trim_approx=False, norm=False,
        workers=1):
    """Multilevel stationary (undecimated) wavelet transform of ``data`` along ``axis``.

    Levels ``start_level + 1`` to ``start_level + level`` (``level=None``: as many as the
    length allows, :func:`swt_max_level`); the length along the axis must be a multiple of
    ``2**(start_level + level)``. Returns ``[(cA_n, cD_n), ..., (cA_1, cD_1)]``, coarsest
    first, or with ``trim_approx`` ``[cA_n, cD_n, ..., cD_1]``; each array has the shape and
    dtype of the data (float32 stays float32, complex is transformed as its two parts).
    ``norm`` scales the filters by 1/sqrt(2), so an orthogonal wavelet keeps the energy.
    ``workers`` threads share the lines of n-D data (-1: every core); every count gives the
    same bits. The arrays of one call are views of one allocation, freed with the last.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> (cA2, cD2), (cA1, cD1) = pywt.swt(np.arange(8.0), 'haar', level=2)
    >>> cD1 * 2 ** 0.5
    array([-1., -1., -1., -1., -1., -1., -1.,  7.])
    """
    workers = workers_count(workers)
    x = _as_data(data)
    wavelet = _as_wavelet(_discrete(wavelet))
    if norm and not wavelet.orthogonal:
        warnings.warn(_NOT_ORTHOGONAL, stacklevel=2)
    axis = _axis_of("swt", axis, x.ndim)
    if level is None:
        level = swt_max_level(x.shape[axis])
    level, start_level = _whole_level("swt", level), _whole_level("swt", start_level)
    _check_levels("swt", x.shape[axis], x.ndim, level, start_level)
    cas, cds = _levels(x, wavelet, norm, axis, start_level + 1, level, workers)
    if trim_approx:
        return [cas[-1]] + cds[::-1]
    return list(zip(cas, cds))[::-1]


def _coefficient_dtype(dt, others):
    """The dtype a stationary inverse works in: the coarsest approximation's, promoted as
    PyWavelets does when a detail's differs (float64, or complex128 if either is complex)."""
    for o in others:
        o = _check_dtype(o)
        if o != dt:
            dt = np.dtype(np.complex128 if "c" in (o.kind, dt.kind) else np.float64)
    return dt


def _inverse_level(a, d, wavelet, norm, axis, level, workers, dtype, shape):
    """One level of the inverse along ``axis``: a and d arrays of ``dtype`` (either None, for
    zeros); None when both are."""
    if a is None and d is None:
        return None
    n = shape[axis]
    if n % (1 << level) != 0:
        raise value_error("iswt", "length", "Length of coefficients must be a multiple of "
                          "2**level along the transform axis (%d for level %d)."
                          % (1 << level, level))
    lo, hi = _filters(wavelet, _real_of(dtype), norm, inverse=True)
    y = np.empty(shape, dtype)
    if y.size == 0:
        return y
    for k, yp in enumerate(_parts(y)):
        ap = None if a is None else _parts(a)[k]
        dp = None if d is None else _parts(d)[k]
        _sigmex._iswt_axis(ap, dp, lo, hi, axis, level, yp, workers)
    return y


def _converted(c, dtype):
    return None if c is None else np.asarray(c, dtype=dtype)


def iswt(coeffs, wavelet, norm=False, axis=-1, workers=1):
    """Inverse of :func:`swt` along ``axis``: ``coeffs`` in either of its layouts (only the
    coarsest approximation is used), ``norm`` as given to :func:`swt`. As in PyWavelets, the
    levels are taken to start at 1. The result has the dtype of the coefficients (mixed
    ones promoted to float64 or complex128). ``workers`` as for :func:`swt`.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> pywt.iswt(pywt.swt([1, 2, 3, 4, 5, 6, 7, 8], 'db2', level=2), 'db2')
    array([1., 2., 3., 4., 5., 6., 7., 8.])
    """
    workers = workers_count(workers)
    trim_approx = not isinstance(coeffs[0], (tuple, list))
    if trim_approx:
        ca, details = coeffs[0], list(coeffs[1:])
    else:
        ca, details = coeffs[0][0], [d for _, d in coeffs]
    wavelet = _as_wavelet(_discrete(wavelet))
    dtype = _coefficient_dtype(_check_dtype(ca), [d for d in details if d is not None])
    out = np.array(ca, dtype=dtype)
    if out.ndim == 0:  # a flat array or list of numbers: PyWavelets fails with a TypeError
        raise type_error("iswt", "coefficients", "The coefficients must be a list of arrays "
                         "or of (cA, cD) pairs of arrays, not of numbers.")
    axis = _axis_of("iswt", axis, out.ndim)
    for j in range(len(details), 0, -1):
        d = _converted(details[-j], dtype)
        if d is not None and d.shape != out.shape:
            raise _shape_error("iswt")
        out = _inverse_level(out, d, wavelet, norm, axis, j, workers, dtype, out.shape)
    return out


def _shape_error(function):
    return _ShapeError(_SHAPES, "sigmex:pywt.%s:shapes" % function)


def _axes_of(function, axes, ndim):
    axes = list(range(ndim)) if axes is None else [axes] if np.isscalar(axes) else list(axes)
    axes = [_axis_of(function, a, ndim) for a in axes]
    if len(axes) != len(set(axes)):
        raise value_error(function, "axes", "The axes passed to swtn must be unique.")
    return axes


def swtn(data, wavelet, level, start_level=0, axes=None, trim_approx=False, norm=False,
         workers=1):
    """n-dimensional stationary wavelet transform over ``axes`` (``None``: all), one wavelet
    or one per axis.

    Returns ``[{key: array}, ...]``, coarsest level first, each level's bands keyed as
    :func:`dwtn` keys them (``'a'``/``'d'`` per axis, in the order of ``axes``); with
    ``trim_approx`` the first element is the coarsest approximation and the dictionaries
    hold details only. Lengths along the axes must be multiples of
    ``2**(start_level + level)``. ``norm`` and ``workers`` as for :func:`swt`.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> c = pywt.swtn(np.ones((4, 4)), 'haar', level=1)
    >>> sorted(c[0]), c[0]['aa'][0, 0]
    (['aa', 'ad', 'da', 'dd'], 2.0000000000000004)
    """
    workers = workers_count(workers)
    x = np.asarray(data)
    if x.dtype == np.dtype("object"):
        raise type_error("swtn", "dataClass", "Input must be a numeric array-like")
    if x.ndim < 1:
        raise value_error("swtn", "dimensions", "Input data must be at least 1D")
    x = _as_data(x)
    axes = _axes_of("swtn", axes, x.ndim)
    wavelets = [_as_wavelet(w) for w in _wavelets_per_axis("swtn", _discrete(wavelet), axes)]
    if norm and not all(w.orthogonal for w in wavelets):
        warnings.warn(_NOT_ORTHOGONAL_N, stacklevel=2)
    level, start_level = _whole_level("swtn", level), _whole_level("swtn", start_level)
    ret = []
    approx = "a" * len(axes)
    for i in range(start_level, start_level + level):
        bands = [("", x)]
        for axis, w in zip(axes, wavelets):
            _check_levels("swtn", x.shape[axis], x.ndim, 1, i)
            split = []
            for key, band in bands:
                (ca,), (cd,) = _levels(band, w, norm, axis, i + 1, 1, workers)
                split.extend([(key + "a", ca), (key + "d", cd)])
            bands = split
        level_bands = dict(bands)
        ret.append(level_bands)
        x = level_bands[approx]
        if trim_approx:
            level_bands.pop(approx)
    if trim_approx:
        ret.append(x)
    ret.reverse()
    return ret


def _inverse_nd(function, coeffs, wavelets, axes, norm, workers):
    trim_approx = not isinstance(coeffs[0], dict)
    keys = len(axes)
    approx = "a" * keys
    ca = coeffs[0] if trim_approx else coeffs[0][approx]
    levels = coeffs[1:] if trim_approx else coeffs
    dtype = _coefficient_dtype(_check_dtype(ca),
                               [v for c in levels for k, v in c.items()
                                if v is not None and k != approx])
    out = np.array(ca, dtype=dtype)
    for j, bands in enumerate(levels):
        level = len(levels) - j
        given = {k: _converted(v, dtype) for k, v in bands.items() if k != approx}
        if len({v.shape for v in given.values() if v is not None} | {out.shape}) != 1:
            raise _shape_error(function)
        given[approx] = out
        # Axis by axis, the last first, each pair of bands that differ in the last letter
        # becomes one.
        for t in range(keys - 1, -1, -1):
            merged = {}
            for key in {k[:t] for k in given}:
                merged[key] = _inverse_level(given.get(key + "a"), given.get(key + "d"),
                                             wavelets[t], norm, axes[t], level, workers, dtype,
                                             out.shape)
            given = merged
        out = given[""] if given[""] is not None else np.zeros(out.shape, dtype)
    return out


def iswtn(coeffs, wavelet, axes=None, norm=False, workers=1):
    """Inverse of :func:`swtn`: ``coeffs`` in either of its layouts, ``axes`` and ``norm``
    as given to it. ``workers`` as for :func:`swt`.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> x = np.arange(16.0).reshape(4, 4)
    >>> np.allclose(pywt.iswtn(pywt.swtn(x, 'db1', level=2), 'db1'), x)
    True
    """
    workers = workers_count(workers)
    keys = max(len(key) for key in coeffs[-1].keys())
    first = coeffs[0] if not isinstance(coeffs[0], dict) else coeffs[0]["a" * keys]
    ndim = np.ndim(first)
    axes = _axes_of("iswtn", axes, ndim)
    if keys != len(axes):
        raise value_error("iswtn", "axes", "The number of axes used in iswtn must match the "
                          "number of dimensions transformed in swtn.")
    wavelets = [_as_wavelet(w) for w in _wavelets_per_axis("iswtn", _discrete(wavelet), axes)]
    return _inverse_nd("iswtn", coeffs, wavelets, axes, norm, workers)


def swt2(data, wavelet, level, start_level=0, axes=(-2, -1), trim_approx=False, norm=False,
         workers=1):
    """2-D stationary wavelet transform over ``axes``: ``[(cA_n, (cH_n, cV_n, cD_n)), ...]``
    coarsest first, or with ``trim_approx`` ``[cA_n, (cH_n, cV_n, cD_n), ...]`` (cH the
    band detailed along the first axis, cV along the second). Otherwise as :func:`swtn`.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> [(cA, (cH, cV, cD))] = pywt.swt2(np.ones((4, 4)), 'haar', level=1)
    >>> float(abs(cH).max()), cA.shape
    (0.0, (4, 4))
    """
    axes = tuple(axes)
    x = np.asarray(data)
    if len(axes) != 2:
        raise value_error("swt2", "axes", "Expected 2 axes")
    if len(axes) != len(set(axes)):
        raise value_error("swt2", "axes", "The axes passed to swt2 must be unique.")
    if x.ndim < len(np.unique(axes)):
        raise value_error("swt2", "dimensions", "Input array has fewer dimensions than the "
                          "specified axes")
    coeffs = swtn(x, wavelet, level, start_level, axes, trim_approx, norm, workers)
    ret = []
    if trim_approx:
        ret.append(coeffs[0])
        coeffs = coeffs[1:]
    for c in coeffs:
        details = (c["da"], c["ad"], c["dd"])
        ret.append(details if trim_approx else (c["aa"], details))
    return ret


def iswt2(coeffs, wavelet, norm=False, axes=(-2, -1), workers=1):
    """Inverse of :func:`swt2`: ``coeffs`` in either of its layouts, ``norm`` and ``axes`` as
    given to it. ``workers`` as for :func:`swt`.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> x = np.arange(16.0).reshape(4, 4)
    >>> np.allclose(pywt.iswt2(pywt.swt2(x, 'db1', level=2), 'db1'), x)
    True
    """
    workers = workers_count(workers)
    trim_approx = not isinstance(coeffs[0], (tuple, list))
    first = coeffs[0] if trim_approx else coeffs[0][0]
    if np.ndim(first) < 2:
        raise value_error("iswt2", "dimensions", "iswt2 only supports 2D arrays.  see iswtn "
                          "for a general n-dimensionsal ISWT")
    axes = tuple(axes)
    if len(axes) != 2:
        raise value_error("iswt2", "axes", "Expected 2 axes")
    levels = coeffs[1:] if trim_approx else coeffs
    nd = [first] if trim_approx else []
    for c in levels:
        a, (h, v, d) = (None, c) if trim_approx else c
        if not (np.shape(h) == np.shape(v) == np.shape(d)):
            raise _shape_error("iswt2")
        bands = {"da": h, "ad": v, "dd": d}
        if not trim_approx:
            bands["aa"] = a
        nd.append(bands)
    axes = _axes_of("iswt2", axes, np.ndim(first))
    wavelets = [_as_wavelet(w) for w in _wavelets_per_axis("iswt2", _discrete(wavelet), axes)]
    return _inverse_nd("iswt2", nd, wavelets, axes, norm, workers)


def mra(data, wavelet, level=None, axis=-1, transform="swt", mode="periodization", workers=1):
    """Additive multiresolution analysis of ``data`` along ``axis``: ``[A_n, D_n, ..., D_1]``,
    arrays of the data's shape that sum to it, each the inverse of one band of the
    transform with every other band zero. ``transform='swt'`` (mode 'periodization' only)
    takes :func:`swt` with ``norm=True``; ``'dwt'`` takes :func:`wavedec` in ``mode``.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> x = np.arange(8.0)
    >>> parts = pywt.mra(x, 'db2', level=2)
    >>> len(parts), np.allclose(pywt.imra(parts), x)
    (3, True)
    """
    workers = workers_count(workers)
    mode = _mode_name(mode)
    if transform == "swt":
        if mode != "periodization":
            raise value_error("mra", "mode", "transform swt only supports mode periodization")
        coeffs = swt(data, wavelet, level, axis=axis, trim_approx=True, norm=True,
                     workers=workers)
        w = _as_wavelet(wavelet)
        out = coeffs[0]
        dtype = out.dtype
        axis = _axis_of("mra", axis, out.ndim)
        parts = []
        depth = len(coeffs) - 1
        for c in range(len(coeffs)):
            y = None
            for j in range(depth, 0, -1):
                a = coeffs[0] if (c == 0 and j == depth) else y
                d = coeffs[depth - j + 1] if c == depth - j + 1 else None
                y = _inverse_level(a, d, w, True, axis, j, workers, dtype, out.shape)
            parts.append(y if y is not None else np.zeros(out.shape, dtype))
        return parts
    if transform == "dwt":
        x = np.asarray(data)
        coeffs = wavedec(x, wavelet, mode=mode, level=level, axis=axis, workers=workers)
        zeros = [np.zeros_like(c) for c in coeffs]
        parts = []
        for j in range(len(coeffs)):
            parts_in = list(zeros)
            parts_in[j] = coeffs[j]
            rec = waverec(parts_in, wavelet, mode=mode, axis=axis, workers=workers)
            if rec.shape != x.shape:
                rec = rec[tuple(slice(s) for s in x.shape)]
            parts.append(rec)
        return parts
    raise value_error("mra", "transform", "unrecognized transform: {}".format(transform))


def imra(mra_coeffs):
    """The inverse of :func:`mra`: the sum of its parts.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> pywt.imra([np.ones(4), np.arange(4.0)])
    array([1., 2., 3., 4.])
    """
    return sum(mra_coeffs)
