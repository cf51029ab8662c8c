"""Outputs of many MiB reuse the memory of dead ones: every value is written again, live
arrays never share memory, and the memory kept stays bounded."""
import numpy as np

import sigmex
from sigmex import _sigmex
from conftest import DB4, assert_same_bits

N, D = 1 << 16, 8  # a table of 9 * 2^16 values, past the size that is recycled


def _address(a):
    return a.__array_interface__["data"][0]


def test_recycled_memory_is_written_in_full():
    x = np.random.default_rng(3).standard_normal(N)
    fresh = sigmex.shift_split(x, 16 - D, DB4)
    assert fresh.size >= _sigmex.big_array_from
    expected = fresh.copy()
    where = _address(fresh)
    fresh[...] = np.nan
    del fresh
    again = sigmex.shift_split(x, 16 - D, DB4)
    assert _address(again) == where
    assert_same_bits(again, expected)
    assert again.flags.writeable and again.flags.c_contiguous


def test_live_arrays_do_not_share_and_the_kept_memory_is_bounded():
    x = np.random.default_rng(4).standard_normal(N)
    tables = [sigmex.shift_split(x, 16 - D, DB4) for _ in range(24)]
    for a, b in zip(tables, tables[1:]):
        assert not np.shares_memory(a, b)
    del tables
    assert 0 < _sigmex.big_array_bytes_kept() <= 96 << 20
