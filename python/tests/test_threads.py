"""Threads: every worker count gives the same bits, concurrent calls are safe, small calls
start no threads, and cached trig tables give the bits of fresh ones."""
import os
import subprocess
import sys
import textwrap
from concurrent.futures import ThreadPoolExecutor

import numpy as np
import pytest

import sigmex
from sigmex import _sigmex
from cases import CASES
from conftest import DB4, HAAR, assert_same_bits


@pytest.fixture
def every_call_threaded():
    """Calls too small to be worth threads get them all the same, so that small cases reach
    the code that shares work out."""
    before = _sigmex.set_thread_work_scale(0.0)
    yield
    _sigmex.set_thread_work_scale(before)


def _flat(r):
    return r if isinstance(r, tuple) else (r,)


@pytest.mark.parametrize("name,make", CASES, ids=[c[0] for c in CASES])
def test_every_worker_count_gives_the_same_bits(name, make):
    call, _ = make(np.random.default_rng(11))
    one = _flat(call(1))
    for workers in (2, 3, -1):
        for a, b in zip(_flat(call(workers)), one):
            assert_same_bits(a, b)


@pytest.mark.parametrize("name,make", CASES, ids=[c[0] for c in CASES])
def test_tiny_calls_on_many_threads_give_the_same_bits(name, make, every_call_threaded):
    call, _ = make(np.random.default_rng(12))
    one = _flat(call(1))
    for workers in (2, 3, 8, -1):
        for a, b in zip(_flat(call(workers)), one):
            assert_same_bits(a, b)


# Signals side by side along a leading axis, the levels shared by rows: tall and short
# blocks, blocks fewer and more than the threads, column counts off the cache line and past
# a tile, levels from beyond the depth to below 0.
SIDE_BY_SIDE = [
    # shape, axis, L, taps
    ((4096, 24), 0, 3, DB4),
    ((256, 9), 0, 0, DB4),
    ((16, 9), 0, 2, DB4),
    ((64, 1030), 0, 2, DB4),
    ((2, 8), 0, 0, HAAR),
    ((1, 16), 0, 0, DB4),
    ((32, 8), 0, 9, DB4),
    ((128, 8), 0, -3, np.arange(1.0, 21.0)),
    ((3, 64, 10), 1, 1, DB4),
    ((40, 16, 8), 1, 2, HAAR),
]


@pytest.mark.parametrize("shape,axis,L,h", SIDE_BY_SIDE, ids=[str(c[:3]) for c in SIDE_BY_SIDE])
@pytest.mark.parametrize("forced", [False, True], ids=["by work", "forced"])
def test_signals_side_by_side_give_every_column_its_own_bits(shape, axis, L, h, forced):
    x = np.random.default_rng(sum(shape)).standard_normal(shape)
    before = _sigmex.set_thread_work_scale(0.0 if forced else 1.0)
    try:
        w = sigmex.circ_split(x, L, h, axis=axis)
        back = sigmex.circ_join(w, max(L, 0), h, axis=axis)
        for workers in (2, 5, 8):
            assert_same_bits(sigmex.circ_split(x, L, h, axis=axis, workers=workers), w)
            assert_same_bits(sigmex.circ_join(w, max(L, 0), h, axis=axis, workers=workers), back)
    finally:
        _sigmex.set_thread_work_scale(before)
    # Against each signal transformed alone, contiguous.
    signals = np.moveaxis(x, axis, -1).reshape(-1, shape[axis])
    alone = np.moveaxis(w, axis, -1).reshape(-1, shape[axis])
    for k in range(0, len(signals), max(1, len(signals) // 7)):
        assert_same_bits(alone[k], sigmex.circ_split(signals[k].copy(), L, h))


def test_strided_tables_over_threads_fill_whole_cache_lines(every_call_threaded):
    # Along axis 0 the table's slices lie side by side; groups of them per thread.
    x = np.random.default_rng(6).standard_normal((64, 70))
    for f in (sigmex.shift_split, sigmex.packet_split):
        want = f(x, 3, DB4, axis=0)
        assert_same_bits(f(x, 3, DB4, axis=0, workers=6), want)


def test_small_calls_start_no_threads():
    # A fresh process: its pool has no threads until a call is worth some.
    script = textwrap.dedent("""
        import os, numpy as np, sigmex
        from sigmex import _sigmex
        def threads():
            return len(os.listdir("/proc/self/task"))
        start = threads()
        x = np.ones((64, 16))
        sigmex.circ_split(x, 2, sigmex.filter("db4"), axis=0, workers=8)
        sigmex.cos_two(np.ones((8, 64)), workers=8)
        sigmex.form_magnitude(*[np.ones((8, 8))] * 4, workers=-1)
        small = threads()
        _sigmex.set_thread_work_scale(0.0)
        sigmex.circ_split(x, 2, sigmex.filter("db4"), axis=0, workers=8)
        print(start, small, threads())
    """)
    env = dict(os.environ, PYTHONPATH=os.pathsep.join(sys.path))
    out = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True,
                         env=env, check=True).stdout.split()
    start, small, forced = map(int, out)
    assert small == start
    assert forced > start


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
