"""sigmex.dask.pywt: on arrays chunked along every axis, each transform and its inverse equal
the in-memory sigmex.pywt call bit for bit, with the synchronous scheduler and on a local
cluster of two worker processes; errors come when the graph is built."""
import dask
import numpy as np
import pytest

import sigmex.pywt as pywt

da = pytest.importorskip("dask.array")
import sigmex.dask.pywt as dpywt  # noqa: E402

pytestmark = pytest.mark.timeout(240)
RNG = np.random.default_rng(27)


def data(shape, dtype=np.float64):
    x = RNG.standard_normal(shape)
    if np.dtype(dtype).kind == "c":
        x = x + 1j * RNG.standard_normal(shape)
    return x.astype(dtype)


# (id, data, chunks, forward, inverse or None); each call takes the module (sigmex.pywt or
# sigmex.dask.pywt) and the data or the forward call's result. Chunks cut the transform axes
# too, so that every case rechunks.
CASES = [
    ("dwt/idwt periodization", data((6, 301)), (4, 100),
     lambda m, x: m.dwt(x, "db4", "periodization"),
     lambda m, c: m.idwt(*c, "db4", "periodization")),
    ("dwt/idwt float32 axis 0", data((70, 5), np.float32), (16, 2),
     lambda m, x: m.dwt(x, "sym5", axis=0), lambda m, c: m.idwt(c[0], c[1], "sym5", axis=0)),
    ("wavedec/waverec 1000 db4 level 5", data((9, 1000)), (3, 256),
     lambda m, x: m.wavedec(x, "db4", level=5), lambda m, c: m.waverec(c, "db4")),
    ("wavedec/waverec complex reflect axis 0", data((257, 4), np.complex128), (64, 3),
     lambda m, x: m.wavedec(x, "coif2", "reflect", axis=0),
     lambda m, c: m.waverec(c, "coif2", "reflect", axis=0)),
    ("dwt2/idwt2 batch of images", data((5, 33, 38)), (2, 16, 16),
     lambda m, x: m.dwt2(x, "bior2.2"), lambda m, c: m.idwt2(c, "bior2.2")),
    ("wavedec2/waverec2 axes (0, 2) smooth", data((40, 3, 31)), (16, 2, 8),
     lambda m, x: m.wavedec2(x, "db2", "smooth", level=2, axes=(0, 2)),
     lambda m, c: m.waverec2(c, "db2", "smooth", axes=(0, 2))),
    ("dwtn/idwtn axes (1, 2) complex64", data((4, 17, 12), np.complex64), (3, 8, 5),
     lambda m, x: m.dwtn(x, "haar", "antisymmetric", axes=(1, 2)),
     lambda m, c: m.idwtn(c, "haar", "antisymmetric", axes=(1, 2))),
    ("wavedecn/waverecn per-axis wavelets", data((6, 24, 20)), (4, 10, 10),
     lambda m, x: m.wavedecn(x, ["db2", "sym3"], ["zero", "periodic"], level=2, axes=(2, 1)),
     lambda m, c: m.waverecn(c, ["db2", "sym3"], ["zero", "periodic"], axes=(2, 1))),
    ("swt/iswt trim_approx norm", data((5, 64)), (2, 16),
     lambda m, x: m.swt(x, "sym4", level=3, trim_approx=True, norm=True),
     lambda m, c: m.iswt(c, "sym4", norm=True)),
    ("swt/iswt float32 start_level", data((32, 3), np.float32), (8, 2),
     lambda m, x: m.swt(x, "db3", level=2, start_level=1, axis=0), None),
    ("swt2/iswt2", data((3, 16, 24)), (2, 8, 8),
     lambda m, x: m.swt2(x, "db2", level=2), lambda m, c: m.iswt2(c, "db2")),
    ("swtn/iswtn axes (0, 2)", data((16, 3, 8)), (4, 2, 4),
     lambda m, x: m.swtn(x, "haar", level=2, axes=(0, 2)),
     lambda m, c: m.iswtn(c, "haar", axes=(0, 2))),
    ("cwt conv morl", data((5, 300)), (2, 128),
     lambda m, x: m.cwt(x, np.arange(1, 12), "morl")[0], None),
    ("cwt fft complex wavelet axis 0", data((400, 3), np.float32), (128, 2),
     lambda m, x: m.cwt(x, [1.5, 4, 30], "cmor1.5-1.0", method="fft", axis=0)[0], None),
    ("wavedec/waverec dmey", data((3, 500)), (2, 128),
     lambda m, x: m.wavedec(x, "dmey", level=2), lambda m, c: m.waverec(c, "dmey")),
    ("downcoef/upcoef detail level 3", data(1000), (250,),
     lambda m, x: m.downcoef("d", x, "db4", level=3),
     lambda m, c: m.upcoef("d", c, "db4", level=3, take=1000)),
    ("downcoef/upcoef complex periodization, by keyword", data(300, np.complex128), (64,),
     lambda m, x: m.downcoef(part="a", data=x, wavelet="dmey", mode="periodization", level=2),
     lambda m, c: m.upcoef("a", coeffs=c, wavelet="dmey", level=2)),
    ("mra/imra swt float32 axis 0", data((64, 5), np.float32), (16, 2),
     lambda m, x: m.mra(x, "sym4", 3, axis=0), lambda m, c: m.imra(c)),
    ("mra/imra dwt reflect", data((4, 301)), (2, 100),
     lambda m, x: m.mra(x, "db2", 2, transform="dwt", mode="reflect"), lambda m, c: m.imra(c)),
    ("fswavedecn/fswaverecn per-axis axes (2, 0)", data((20, 3, 33)), (8, 2, 16),
     lambda m, x: m.fswavedecn(x, ["db2", "haar"], ["symmetric", "zero"], [2, 1], (2, 0)),
     lambda m, r: m.fswaverecn(r)),
    ("threshold soft complex, a value per column", data((6, 8), np.complex128), (4, 3),
     lambda m, x: m.threshold(x, np.linspace(0.1, 2, 8), "soft"), None),
    ("threshold hard with a substitute", data((9, 10)), (4, 4),
     lambda m, x: m.threshold(x, 0.5, "hard", substitute=-1), None),
    ("threshold_firm float32", data(30, np.float32), (7,),
     lambda m, x: m.threshold_firm(x, 0.3, 1.2), None),
]
IDS = [c[0] for c in CASES]


def leaves(tree):
    if isinstance(tree, pywt.FswavedecnResult):
        return [tree.coeffs]
    if isinstance(tree, dict):
        return [v for k in sorted(tree) for v in leaves(tree[k])]
    if isinstance(tree, (list, tuple)):
        return [v for t in tree for v in leaves(t)]
    return [tree]


def shape_of(tree):
    """The nesting of a result, arrays replaced by their type's name."""
    if isinstance(tree, pywt.FswavedecnResult):
        return ("FswavedecnResult", tree.coeff_slices, tree.axes, tree.wavelet_names, tree.modes)
    if isinstance(tree, dict):
        return {k: shape_of(v) for k, v in tree.items()}
    if isinstance(tree, (list, tuple)):
        return type(tree)(shape_of(t) for t in tree)
    return "array"


def assert_same_bits(got, want):
    """Same shape, dtype and bits (float32 and complex too)."""
    got, want = np.asarray(got), np.asarray(want)
    assert (got.shape, got.dtype) == (want.shape, want.dtype)
    assert np.ascontiguousarray(got).tobytes() == np.ascontiguousarray(want).tobytes(), \
        "values differ: max |a-b| = %r" % np.max(np.abs(got - want))


def assert_same_tree(got, want):
    assert shape_of(got) == shape_of(want)
    for g, w in zip(leaves(got), leaves(want)):
        assert_same_bits(g, w)


@pytest.mark.parametrize("name,x,chunks,forward,inverse", CASES, ids=IDS)
def test_equals_the_in_memory_call(name, x, chunks, forward, inverse):
    dx = da.from_array(x, chunks=chunks)
    lazy = forward(dpywt, dx)
    assert all(isinstance(a, da.Array) for a in leaves(lazy))
    want = forward(pywt, x)
    with dask.config.set(scheduler="synchronous"):
        assert_same_tree(dask.compute(lazy)[0], want)
        if inverse is not None:
            assert_same_bits(inverse(dpywt, lazy).compute(), inverse(pywt, want))
            # NumPy coefficients in, too (a Dask array out)
            assert_same_bits(inverse(dpywt, want).compute(), inverse(pywt, want))


def test_batch_axes_stay_chunked_and_each_block_runs_once():
    dx = da.from_array(data((64, 1000)), chunks=(16, 250))
    coeffs = dpywt.wavedec(dx, "db4", level=5)
    assert [c.chunks[0] for c in coeffs] == [(16, 16, 16, 16)] * 6
    graph = dict(dask.base.collections_to_dsk(coeffs))
    block_tasks = [k for k in graph
                   if isinstance(k, tuple) and k[0].startswith("pywt-wavedec-blocks-")]
    assert len(block_tasks) == 4


# Calls the in-memory function refuses, with PyWavelets' exception types.
REFUSED = [
    ("unknown wavelet", lambda m, x: m.wavedec(x, "db99")),
    ("level too high", lambda m, x: m.swt(x, "db2", level=3)),
    ("axis out of range", lambda m, x: m.dwt2(x, "db2", axes=(0, 2))),
    ("axis out of range, positionally", lambda m, x: m.wavedec(x, "db2", "zero", 2, -3)),
    ("continuous wavelet", lambda m, x: m.dwtn(x, "morl")),
    ("scale not positive", lambda m, x: m.cwt(x, [0, 1], "morl")),
    ("mode unknown", lambda m, x: m.idwt(x, x, "db1", "nearest")),
    ("downcoef of 2-D data", lambda m, x: m.downcoef("a", x, "db2")),
    ("upcoef part unknown", lambda m, x: m.upcoef("x", x[0], "db2")),
    ("mra swt in another mode", lambda m, x: m.mra(x, "db2", 1, mode="zero")),
    ("fswavedecn levels for other axes", lambda m, x: m.fswavedecn(x, "db2", levels=[1, 2, 3])),
    ("fswaverecn of an array", lambda m, x: m.fswaverecn(x)),
    ("threshold mode unknown", lambda m, x: m.threshold(x, 1, "medium")),
    ("threshold greater of complex data", lambda m, x: m.threshold(x + 1j, 1, "greater")),
]


@pytest.mark.parametrize("call", [c[1] for c in REFUSED], ids=[c[0] for c in REFUSED])
def test_errors_come_when_the_graph_is_built_as_in_memory(call):
    x = np.zeros((4, 100))
    with pytest.raises(Exception) as want:
        call(pywt, x)
    with pytest.raises(Exception) as got:
        call(dpywt, da.from_array(x, chunks=(2, 10)))
    assert (type(got.value), str(got.value)) == (type(want.value), str(want.value))


def test_value_by_value_functions_keep_every_chunk():
    x = data((12, 40))
    dx = da.from_array(x, chunks=(5, 7))
    values = da.from_array(np.linspace(0, 1, 40), chunks=20)
    parts = [dx, da.from_array(x[::-1], chunks=(3, 8))]
    calls = [(lambda m, d: m.threshold(d, 0.7, "garrote"), lambda d: d),
             (lambda m, d: m.threshold(d, values if m is dpywt else values.compute(), "less"),
              lambda d: d),
             (lambda m, d: m.threshold_firm(d, 0.2, 0.9), lambda d: d),
             (lambda m, d: m.imra(d), lambda d: parts if d is dx else [x, x[::-1]])]
    with dask.config.set(scheduler="synchronous"):
        for call, argument in calls:
            got = call(dpywt, argument(dx))
            assert got.chunks == dx.chunks
            assert_same_bits(got.compute(), call(pywt, argument(x)))


def test_coefficients_chunked_differently_line_up():
    cA, cD = pywt.dwt(data((12, 40)), "db2")
    got = dpywt.idwt(da.from_array(cA, chunks=(5, 7)), da.from_array(cD, chunks=(3, 21)), "db2")
    assert got.chunks[0] == (5, 5, 2)
    with dask.config.set(scheduler="synchronous"):
        assert_same_bits(got.compute(), pywt.idwt(cA, cD, "db2"))


def test_coefficients_of_different_batches_are_refused():
    with pytest.raises(ValueError, match="differ along the axes not transformed"):
        dpywt.idwt(da.zeros((3, 10), chunks=5), da.zeros((4, 10), chunks=5), "db1")


def test_too_long_a_signal_for_one_chunk_is_refused():
    with dask.config.set({"array.chunk-size": "4KiB"}):
        with pytest.raises(ValueError, match="sigmex.dask.pywt.wavedec: .*chunk-size limit"):
            dpywt.wavedec(da.zeros((4, 1024), chunks=(4, 256)), "db2")
        with pytest.raises(ValueError, match="sigmex.dask.pywt.waverec2: .*chunk-size limit"):
            dpywt.waverec2([da.zeros((2, 40, 40), chunks=(1, 10, 10))], "db2")
        long = da.zeros(1024, chunks=256)
        wide = da.zeros((2, 1024), chunks=(1, 256))
        result = pywt.fswavedecn(np.zeros((2, 1024)), "db2", axes=1)
        result.coeffs = da.from_array(result.coeffs, chunks=(1, 256))
        for name, call in [("downcoef", lambda: dpywt.downcoef("a", long, "db2")),
                           ("upcoef", lambda: dpywt.upcoef("d", long, "db2")),
                           ("mra", lambda: dpywt.mra(wide, "db2", 2)),
                           ("fswavedecn", lambda: dpywt.fswavedecn(wide, "db2", axes=1)),
                           ("fswaverecn", lambda: dpywt.fswaverecn(result))]:
            with pytest.raises(ValueError, match="sigmex.dask.pywt.%s: .*chunk-size limit" % name):
                call()


def test_on_a_local_cluster():
    distributed = pytest.importorskip("distributed")
    cluster = distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                       host="127.0.0.1", dashboard_address=None,
                                       silence_logs=50)
    with cluster, distributed.Client(cluster, timeout=60) as client:
        lazy, want = [], []
        for _, x, chunks, forward, inverse in CASES:
            c = forward(dpywt, da.from_array(x, chunks=chunks))
            lazy.append(c if inverse is None else (c, inverse(dpywt, c)))
            w = forward(pywt, x)
            want.append(w if inverse is None else (w, inverse(pywt, w)))
        got = client.compute(lazy, sync=True)
    for g, w in zip(got, want):
        assert_same_tree(g, w)
