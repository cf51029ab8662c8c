"""Large calls release the GIL while their kernels run: another Python thread keeps running
through them. (Small ones keep it, which only the benchmarks see.)"""
import sys
import threading
import time

import numpy as np
import pytest

import sigmex
import sigmex.pywt as sp

X = np.random.default_rng(5).standard_normal(1 << 22)
H = np.array(sp.Wavelet("db4").rec_lo)
CALLS = {"dwt": lambda: sp.dwt(X, "db4"), "idwt": lambda: sp.idwt(X, X, "db4"),
         "circ_split": lambda: sigmex.circ_split(X, 0, H)}


def longest_gap_while(call):
    """(the longest this thread went without running while `call` ran in another thread, the
    time the call took there)."""
    took = []
    done = threading.Event()

    def work():
        start = time.perf_counter()
        call()
        took.append(time.perf_counter() - start)
        done.set()

    worker = threading.Thread(target=work)
    stamps = [time.perf_counter()]
    worker.start()
    while not done.is_set():
        stamps.append(time.perf_counter())
    worker.join()
    stamps.append(time.perf_counter())
    return max(np.diff(stamps)), took[0]


@pytest.mark.parametrize("name", CALLS)
def test_large_calls_let_other_threads_run(name):
    CALLS[name]()  # its memory faulted in once
    # Threads that wait for the GIL take it within half a millisecond, not the default 5, so
    # that the call's time is nearly all its kernel's.
    interval = sys.getswitchinterval()
    sys.setswitchinterval(5e-4)
    # A busy machine can stall this thread for longer than a call on its own; a call that held
    # the GIL stalls it every time, so one quiet try of ten decides.
    try:
        tries = []
        for _ in range(10):
            tries.append(longest_gap_while(CALLS[name]))
            if tries[-1][0] < tries[-1][1] / 2:
                break
    finally:
        sys.setswitchinterval(interval)
    gap, took = tries[-1]
    assert gap < took / 2, tries
