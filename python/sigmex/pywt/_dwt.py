"""Single-level discrete wavelet transforms along one axis (``dwt``, ``idwt``) and of one
branch at a time (``downcoef``, ``upcoef``), with PyWavelets' signatures, dtypes and errors.
Every level is one call of the n-D filter bank of the core; complex data is transformed as
its real and imaginary parts."""
import numbers

import numpy as np

from .. import _sigmex
from .._checks import workers_count
from ._cwt import ContinuousWavelet
from ._cwt import _family_of as _cwt_family_of
from ._errors import type_error, value_error
from ._modes import _CODES as _MODE_CODES
from ._modes import _mode_name
from ._wavelet import Wavelet, _as_wavelet

_PERIODIZATION = "periodization"


# The working dtypes: a dtype of the other byte order is not one of them (big-endian float32
# becomes float64), as in PyWavelets. Each with the dtype of its real filters.
_KEPT = {np.dtype(t): np.dtype(r) for t, r in [(np.float64, np.float64), (np.float32, np.float32),
                                              (np.complex64, np.float32),
                                              (np.complex128, np.float64)]}


def _check_dtype(data):
    """The dtype a transform works in, as PyWavelets chooses it: float32, float64 and the two
    complex types as they are, float16 as float32, longer complex as complex128, everything
    else as float64."""
    dt = np.asarray(data).dtype
    if dt in _KEPT:
        return dt
    if dt == np.float16:
        return np.dtype(np.float32)
    if dt.kind == "c":
        return np.dtype(np.complex128)
    return np.dtype(np.float64)


def _as_data(data):
    """``data`` as an array of its working dtype, in native byte order, aligned (a field of
    packed records is copied: the kernels step by whole values)."""
    if type(data) is np.ndarray and data.dtype in _KEPT and data.flags.aligned:
        return data
    x = np.asarray(data, dtype=_check_dtype(data))
    return x if x.flags.aligned else np.array(x)


# Built-in wavelets by the names they were asked for: building one from the catalogue costs
# several times a small transform, and the transforms never hand theirs out.
_BY_NAME = {}


def _one_discrete(w):
    if isinstance(w, str) and w in _BY_NAME:
        return _BY_NAME[w]
    if isinstance(w, ContinuousWavelet) or (
            isinstance(w, str) and _cwt_family_of(w.lower()) is not None):
        raise value_error("dwt", "continuousWavelet", "A ContinuousWavelet object was "
                          "provided, but only discrete Wavelet objects are supported by this "
                          "function.  A list of all supported discrete wavelets can be "
                          "obtained by running:\nprint(pywt.wavelist(kind='discrete'))")
    if isinstance(w, str):
        _BY_NAME[w] = _as_wavelet(w)
        return _BY_NAME[w]
    return w


def _wavelet_of(wavelet):
    """One wavelet as a :class:`Wavelet` (see _discrete)."""
    w = _one_discrete(wavelet)
    return w if type(w) is Wavelet else _as_wavelet(w)


def _discrete(wavelet):
    """``wavelet`` (one, or one per axis), names as built-in :class:`Wavelet` objects, with
    PyWavelets' error for a continuous one (a ContinuousWavelet or the name of one)."""
    if isinstance(wavelet, (list, tuple)):
        return [_one_discrete(w) for w in wavelet]
    return _one_discrete(wavelet)


def _real_of(dtype):
    return _KEPT[dtype]


def _parts(a):
    """The real arrays a complex array consists of (views), or the array itself."""
    return (a.real, a.imag) if a.dtype.kind == "c" else (a,)


def _coeff_len(n, taps, mode):
    return (n + 1) // 2 if mode == _PERIODIZATION else (n + taps - 1) // 2


def _axis_of(function, axis, ndim, what="data"):
    if not isinstance(axis, (int, np.integer)):
        # PyWavelets fails on None or text with a TypeError, on a fraction with a ValueError.
        error = value_error if isinstance(axis, numbers.Real) else type_error
        raise error(function, "axis", "Axis must be an integer.")
    if axis < 0:
        axis += ndim
    if not 0 <= axis < ndim:
        raise value_error(function, "axis", "Axis greater than %s dimensions" % what)
    return int(axis)


def _analysis_shape(x, wavelet, mode, axis):
    """The shape of :func:`_analysis`'s two outputs."""
    shape = list(x.shape)
    shape[axis] = _coeff_len(x.shape[axis], wavelet.dec_len, mode)
    return tuple(shape)


def _analysis(function, x, wavelet, mode, axis, workers, into=None):
    """(cA, cD) of one level along ``axis`` of an array of a working dtype; ``wavelet`` a
    :class:`Wavelet`, ``mode`` a canonical name. ``into``: the two outputs, made by the caller
    (of :func:`_analysis_shape` and x's dtype), or None for new arrays."""
    n = x.shape[axis]
    if n < 1:
        raise value_error(function, "dataLength", "Value of data_len must be greater than zero.")
    if n < 2 and mode in ("reflect", "antireflect"):
        raise value_error(function, "dataLength", "Input data length must be greater than 1 "
                          "for %s mode." % mode)
    lo, hi = wavelet._bank(_real_of(x.dtype))[:2]
    if into is None:
        shape = _analysis_shape(x, wavelet, mode, axis)
        ca, cd = np.empty(shape, x.dtype), np.empty(shape, x.dtype)
    else:
        ca, cd = into
    if x.dtype.kind != "c":
        _sigmex._dwt_axis(x, lo, hi, mode, axis, ca, cd, workers)
        return ca, cd
    for xp, ap, dp in zip(_parts(x), _parts(ca), _parts(cd)):
        _sigmex._dwt_axis(xp, lo, hi, mode, axis, ap, dp, workers)
    return ca, cd


def _common(ca, cd):
    """Coefficients of one dtype, as PyWavelets promotes them: a pair of different dtypes to
    float64, or complex128 if either is complex."""
    if ca is not None and cd is not None and ca.dtype != cd.dtype:
        dt = np.complex128 if "c" in (ca.dtype.kind, cd.dtype.kind) else np.float64
        return ca.astype(dt), cd.astype(dt)
    return ca, cd


def _synthesis(function, ca, cd, wavelet, mode, axis, workers):
    """One level of synthesis along ``axis`` from arrays of one working dtype (either may be
    None, not both) of one shape."""
    given = ca if ca is not None else cd
    m = given.shape[axis]
    taps = wavelet.rec_len
    count = 2 * m if mode == _PERIODIZATION else 2 * m - taps + 2
    shape = list(given.shape)
    if count < 0 or (count == 0 and given.ndim == 1):
        # PyWavelets' own texts for these: the second is NumPy's, from the array it sizes.
        if count == 0:
            raise value_error(function, "coeffsLength", "Invalid coefficient arrays length for "
                              "specified wavelet. Wavelet and mode must be the same as used "
                              "for decomposition.")
        raise value_error(function, "coeffsLength", "Maximum allowed dimension exceeded")
    shape[axis] = count
    y = np.empty(shape, given.dtype)
    if count == 0 or y.size == 0:
        return y
    rec_lo, rec_hi = wavelet._bank(_real_of(given.dtype))[2:]
    if given.dtype.kind != "c":
        _sigmex._idwt_axis(ca, cd, rec_lo, rec_hi, mode, axis, y, workers)
        return y
    parts_a = _parts(ca) if ca is not None else (None, None)
    parts_d = _parts(cd) if cd is not None else (None, None)
    for k, yp in enumerate(_parts(y)):
        _sigmex._idwt_axis(parts_a[k], parts_d[k], rec_lo, rec_hi, mode, axis, yp, workers)
    return y


def _coefficients(function, c):
    """A coefficient argument as an array of its working dtype (None stays None)."""
    return None if c is None else _as_data(c)


def _idwt_pair(function, ca, cd, wavelet, mode, axis, workers):
    """idwt after the conversions: arrays (or None) of one dtype, shapes checked."""
    if ca is not None and cd is not None and ca.shape != cd.shape:
        if ca.ndim == 1:
            raise value_error(function, "coeffsSize",
                              "Coefficients arrays must have the same size.")
        raise value_error(function, "coeffsShape", "Coefficients arrays must have the same "
                          "shape (the transform failed).")
    return _synthesis(function, ca, cd, wavelet, mode, axis, workers)


_F64 = np.dtype(np.float64)
_INT_MAX = 2 ** 31 - 1
# (wavelet name, mode name) -> (dec_lo, dec_hi) in float64 and the filter length, of every
# pair a plain call has used.
_PLAIN_BANKS = {}


def _plain_dwt(data, wavelet, mode, axis, workers):
    """dwt's result when the call is one every check passes unchanged, else None: aligned
    float64 data with two values or more along the axis, a wavelet and a mode by their names,
    an int axis and workers count the kernels take. A transform of 8 values spends more in
    the checks' frames than in its kernel; any other call goes the general way.

    >>> import numpy as np
    >>> _plain_dwt(np.ones(4), 'haar', 'symmetric', -1, 1)[0].round(6)
    array([1.414214, 1.414214])
    >>> _plain_dwt(np.ones(4), 'haar', 'per', -1, 1) is None  # legacy: dwt warns of it
    True
    """
    if (type(data) is not np.ndarray or type(axis) is not int or type(workers) is not int
            or type(wavelet) is not str or type(mode) is not str or data.dtype is not _F64):
        return None
    shape = data.shape
    ndim = len(shape)
    if not -ndim <= axis < ndim or not (1 <= workers <= _INT_MAX or workers == -1):
        return None
    if axis < 0:
        axis += ndim
    n = shape[axis]
    plain = _PLAIN_BANKS.get((wavelet, mode))
    if plain is None:
        if mode not in _MODE_CODES:
            return None
        w = _wavelet_of(wavelet)
        plain = _PLAIN_BANKS[wavelet, mode] = (*w._bank(_F64)[:2], w.dec_len)
    if n < 2 or not data.flags.aligned:
        return None
    lo, hi, taps = plain
    count = (n + 1) // 2 if mode == _PERIODIZATION else (n + taps - 1) // 2
    shape = (count,) if ndim == 1 else shape[:axis] + (count,) + shape[axis + 1:]
    ca, cd = np.empty(shape), np.empty(shape)
    _sigmex._dwt_axis(data, lo, hi, mode, axis, ca, cd, workers)
    return ca, cd


def dwt(data, wavelet, mode="symmetric", axis=-1, workers=1):
    """Single-level discrete wavelet transform of ``data`` along ``axis``: ``(cA, cD)``,
    approximation and detail coefficients, each with ``dwt_coeff_len(n, dec_len, mode)``
    values along the axis. ``wavelet`` is a name or a :class:`Wavelet`, ``mode`` a name of
    ``Modes.modes`` (or its code). float32 and complex data keep their dtype, other numbers
    become float64. ``workers`` threads share the lines (-1: one per core), with the same
    result for every count.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> cA, cD = pywt.dwt([1.0, 2.0, 3.0, 4.0], 'haar')
    >>> np.round(cA, 6), np.round(cD, 6)
    (array([2.12132 , 4.949747]), array([-0.707107, -0.707107]))
    """
    plain = _plain_dwt(data, wavelet, mode, axis, workers)
    if plain is not None:
        return plain
    workers = workers_count(workers)
    x = _as_data(data)
    mode = _mode_name(mode)
    wavelet = _wavelet_of(wavelet)
    axis = _axis_of("dwt", axis, x.ndim)
    return _analysis("dwt", x, wavelet, mode, axis, workers)


def idwt(cA, cD, wavelet, mode="symmetric", axis=-1, workers=1):
    """Single-level inverse discrete wavelet transform along ``axis``: the signal rebuilt
    from ``cA`` and ``cD`` (either may be None, meaning zeros), ``2 * n - rec_len + 2``
    values along the axis (``2 * n`` in ``'periodization'`` mode), so one more than the
    original for an odd length. Coefficients of two dtypes are promoted to float64 (or
    complex128).

    >>> import sigmex.pywt as pywt
    >>> cA, cD = pywt.dwt([1.0, 2.0, 3.0, 4.0], 'db2', 'smooth')
    >>> pywt.idwt(cA, cD, 'db2', 'smooth').round(12)
    array([1., 2., 3., 4.])
    """
    workers = workers_count(workers)
    if cA is None and cD is None:
        raise value_error("idwt", "noCoefficients",
                          "At least one coefficient parameter must be specified.")
    ca, cd = _common(_coefficients("idwt", cA), _coefficients("idwt", cD))
    mode = _mode_name(mode)
    wavelet = _wavelet_of(wavelet)
    given = ca if ca is not None else cd
    axis = _axis_of("idwt", axis, given.ndim, "coefficient")
    return _idwt_pair("idwt", ca, cd, wavelet, mode, axis, workers)


def _part_is_approximation(function, part):
    if not isinstance(part, str) or part not in "ad":
        raise value_error(function, "part", "Argument 1 must be 'a' or 'd', not '%s'." % (part,))
    return part == "a"


def _level_of(function, level):
    if level < 1:
        raise value_error(function, "level", "Value of level must be greater than 0.")
    return int(level)


def downcoef(part, data, wavelet, mode="symmetric", level=1, workers=1):
    """The approximation (``part='a'``) or detail (``'d'``) coefficients of a 1-D signal at
    ``level`` alone: ``level`` analysis steps along the approximations, the last taking the
    detail branch for ``'d'`` (the level-``level`` detail of :func:`wavedec`).

    >>> import sigmex.pywt as pywt
    >>> pywt.downcoef('a', [1.0, 2.0, 3.0, 4.0], 'haar', level=2).round(6)
    array([5.])
    """
    workers = workers_count(workers)
    x = _as_data(data)
    if x.ndim > 1:
        raise value_error("downcoef", "dimensions", "downcoef only supports 1d data.")
    approximation = _part_is_approximation("downcoef", part)
    mode = _mode_name(mode)
    wavelet = _wavelet_of(wavelet)
    level = _level_of("downcoef", level)
    x = x.reshape(-1)
    for k in range(level):
        ca, cd = _analysis("downcoef", x, wavelet, mode, 0, workers)
        x = ca if approximation or k < level - 1 else cd
    return x


def _full_synthesis(x, wavelet, approximation, workers):
    """Zero-stuffing and the full convolution with rec_lo (or rec_hi): the mode-free middle
    of the synthesis of the coefficients with enough zeros on both sides."""
    taps = wavelet.rec_len
    pad = max((taps - 1) // 2, 0)
    zeros = np.zeros(pad, x.dtype)
    padded = np.concatenate([zeros, x, zeros])
    m = x.shape[0]
    full = _synthesis("upcoef", padded if approximation else None,
                      None if approximation else padded, wavelet, "zero", 0, workers)
    start = 2 * pad - taps + 2
    return full[start:start + 2 * m + taps - 2]


def upcoef(part, coeffs, wavelet, level=1, take=0, workers=1):
    """Direct reconstruction from the approximation (``part='a'``) or detail (``'d'``)
    coefficients alone: ``level`` steps of zero-stuffing and full convolution, the first with
    rec_hi for ``'d'``, all others with rec_lo; ``0 < take < length`` keeps the central
    ``take`` values.

    >>> import sigmex.pywt as pywt
    >>> pywt.upcoef('a', [1.0, 2.0], 'haar').round(6)
    array([0.707107, 0.707107, 1.414214, 1.414214])
    """
    workers = workers_count(workers)
    x = _as_data(coeffs)
    if x.ndim > 1:
        raise value_error("upcoef", "dimensions", "upcoef only supports 1d coeffs.")
    wavelet = _wavelet_of(wavelet)
    approximation = _part_is_approximation("upcoef", part)
    level = _level_of("upcoef", level)
    x = x.reshape(-1)
    for k in range(level):
        x = _full_synthesis(x, wavelet, approximation or k > 0, workers)
    if 0 < take < x.shape[0]:
        left = (x.shape[0] - take) // 2
        x = x[left:left + take]
    return x
