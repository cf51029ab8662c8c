"""``sigmex.dask.pywt``: the transforms of ``sigmex.pywt`` for Dask arrays, lazily.

``import sigmex.dask.pywt as dpywt`` gives ``dwt``/``idwt``, ``downcoef``/``upcoef``,
``wavedec``/``waverec``, ``dwt2``/``idwt2``, ``wavedec2``/``waverec2``, ``dwtn``/``idwtn``,
``wavedecn``/``waverecn``, ``fswavedecn``/``fswaverecn``, ``swt``/``iswt``,
``swt2``/``iswt2``, ``swtn``/``iswtn``, ``mra``/``imra``, ``cwt``, ``threshold`` and
``threshold_firm``, with the signatures of ``sigmex.pywt`` (and so of PyWavelets). The
transform axes (``axis``, ``axes``; every axis where ``axes=None``, the only axis of
``downcoef`` and ``upcoef``, which take 1-D data) are rechunked into one chunk, or refused
with a clear error when one signal alone would exceed Dask's ``array.chunk-size``; the other
axes keep their chunks (unless the merged blocks would exceed that limit: then Dask chooses
them), and each block runs the in-memory function once, so every coefficient array equals
the in-memory call's bit for bit. The thresholds and ``imra`` work value by value, so every
axis keeps its chunks. Coefficients come in PyWavelets' nesting (lists, tuples, dicts, a
``FswavedecnResult``) with a Dask array at each place; the inverses take that nesting of Dask
or NumPy arrays. Arguments are checked when the graph is built, with the in-memory function's
errors.

>>> import dask.array as da, numpy as np
>>> import sigmex.pywt, sigmex.dask.pywt as dpywt
>>> x = da.random.RandomState(0).standard_normal((64, 1000), chunks=(16, 250))
>>> cA, cD4, cD3, cD2, cD1 = dpywt.wavedec(x, 'db4', level=4)
>>> cA.shape, cA.chunks[0], np.array_equal(cA.compute(), sigmex.pywt.wavedec(x.compute(),
...                                                                         'db4', level=4)[0])
((64, 69), (16, 16, 16, 16), True)
"""
import functools
import inspect
import itertools

import dask.array as da
import numpy as np
from dask.base import tokenize
from dask.highlevelgraph import HighLevelGraph

from . import pywt as _pywt
from .dask import _limit


def _flatten(tree):
    """The arrays of a nested result (lists, tuples, dicts; None kept as a leaf) and a
    function that puts others in their places."""
    if isinstance(tree, (list, tuple)):
        parts = [_flatten(t) for t in tree]
        kind = type(tree)

        def rebuild(leaves):
            out, k = [], 0
            for (sub, build) in parts:
                out.append(build(leaves[k:k + len(sub)]))
                k += len(sub)
            return kind(out)
        return [leaf for sub, _ in parts for leaf in sub], rebuild
    if isinstance(tree, dict):
        keys = list(tree)
        leaves, build = _flatten([tree[k] for k in keys])
        return leaves, lambda values: dict(zip(keys, build(values)))
    if isinstance(tree, _pywt.FswavedecnResult):
        return [tree.coeffs], functools.partial(_fswavedecn_result, tree)
    return [tree], lambda values: values[0]


def _fswavedecn_result(like, values):
    """A ``FswavedecnResult`` of the coefficient array ``values[0]``, laid out as ``like``."""
    return _pywt.FswavedecnResult(values[0], like.coeff_slices, like.wavelets, like.modes,
                                  like.axes)


def _axes(given, ndim):
    """The transform axes of a ``ndim``-dimensional array, as non-negative indices (``None``:
    every axis); axes out of range or not integers are left out, for the in-memory function
    to refuse on the probe."""
    if given is None:
        return list(range(ndim))
    given = [given] if np.isscalar(given) else list(given)
    try:
        return sorted({int(a) % ndim for a in given if -ndim <= int(a) < ndim})
    except (TypeError, ValueError):
        return []


def _whole(x, axes, name):
    """``x`` with each of ``axes`` in one chunk, or a clear error when one signal is too big."""
    if all(len(x.chunks[a]) == 1 for a in axes):
        return x
    one = x.dtype.itemsize * int(np.prod([x.shape[a] for a in axes]))
    if one > _limit():
        raise ValueError(
            "sigmex.dask.pywt.%s: one signal along axis %s holds %d bytes, more than the "
            "chunk-size limit of %d bytes (dask.config 'array.chunk-size'); raise the limit or "
            "pass an array with that axis in one chunk" % (name, tuple(axes), one, _limit()))
    # The batch axes keep their chunks where the merged blocks fit the limit.
    block = one * int(np.prod([max(x.chunks[a]) for a in range(x.ndim) if a not in axes]))
    batch = "auto" if block > _limit() else None
    return x.rechunk({a: -1 if a in axes else (batch or x.chunks[a]) for a in range(x.ndim)})


def _probe(x, axes):
    """Zeros with the shape of one signal of ``x`` (each batch axis of length 1)."""
    return np.zeros([n if a in axes else 1 for a, n in enumerate(x.shape)], dtype=x.dtype)


def _same_batch(arrays, axes, name):
    """The arrays (None kept) with their transform axes whole and their batch axes in the
    chunks of the first one, so that their blocks line up."""
    present = [a for a in arrays if a is not None]
    if not present:
        return arrays
    first = _whole(present[0], axes, name)
    batch = [a for a in range(first.ndim) if a not in axes]
    out = []
    for a in arrays:
        if a is None:
            out.append(None)
            continue
        if a.ndim != first.ndim or any(a.shape[b] != first.shape[b] for b in batch):
            raise ValueError("sigmex.dask.pywt.%s: the coefficient arrays differ along the axes "
                             "not transformed: %s and %s" % (name, first.shape, a.shape))
        a = _whole(a, axes, name)
        target = {b: first.chunks[b] for b in batch}
        if any(a.chunks[b] != first.chunks[b] for b in batch):
            a = a.rechunk(target)
        out.append(a)
    return out


def _lazy(name, run, inputs, axes, new_axis=False):
    """The nested result of ``run`` on the blocks of ``inputs`` (Dask arrays of one chunk
    structure, None kept), one task per block, one Dask array per coefficient array.

    The probe call on one signal checks the arguments and gives every output's dtype and its
    lengths along the transform axes; the batch axes keep the inputs' chunks (``new_axis``:
    each output has one more, leading axis in one chunk, as ``cwt``'s scales)."""
    present = [a for a in inputs if a is not None]
    probes = [None if a is None else _probe(a, axes) for a in inputs]
    with np.errstate(all="ignore"):  # zeros divided by zeros: not the data's warnings
        leaves, rebuild = _flatten(run(*probes))
    token = tokenize(name, run, *present)
    full = "pywt-%s-blocks-%s" % (name, token)
    blocks = list(itertools.product(*(range(n) for n in present[0].numblocks)))
    layers = {full: {(full,) + i: (_call, run, len(inputs)) + tuple(
        None if a is None else (a.name,) + i for a in inputs) for i in blocks}}
    dependencies = {full: {a.name for a in present}}
    for a in present:
        layers.update(a.dask.layers)
        dependencies.update(a.dask.dependencies)
    lead = (0,) if new_axis else ()
    outputs = []
    for k, leaf in enumerate(leaves):
        if leaf is None:
            outputs.append(None)
            continue
        out = "pywt-%s-%d-%s" % (name, k, token)
        pick = functools.partial(_pick, k)
        layer = {(out,) + lead + i: (pick, (full,) + i) for i in blocks}
        graph = HighLevelGraph({**layers, out: layer}, {**dependencies, out: {full}})
        chunks = tuple((leaf.shape[a + len(lead)],) if a in axes else c
                       for a, c in enumerate(present[0].chunks))
        chunks = ((leaf.shape[0],),) * len(lead) + chunks
        outputs.append(da.Array(graph, out, chunks,
                                meta=np.empty((0,) * leaf.ndim, dtype=leaf.dtype)))
    return rebuild(outputs)


def _call(run, count, *blocks):
    return _flatten(run(*blocks[:count]))[0]


def _pick(k, leaves):
    return leaves[k]


def _dask(a):
    return None if a is None else da.asarray(a)


def _given_axes(axes_keyword, default_axes, arguments):
    """The axes a call names: the argument ``axes_keyword`` (its default where not given), or
    what ``axes_keyword(arguments)`` reads from the bound arguments."""
    if callable(axes_keyword):
        return axes_keyword(arguments)
    return arguments.get(axes_keyword, default_axes)


def _forward(function, axes_keyword, default_axes, example="", data="data"):
    """``function`` (..., data, ...) -> nested coefficients, for a Dask argument ``data``."""
    name = function.__name__
    signature = inspect.signature(function)

    @functools.wraps(function)
    def lazy(*args, **kwargs):
        arguments = signature.bind(*args, **kwargs).arguments
        x = da.asarray(arguments[data])
        others = {k: v for k, v in arguments.items() if k != data}
        if x.ndim == 0:  # the in-memory function's answer or error
            return function(**others, **{data: np.asarray(x)})
        axes = _axes(_given_axes(axes_keyword, default_axes, arguments), x.ndim)
        run = functools.partial(_run_forward, function, data, others)
        return _lazy(name, run, [_whole(x, axes, name)], axes)
    lazy.__doc__ = _doc(function, "the coefficients in the in-memory nesting, a Dask array "
                                  "in each place", example)
    lazy.__module__ = "sigmex.dask.pywt"
    return lazy


def _run_forward(function, data, others, x):
    return function(**others, **{data: x})


def _inverse(function, axes_keyword, default_axes, arrays=("coeffs",), example="", **doc):
    """``function`` (coefficients, ...) -> array, for nested Dask or NumPy coefficients (the
    arguments named in ``arrays``)."""
    name = function.__name__
    signature = inspect.signature(function)

    @functools.wraps(function)
    def lazy(*args, **kwargs):
        arguments = signature.bind(*args, **kwargs).arguments
        trees = [arguments.get(a) for a in arrays]
        leaves, rebuild = _flatten(trees)
        leaves = [_dask(a) for a in leaves]
        present = [a for a in leaves if a is not None]
        if not present:  # nothing to chunk: the in-memory function's answer or error
            return da.asarray(function(*args, **kwargs))
        axes = _axes(_given_axes(axes_keyword, default_axes, arguments), present[0].ndim)
        leaves = _same_batch(leaves, axes, name)
        others = {k: v for k, v in arguments.items() if k not in arrays}
        run = functools.partial(_run_inverse, function, rebuild, arrays, others)
        return _lazy(name, run, leaves, axes)
    lazy.__doc__ = _doc(function, "a Dask array", example, **doc)
    lazy.__module__ = "sigmex.dask.pywt"
    return lazy


def _run_inverse(function, rebuild, arrays, others, *leaves):
    return function(**others, **dict(zip(arrays, rebuild(list(leaves)))))


def _elementwise(function, arrays, example):
    """``function`` value by value, for a Dask ``data`` (the first of ``arrays``) and array
    arguments among the others of ``arrays`` (scalars stay as they are): those broadcast
    against ``data`` and take its chunks, every axis chunked."""
    name = function.__name__
    signature = inspect.signature(function)

    @functools.wraps(function)
    def lazy(*args, **kwargs):
        arguments = signature.bind(*args, **kwargs).arguments
        x = da.asarray(arguments[arrays[0]])
        if x.ndim == 0:  # the in-memory function's answer or error
            return function(*args, **kwargs)
        named = [a for a in arrays if a in arguments and (a == arrays[0]
                                                          or np.ndim(arguments[a]) > 0)]
        parts = [x] + [da.asarray(arguments[a]) for a in named[1:]]
        shape = np.broadcast_shapes(*(p.shape for p in parts))
        first = x if x.shape == shape else da.broadcast_to(x, shape)
        parts = [first] + [da.broadcast_to(p, shape).rechunk(first.chunks) for p in parts[1:]]
        others = {k: v for k, v in arguments.items() if k not in named}
        run = functools.partial(_run_elementwise, function, named, others)
        return _lazy(name, run, parts, [])
    lazy.__doc__ = _doc(function, "a Dask array of the broadcast shape", example,
                        "every axis in ``data``'s chunks")
    lazy.__module__ = "sigmex.dask.pywt"
    return lazy


def _run_elementwise(function, named, others, *blocks):
    return function(**others, **dict(zip(named, blocks)))


def _fswaverecn_axes(arguments):
    result = arguments.get("fswavedecn_result")
    return getattr(result, "axes", ())


def fswaverecn(fswavedecn_result, workers=1):
    """``sigmex.pywt.fswaverecn`` for Dask arrays, lazily (``sigmex.dask.pywt.fswaverecn``):
    the inverse of ``sigmex.dask.pywt.fswavedecn`` (or of the in-memory ``fswavedecn``), a Dask
    array equal to the in-memory call's bit for bit; the transformed axes in one chunk, the
    others chunked. Anything but a ``FswavedecnResult`` raises the in-memory ``ValueError``.

    >>> import dask.array as da, numpy as np
    >>> import sigmex.pywt, sigmex.dask.pywt as dpywt
    >>> x = da.from_array(np.random.default_rng(0).standard_normal((8, 40, 30)),
    ...                   chunks=(2, 40, 30))
    >>> r = dpywt.fswavedecn(x, 'db2', levels=2, axes=(1, 2))
    >>> y = dpywt.fswaverecn(r)
    >>> y.chunks[0], np.array_equal(y.compute(), sigmex.pywt.fswaverecn(
    ...     sigmex.pywt.fswavedecn(x.compute(), 'db2', levels=2, axes=(1, 2))))
    ((2, 2, 2, 2), True)
    """
    if not isinstance(fswavedecn_result, _pywt.FswavedecnResult):
        return _pywt.fswaverecn(fswavedecn_result, workers=workers)
    return _fswaverecn(fswavedecn_result, workers=workers)


def cwt(data, scales, wavelet, sampling_period=1.0, method="conv", axis=-1, precision=12,
        workers=1):
    """``sigmex.pywt.cwt`` for a Dask ``data``: ``(coefs, frequencies)``, ``coefs`` a Dask
    array of shape ``(len(scales),) + data.shape`` (the scales in one chunk, the batch axes in
    ``data``'s chunks, ``axis`` in one chunk), ``frequencies`` a NumPy array. Every block
    equals the in-memory call on it bit for bit.

    >>> import dask.array as da, numpy as np
    >>> import sigmex.dask.pywt as dpywt
    >>> x = da.from_array(np.random.default_rng(0).standard_normal((8, 512)), chunks=(2, 128))
    >>> coefs, freqs = dpywt.cwt(x, np.arange(1, 17), 'morl')
    >>> coefs.shape, coefs.chunks[:2]
    ((16, 8, 512), ((16,), (2, 2, 2, 2)))
    """
    x = da.asarray(data)
    keywords = dict(sampling_period=sampling_period, method=method, axis=axis,
                    precision=precision, workers=workers)
    if x.ndim == 0:  # the in-memory function's error
        return _pywt.cwt(np.asarray(x), scales, wavelet, **keywords)
    scales = np.array(scales, copy=True)
    axes = _axes(axis, x.ndim)
    run = functools.partial(_run_cwt, scales, wavelet, keywords)
    coefs = _lazy("cwt", run, [_whole(x, axes, "cwt")], axes, new_axis=True)
    _, frequencies = _pywt.cwt(_probe(x, axes), scales, wavelet, **keywords)
    return coefs, frequencies


def _run_cwt(scales, wavelet, keywords, x):
    return _pywt.cwt(x, scales, wavelet, **keywords)[0]


def _doc(function, gives, example="", chunks="the transform axes in one chunk, the others "
                                          "chunked"):
    return ("``sigmex.pywt.%s`` for Dask arrays, lazily (``sigmex.dask.pywt.%s``): %s, "
            "equal to the in-memory call's bit for bit; %s. Same arguments as in memory.\n\n%s"
            "The in-memory function's help:\n\n%s"
            % (function.__name__, function.__name__, gives, chunks,
               inspect.cleandoc(example) + "\n\n" if example else "",
               inspect.cleandoc(function.__doc__ or "")))


_DOWNCOEF = """
    >>> import dask.array as da, numpy as np
    >>> import sigmex.pywt, sigmex.dask.pywt as dpywt
    >>> x = da.from_array(np.random.default_rng(0).standard_normal(1000), chunks=250)
    >>> d3 = dpywt.downcoef('d', x, 'db4', level=3)
    >>> d3.shape, np.array_equal(d3.compute(), sigmex.pywt.downcoef('d', x.compute(), 'db4',
    ...                                                              level=3))
    ((131,), True)
"""
_UPCOEF = """
    >>> import dask.array as da, numpy as np
    >>> import sigmex.pywt, sigmex.dask.pywt as dpywt
    >>> c = da.from_array(np.arange(1.0, 31.0), chunks=10)
    >>> y = dpywt.upcoef('a', c, 'sym4', level=2, take=100)
    >>> y.shape, np.array_equal(y.compute(), sigmex.pywt.upcoef('a', c.compute(), 'sym4',
    ...                                                          level=2, take=100))
    ((100,), True)
"""
_FSWAVEDECN = """
    >>> import dask.array as da, numpy as np
    >>> import sigmex.pywt, sigmex.dask.pywt as dpywt
    >>> x = da.from_array(np.random.default_rng(0).standard_normal((6, 64, 48)),
    ...                   chunks=(2, 32, 48))
    >>> r = dpywt.fswavedecn(x, 'haar', levels=(3, 2), axes=(1, 2))
    >>> r.coeffs.chunks[:2], r.levels, r[(1, 2)].shape
    (((2, 2, 2), (64,)), [3, 2], (6, 8, 24))
    >>> want = sigmex.pywt.fswavedecn(x.compute(), 'haar', levels=(3, 2), axes=(1, 2))
    >>> np.array_equal(r.coeffs.compute(), want.coeffs)
    True
"""
_MRA = """
    >>> import dask.array as da, numpy as np
    >>> import sigmex.pywt, sigmex.dask.pywt as dpywt
    >>> x = da.from_array(np.random.default_rng(0).standard_normal((16, 256)), chunks=(4, 64))
    >>> parts = dpywt.mra(x, 'sym4', level=3)
    >>> len(parts), parts[0].chunks, np.array_equal(parts[1].compute(),
    ...                                             sigmex.pywt.mra(x.compute(), 'sym4', 3)[1])
    (4, ((4, 4, 4, 4), (256,)), True)
    >>> np.allclose(dpywt.imra(parts).compute(), x.compute())
    True
"""
_IMRA = """
    >>> import dask.array as da, numpy as np
    >>> import sigmex.dask.pywt as dpywt
    >>> parts = [da.ones((4, 6), chunks=2), da.arange(24.0, chunks=12).reshape(4, 6)]
    >>> y = dpywt.imra(parts)
    >>> y.chunks, float(y[1, 2].compute())
    (((2, 2), (2, 2, 2)), 9.0)
"""
_THRESHOLD = """
    >>> import dask.array as da, numpy as np
    >>> import sigmex.pywt, sigmex.dask.pywt as dpywt
    >>> x = da.from_array(np.arange(-4.0, 8.0).reshape(3, 4), chunks=(1, 2))
    >>> y = dpywt.threshold(x, 2.0, 'hard')
    >>> y.chunks, np.array_equal(y.compute(), sigmex.pywt.threshold(x.compute(), 2.0, 'hard'))
    (((1, 1, 1), (2, 2)), True)
    >>> dpywt.threshold(x, np.array([1.0, 2.0, 3.0, 4.0]), 'soft').compute()[2]
    array([3., 3., 3., 3.])
"""
_THRESHOLD_FIRM = """
    >>> import dask.array as da, numpy as np
    >>> import sigmex.dask.pywt as dpywt
    >>> x = da.from_array(np.arange(0.0, 4.0, 0.5), chunks=3)
    >>> dpywt.threshold_firm(x, 1, 2).compute()
    array([0. , 0. , 0. , 1. , 2. , 2.5, 3. , 3.5])
"""


dwt = _forward(_pywt.dwt, "axis", -1)
downcoef = _forward(_pywt.downcoef, None, None, _DOWNCOEF)
wavedec = _forward(_pywt.wavedec, "axis", -1)
mra = _forward(_pywt.mra, "axis", -1, _MRA)
fswavedecn = _forward(_pywt.fswavedecn, "axes", None, _FSWAVEDECN)
swt = _forward(_pywt.swt, "axis", -1)
dwt2 = _forward(_pywt.dwt2, "axes", (-2, -1))
wavedec2 = _forward(_pywt.wavedec2, "axes", (-2, -1))
swt2 = _forward(_pywt.swt2, "axes", (-2, -1))
dwtn = _forward(_pywt.dwtn, "axes", None)
wavedecn = _forward(_pywt.wavedecn, "axes", None)
swtn = _forward(_pywt.swtn, "axes", None)
idwt = _inverse(_pywt.idwt, "axis", -1, arrays=("cA", "cD"))
upcoef = _inverse(_pywt.upcoef, None, None, ("coeffs",), _UPCOEF)
waverec = _inverse(_pywt.waverec, "axis", -1)
iswt = _inverse(_pywt.iswt, "axis", -1)
idwt2 = _inverse(_pywt.idwt2, "axes", (-2, -1))
waverec2 = _inverse(_pywt.waverec2, "axes", (-2, -1))
iswt2 = _inverse(_pywt.iswt2, "axes", (-2, -1))
idwtn = _inverse(_pywt.idwtn, "axes", None)
waverecn = _inverse(_pywt.waverecn, "axes", None)
iswtn = _inverse(_pywt.iswtn, "axes", None)
imra = _inverse(_pywt.imra, None, (), ("mra_coeffs",), _IMRA,
               chunks="value by value, every axis in the first part's chunks")
_fswaverecn = _inverse(_pywt.fswaverecn, _fswaverecn_axes, None, ("fswavedecn_result",))
threshold = _elementwise(_pywt.threshold, ("data", "value", "substitute"), _THRESHOLD)
threshold_firm = _elementwise(_pywt.threshold_firm, ("data", "value_low", "value_high"),
                              _THRESHOLD_FIRM)

__all__ = ["cwt", "downcoef", "dwt", "dwt2", "dwtn", "fswavedecn", "fswaverecn", "idwt",
           "idwt2", "idwtn", "imra", "iswt", "iswt2", "iswtn", "mra", "swt", "swt2", "swtn",
           "threshold", "threshold_firm", "upcoef", "wavedec", "wavedec2", "wavedecn",
           "waverec", "waverec2", "waverecn"]
