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
]
IDS = [c[0] for c in CASES]


def leaves(tree):
    if isinstance(tree, dict):
        return [v for k in sorted(tree) for v in leaves(tree[k])]
    if isinstance(tree, (list, tuple)):
        return [v for t in tree for v in leaves(t)]
    return [tree]


def shape_of(tree):
    """The nesting of a result, arrays replaced by their type's name."""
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
]


@pytest.mark.parametrize("call", [c[1] for c in REFUSED], ids=[c[0] for c in REFUSED])
def test_errors_come_when_the_graph_is_built_as_in_memory(call):
    x = np.zeros((4, 100))
    with pytest.raises(Exception) as want:
        call(pywt, x)
    with pytest.raises(Exception) as got:
        call(dpywt, da.from_array(x, chunks=(2, 10)))
    assert (type(got.value), str(got.value)) == (type(want.value), str(want.value))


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
