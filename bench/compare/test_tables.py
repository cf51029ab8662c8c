"""Checks of the benchmark's yardsticks: the memory policies do to a process what they say,
and the peer table judges a row by the right ratio and floor.
    /usr/bin/python3 -m pytest -q -p no:cacheprovider bench/compare/test_tables.py
"""
import os
import subprocess
import sys

import pytest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_results  # noqa: E402
import memory_policy  # noqa: E402

# Page faults of the last of five calls that each fill a 64 MiB block and free it: above the
# most the C library's default reuses (32 MiB), so only the "reused" policy avoids them.
FAULTS_OF_A_CALL = """
import resource
def call():
    block = bytearray(b"x") * (64 << 20)
    return len(block)
for _ in range(4):
    call()
before = resource.getrusage(resource.RUSAGE_SELF).ru_minflt
call()
print(resource.getrusage(resource.RUSAGE_SELF).ru_minflt - before)
"""


@pytest.mark.parametrize("policy, least, most", [("fresh", 8192, None), ("reused", 0, 16)])
def test_policy_gives_a_call_fresh_pages_or_reused_ones(policy, least, most):
    env = dict(os.environ, **memory_policy.environment(policy))
    out = subprocess.run([sys.executable, "-c", FAULTS_OF_A_CALL], env=env, check=True,
                         capture_output=True, text=True).stdout
    faults = int(out)
    assert faults >= least
    assert most is None or faults <= most


def test_policy_is_read_back_from_the_environment(monkeypatch):
    for policy in memory_policy.TUNABLES:
        monkeypatch.setenv("GLIBC_TUNABLES", memory_policy.TUNABLES[policy])
        assert memory_policy.current() == policy
    monkeypatch.setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1")
    assert memory_policy.current() is None


def table_row(times, label):
    lines = make_results.package_table(times)
    found = [line for line in lines if line.startswith(f"| {label} |")]
    assert len(found) == 1
    return [cell.strip() for cell in found[0].strip("|").split("|")]


# A row is judged on the ratio with memory reused, whatever the fresh one says; its floor is
# the larger of its bytes at memcpy speed and its operations at the vector peak.
@pytest.mark.parametrize("fresh, reused, met", [(0.5, 4.0, "no"), (4.0, 0.5, "yes")])
def test_row_is_judged_with_memory_reused(fresh, reused, met):
    key = "py/circ_split/20"
    times = {"fresh/" + key + "/sigmex": fresh, "fresh/" + key + "/pywt": 10.0,
             "reused/" + key + "/sigmex": reused, "reused/" + key + "/pywt": 10.0,
             "reused/floor/circ_split/20": 0.1, "reused/ops/circ_split/20": 3e10,
             "machine/vector_ops": 1e11}
    cells = table_row(times, "Python circ_split, db4, n = 2^20, full depth")
    assert cells[4] == f"{fresh / 10:.2f}" and cells[7] == f"{reused / 10:.2f}"
    assert cells[8] == "300.00 ms (ops)"
    assert cells[-1] == met


def test_kernel_row_is_judged_against_its_floor():
    key = "py/kernel_shift_split"
    times = {"reused/" + key + "/sigmex": 0.35, "fresh/" + key + "/sigmex": 0.36,
             "reused/floor/kernel_shift_split": 0.1}
    cells = table_row(times, "Python shift_split kernel (output made once), n = 2^19")
    assert cells[8] == "100.00 ms (bytes)" and cells[9] == "3.50"
    assert cells[-1] == "no"


@pytest.mark.parametrize("entry, floor, binds", [
    # 16 MiB moved: a copy of 8 MiB, at the 8 MiB speed.
    ("sigmex_cos_two/20", 8 / 2.0e9 * 2**20, "bytes"),
    # 384 MiB moved: a copy of 192 MiB, above every size measured, at the largest's speed.
    ("sigmex_form_gradient", 3 * 2**27 / 2 / 1.0e9, "bytes"),
    # 16 MB moved whatever the distribution argument says.
    ("sigmex_norm_ball/1", 8e6 / 2.0e9, "bytes"),
    # n log2 n operations of hadamard at 2^20 take longer than its bytes.
    ("sigmex_hadamard/20", 20 * 2**20 / 1e9, "ops"),
])
def test_cxx_floor_takes_the_memcpy_speed_of_the_nearest_size(entry, floor, binds):
    times = {"machine/memcpy/8": 2.0e9, "machine/memcpy/64": 1.0e9, "machine/vector_ops": 1e9}
    got, why = make_results.cxx_floor(times, entry)
    assert why == binds
    assert got == pytest.approx(floor)


# A row whose function the installed package lacks reads "not available", its target kept;
# a row merely not run (--quick) is left out.
@pytest.mark.parametrize("missing, shown", [(True, True), (False, False)])
def test_row_of_a_missing_function_reads_not_available(missing, shown):
    times = {"reused/missing/py/pywt_packets": 1} if missing else {}
    label = "sigmex.pywt WaveletPacket, db4, 2^16 samples, full tree to level 8"
    lines = make_results.package_table(times)
    found = [line for line in lines if line.startswith(f"| {label} |")]
    assert len(found) == int(shown)
    if shown:
        cells = [cell.strip() for cell in found[0].strip("|").split("|")]
        assert len(cells) == 13
        assert cells[2] == cells[-1] == "not available" and cells[-2] == "<= 0.30"


# The values a decimated floor counts as written are PyWavelets' own coefficient counts.
@pytest.mark.parametrize("shape, levels, mode, packets", [
    ((10**3 + 1,), 6, "symmetric", False),
    ((1 << 10,), 7, "periodization", False),
    ((61, 80), 3, "symmetric", False),
    ((40, 31, 50), 2, "symmetric", False),
    ((1 << 9,), 4, "symmetric", True),
])
def test_decimated_floor_counts_the_coefficients_written(shape, levels, mode, packets):
    np = pytest.importorskip("numpy")
    pywt = pytest.importorskip("pywt")
    import floors
    x = np.zeros(shape)
    if packets:
        tree = pywt.WaveletPacket(x, "db4", mode, maxlevel=levels)
        count = sum(node.data.size for level in range(1, levels + 1) for node in tree.get_level(level))
    else:
        count = pywt.ravel_coeffs(pywt.wavedecn(x, "db4", mode, level=levels))[0].size
    written, _ = floors._decimated(list(shape), levels, 8, periodization=mode == "periodization",
                                   nodes_split=packets)
    assert written == count
