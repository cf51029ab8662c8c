"""sigmex.dask on a local cluster of two worker processes on loopback: chunked results
equal the in-memory ones bit for bit, also when a worker process dies mid-computation."""
import os
import signal
import time

import numpy as np
import pytest

import sigmex
from conftest import DB4, assert_same_bits

da = pytest.importorskip("dask.array")
distributed = pytest.importorskip("distributed")
import sigmex.dask as sd  # noqa: E402

pytestmark = pytest.mark.timeout(240)


@pytest.fixture(scope="module")
def client():
    cluster = distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                       host="127.0.0.1", dashboard_address=None,
                                       silence_logs=50)
    c = distributed.Client(cluster, timeout=60)
    yield c
    c.close()
    cluster.close()


def signals():
    x = np.random.default_rng(21).standard_normal((96, 2048))
    return x, da.from_array(x, chunks=(8, 512))  # chunked along the transform axis too


CHUNKED = [
    ("circ_split", lambda m, x: m.circ_split(x, 3, DB4)),
    ("shift_split", lambda m, x: m.shift_split(x, 6, DB4)),
    ("packet_join", lambda m, x: m.packet_join(m.packet_split(x, 3, DB4), DB4)),
    ("cos_two axis 0", lambda m, x: m.cos_two(x.T, axis=0)),
    ("local_cos_split", lambda m, x: m.local_cos_split(x, 2)),
    ("circ_split_2d", lambda m, x: m.circ_split_2d(x[:64, :64], 2, DB4)),
    ("hadamard", lambda m, x: m.hadamard(x)),
    ("denoise", lambda m, x: m.denoise(x[:, :2000], "sym4")),
    ("denoise axis 0", lambda m, x: m.denoise(x.T, "db2", axis=0, method="bayes",
                                              transform="decimated")),
    ("denoise 2d", lambda m, x: m.denoise(x[:60, :50], "db2", transform="2D")),
]


@pytest.mark.parametrize("name,f", CHUNKED, ids=[c[0] for c in CHUNKED])
def test_chunked_transform_equals_in_memory(client, name, f):
    x, dx = signals()
    got = client.compute(f(sd, dx)).result(timeout=120)
    assert_same_bits(got, f(sigmex, x))


def test_errors_come_when_the_graph_is_built():
    with pytest.raises(sigmex.Error, match="CircSplit requires dyadic length"):
        sd.circ_split(da.zeros((4, 12), chunks=2), 1, DB4)
    with pytest.raises(sigmex.Error, match="sigmex_denoise knows no filter 'db99'"):
        sd.denoise(da.zeros((4, 12), chunks=2), "db99")


@pytest.mark.parametrize("call, identifier, message", [
    (lambda: sd.cos_two(da.from_array(np.array(list("1234")), chunks=2)),
     "sigmex:cos_two:argumentClass", "cos_two requires argument 1 to be a full double array"),
    (lambda: sd.circ_split(da.from_array(np.ma.masked_array(np.ones(8)), chunks=4), 1, DB4),
     "sigmex:CircSplit:argumentClass", "CircSplit requires argument 1 to be a full double array"),
    (lambda: sd.form_magnitude(*[da.zeros((4, 4))] * 3,
                               da.from_array(np.zeros((4, 4), dtype=object), chunks=2)),
     "sigmex:Form_Magnitude:argumentClass",
     "Form_Magnitude requires argument 4 to be a full double array"),
    (lambda: sd.denoise(da.from_array(np.array([b"1", b"2"]), chunks=1), "haar"),
     "sigmex:sigmex_denoise:argumentClass",
     "sigmex_denoise requires X to be a real full double array"),
])
def test_text_objects_and_masked_arrays_are_refused_when_the_graph_is_built(call, identifier,
                                                                            message):
    with pytest.raises(sigmex.ArgumentTypeError) as got:
        call()
    assert (str(got.value), got.value.identifier) == (message, identifier)


def test_too_long_a_signal_for_one_chunk_is_refused():
    import dask
    with dask.config.set({"array.chunk-size": "4KiB"}):
        with pytest.raises(ValueError, match="chunk-size limit"):
            sd.cos_two(da.zeros((4, 1024), chunks=(4, 256)))


def _pause(block):
    time.sleep(0.25)
    return block


def test_a_killed_worker_loses_nothing(client):
    x = np.random.default_rng(33).standard_normal((128, 4096))
    dx = da.from_array(x, chunks=(4, 4096)).map_blocks(_pause, dtype=np.float64)
    future = client.compute(sd.circ_split(dx, 2, DB4))
    deadline = time.monotonic() + 60
    while not any(client.processing().values()):
        assert time.monotonic() < deadline, "no task started"
        time.sleep(0.05)
    time.sleep(0.5)
    pids = client.run(os.getpid)
    victim = sorted(pids)[0]
    os.kill(pids[victim], signal.SIGKILL)
    got = future.result(timeout=180)
    assert_same_bits(got, sigmex.circ_split(x, 2, DB4))
    assert set(client.run(os.getpid).values()).isdisjoint({pids[victim]})
