"""Times two builds' sigmex_bench interleaved, row by row, and prints a side-by-side table.

Called by scripts/bench_compare. Each round runs every row once in each binary, one process per
run, the order swapping every round, so a slow stretch of a busy machine hits both sides alike.
Every run is pinned to one and the same CPU: on a virtual machine one virtual CPU can be
steadily slower than another (on the machine of 2026-12-18 one ran cos_four 20% slower than the
other, every time), and a process the scheduler happens to place there would count as a
slower build.
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys


def rows(binary, pattern):
    out = subprocess.run([binary, "--benchmark_list_tests=true", f"--benchmark_filter={pattern}"],
                         check=True, capture_output=True, text=True).stdout
    return [line.strip() for line in out.splitlines() if line.strip()]


def pattern_for(row):
    """The row's name as a regular expression; Python's escapes of '-' and ':' are not ones
    the benchmark library's regular expressions know."""
    return re.sub(r"([.^$*+?()\[\]{}|\\])", r"\\\1", row)


def run_once(build, row, min_time, host=None):
    env = dict(os.environ, SIGMEX_MODULE_DIR=os.path.join(build, "modules"))
    if host is not None:  # this build's host library for both sides (it overrides their run path)
        env["LD_LIBRARY_PATH"] = host
    out = subprocess.run([os.path.join(build, "sigmex_bench"), f"--benchmark_filter=^{pattern_for(row)}$",
                          f"--benchmark_min_time={min_time}", "--benchmark_format=json"],
                         check=True, capture_output=True, text=True, env=env).stdout
    found = [b for b in json.loads(out)["benchmarks"] if b.get("run_type", "iteration") == "iteration"]
    if not found:
        raise RuntimeError(f"no result for {row}")
    return found[0]["cpu_time"], found[0]["time_unit"]


def load():
    return " ".join(open("/proc/loadavg").read().split()[:3]) if os.path.exists("/proc/loadavg") else "?"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--base", required=True)
    p.add_argument("--new", required=True)
    p.add_argument("--filter", default=".")
    p.add_argument("--rounds", type=int, default=7)
    p.add_argument("--min-time", default="0.1")
    p.add_argument("--cpu", type=int, default=None,
                   help="the CPU every run is pinned to (default: the lowest this process may use)")
    p.add_argument("--same-host", action="store_true",
                   help="run the base modules on the new build's own host too, so that both sides "
                        "place their arrays alike and only the modules' code differs")
    a = p.parse_args()
    cpu = a.cpu if a.cpu is not None else min(os.sched_getaffinity(0))
    os.sched_setaffinity(0, {cpu})  # the runs inherit it

    base_rows = rows(os.path.join(a.base, "sigmex_bench"), a.filter)
    new_rows = rows(os.path.join(a.new, "sigmex_bench"), a.filter)
    common = [r for r in new_rows if r in set(base_rows)]
    only = sorted(set(base_rows) ^ set(new_rows))
    print(f"load average before: {load()}; {a.rounds} rounds, CPU time, min time {a.min_time} s per run, "
          f"pinned to CPU {cpu}" + ("; both sides on the new build's host" if a.same_host else ""))
    width = max([len(r) for r in common] + [3])
    print(f"{'row':<{width}}  {'base':>12}  {'new':>12}  {'new/base':>8}")
    slower = 0
    for row in common:
        times = {"base": [], "new": []}
        unit = ""
        for r in range(a.rounds):
            order = ("base", "new") if r % 2 == 0 else ("new", "base")
            for side in order:
                t, unit = run_once(a.base if side == "base" else a.new, row, a.min_time,
                                   a.new if a.same_host else None)
                times[side].append(t)
        b, n = statistics.median(times["base"]), statistics.median(times["new"])
        ratio = n / b if b > 0 else float("nan")
        flag = "  SLOWER" if ratio > 1.05 else ""
        slower += ratio > 1.05
        print(f"{row:<{width}}  {b:>9.3f} {unit:<2}  {n:>9.3f} {unit:<2}  {ratio:>8.3f}{flag}", flush=True)
    for r in only:
        print(f"{r:<{width}}  (only in {'base' if r in base_rows else 'new'})")
    print(f"load average after: {load()}; {slower} of {len(common)} rows more than 5% slower")
    return 0


if __name__ == "__main__":
    sys.exit(main())
