"""Signals in a Zarr store, transformed chunk by chunk on a dask.distributed cluster, the
coefficients written to another Zarr store.

    python examples/zarr_dask.py [DIR]
"""
import os
import sys
import tempfile

import dask.array as da
import numpy as np
import zarr
from distributed import Client, LocalCluster

import sigmex
import sigmex.dask

db4 = sigmex.filter("db4")  # exact to the last bit


def main(folder):
    # 512 signals of 2^14 samples, stored 32 signals to a chunk (64 MiB in all).
    signals = os.path.join(folder, "signals.zarr")
    z = zarr.open(signals, mode="w", shape=(512, 16384), chunks=(32, 16384), dtype="f8")
    rng = np.random.default_rng(0)
    for r in range(0, 512, 32):
        z[r:r + 32] = np.cumsum(rng.standard_normal((32, 16384)), axis=1)

    with LocalCluster(n_workers=2, threads_per_worker=1, host="127.0.0.1",
                      dashboard_address=None) as cluster, Client(cluster) as client:
        x = da.from_zarr(signals)                    # lazy: read chunk by chunk
        w = sigmex.dask.circ_split(x, 4, db4)        # lazy: one task per chunk
        coefficients = os.path.join(folder, "coefficients.zarr")
        da.to_zarr(w, coefficients)                  # runs on the cluster's two workers
        print("workers:", len(client.scheduler_info()["workers"]))

    out = zarr.open(coefficients, mode="r")
    print("stored:", out.shape, out.chunks, out.dtype)
    first = sigmex.circ_split(z[:32], 4, db4)       # the same call in memory
    print("equal to the in-memory call, bit for bit:", np.array_equal(out[:32], first))
    print("energy kept:", np.allclose((out[:] ** 2).sum(axis=1), (z[:] ** 2).sum(axis=1)))


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as tmp:
        main(sys.argv[1] if len(sys.argv) > 1 else tmp)
