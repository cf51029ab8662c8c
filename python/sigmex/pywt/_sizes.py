"""Lengths and levels: coefficient counts, the deepest useful levels, and the shapes of a
multilevel n-D decomposition, with no transform run."""
import itertools
import numbers
import warnings

import numpy as np

from ._errors import type_error, value_error
from ._modes import Modes, _mode_name
from ._wavelet import Wavelet, _as_wavelet, wavelist


def _whole(function, name, value):
    """A whole number given as an int, a NumPy integer or an integral float."""
    if isinstance(value, (bool, np.bool_)) or not isinstance(value, numbers.Real) \
            or value % 1 != 0:
        raise type_error(function, name + "Class", "%s must be an integer." % name)
    return int(value)


def dwt_coeff_len(data_len, filter_len, mode):
    """The number of coefficients one level of the DWT gives from ``data_len`` values with a
    filter of ``filter_len`` taps (or a :class:`Wavelet`): ``floor((data_len + filter_len -
    1) / 2)``, or ``ceil(data_len / 2)`` in ``'periodization'`` mode. Lengths below 1 raise
    ``ValueError``.

    >>> from sigmex.pywt import Wavelet, dwt_coeff_len
    >>> dwt_coeff_len(1000, 8, 'symmetric'), dwt_coeff_len(1001, Wavelet('db4'), 'periodization')
    (503, 501)
    """
    if isinstance(filter_len, Wavelet):
        filter_len = filter_len.dec_len
    n = _whole("dwt_coeff_len", "data_len", data_len)
    f = _whole("dwt_coeff_len", "filter_len", filter_len)
    code = Modes.from_object(mode)
    if n < 1:
        raise value_error("dwt_coeff_len", "dataLength",
                          "Value of data_len must be greater than zero.")
    if f < 1:
        raise value_error("dwt_coeff_len", "filterLength",
                          "Value of filter_len must be greater than zero.")
    if code == Modes.periodization:
        return n // 2 + n % 2
    return (n + f - 1) // 2


def dwt_max_level(data_len, filter_len):
    """The deepest level at which a decomposition of ``data_len`` values still has a
    coefficient free of boundary effects: ``floor(log2(data_len / (filter_len - 1)))``, 0
    when ``data_len < filter_len - 1``. ``filter_len`` is a length, a :class:`Wavelet` or the
    name of a discrete wavelet; a length below 2 or another name raises ``ValueError``.

    >>> from sigmex.pywt import dwt_max_level
    >>> dwt_max_level(1000, 'sym5'), dwt_max_level(1024, 2), dwt_max_level(128, 'db7')
    (6, 10, 3)
    """
    if isinstance(filter_len, Wavelet):
        filter_len = filter_len.dec_len
    elif isinstance(filter_len, str):
        if filter_len not in wavelist(kind="discrete"):
            raise value_error("dwt_max_level", "wavelet",
                              "'%s', is not a recognized discrete wavelet.  A list of supported "
                              "wavelet names can be obtained via pywt.wavelist(kind='discrete')"
                              % filter_len)
        filter_len = Wavelet(filter_len).dec_len
    elif not (isinstance(filter_len, numbers.Real) and filter_len % 1 == 0):
        raise value_error("dwt_max_level", "filterLength",
                          "filter_len must be an integer, discrete Wavelet object, or the name "
                          "of a discrete wavelet.")
    if filter_len < 2:
        raise value_error("dwt_max_level", "filterLength", "invalid wavelet filter length")
    n = _whole("dwt_max_level", "data_len", data_len)
    if n < 0:
        raise value_error("dwt_max_level", "dataLength", "data_len must not be negative.")
    return max((n // (int(filter_len) - 1)).bit_length() - 1, 0)


def dwtn_max_level(shape, wavelet, axes=None):
    """The smallest :func:`dwt_max_level` over ``axes`` (all by default) of an array of
    ``shape``; ``wavelet`` is one wavelet or one per axis.

    >>> from sigmex.pywt import dwtn_max_level
    >>> dwtn_max_level((64, 1000), 'db2'), dwtn_max_level((64, 1000), 'db2', axes=(1,))
    (4, 8)
    """
    if len(shape) < 1:
        raise value_error("dwtn_max_level", "shape", "Expected at least 1D input data.")
    axes = _axes("dwtn_max_level", shape, axes)[0]
    wavelets = _wavelets_per_axis("dwtn_max_level", wavelet, axes)
    return min(dwt_max_level(shape[a], w.dec_len) for a, w in zip(axes, wavelets))


def swt_max_level(input_len):
    """The most levels of the stationary transform of ``input_len`` values: how many times
    it divides by 2 (0, with a ``UserWarning``, for an odd length). A length below 1 raises
    ``ValueError``.

    >>> from sigmex.pywt import swt_max_level
    >>> swt_max_level(48), swt_max_level(1024)
    (4, 10)
    """
    n = _whole("swt_max_level", "input_len", input_len)
    if n < 1:
        raise value_error("swt_max_level", "length",
                          "Cannot apply swt to a size %d signal." % n)
    level = (n & -n).bit_length() - 1
    if level == 0:
        warnings.warn("No levels of stationary wavelet decomposition are possible. The signal "
                      "to be transformed must have a size that is a multiple of 2**n for an "
                      "n-level decomposition.", UserWarning, stacklevel=2)
    return level


def _axes(function, shape, axes):
    """The transformed axes as given (``None``: all), unique, and their lengths."""
    if np.isscalar(axes):
        axes = (axes,)
    axes = tuple(range(len(shape))) if axes is None else tuple(axes)
    if len(axes) != len(set(axes)):
        raise value_error(function, "axes", "The axes passed to wavedecn must be unique.")
    try:
        sizes = [shape[a] for a in axes]
    except (IndexError, TypeError):
        raise value_error(function, "axes", "Axis greater than data dimensions") from None
    return axes, sizes


def _wavelets_per_axis(function, wavelet, axes):
    if isinstance(wavelet, (str, Wavelet)) or hasattr(wavelet, "filter_bank"):
        return [_as_wavelet(wavelet)] * len(axes)
    try:
        wavelets = list(wavelet)
    except TypeError:
        raise value_error(function, "wavelet",
                          "wavelet must be a str, Wavelet or iterable") from None
    if len(wavelets) == 1:
        return [_as_wavelet(wavelets[0])] * len(axes)
    if len(wavelets) != len(axes):
        raise value_error(function, "wavelet", "The number of wavelets must match the number "
                          "of axes to be transformed.")
    return [_as_wavelet(w) for w in wavelets]


def _modes_per_axis(function, mode, axes):
    if isinstance(mode, (str, numbers.Integral)):
        return [_mode_name(mode)] * len(axes)
    try:
        modes = list(mode)
    except TypeError:
        raise value_error(function, "mode",
                          "modes must be a str, Mode enum or iterable") from None
    if len(modes) == 1:
        return [_mode_name(modes[0])] * len(axes)
    if len(modes) != len(axes):
        raise value_error(function, "mode", "The number of modes must match the number of "
                          "axes to be transformed.")
    return [_mode_name(m) for m in modes]


def _check_level(function, size, taps, level):
    deepest = dwt_max_level(size, taps)
    if level is None:
        return deepest
    if level < 0:
        raise value_error(function, "level",
                          "Level value of %d is too low . Minimum level is 0." % level)
    if level > deepest:
        warnings.warn("Level value of {} is too high: all coefficients will experience "
                      "boundary effects.".format(level), UserWarning, stacklevel=3)
    return level


def wavedecn_shapes(shape, wavelet, mode="symmetric", level=None, axes=None):
    """The shapes of the arrays :func:`wavedecn` returns for data of ``shape``, in the same
    nesting: ``[shape of cA_n, {key: shape of details_n}, ..., {key: shape of details_1}]``.
    ``wavelet`` and ``mode`` are one or one per axis; ``level=None`` is
    ``dwt_max_level`` of the shortest transformed axis with the longest filter.

    >>> from sigmex.pywt import wavedecn_shapes
    >>> wavedecn_shapes((64, 32), 'db2', level=3, axes=(0,))
    [(10, 32), {'d': (10, 32)}, {'d': (18, 32)}, {'d': (33, 32)}]
    """
    if len(shape) < 1:
        raise value_error("wavedecn_shapes", "shape", "Expected at least 1D input data.")
    axes, sizes = _axes("wavedecn_shapes", shape, axes)
    wavelets = _wavelets_per_axis("wavedecn_shapes", wavelet, axes)
    modes = _modes_per_axis("wavedecn_shapes", mode, axes)
    level = _check_level("wavedecn_shapes", min(sizes), max(w.dec_len for w in wavelets), level)
    keys = ["".join(k) for k in itertools.product("ad", repeat=len(axes))]
    shape = tuple(shape)
    levels = []
    for _ in range(level):
        reduced = list(shape)
        for a, w, m in zip(axes, wavelets, modes):
            reduced[a] = dwt_coeff_len(shape[a], w.dec_len, m)
        shape = tuple(reduced)
        levels.append({k: shape for k in keys[1:]})
    return [shape] + levels[::-1]


def wavedecn_size(shapes):
    """The number of coefficients in a :func:`wavedecn` result or in its shapes
    (:func:`wavedecn_shapes`). A detail given as ``None`` raises ``ValueError``.

    >>> from sigmex.pywt import wavedecn_shapes, wavedecn_size
    >>> wavedecn_size(wavedecn_shapes((64, 32), 'db2', level=3, axes=(0,)))
    2272
    """
    def size(x):
        return x.size if isinstance(x, np.ndarray) else int(np.prod(x))

    total = size(shapes[0])
    for details in shapes[1:]:
        for v in details.values():
            if v is None:
                raise value_error("wavedecn_size", "missing",
                                  "Setting coefficient arrays to None is not supported.")
            total += size(v)
    return total
