"""Signal extension of whole arrays in every boundary mode of the transforms."""
import numpy as np

from ._errors import value_error
from ._modes import Modes


def _source_index(mode, n, size):
    """For the positions ``n`` (-before .. size + after - 1) of one padded axis: the index of
    the value each copies, and the sign it takes (antisymmetric)."""
    if mode in ("periodic", "periodization"):
        return n % size, None
    if mode == "constant":
        return np.clip(n, 0, size - 1), None
    if mode in ("symmetric", "antisymmetric"):
        p = n % (2 * size)
        inside = p < size
        index = np.where(inside, p, 2 * size - 1 - p)
        return index, (None if mode == "symmetric" else np.where(inside, 1, -1))
    if mode == "reflect":
        if size == 1:
            return np.zeros_like(n), None
        p = n % (2 * size - 2)
        return np.where(p < size, p, 2 * size - 2 - p), None
    raise AssertionError(mode)


def _pad_axis(x, axis, before, after, mode):
    size = x.shape[axis]
    if before == 0 and after == 0:
        return x
    if mode == "zero":
        widths = [(0, 0)] * x.ndim
        widths[axis] = (before, after)
        return np.pad(x, widths, mode="constant", constant_values=0)
    if size == 0:
        raise value_error("pad", "emptyAxis", "can't extend empty axis %d using modes other "
                          "than 'zero'" % axis)
    if mode == "antireflect":
        widths = [(0, 0)] * x.ndim
        widths[axis] = (before, after)
        return np.pad(x, widths, mode="reflect", reflect_type="odd")
    n = np.arange(-before, size + after)
    if mode == "smooth":
        if size == 1:
            return np.take(x, np.zeros_like(n), axis=axis)
        out = np.take(x, np.clip(n, 0, size - 1), axis=axis)
        shape = [1] * x.ndim
        shape[axis] = -1
        # The same expression as PyWavelets': edge value plus distance times end slope.
        left = np.take(x, [0], axis=axis)
        right = np.take(x, [size - 1], axis=axis)
        left_slope = left - np.take(x, [1], axis=axis)
        right_slope = right - np.take(x, [size - 2], axis=axis)
        head = [slice(None)] * x.ndim
        tail = [slice(None)] * x.ndim
        head[axis] = slice(0, before)
        tail[axis] = slice(before + size, None)
        out[tuple(head)] = left + np.arange(before, 0, -1).reshape(shape) * left_slope
        out[tuple(tail)] = right + np.arange(1, after + 1).reshape(shape) * right_slope
        return out
    index, sign = _source_index(mode, n, size)
    out = np.take(x, index, axis=axis)
    if sign is not None:
        shape = [1] * x.ndim
        shape[axis] = -1
        negate = (sign < 0).reshape(shape) & np.ones(out.shape, dtype=bool)
        np.negative(out, out=out, where=negate)
    return out


def pad(x, pad_widths, mode):
    """``x`` extended on every axis as the transforms extend a signal in ``mode`` (any name of
    ``Modes.modes``): like :func:`numpy.pad`, with the widths given as ``numpy.pad`` takes them
    (an int, ``(before, after)``, or one pair per axis). ``'constant'`` repeats the edge
    values (NumPy's ``'edge'``); ``'periodization'`` first repeats the last value of each
    odd-length axis, then wraps. Widths longer than the axis repeat the extension. A negative
    width or an unknown mode raises ``ValueError``.

    >>> import numpy as np
    >>> from sigmex.pywt import pad
    >>> x = np.array([1., 2., 4.])
    >>> pad(x, 2, 'symmetric')
    array([2., 1., 1., 2., 4., 4., 2.])
    >>> pad(x, (1, 2), 'smooth')
    array([0., 1., 2., 4., 6., 8.])
    >>> pad(x, 2, 'periodization')
    array([4., 4., 1., 2., 4., 4., 1., 2.])
    """
    x = original = np.asanyarray(x)
    widths = np.round(np.array(pad_widths)).astype(np.intp, copy=False)
    if widths.size and widths.min() < 0:
        raise value_error("pad", "width", "pad_widths must be > 0")
    widths = np.broadcast_to(widths, (x.ndim, 2)).tolist()
    if mode not in Modes.modes:
        raise value_error("pad", "mode", "unsupported mode: {}. The supported modes are {}"
                          .format(mode, Modes.modes))
    if mode == "periodization":
        odd = [(0, s % 2) for s in x.shape]
        if any(w for _, w in odd):
            x = np.pad(x, odd, mode="edge")
        mode = "periodic"
    for axis, (before, after) in enumerate(widths):
        x = _pad_axis(x, axis, before, after, mode)
    return x.copy() if x is original else x
