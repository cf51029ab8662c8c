"""Dask row: circ_split over a Zarr store of at least 1 GiB on a local cluster of two worker
processes, against pywt.wavedec under the same Dask setup (same store, chunks, cluster).

Prints one JSON object: row name -> seconds for the whole store (read, transform, write, the
best of three: py/dask_circ_split/...; .../copy reads and writes it with no transform), and for
the transform alone once the store has been read into the workers' memory (persisted) and with
the coefficients kept there (py/dask_circ_split_memory/...). The worker processes take their
large buffers on huge pages (the C library's `glibc.malloc.hugetlb=1` tunable); the whole-store
rows are also timed with Dask's own settings (py/dask_circ_split_default/...).
    PYTHONPATH=<build>/python /usr/bin/python3 bench/compare/python_dask.py [DIR]
"""
import contextlib
import json
import os
import shutil
import sys
import tempfile
import time

import dask
import dask.array as da
import numpy as np
import pywt
import zarr
from distributed import Client, LocalCluster, wait

import sigmex.dask as sd

ROWS, N = 2048, 1 << 16  # 2048 signals of 2^16 values: 1 GiB of float64
CHUNK_ROWS = 64
# Each chunk is 32 MiB: Zarr reads it into a fresh buffer and copies it into a fresh array, and
# on a virtual machine the page faults of fresh memory cost about as much as reading it (a
# 32 MiB read from the page cache: 4 ms into memory already touched, 85 ms into fresh memory).
# On huge pages a buffer takes 16 faults instead of 8192; the C library reads the tunable at
# start-up, so the nanny sets it before it starts each worker.
HUGE_PAGES = {"distributed.nanny.pre-spawn-environ.GLIBC_TUNABLES": "glibc.malloc.hugetlb=1"}


def wavedec_block(b):
    return np.concatenate(pywt.wavedec(b, "db4", mode="periodization", axis=-1), axis=-1)


@contextlib.contextmanager
def cluster():
    with LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
                      dashboard_address=None, silence_logs=50) as c, Client(c):
        yield


def main():
    base = tempfile.mkdtemp(prefix="sigmex-dask-", dir=sys.argv[1] if len(sys.argv) > 1 else None)
    try:
        source = os.path.join(base, "signals.zarr")
        z = zarr.open(source, mode="w", shape=(ROWS, N), chunks=(CHUNK_ROWS, N), dtype="f8",
                      compressor=None)
        rng = np.random.default_rng(5)
        for r in range(0, ROWS, CHUNK_ROWS):
            z[r:r + CHUNK_ROWS] = rng.standard_normal((CHUNK_ROWS, N))
        h = np.array(pywt.Wavelet("db4").rec_lo)
        coarse = 16 - pywt.dwt_max_level(N, 8)
        jobs = {"sigmex": lambda x: sd.circ_split(x, coarse, h),
                "pywt": lambda x: x.map_blocks(wavedec_block, dtype=np.float64)}
        # The store read and written again with no transform: what no transform can beat.
        copy = {"copy": lambda x: x.map_blocks(np.copy, dtype=np.float64)}
        rows = {}
        # Dask's settings first: a nanny sets its pre-spawn variables in its own process's
        # environment, which the workers of every later cluster inherit.
        for setup, settings in (("dask_circ_split_default", {}), ("dask_circ_split", HUGE_PAGES)):
            with dask.config.set(settings), cluster():
                for rep in range(3):
                    for name, job in {**jobs, **copy}.items():
                        target = os.path.join(base, f"{name}.zarr")
                        shutil.rmtree(target, ignore_errors=True)
                        start = time.perf_counter()
                        da.to_zarr(job(da.from_zarr(source)), target, compressor=None)
                        took = time.perf_counter() - start
                        key = f"py/{setup}/{name}"
                        rows[key] = min(rows.get(key, took), took)
                if settings is not HUGE_PAGES:
                    continue
                # The transform alone: the signals already in the workers' memory, the
                # coefficients left there.
                signals = da.from_zarr(source).persist()
                wait(signals)
                for rep in range(3):
                    for name, job in jobs.items():
                        start = time.perf_counter()
                        coefficients = job(signals).persist()
                        wait(coefficients)
                        took = time.perf_counter() - start
                        del coefficients
                        key = f"py/dask_circ_split_memory/{name}"
                        rows[key] = min(rows.get(key, took), took)
                del signals
        rows["py/dask_circ_split/bytes"] = ROWS * N * 8
        json.dump(rows, sys.stdout, indent=1)
    finally:
        shutil.rmtree(base, ignore_errors=True)


if __name__ == "__main__":
    main()
