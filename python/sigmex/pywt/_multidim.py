"""Single-level transforms over several axes: ``dwtn`` and ``idwtn`` (sub-bands keyed by
'a'/'d' per axis), ``dwt2`` and ``idwt2`` (PyWavelets' tuple layout of the same bands)."""
import itertools

import numpy as np

from .. import _sigmex
from .._checks import workers_count
from ._dwt import _analysis, _analysis_shape, _as_data, _common, _discrete, _idwt_pair
from ._errors import type_error, value_error
from ._sizes import _modes_per_axis, _wavelets_per_axis


def _axes_in(function, axes, ndim):
    """The axes as non-negative indices (None: all), each checked against ``ndim``."""
    axes = range(ndim) if axes is None else ([axes] if np.isscalar(axes) else axes)
    out = []
    for a in axes:
        a = int(a)
        if not -ndim <= a < ndim:
            raise value_error(function, "axis", "Axis greater than data dimensions")
        out.append(a % ndim)
    return out


def _block(shape, dtype):
    """An uninitialised C-ordered array; one of many MiB from sigmex's kept memory (on huge
    pages from its first byte, and kept when it dies for the next of about its size)."""
    dtype = np.dtype(dtype)
    nbytes = int(np.prod(shape)) * dtype.itemsize
    if nbytes < 8 * _sigmex.big_array_from:
        return np.empty(shape, dtype)
    flat = _sigmex.empty([-(-nbytes // 8)])
    return flat.view(np.uint8)[:nbytes].view(dtype).reshape(shape)


def dwtn(data, wavelet, mode="symmetric", axes=None, workers=1):
    """Single-level n-D discrete wavelet transform over ``axes`` (all by default; an axis may
    repeat): a dict of sub-bands keyed by one letter per axis, 'a' for approximation and 'd'
    for detail (``'ad'``: approximation along ``axes[0]``, detail along ``axes[1]``).
    ``wavelet`` and ``mode`` are one or one per axis. The bands of one call are views of one
    allocation, freed with the last of them.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> c = pywt.dwtn(np.ones((4, 6)), 'haar')
    >>> sorted(c), c['aa'].shape, round(float(c['aa'][0, 0]), 12), float(abs(c['dd']).max())
    (['aa', 'ad', 'da', 'dd'], (2, 3), 2.0, 0.0)
    """
    workers = workers_count(workers)
    data = np.asarray(data)
    if data.dtype == np.dtype(object):
        raise type_error("dwtn", "dataClass", "Input must be a numeric array-like")
    if data.ndim < 1:
        raise value_error("dwtn", "dimensions", "Input data must be at least 1D")
    x = _as_data(data)
    axes = _axes_in("dwtn", axes, x.ndim)
    modes = _modes_per_axis("dwtn", mode, axes)
    wavelets = _wavelets_per_axis("dwtn", _discrete(wavelet), axes)
    # No axis: the data as given, unconverted, as PyWavelets returns it.
    bands = [("", x if axes else data)]
    for axis, w, m in zip(axes, wavelets, modes):
        # The bands of each pass in one block: one allocation of a size that takes huge pages
        # where many small ones each fault their pages in (float32 on 128^3 took 7050 faults
        # a wavedecn).
        block = None
        if bands[0][1].shape[axis] >= 1:
            shape = _analysis_shape(bands[0][1], w, m, axis)
            block = _block((2 * len(bands),) + shape, bands[0][1].dtype)
        split = []
        for i, (key, band) in enumerate(bands):
            into = None if block is None else (block[2 * i], block[2 * i + 1])
            ca, cd = _analysis("dwtn", band, w, m, axis, workers, into)
            split += [(key + "a", ca), (key + "d", cd)]
        bands = split
    return dict(bands)


def _fix_coeffs(function, coeffs):
    """A dict of sub-bands checked as PyWavelets checks it, its values as arrays."""
    missing = [k for k, v in coeffs.items() if v is None]
    if missing:
        raise value_error(function, "missing", "The following detail coefficients were set to "
                          "None:\n{0}\nFor multilevel transforms, rather than setting\n\t"
                          "coeffs[key] = None\nuse\n\tcoeffs[key] = np.zeros_like(coeffs[key])"
                          "\n".format(missing))
    invalid = [k for k in coeffs if not set(k) <= set("ad")]
    if invalid:
        raise value_error(function, "keys", "The following invalid keys were found in the "
                          "detail coefficient dictionary: {}.".format(invalid))
    if len({len(k) for k in coeffs}) > 1:
        raise value_error(function, "keyLength",
                          "All detail coefficient names must have equal length.")
    return {k: np.asarray(v) for k, v in coeffs.items()}


def idwtn(coeffs, wavelet, mode="symmetric", axes=None, workers=1):
    """Single-level n-D inverse discrete wavelet transform: the array rebuilt from a dict of
    sub-bands as :func:`dwtn` returns it (a band given as None, or left out, counts as
    zeros), over ``axes`` (default: as many as the keys have letters), in reverse order.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> x = np.arange(12.0).reshape(3, 4)
    >>> np.allclose(pywt.idwtn(pywt.dwtn(x, 'db2'), 'db2')[:3, :4], x)
    True
    """
    workers = workers_count(workers)
    given = _fix_coeffs("idwtn", {k: v for k, v in coeffs.items() if v is not None})
    coeffs = {k: _as_data(v) for k, v in given.items()}
    if not coeffs:
        raise value_error("idwtn", "noCoefficients",
                          "`coeffs` must contain at least one non-null wavelet band")
    shapes = {v.shape for v in coeffs.values()}
    if len(shapes) > 1:
        raise value_error("idwtn", "shapes", "`coeffs` must all be of equal size (or None)")
    ndim_transform = len(next(iter(coeffs)))
    ndim = len(next(iter(shapes)))
    if axes is None:
        axes = range(ndim_transform)
    axes = _axes_in("idwtn", axes, ndim)
    if len(axes) != ndim_transform:
        raise value_error("idwtn", "axes", "The number of axes used in the inverse transform "
                          "must match the length of the coefficient keys.")
    modes = _modes_per_axis("idwtn", mode, axes)
    wavelets = _wavelets_per_axis("idwtn", _discrete(wavelet), axes)
    if not axes:
        return given[""]  # as given, unconverted, as PyWavelets returns it
    for depth in reversed(range(len(axes))):
        axis, w, m = axes[depth], wavelets[depth], modes[depth]
        joined = {}
        for key in ("".join(k) for k in itertools.product("ad", repeat=depth)):
            ca, cd = _common(coeffs.get(key + "a"), coeffs.get(key + "d"))
            if ca is None and cd is None:
                continue
            joined[key] = _idwt_pair("idwtn", ca, cd, w, m, axis, workers)
        coeffs = joined
    return coeffs[""]


def _two_axes(axes):
    axes = tuple(axes)
    if len(axes) != 2:
        raise value_error("dwt2", "axes", "Expected 2 axes")
    return axes


def dwt2(data, wavelet, mode="symmetric", axes=(-2, -1), workers=1):
    """Single-level 2-D discrete wavelet transform over ``axes``: ``(cA, (cH, cV, cD))``,
    the approximation and the horizontal, vertical and diagonal details (detail along
    ``axes[0]``, along ``axes[1]``, along both).

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> cA, (cH, cV, cD) = pywt.dwt2(np.ones((303, 384)), 'db4')
    >>> cA.shape, cD.shape
    ((155, 195), (155, 195))
    """
    axes = _two_axes(axes)
    data = np.asarray(data)
    if data.ndim < len(np.unique(axes)):
        raise value_error("dwt2", "dimensions",
                          "Input array has fewer dimensions than the specified axes")
    c = dwtn(data, wavelet, mode, axes, workers)
    return c["aa"], (c["da"], c["ad"], c["dd"])


def idwt2(coeffs, wavelet, mode="symmetric", axes=(-2, -1), workers=1):
    """Single-level 2-D inverse discrete wavelet transform from ``(cA, (cH, cV, cD))``
    (any of them None: zeros).

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> x = np.arange(20.0).reshape(4, 5)
    >>> np.allclose(pywt.idwt2(pywt.dwt2(x, 'haar'), 'haar')[:4, :5], x)
    True
    """
    cA, (cH, cV, cD) = coeffs
    axes = _two_axes(axes)
    bands = {"aa": cA, "da": cH, "ad": cV, "dd": cD}
    return idwtn({k: v for k, v in bands.items() if v is not None}, wavelet, mode, axes,
                 workers)
