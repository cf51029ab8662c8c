"""Errors survive pickling: copied, through process pools and from Dask workers, every
exception type of the package comes back with its type, message, identifier, notes and any
other attribute."""
import copy
import multiprocessing
import pickle
from concurrent.futures import ProcessPoolExecutor

import numpy as np
import pytest

import sigmex
from conftest import DB4


def _made_by_hand():
    e = sigmex.Error("made by hand", "sigmex:Made:byHand")
    e.found = {"length": 7}
    raise e


# Each raises one kind of error; a worker process runs them by index.
RAISING = [
    ("length, with notes", lambda: sigmex.circ_split(np.ones((1024, 3)), 3, DB4)),
    ("class, a TypeError too", lambda: sigmex.cos_two(np.array(["1", "2", "3", "4"]))),
    ("a toolbox function", lambda: sigmex.denoise(np.ones(8), "db99")),
    ("another attribute", _made_by_hand),
]


def raise_case(index):
    RAISING[index][1]()


def caught(index):
    with pytest.raises(sigmex.Error) as got:
        raise_case(index)
    return got.value


def assert_same_error(got, expected):
    assert type(got) is type(expected)
    assert (str(got), got.args, got.identifier) == (str(expected), expected.args,
                                                    expected.identifier)
    assert vars(got) == vars(expected)  # notes and any other attribute


def test_every_exception_type_of_the_package_has_a_case():
    exported = {v for v in vars(sigmex).values()
                if isinstance(v, type) and issubclass(v, BaseException)}
    assert {type(caught(i)) for i in range(len(RAISING))} == exported
    assert caught(0).__notes__  # so the notes travel too


@pytest.mark.parametrize("index", range(len(RAISING)), ids=[r[0] for r in RAISING])
def test_errors_pickle_and_copy_whole(index):
    e = caught(index)
    for protocol in range(pickle.HIGHEST_PROTOCOL + 1):
        assert_same_error(pickle.loads(pickle.dumps(e, protocol)), e)
    assert_same_error(copy.copy(e), e)
    assert_same_error(copy.deepcopy(e), e)


@pytest.fixture(scope="module")
def spawn():
    return multiprocessing.get_context("spawn")


@pytest.mark.timeout(120)
def test_errors_come_back_whole_from_process_pools(spawn):
    with ProcessPoolExecutor(max_workers=1, mp_context=spawn) as pool:
        futures = [pool.submit(raise_case, i) for i in range(len(RAISING))]
        for i, f in enumerate(futures):
            assert_same_error(f.exception(timeout=60), caught(i))
    with spawn.Pool(1) as pool:
        for i in range(len(RAISING)):
            with pytest.raises(sigmex.Error) as got:
                pool.apply_async(raise_case, (i,)).get(timeout=60)
            assert_same_error(got.value, caught(i))


@pytest.mark.timeout(240)
def test_errors_come_back_whole_from_dask_workers():
    dask = pytest.importorskip("dask")
    distributed = pytest.importorskip("distributed")
    with distributed.LocalCluster(n_workers=1, threads_per_worker=1, processes=True,
                                  host="127.0.0.1", dashboard_address=None,
                                  silence_logs=50) as cluster:
        with distributed.Client(cluster, timeout=60) as client:
            for i in range(len(RAISING)):
                future = client.submit(raise_case, i, pure=False)
                assert_same_error(future.exception(timeout=60), caught(i))
    # Dask's own process scheduler, without a cluster
    for i in range(len(RAISING)):
        with pytest.raises(sigmex.Error) as got:
            dask.delayed(raise_case)(i).compute(scheduler="processes", num_workers=1)
        assert_same_error(got.value, caught(i))
