"""sigmex for Dask arrays: the functions of ``sigmex``, lazily, block by block.

The transform axis (both axes of an image) must lie in one chunk: an array chunked along it
is rechunked so that it does, or refused with a clear error when one signal alone would
exceed Dask's chunk-size limit (``dask.config`` ``array.chunk-size``). The other axes stay
chunked, and each block runs the in-memory function, so the result equals the in-memory
call bit for bit. Arguments are checked when the graph is built, with the in-memory
function's errors. ``sigmex.dask.pywt`` does the same for the transforms of ``sigmex.pywt``
(``wavedec``, ``dwt2``, ``swtn``, ``cwt``, ...).

>>> import dask.array as da, numpy as np, sigmex, sigmex.dask
>>> x = da.random.RandomState(0).standard_normal((64, 1024), chunks=(16, 256))
>>> h = [2 ** -0.5, 2 ** -0.5]
>>> w = sigmex.dask.circ_split(x, 3, h)
>>> w.chunks[1], np.array_equal(w.compute(), sigmex.circ_split(x.compute(), 3, h))
((1024,), True)
"""
import functools
import sys

import dask
import dask.array as da
import numpy as np
from dask.utils import parse_bytes

import sigmex as _np_sigmex
from ._checks import MESSAGES, OPERATIONS, axis_index, numeric_array, two_axes


def _kind_of_blocks(op):
    """How the output of a module relates to its input blocks, from its descriptor: tables out
    of signals, signals out of tables, images, fields (the total-variation kernels and the
    projection, made below one by one) or signals out of signals.

    >>> _kind_of_blocks(OPERATIONS["ShiftSplit"]), _kind_of_blocks(OPERATIONS["CircSplit2D"])
    ('to_table', 'image')
    """
    roles = {a["role"] for a in op["arguments"]}
    if "field" in roles or op["line"] == "elements":
        return "fields"
    if "table" in roles:
        return "from_table"
    if op["outputs"][0]["shape"] == "table":
        return "to_table"
    if op["length"] == "square_dyadic":
        return "image"
    return "signal"


_BLOCKS = {name: _kind_of_blocks(OPERATIONS[module]) for name, module in
           _np_sigmex.MODULES.items()}
_SIGNAL = [name for name, kind in _BLOCKS.items() if kind == "signal"]
_TO_TABLE = [name for name, kind in _BLOCKS.items() if kind == "to_table"]
_FROM_TABLE = [name for name, kind in _BLOCKS.items() if kind == "from_table"]
_IMAGE = [name for name, kind in _BLOCKS.items() if kind == "image"]


def _limit():
    return parse_bytes(dask.config.get("array.chunk-size"))


def _whole(x, axes, name):
    """``x`` with each of ``axes`` in one chunk (the others 'auto'), or a clear error."""
    if all(len(x.chunks[a]) == 1 for a in axes):
        return x
    one = x.dtype.itemsize * int(np.prod([x.shape[a] for a in axes]))
    if one > _limit():
        raise ValueError(
            "sigmex.dask.%s: one signal along axis %s holds %d bytes, more than the chunk-size "
            "limit of %d bytes (dask.config 'array.chunk-size'); raise the limit or pass an "
            "array with that axis in one chunk" % (name, tuple(axes), one, _limit()))
    target = {a: (-1 if a in axes else "auto") for a in range(x.ndim)}
    return x.rechunk(target)


def _probe(x, axes):
    """A zero array with the shape of one signal (every batch axis of length 1)."""
    return np.zeros([x.shape[a] if a in axes else 1 for a in range(x.ndim)])


def _refuse_class(a, name, index=0, allow_complex=False):
    """The in-memory class checks on an empty array of ``a``'s kind: text, objects and masked
    arrays raise the module's error when the graph is built, not when a block runs."""
    module = _np_sigmex.MODULES.get(name) or _np_sigmex.FUNCTIONS[name]
    message = MESSAGES[module].get("argumentClass")
    empty = np.empty(0, dtype=a.dtype)
    if isinstance(getattr(a, "_meta", None), np.ma.MaskedArray):
        empty = np.ma.masked_array(empty)
    numeric_array(empty, module, index, name, allow_complex=allow_complex, class_message=message)


def _as_dask(x, name):
    a = da.asarray(x)
    if np.iscomplexobj(np.empty(0, dtype=a.dtype)):
        raise TypeError("sigmex.dask requires real input; the imaginary part would be dropped")
    _refuse_class(a, name)
    return a.astype(np.float64) if a.dtype != np.float64 else a


def _slice_function(name, to_table):
    """Signals along the axis in, signals (or, to_table, tables) along it out."""
    func = getattr(_np_sigmex, name)

    @functools.wraps(func)
    def lazy(x, *args, axis=-1, workers=1):
        x = _as_dask(x, name)
        ax = axis_index(axis, x.ndim)
        run = functools.partial(func, axis=ax, workers=workers)
        probe = run(_probe(x, [ax]), *args)  # checks the arguments now, with the module errors
        x = _whole(x, [ax], name)
        if to_table:
            chunks = x.chunks[:ax] + ((probe.shape[ax],), x.chunks[ax]) + x.chunks[ax + 1:]
            extra = {"new_axis": ax}
        else:
            chunks = x.chunks[:ax] + ((probe.shape[ax],),) + x.chunks[ax + 1:]
            extra = {}
        return x.map_blocks(lambda b: run(b, *args), chunks=chunks, dtype=np.float64,
                            meta=np.empty((0,) * probe.ndim), **extra)
    return lazy


def _from_table_function(name):
    func = getattr(_np_sigmex, name)

    @functools.wraps(func)
    def lazy(t, *args, axis=-1, workers=1):
        t = _as_dask(t, name)
        if t.ndim == 1:
            t = t[np.newaxis, :]
        ax = axis_index(axis, t.ndim)
        run = functools.partial(func, axis=ax, workers=workers)
        if ax > 0:
            run(_probe(t, [ax - 1, ax]), *args)
        else:
            run(np.zeros(t.shape[:1]), *args)  # raises the in-memory function's error
        t = _whole(t, [ax - 1, ax], name)
        chunks = t.chunks[:ax - 1] + t.chunks[ax:]
        return t.map_blocks(lambda b: run(b, *args), chunks=chunks, drop_axis=ax - 1,
                            dtype=np.float64, meta=np.empty((0,) * (t.ndim - 1)))
    return lazy


def _image_function(name, outputs=1, fields=1, pointwise=False):
    func = getattr(_np_sigmex, name)

    @functools.wraps(func)
    def lazy(*args, axes=(-2, -1), workers=1):
        arrays = [_dask_field(a, name, k) for k, a in enumerate(args[:fields])]
        rest = args[fields:]
        r, c = two_axes(axes, arrays[0].ndim)
        run = functools.partial(func, axes=(r, c), workers=workers)
        run(*(_probe(a, [r, c]).astype(a.dtype) for a in arrays), *rest)
        if not pointwise:
            arrays = [_whole(a, [r, c], name) for a in arrays]
        if outputs == 1:
            return da.map_blocks(lambda *b: run(*b, *rest), *arrays, dtype=arrays[0].dtype)
        return tuple(da.map_blocks(lambda *b, k=k: run(*b, *rest)[k], *arrays,
                                   dtype=arrays[0].dtype) for k in range(outputs))
    return lazy


def _dask_field(a, name, index):
    a = da.asarray(a)
    _refuse_class(a, name, index, allow_complex=True)
    kind = np.complex128 if np.iscomplexobj(np.empty(0, dtype=a.dtype)) else np.float64
    return a.astype(kind) if a.dtype != kind else a


def norm_ball_proj(v, n, z, lambda0, *, axis=-1, workers=1):
    """``sigmex.norm_ball_proj`` for Dask arrays: (x, lambda, passes), each lazy."""
    v = _as_dask(v, "norm_ball_proj")
    ax = axis_index(axis, v.ndim)
    run = functools.partial(_np_sigmex.norm_ball_proj, axis=ax, workers=workers)
    k = run(np.ones([v.shape[a] if a == ax else 1 for a in range(v.ndim)]), n, z, lambda0)[0]
    v = _whole(v, [ax], "norm_ball_proj")
    chunks = list(v.chunks)
    chunks[ax] = (k.shape[ax],)
    x = v.map_blocks(lambda b: run(b, n, z, lambda0)[0], chunks=tuple(chunks), dtype=np.float64)
    rest = [v.map_blocks(lambda b, i=i: run(b, n, z, lambda0)[i], drop_axis=ax, dtype=np.float64)
            for i in (1, 2)]
    return (x, *rest)


def denoise(x, wavelet, *, axis=-1, axes=(-2, -1), workers=1, **options):
    """``sigmex.denoise`` for Dask arrays, lazily: every slice along ``axis`` (every image in
    ``axes`` with ``transform='2d'``) is denoised on its own, as in memory. The keywords are
    those of ``sigmex.denoise``, but for ``return_sigma``."""
    if "return_sigma" in options:
        raise TypeError("sigmex.dask.denoise gives the denoised array only: use sigmex.denoise "
                        "or sigmex.noise_level for the noise levels")
    x = _as_dask(x, "denoise")
    run = functools.partial(_np_sigmex.denoise, axis=axis, axes=axes, workers=workers, **options)
    transform = options.get("transform", "ti")
    if isinstance(transform, str) and transform.lower() == "2d":
        if x.ndim < 2:
            run(np.zeros((1,) * x.ndim), wavelet)  # raises the in-memory function's error
        keep = list(two_axes(axes, x.ndim))
    else:
        keep = [axis_index(axis, x.ndim)]
    run(_probe(x, keep), wavelet)  # checks the arguments now, with the function's errors
    x = _whole(x, keep, "denoise")
    return x.map_blocks(lambda b: run(b, wavelet), dtype=np.float64,
                        meta=np.empty((0,) * x.ndim))


for _name in _SIGNAL:
    globals()[_name] = _slice_function(_name, False)
for _name in _TO_TABLE:
    globals()[_name] = _slice_function(_name, True)
for _name in _FROM_TABLE:
    globals()[_name] = _from_table_function(_name)
for _name in _IMAGE:
    globals()[_name] = _image_function(_name, fields=1)
form_gradient = _image_function("form_gradient", outputs=2, fields=1)
form_divergence = _image_function("form_divergence", fields=4)
form_shrinkage = _image_function("form_shrinkage", outputs=2, fields=4, pointwise=True)
form_magnitude = _image_function("form_magnitude", fields=4, pointwise=True)

__all__ = sorted(_np_sigmex.MODULES) + ["denoise"]

# sigmex.pywt's transforms as sigmex.dask.pywt, importable as a module of its own
# (``import sigmex.dask.pywt``) though sigmex.dask is one file; imported last, as it uses
# the helpers above.
from . import _dask_pywt as pywt  # noqa: E402
sys.modules[__name__ + ".pywt"] = pywt
