"""Multilevel transforms: along one axis (``wavedec``, ``waverec``), over two
(``wavedec2``, ``waverec2``) or any set of axes (``wavedecn``, ``waverecn``), and the fully
separable one (``fswavedecn``, ``fswaverecn``), with PyWavelets' coefficient layouts."""
import itertools
import warnings

import numpy as np

from .. import _sigmex
from .._checks import workers_count
from ._dwt import (_KEPT, _PERIODIZATION, _analysis, _as_data, _axis_of, _coeff_len,
                   _coefficients, _common, _discrete, _idwt_pair, _wavelet_of)
from ._errors import value_error
from ._modes import _mode_name
from ._multidim import _fix_coeffs, dwt2, dwtn, idwt2, idwtn
from ._sizes import _modes_per_axis, _wavelets_per_axis, dwt_max_level


def _level(function, sizes, taps, level):
    """The level a decomposition runs to: the deepest useful one over the axes when None,
    a warning when deeper."""
    deepest = min(dwt_max_level(s, t) for s, t in zip(sizes, taps))
    if level is None:
        return deepest
    if level < 0:
        raise value_error(function, "level",
                          "Level value of %d is too low . Minimum level is 0." % level)
    if level > deepest:
        warnings.warn("Level value of {} is too high: all coefficients will experience "
                      "boundary effects.".format(level), UserWarning, stacklevel=3)
    return int(level)


def _unique_axes(function, axes, shape):
    axes = tuple(axes)
    if len(axes) != len(set(axes)):
        raise value_error(function, "axes", "The axes passed to %s must be unique." % function)
    try:
        sizes = [shape[a] for a in axes]
    except IndexError:
        raise value_error(function, "axis", "Axis greater than data dimensions") from None
    return axes, sizes


def _rows_of(a):
    """A C-ordered real array as rows along its last axis (a view), or None."""
    if not (type(a) is np.ndarray and a.dtype in _KEPT and a.dtype.kind == "f" and a.size > 0
            and a.flags.c_contiguous and a.flags.aligned):
        return None
    return a.reshape(-1, a.shape[-1])


def _wavedec_rows(x, wavelet, mode, level, axis, workers):
    """wavedec along the last axis of a C-ordered real array, every level in one kernel call;
    None where the level-by-level path must run (and raise what it raises)."""
    rows = _rows_of(x) if level >= 1 and axis == x.ndim - 1 else None
    if rows is None:
        return None
    lo, hi = wavelet._bank(x.dtype)[:2]
    n, lengths = x.shape[-1], []
    for _ in range(level):
        if n < 2 and mode in ("reflect", "antireflect"):
            return None
        n = _coeff_len(n, len(lo), mode)
        lengths.append(n)
    outs = [np.empty(x.shape[:-1] + (m,), x.dtype) for m in [n] + lengths[::-1]]
    _sigmex._wavedec_lines(rows, lo, hi, mode, [o.reshape(rows.shape[0], -1) for o in outs],
                           workers)
    return outs


def _waverec_rows(coeffs, wavelet, mode, axis, workers):
    """waverec along the last axis from C-ordered real arrays of one dtype and one shape off
    the axis, every level in one kernel call; None where the level-by-level path must run
    (and raise what it raises)."""
    rows = [_rows_of(c) for c in coeffs]
    if any(r is None for r in rows):
        return None
    first = coeffs[0]
    if not isinstance(axis, (int, np.integer)) or axis not in (-1, first.ndim - 1) or any(
            c.dtype != first.dtype or c.shape[:-1] != first.shape[:-1] for c in coeffs):
        return None
    taps = wavelet.rec_len
    a = first.shape[-1]
    for d in coeffs[1:]:
        m = d.shape[-1]
        if a not in (m, m + 1):
            return None
        a = 2 * m if mode == _PERIODIZATION else 2 * m - taps + 2
        if a < 1:
            return None
    y = np.empty(first.shape[:-1] + (a,), first.dtype)
    lo, hi = wavelet._bank(first.dtype)[2:]
    _sigmex._waverec_lines(rows, lo, hi, mode, y.reshape(rows[0].shape[0], -1), workers)
    return y


def wavedec(data, wavelet, mode="symmetric", level=None, axis=-1, workers=1):
    """Multilevel 1-D discrete wavelet decomposition along ``axis``: ``[cA_n, cD_n, ...,
    cD_1]``, ``level=None`` running to ``dwt_max_level``. ``workers`` threads share each
    level's lines (-1: one per core), with the same result for every count.

    >>> import sigmex.pywt as pywt
    >>> cA2, cD2, cD1 = pywt.wavedec([1.0, 2, 3, 4, 5, 6, 7, 8], 'haar', level=2)
    >>> cA2.round(6), cD1.round(6)
    (array([ 5., 13.]), array([-0.707107, -0.707107, -0.707107, -0.707107]))
    """
    workers = workers_count(workers)
    # PyWavelets' order: the wavelet before the data's dtype, and no level at all giving the
    # data back as it came, unconverted and the mode unchecked.
    data = np.asarray(data)
    wavelet = _wavelet_of(wavelet)
    axis = _axis_of("wavedec", axis, data.ndim)
    level = _level("wavedec", [data.shape[axis]], [wavelet.dec_len], level)
    if level == 0:
        return [data]
    x = _as_data(data)
    mode = _mode_name(mode)
    rows = _wavedec_rows(x, wavelet, mode, level, axis, workers)
    if rows is not None:
        return rows
    details = []
    for _ in range(level):
        x, d = _analysis("wavedec", x, wavelet, mode, axis, workers)
        details.append(d)
    return [x] + details[::-1]


def waverec(coeffs, wavelet, mode="symmetric", axis=-1, workers=1):
    """Multilevel 1-D reconstruction from ``[cA_n, cD_n, ..., cD_1]`` along ``axis`` (a
    detail may be None; an approximation one longer than the next detail is cut to it). The
    result is not cut to the original length: an odd length comes back one longer.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> x = np.arange(13.0)
    >>> y = pywt.waverec(pywt.wavedec(x, 'db2', level=2), 'db2')
    >>> y.shape, np.allclose(y[:13], x)
    ((14,), True)
    """
    workers = workers_count(workers)
    if not isinstance(coeffs, (list, tuple)):
        raise value_error("waverec", "coeffs", "Expected sequence of coefficient arrays.")
    if len(coeffs) < 1:
        raise value_error("waverec", "coeffs",
                          "Coefficient list too short (minimum 1 arrays required).")
    if len(coeffs) == 1:
        return coeffs[0]
    wavelet = _wavelet_of(wavelet)
    mode = _mode_name(mode)
    rows = _waverec_rows(coeffs, wavelet, mode, axis, workers)
    if rows is not None:
        return rows
    a = coeffs[0]
    for d in coeffs[1:]:
        if d is not None and not isinstance(d, np.ndarray):
            raise value_error("waverec", "details", "Unexpected detail coefficient type: {}. "
                              "Detail coefficients must be arrays as returned by wavedec. If "
                              "you are using pywt.array_to_coeffs or pywt.unravel_coeffs, "
                              "please specify output_format='wavedec'".format(type(d)))
        if a is None and d is None:
            continue
        ca, cd = _common(_coefficients("waverec", a), _coefficients("waverec", d))
        given = ca if ca is not None else cd
        ax = _axis_of("waverec", axis, given.ndim, "coefficient")
        if ca is not None and cd is not None:
            if ca.ndim != cd.ndim:
                raise value_error("waverec", "shapes", "coefficient shape mismatch")
            if ca.shape[ax] == cd.shape[ax] + 1:
                ca = ca[tuple(slice(s) for s in cd.shape)]
            elif ca.shape[ax] != cd.shape[ax]:
                raise value_error("waverec", "shapes", "coefficient shape mismatch")
        a = _idwt_pair("waverec", ca, cd, wavelet, mode, ax, workers)
    return a


def wavedec2(data, wavelet, mode="symmetric", level=None, axes=(-2, -1), workers=1):
    """Multilevel 2-D discrete wavelet decomposition over ``axes``: ``[cA_n, (cH_n, cV_n,
    cD_n), ..., (cH_1, cV_1, cD_1)]``.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> c = pywt.wavedec2(np.ones((303, 384)), 'db2', level=3)
    >>> c[0].shape, c[1][0].shape, c[3][2].shape
    ((40, 50), (40, 50), (153, 193))
    """
    workers = workers_count(workers)
    data = np.asarray(data)
    if data.ndim < 2:
        raise value_error("wavedec2", "dimensions",
                          "Expected input data to have at least 2 dimensions.")
    axes = tuple(axes)
    if len(axes) != 2:
        raise value_error("wavedec2", "axes", "Expected 2 axes")
    axes, sizes = _unique_axes("wavedec2", axes, data.shape)
    wavelets = _wavelets_per_axis("wavedec2", _discrete(wavelet), axes)
    level = _level("wavedec2", sizes, [w.dec_len for w in wavelets], level)
    out = []
    a = data
    for _ in range(level):
        a, details = dwt2(a, wavelet, mode, axes, workers)
        out.append(details)
    return [a] + out[::-1]


def waverec2(coeffs, wavelet, mode="symmetric", axes=(-2, -1), workers=1):
    """Multilevel 2-D reconstruction from ``[cA_n, (cH_n, cV_n, cD_n), ..., (cH_1, cV_1,
    cD_1)]`` (any detail may be None).

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> x = np.arange(35.0).reshape(5, 7)
    >>> np.allclose(pywt.waverec2(pywt.wavedec2(x, 'db1'), 'db1')[:5, :7], x)
    True
    """
    workers = workers_count(workers)
    if not isinstance(coeffs, (list, tuple)):
        raise value_error("waverec2", "coeffs", "Expected sequence of coefficient arrays.")
    if len(axes) != len(set(axes)):
        raise value_error("waverec2", "axes", "The axes passed to waverec2 must be unique.")
    if len(coeffs) < 1:
        raise value_error("waverec2", "coeffs",
                          "Coefficient list too short (minimum 1 array required).")
    if len(coeffs) == 1:
        return np.asarray(coeffs[0])
    a = np.asarray(coeffs[0])
    for d in coeffs[1:]:
        if not isinstance(d, (list, tuple)) or len(d) != 3:
            raise value_error("waverec2", "details", "Unexpected detail coefficient type: {}. "
                              "Detail coefficients must be a 3-tuple of arrays as returned by "
                              "wavedec2. If you are using pywt.array_to_coeffs or "
                              "pywt.unravel_coeffs, please specify output_format='wavedec2'"
                              .format(type(d)))
        d = tuple(None if c is None else np.asarray(c) for c in d)
        shapes = [c.shape for c in d if c is not None]
        index = (slice(None), slice(None))
        if shapes:
            if any(s != shapes[0] for s in shapes):
                raise value_error("waverec2", "shapes",
                                  "All detail shapes must be the same length.")
            index = tuple(slice(None, -1 if n == m + 1 else None)
                          for n, m in zip(a.shape, shapes[0]))
        a = idwt2((a[index], d), wavelet, mode, axes, workers)
    return a


def wavedecn(data, wavelet, mode="symmetric", level=None, axes=None, workers=1):
    """Multilevel n-D discrete wavelet decomposition over ``axes`` (all by default):
    ``[cA_n, {details_n}, ..., {details_1}]``, each level's details a dict as :func:`dwtn`
    returns it without the all-'a' key. ``wavelet`` and ``mode`` are one or one per axis.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> c = pywt.wavedecn(np.ones((16, 16, 16)), 'db1', level=2)
    >>> c[0].shape, len(c[1]), sorted(c[2])[:3]
    ((4, 4, 4), 7, ['aad', 'ada', 'add'])
    """
    workers = workers_count(workers)
    data = np.asarray(data)
    if data.ndim < 1:
        raise value_error("wavedecn", "dimensions", "Expected at least 1D input data.")
    axes = range(data.ndim) if axes is None else ([axes] if np.isscalar(axes) else axes)
    axes, sizes = _unique_axes("wavedecn", axes, data.shape)
    wavelets = _wavelets_per_axis("wavedecn", _discrete(wavelet), axes)
    level = _level("wavedecn", sizes, [w.dec_len for w in wavelets], level)
    out = []
    a = data
    for _ in range(level):
        bands = dwtn(a, wavelet, mode, axes, workers)
        a = bands.pop("a" * len(axes))
        out.append(bands)
    return [a] + out[::-1]


def _match_coeff_dims(a, details):
    """The approximation cut to the details' shape where it is one longer."""
    if a is None or not details:
        return a
    d = details[next(iter(details))]
    diffs = np.subtract(a.shape, d.shape)
    if np.any((diffs < 0) | (diffs > 1)):
        raise value_error("waverecn", "shapes", "incompatible coefficient array sizes")
    return a[tuple(slice(s) for s in d.shape)]


def waverecn(coeffs, wavelet, mode="symmetric", axes=None, workers=1):
    """Multilevel n-D reconstruction from ``[cA_n, {details_n}, ..., {details_1}]`` as
    :func:`wavedecn` returns it (``cA_n`` may be None).

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> x = np.arange(60.0).reshape(3, 4, 5)
    >>> np.allclose(pywt.waverecn(pywt.wavedecn(x, 'db2', 'periodization'), 'db2',
    ...                           'periodization')[:3, :4, :5], x)
    True
    """
    workers = workers_count(workers)
    if len(coeffs) < 1:
        raise value_error("waverecn", "coeffs",
                          "Coefficient list too short (minimum 1 array required).")
    a, levels = coeffs[0], list(coeffs[1:])
    for d in levels:
        if not isinstance(d, dict):
            raise value_error("waverecn", "details", "Unexpected detail coefficient type: {}. "
                              "Detail coefficients must be a dicionary of arrays as returned "
                              "by wavedecn. If you are using pywt.array_to_coeffs or "
                              "pywt.unravel_coeffs, please specify output_format='wavedecn'"
                              .format(type(d)))
    levels = [_fix_coeffs("waverecn", d) for d in levels]
    if not levels:
        return a
    lengths = {len(k) for d in levels for k in d}
    if len(lengths) > 1:
        raise value_error("waverecn", "keyLength",
                          "All detail coefficient names must have equal length.")
    dims = {v.ndim for d in levels for v in d.values()}
    if a is not None:
        a = np.asarray(a)
        dims.add(a.ndim)
    if len(dims) > 1:
        raise value_error("waverecn", "dimensions",
                          "All coefficients must have a matching number of dimensions")
    transformed = lengths.pop() if lengths else (a.ndim if a is not None else 0)
    if axes is None:
        axes = range(transformed)
    axes = tuple(axes)
    if len(axes) != transformed:
        raise value_error("waverecn", "axes", "Number of axes doesn't match the key length "
                          "of the detail coefficients.")
    for k, d in enumerate(levels):
        if a is None and not d:
            continue
        if k > 0:
            a = _match_coeff_dims(a, d)
        d = dict(d)
        d["a" * len(axes)] = a
        a = idwtn(d, wavelet, mode, axes, workers)
    return a


class FswavedecnResult:
    """The result of :func:`fswavedecn`: one array of coefficients, each axis laid out as
    ``[cA_n, cD_n, ..., cD_1]`` of :func:`wavedec`, and what is needed to invert it.

    ``coeffs`` (settable, same shape), ``coeff_slices`` (per axis, the slices of its blocks,
    0 for the approximation), ``axes``, ``ndim``, ``ndim_transform``, ``levels``,
    ``wavelets``, ``wavelet_names``, ``modes``, ``approx`` (settable), ``detail_keys()``;
    ``result[(l0, l1, ...)]`` is the block at level offset ``l_k`` along each transformed
    axis (0: the approximation), and can be set.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> r = pywt.fswavedecn(np.ones((8, 16)), 'haar', levels=(1, 2))
    >>> r.levels, r[(1, 2)].shape, r.detail_keys()[:2]
    ([1, 2], (4, 8), [(0, 1), (0, 2)])
    """

    def __init__(self, coeffs, coeff_slices, wavelets, mode_names, axes):
        self._coeffs = coeffs
        self._coeff_slices = coeff_slices
        self._axes = tuple(axes)
        self._wavelets = tuple(wavelets)
        self._modes = tuple(mode_names)

    @property
    def coeffs(self):
        """The coefficients, one array."""
        return self._coeffs

    @coeffs.setter
    def coeffs(self, c):
        if np.shape(c) != self._coeffs.shape:
            raise value_error("FswavedecnResult", "shape",
                              "new coefficient array must match the existing shape")
        self._coeffs = c

    @property
    def coeff_slices(self):
        """Per transformed axis, the slices of the blocks along it."""
        return self._coeff_slices

    @property
    def ndim(self):
        """Dimensions of the coefficient array."""
        return self._coeffs.ndim

    @property
    def ndim_transform(self):
        """How many axes were transformed."""
        return len(self._axes)

    @property
    def axes(self):
        """The transformed axes."""
        return self._axes

    @property
    def levels(self):
        """Levels of decomposition along each transformed axis."""
        return [len(s) - 1 for s in self._coeff_slices]

    @property
    def wavelets(self):
        """The wavelet of each transformed axis."""
        return self._wavelets

    @property
    def wavelet_names(self):
        """The names of the wavelets."""
        return [w.name for w in self._wavelets]

    @property
    def modes(self):
        """The mode of each transformed axis, by name."""
        return self._modes

    def _index(self, levels):
        if len(levels) != len(self._axes):
            raise value_error("FswavedecnResult", "levels", "levels must match the number of "
                              "transformed axes")
        index = [slice(None)] * self.ndim
        for axis, level, slices in zip(self._axes, levels, self._coeff_slices):
            if level < 0 or level > len(slices) - 1:
                raise value_error("FswavedecnResult", "levels",
                                  "Level index out of range for axis %d." % axis)
            index[axis] = slices[level]
        return tuple(index)

    def __getitem__(self, levels):
        return self._coeffs[self._index(levels)]

    def __setitem__(self, levels, x):
        index = self._index(levels)
        current = self._coeffs[index]
        if np.shape(x) != current.shape:
            raise value_error("FswavedecnResult", "shape", "x does not match the shape of the "
                              "requested coefficient")
        if np.asarray(x).dtype != current.dtype:
            warnings.warn("dtype mismatch: converting the provided array to dtype {}"
                          .format(current.dtype))
        self._coeffs[index] = x

    @property
    def approx(self):
        """The approximation block (level 0 along every transformed axis)."""
        return self[(0,) * self.ndim_transform]

    @approx.setter
    def approx(self, a):
        self[(0,) * self.ndim_transform] = a

    def detail_keys(self):
        """Every level tuple but the approximation's, sorted."""
        keys = itertools.product(*(range(n + 1) for n in self.levels))
        return sorted(k for k in keys if any(k))


def fswavedecn(data, wavelet, mode="symmetric", levels=None, axes=None, workers=1):
    """Fully separable n-D wavelet decomposition: a full :func:`wavedec` along each axis in
    turn (``levels`` one or one per axis; None: each axis's deepest useful level), the
    blocks concatenated along it, as a :class:`FswavedecnResult`.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> r = pywt.fswavedecn(np.ones((8, 8)), 'haar', levels=2)
    >>> r.coeffs.shape, round(float(r.approx[0, 0]), 12)
    ((8, 8), 4.0)
    """
    workers = workers_count(workers)
    x = _as_data(data)
    axes = range(x.ndim) if axes is None else ([axes] if np.isscalar(axes) else axes)
    axes = tuple(_axis_of("fswavedecn", a, x.ndim) for a in axes)
    if len(set(axes)) != len(axes):
        raise value_error("fswavedecn", "axes", "The axes passed to fswavedecn must be unique.")
    wavelets = _wavelets_per_axis("fswavedecn", _discrete(wavelet), axes)
    modes = _modes_per_axis("fswavedecn", mode, axes)
    if levels is None or np.isscalar(levels):
        levels = [levels] * len(axes)
    if len(levels) != len(axes):
        raise value_error("fswavedecn", "levels", "levels must match the length of the axes "
                          "list")
    slices = []
    for axis, w, m, level in zip(axes, wavelets, modes, levels):
        c = wavedec(x, w, m, level, axis, workers)
        sizes = [b.shape[axis] for b in c]
        edges = np.cumsum([0] + sizes)
        slices.append([slice(int(b), int(e)) for b, e in zip(edges[:-1], edges[1:])])
        x = np.concatenate(c, axis=axis)
    return FswavedecnResult(x, slices, wavelets, modes, axes)


def fswaverecn(fswavedecn_result, workers=1):
    """The inverse of :func:`fswavedecn`: :func:`waverec` along each axis in reverse order.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> x = np.arange(48.0).reshape(6, 8)
    >>> np.allclose(pywt.fswaverecn(pywt.fswavedecn(x, 'db2')), x)
    True
    """
    workers = workers_count(workers)
    r = fswavedecn_result
    if not isinstance(r, FswavedecnResult):
        raise value_error("fswaverecn", "result", "fswaverecn expects an FswavedecnResult, as "
                          "fswavedecn returns it.")
    x = r.coeffs
    for axis, w, m, slices in reversed(list(zip(r.axes, r.wavelets, r.modes,
                                                r.coeff_slices))):
        index = [slice(None)] * x.ndim
        blocks = []
        for s in slices:
            index[axis] = s
            blocks.append(x[tuple(index)])
        x = waverec(blocks, w, m, axis, workers)
    return x
