"""Threads: every worker count gives the same bits, concurrent calls are safe, and cached
trig tables give the bits of fresh ones."""
from concurrent.futures import ThreadPoolExecutor

import numpy as np
import pytest

import sigmex
from cases import CASES
from conftest import DB4, assert_same_bits


def _flat(r):
    return r if isinstance(r, tuple) else (r,)


@pytest.mark.parametrize("name,make", CASES, ids=[c[0] for c in CASES])
def test_every_worker_count_gives_the_same_bits(name, make):
    call, _ = make(np.random.default_rng(11))
    one = _flat(call(1))
    for workers in (2, 3, -1):
        for a, b in zip(_flat(call(workers)), one):
            assert_same_bits(a, b)


@pytest.mark.parametrize("signals", [64, 70])  # 70: the last thread's columns fewer
def test_strided_batches_over_threads(signals):
    x = np.random.default_rng(5).standard_normal((1024, signals))
    serial = sigmex.circ_split(x, 2, DB4, axis=0)
    assert_same_bits(sigmex.circ_split(x, 2, DB4, axis=0, workers=4), serial)
    assert_same_bits(sigmex.circ_join(serial, 2, DB4, axis=0, workers=-1),
                     sigmex.circ_join(serial, 2, DB4, axis=0))


def test_concurrent_calls_from_python_threads():
    rng = np.random.default_rng(9)
    inputs = [rng.standard_normal((16, 256)) for _ in range(12)]
    jobs = [
        lambda x: sigmex.circ_split(x, 3, DB4, workers=2),
        lambda x: sigmex.cos_two(x),
        lambda x: sigmex.sin_three(x, workers=2),
        lambda x: sigmex.shift_split(x, 5, DB4),
        lambda x: sigmex.local_cos_split(x, 3),
        lambda x: sigmex.hadamard(x),
        lambda x: sigmex.denoise(x, DB4, workers=2),
    ]
    expected = [[job(x) for x in inputs] for job in jobs]
    with ThreadPoolExecutor(max_workers=8) as pool:
        futures = [[pool.submit(job, x) for x in inputs] for job in jobs for _ in range(3)]
        for k, row in enumerate(futures):
            for got, want in zip((f.result(timeout=60) for f in row), expected[k // 3]):
                assert_same_bits(got, want)


def test_cached_trig_tables_give_fresh_bits():
    x = np.random.default_rng(2).standard_normal((3, 1024))
    funcs = (sigmex.cos_two, sigmex.sin_two, sigmex.cos_three, sigmex.sin_three)
    sigmex.trig_cache_clear()
    fresh = [f(x) for f in funcs]  # the first builds the table, the others reuse it
    for f, want in zip(funcs, fresh):
        sigmex.trig_cache_clear()
        assert_same_bits(f(x), want)
        assert_same_bits(f(x), want)


def test_trig_cache_stays_bounded():
    sigmex.trig_cache_clear()
    for m in range(1, 25):
        sigmex.cos_two(np.ones(2 ** min(m, 18)))
    held, limit = sigmex.trig_cache_info()
    assert 0 < held <= limit


def test_concurrent_first_use_of_a_length():
    x = np.random.default_rng(4).standard_normal((4, 4096))
    want = sigmex.cos_three(x)
    for _ in range(5):
        sigmex.trig_cache_clear()
        with ThreadPoolExecutor(max_workers=6) as pool:
            for got in pool.map(lambda _: sigmex.cos_three(x), range(12)):
                assert_same_bits(got, want)
