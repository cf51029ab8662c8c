"""Dask row: circ_split over a Zarr store of at least 1 GiB on a local cluster of two worker
processes, against pywt.wavedec under the same Dask setup (same store, chunks, cluster).

Prints one JSON object: row name -> seconds for the whole store (read, transform, write, the
best of three: <policy>/py/dask_circ_split/...; .../copy reads and writes it with no
transform), and for the transform alone once the store has been read into the workers' memory
(persisted) and with the coefficients kept there (<policy>/py/dask_circ_split_memory/...).
Everything is timed under both memory policies of memory_policy.py, set in the worker
processes through the nanny (the C library reads its tunables at start-up).
    python3 bench/compare/python_dask.py [DIR]     (with sigmex importable)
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

import memory_policy

ROWS, N = 2048, 1 << 16  # 2048 signals of 2^16 values: 1 GiB of float64
CHUNK_ROWS = 64
# Each chunk is 32 MiB: Zarr reads it into a fresh buffer and copies it into a fresh array, so
# with fresh memory the page faults cost about as much as reading it (on the machine of
# 2026-12-18, a 32 MiB read from the page cache: 4 ms into memory already touched, 85 ms into
# fresh memory).
def settings(policy):
    return {"distributed.nanny.pre-spawn-environ.GLIBC_TUNABLES": memory_policy.TUNABLES[policy]}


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
        for policy in ("fresh", "reused"):
            with dask.config.set(settings(policy)), cluster():
                for rep in range(3):
                    for name, job in {**jobs, **copy}.items():
                        target = os.path.join(base, f"{name}.zarr")
                        shutil.rmtree(target, ignore_errors=True)
                        start = time.perf_counter()
                        da.to_zarr(job(da.from_zarr(source)), target, compressor=None)
                        took = time.perf_counter() - start
                        key = f"{policy}/py/dask_circ_split/{name}"
                        rows[key] = min(rows.get(key, took), took)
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
                        key = f"{policy}/py/dask_circ_split_memory/{name}"
                        rows[key] = min(rows.get(key, took), took)
                del signals
        rows["py/dask_circ_split/bytes"] = ROWS * N * 8
        json.dump(rows, sys.stdout, indent=1)
    finally:
        shutil.rmtree(base, ignore_errors=True)


if __name__ == "__main__":
    main()
