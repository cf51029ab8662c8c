"""Writes bench/RESULTS.md from the JSON files scripts/bench collected.

Usage: make_results.py OUT.md MACHINE_NOTE [POLICY=]gbench1.json [...] -- extra1.json [...]
Google Benchmark files give medians (real time) of repeated, interleaved runs, their names led
by "POLICY/" when the file is given as POLICY=path; the extra files hold JSON objects, one or
more (one a line), mapping row names to median seconds (the packages against their peers under
"<policy>/py/..." and "<policy>/oct/...", with their floors and page faults; the machine's
costs under "machine/"; Octave call overhead), or for the keys that start with "memory/", to
byte counts (memory_peak: one module call in a fresh process).
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import floors  # noqa: E402
import memory_policy  # noqa: E402

POLICIES = ("fresh", "reused")

US = 1e-6


def load(argv):
    times = {}
    split = argv.index("--") if "--" in argv else len(argv)
    for arg in argv[:split]:
        policy, _, path = arg.rpartition("=")
        with open(path) as f:
            data = json.load(f)
        for b in data["benchmarks"]:
            if b.get("aggregate_name") == "median":
                unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
                times[(policy + "/" if policy else "") + b["run_name"]] = b["real_time"] * unit
    for path in argv[split + 1:]:
        with open(path) as f:
            text = f.read()
        try:
            times.update(json.loads(text))
        except json.JSONDecodeError:
            for line in text.splitlines():
                if line.startswith("{"):
                    times.update(json.loads(line))
    return times


# (row, sigmex entry, [(peer label, entry)], target ratio sigmex/best peer, "max" or "min")
def rows():
    out = []
    for p in (16, 20):
        out.append((f"CircSplit, db4, n = 2^{p}, full depth", f"sigmex_circ_split/{p}",
                    [("GSL", f"gsl_forward/{p}"), ("PyWavelets", f"circ_split/{p}/pywt")], 0.5, "max"))
        out.append((f"CircJoin, db4, n = 2^{p}, full depth", f"sigmex_circ_join/{p}",
                    [("GSL", f"gsl_inverse/{p}"), ("PyWavelets", f"circ_join/{p}/pywt")], 0.5, "max"))
        out.append((f"CircJoin cascade kernel, output written before, n = 2^{p}", f"kernel_circ_join/{p}",
                    [("GSL", f"gsl_inverse/{p}"), ("PyWavelets", f"circ_join/{p}/pywt")], None, "max"))
    out.append(("CircSplit, 4096 x 256 columns", "sigmex_circ_split_matrix",
                [("PyWavelets", "circ_split_matrix/pywt")], 0.5, "max"))
    out.append(("CircJoin, 4096 x 256 columns", "sigmex_circ_join_matrix",
                [("PyWavelets", "circ_join_matrix/pywt")], 0.5, "max"))
    out.append(("ShiftSplit, sym4, n = 2^19, 11 levels", "sigmex_shift_split",
                [("PyWavelets swt", "shift_split/pywt")], 0.5, "max"))
    out.append(("CircSplit2D, 1024 x 1024, 5 levels", "sigmex_circ_split_2d",
                [("PyWavelets wavedec2", "circ_split_2d/pywt")], 0.7, "max"))
    for name in ("cos_two", "cos_three", "sin_two", "sin_three"):
        for p in (10, 16, 20):
            out.append((f"{name} kernel, kept table, n = 2^{p}", f"kernel_{name}/{p}",
                        [("FFTW", f"fftw_{name}/{p}"), ("SciPy", f"{name}/{p}/scipy")], 1.2, "max"))
            out.append((f"{name} kernel, table built on the call, n = 2^{p}", f"table_{name}/{p}",
                        [("FFTW", f"fftw_{name}/{p}"), ("SciPy", f"{name}/{p}/scipy")], None, "max"))
            out.append((f"{name} module, n = 2^{p}", f"sigmex_{name}/{p}",
                        [("FFTW", f"fftw_{name}/{p}"), ("SciPy", f"{name}/{p}/scipy")], None, "max"))
    for p in (10, 16, 20):
        out.append((f"cos_four, n = 2^{p}", f"sigmex_cos_four/{p}",
                    [("FFTW", f"fftw_cos_four/{p}"), ("SciPy", f"cos_four/{p}/scipy")], 3.0, "max"))
    for p in (10, 12, 14, 16, 18, 20):
        out.append((f"hadamard, n = 2^{p}", f"sigmex_hadamard/{p}",
                    [("plain radix-2", f"plain_radix2_hadamard/{p}")], 0.25, "max"))
        out.append((f"walsh_hadamard kernel, output written before, n = 2^{p}", f"kernel_hadamard/{p}",
                    [("plain radix-2", f"plain_radix2_hadamard/{p}")], None, "max"))
    out.append(("hadamard, n = 2^22", "sigmex_hadamard/22", [("memcpy floor", "memcpy_hadamard/22")], 3.0, "max"))
    out.append(("walsh_hadamard kernel, output written before, n = 2^22", "kernel_hadamard/22",
                [("memcpy floor", "memcpy_hadamard/22")], None, "max"))
    for module, planes in (("Form_Gradient", 3), ("Form_Divergence", 5), ("Form_Shrinkage", 6),
                           ("Form_Magnitude", 5)):
        out.append((f"{module}, 4096 x 4096", f"sigmex_{module.lower()}",
                    [("memcpy floor", f"memcpy_planes/{planes}")], 1.5, "max"))
        out.append((f"{module} kernel, outputs written before", f"kernel_{module.lower()}",
                    [("memcpy floor", f"memcpy_planes/{planes}")], None, "max"))
    # The zero fill the host owes every output, against the floor of the module that writes
    # that many planes: what is left of the 1.5 budget for the kernel.
    for written, module, planes in ((2, "Form_Gradient", 3), (1, "Form_Divergence", 5)):
        out.append((f"zero-filling {written} output plane{'s' if written > 1 else ''} (memset), 4096 x 4096",
                    f"memset_planes/{written}", [(f"{module}'s memcpy floor", f"memcpy_planes/{planes}")],
                    None, "max"))
    for arg, label in ((0, "uniform"), (1, "Gaussian")):
        out.append((f"project_l1_ball kernel, n = 10^6, {label}", f"kernel_norm_ball/{arg}",
                    [("Condat", f"condat_projection/{arg}")], None, "max"))
        out.append((f"NormBallProj, n = 10^6, {label}, vs sort", f"sigmex_norm_ball/{arg}",
                    [("sort-based", f"sort_projection/{arg}")], 1 / 3, "max"))
        out.append((f"NormBallProj, n = 10^6, {label}, vs Condat", f"sigmex_norm_ball/{arg}",
                    [("Condat", f"condat_projection/{arg}")], 1.5, "max"))
    return out


# The installed packages against PyWavelets and SciPy on the same data: (row, key, peer label,
# peer name, floor key, target). The Python rows run in one process with their peers; the
# Octave rows in an Octave process, round by round with their peers in Python. A kernel row
# has no peer: its ratio is to its floor.
def package_rows():
    pywt = "PyWavelets"
    out = [
        ("Python circ_split, db4, n = 2^20, full depth", "py/circ_split/20", pywt + " wavedec",
         "pywt", "circ_split/20", 0.2),
        ("Python circ_join, db4, n = 2^20, full depth", "py/circ_join/20", pywt + " waverec",
         "pywt", "circ_join/20", 0.5),
        ("Python circ_split, 4096 x 256 along axis 0", "py/circ_split_matrix", pywt + " wavedec",
         "pywt", "circ_split_matrix", 0.15),
        ("Python circ_join, 4096 x 256 along axis 0", "py/circ_join_matrix", pywt + " waverec",
         "pywt", "circ_join_matrix", 0.15),
        ("Python circ_split, 4096 x 256, workers=2 vs workers=1", "py/circ_split_matrix_workers",
         "workers=1", "workers1", None, 1 / 1.7),
        ("Python circ_join, 4096 x 256, workers=2 vs workers=1", "py/circ_join_matrix_workers",
         "workers=1", "workers1", None, 1 / 1.7),
        ("Python circ_split, 16384 x 1024 along axis 0, workers=8 vs workers=1",
         "py/circ_split_tall_workers8", "workers=1", "workers1", None, 1 / 5),
        ("Python circ_split, 64 x 16 along axis 0 (too small for threads), workers=8 vs "
         "workers=1", "py/circ_split_small_workers8", "workers=1", "workers1", None, 1.0),
        ("Python shift_split, sym4, n = 2^19, 11 levels", "py/shift_split", pywt + " swt", "pywt",
         "shift_split", 0.1),
        ("Python circ_split_2d, 1024 x 1024, 5 levels", "py/circ_split_2d", pywt + " wavedec2",
         "pywt", "circ_split_2d", 0.1),
    ]
    for name in ("cos_two", "cos_three", "sin_two", "sin_three"):
        for p in (10, 16, 20):
            out.append((f"Python {name}, n = 2^{p}, cached table", f"py/{name}/{p}", "scipy.fft",
                        "scipy", f"{name}/{p}", 1.0))
    out.append(("Python call overhead, circ_split on 8 values", "py/overhead8", pywt + " dwt",
                "pywt", None, 1.0))
    out += pywt_api_rows()
    out.append(("Python circ_split kernel (output made once), n = 2^20", "py/kernel_circ_split/20",
                None, None, "kernel_circ_split/20", 3.0))
    out.append(("Python shift_split kernel (output made once), n = 2^19", "py/kernel_shift_split",
                None, None, "kernel_shift_split", 3.0))
    # Dask: 1 GiB Zarr store of 2048 signals of 2^16, two single-threaded worker processes
    # (bench/compare/python_dask.py); the floor of the whole-store row is the store copied.
    out.append(("Dask circ_split, 1 GiB Zarr store, 2 worker processes (read, transform, write)",
                "py/dask_circ_split", pywt + " wavedec", "pywt", "measured:py/dask_circ_split/copy", 0.3))
    out.append(("Dask circ_split, the store persisted in the workers' memory (transform only)",
                "py/dask_circ_split_memory", pywt + " wavedec", "pywt", None, 0.3))
    out.append(("Octave CircSplit, n = 2^20, 17 levels", "oct/circ_split/20", pywt + " wavedec",
                "pywt", "circ_split/20", 0.5))
    out.append(("Octave CircJoin, n = 2^20, 17 levels", "oct/circ_join/20", pywt + " waverec",
                "pywt", "circ_join/20", None))
    out.append(("Octave ShiftSplit, n = 2^19, 11 levels", "oct/shift_split", pywt + " swt", "pywt",
                "shift_split", 0.5))
    out.append(("Octave CircSplit2D, 1024 x 1024, 5 levels", "oct/circ_split_2d", pywt + " wavedec2",
                "pywt", "circ_split_2d", None))
    for p in (16, 20):
        for name in ("cos_two", "cos_three", "sin_two", "sin_three", "cos_four"):
            out.append((f"Octave {name}, n = 2^{p}", f"oct/{name}/{p}", "scipy.fft", "scipy",
                        f"{name}/{p}", None))
    return out


def pywt_api_rows():
    """sigmex.pywt against PyWavelets call for call, and the Octave package's MATLAB names
    against PyWavelets on the same work."""
    pywt = "PyWavelets"
    calls = [("wavedec/sym", "wavedec, db4, symmetric, n = 10^6 + 1", 0.25),
             ("waverec/sym", "waverec, db4, symmetric, n = 10^6 + 1", 0.25),
             ("wavedec/per", "wavedec, db4, periodization, n = 2^20", 0.25),
             ("waverec/per", "waverec, db4, periodization, n = 2^20", 0.25),
             ("wavedec2", "wavedec2, db4, symmetric, 1000 x 1500, 5 levels", 0.25),
             ("wavedecn", "wavedecn, db4, symmetric, 128^3", 0.3),
             ("swt", "swt, sym4, n = 2^19, 11 levels", 0.15)]
    out = [(f"sigmex.pywt {label}", f"py/pywt_{key}", f"{pywt} {key.split('/')[0]}", "pywt",
            f"pywt_{key}", target) for key, label, target in calls]
    out += [(f"sigmex.pywt {label}, float32 vs float64", f"py/pywt_f32_{key}", "sigmex float64",
             "f64", f"pywt_f32_{key}", 0.6) for key, label, _ in calls]
    out += [
        ("sigmex.pywt wavedec, db4, 64 x 2^16 along the last axis, workers=8 vs workers=1",
         "py/pywt_wavedec_batch_workers8", "workers=1", "workers1", None, 1 / 5),
        ("sigmex.pywt call overhead, dwt on 8 values", "py/pywt_overhead8", pywt + " dwt", "pywt",
         None, 1.0),
        ("sigmex.pywt cwt, morl, 10^5 samples, scales 1..128, method='conv'", "py/pywt_cwt/conv",
         pywt + " cwt conv", "pywt", "pywt_cwt/conv", 0.1),
        ("sigmex.pywt cwt, morl, 10^5 samples, scales 1..128, method='fft'", "py/pywt_cwt/fft",
         pywt + " cwt fft", "pywt", "pywt_cwt/fft", 0.5),
        ("sigmex.pywt cwt, morl, 10^5 samples, 128 scales, workers=8 vs workers=1",
         "py/pywt_cwt_workers8", "workers=1", "workers1", None, 1 / 5),
        ("sigmex.pywt WaveletPacket, db4, 2^16 samples, full tree to level 8", "py/pywt_packets",
         pywt + " WaveletPacket", "pywt", "pywt_packets", 0.3),
    ]
    out += [(f"Octave {label}", f"oct/{key}", f"{pywt} {key.split('/')[0]}", "pywt", f"pywt_{key}",
             0.5) for key, label, _ in calls[:5]]
    out.append(("Octave wdenoise, n = 10^6 (sym4, 17 levels), vs wavedec + waverec in Octave",
                "oct/wdenoise", "Octave wavedec + waverec", "wavedec_waverec", None, 3.0))
    return out


def floor_of(times, key):
    """(seconds, what binds it) of a floor key: bytes at memcpy speed or operations at the
    vector peak, whichever is slower; measured under "reused" (copies between arrays already
    touched do not depend on the policy). A "measured:" key names a row timed as the floor."""
    if key.startswith("measured:"):
        t = times.get("reused/" + key.split(":", 1)[1])
        return t, "the store copied, no transform"
    for policy in ("reused", "fresh"):
        copy = times.get(f"{policy}/floor/{key}")
        if copy is not None:
            ops = times.get(f"{policy}/ops/{key}")
            peak = times.get("machine/vector_ops")
            compute = ops / peak if ops is not None and peak else None
            if compute is not None and compute > copy:
                return compute, "ops"
            return copy, "bytes"
    return None, ""


def ratio_text(a, b):
    return "n/a" if a is None or not b else f"{a / b:.2f}"


def package_table(times):
    lines = ["| Row | Peer | Fresh: sigmex | peer | ratio | Reused: sigmex | peer | ratio | Floor | "
             "sigmex / floor (reused) | Page faults per call, fresh: sigmex / peer | Target | Met |",
             "|---|---|---|---|---|---|---|---|---|---|---|---|---|"]
    met_count = total = 0
    for row, key, peer_label, peer, floor_key, target in package_rows():
        cells = [row, peer_label or "its floor"]
        got = {}
        for policy in POLICIES:
            mine = times.get(f"{policy}/{key}/sigmex")
            theirs = times.get(f"{policy}/{key}/{peer}") if peer else None
            got[policy] = (mine, theirs)
            cells += [fmt(mine), fmt(theirs) if peer else "", ratio_text(mine, theirs) if peer else ""]
        if all(v is None for pair in got.values() for v in pair):
            if any(f"{policy}/missing/{key}" in times for policy in POLICIES):
                lines.append("| " + " | ".join(cells[:2] + ["not available"] * 6 + [""] * 3 + [
                    "" if target is None else f"<= {target:.2f}", "not available"]) + " |")
            continue
        floor, binds = floor_of(times, floor_key) if floor_key else (None, "")
        mine_reused = got["reused"][0]
        cells += [f"{fmt(floor)} ({binds})" if floor else "", ratio_text(mine_reused, floor) if floor else ""]
        fa = times.get(f"fresh/faults/{key}/sigmex")
        fb = times.get(f"fresh/faults/{key}/{peer}") if peer else None
        cells.append("" if fa is None else f"{fa:.0f}" + ("" if fb is None else f" / {fb:.0f}"))
        judged = mine_reused / floor if peer is None and floor else (
            mine_reused / got["reused"][1] if mine_reused is not None and got["reused"][1] else None)
        met = ""
        if target is not None and judged is not None:
            total += 1
            met_count += judged <= target
            met = "yes" if judged <= target else "no"
        cells += ["" if target is None else f"<= {target:.2f}", met]
        lines.append("| " + " | ".join(cells) + " |")
    lines += ["", f"Targets met (memory reused for both sides): {met_count} of {total} measured rows.", ""]
    return lines


def cxx_work(mine):
    """(bytes read and written, operations or None) of a C++ row's sigmex entry, or None."""
    name, _, arg = mine.partition("/")
    if name in ("kernel_norm_ball", "sigmex_norm_ball"):  # the argument is the distribution
        return 2 * 10**6 * floors.D, None
    n = 1 << int(arg) if arg.isdigit() else None
    if name in ("sigmex_circ_split", "sigmex_circ_join", "kernel_circ_join"):
        return 2 * n * floors.D, floors._pyramid_ops(n, int(arg), 8)  # to one coarse value
    if name in ("sigmex_circ_split_matrix", "sigmex_circ_join_matrix"):
        return 2 * 4096 * 256 * floors.D, 256 * floors._pyramid_ops(4096, 12, 8)
    if name == "sigmex_shift_split":
        return floors.WORK["shift_split"]
    if name == "sigmex_circ_split_2d":
        return floors.WORK["circ_split_2d"]
    if n is not None and name.split("_", 1)[0] in ("kernel", "table", "sigmex"):
        if name.endswith("hadamard"):
            return 2 * n * floors.D, n * int(arg)  # n/2 butterflies of two operations per stage
        return 2 * n * floors.D, None
    planes = {"form_gradient": 3, "form_divergence": 5, "form_shrinkage": 6, "form_magnitude": 5}
    if name.split("_", 1)[1] in planes:
        return planes[name.split("_", 1)[1]] * 4096 * 4096 * floors.D, None
    return None


def cxx_floor(times, mine):
    """A C++ row's floor, from the machine's memcpy speed at the nearest size measured."""
    work = cxx_work(mine)
    speeds = sorted((int(k.rsplit("/", 1)[1]), v) for k, v in times.items() if k.startswith("machine/memcpy/"))
    if work is None or not speeds:
        return None, ""
    nbytes, ops = work
    copy = nbytes / 2
    speed = next((v for mib, v in speeds if copy <= mib << 20), speeds[-1][1])
    floor, binds = copy / speed, "bytes"
    peak = times.get("machine/vector_ops")
    if ops is not None and peak and ops / peak > floor:
        floor, binds = ops / peak, "ops"
    return floor, binds


def cxx_table(times):
    """The C++ library on its own host against the peer libraries, under both policies."""
    lines = ["| Row | Fresh: sigmex | peers | ratio | Reused: sigmex | peers | ratio | Floor | "
             "sigmex / floor (reused) | Target | Met |",
             "|---|---|---|---|---|---|---|---|---|---|---|"]
    met_count = total = 0
    for row, mine, peers, target, _ in rows():
        cells = [row]
        judged = None
        for policy in POLICIES:
            t = times.get(f"{policy}/{mine}")
            peer_times = [(label, times.get(f"{policy}/{key}")) for label, key in peers]
            known = [v for _, v in peer_times if v is not None]
            best = min(known, default=None)
            ratio = t / best if t is not None and best else None
            cells += [fmt(t), ", ".join(f"{label} {fmt(v)}" for label, v in peer_times),
                      "n/a" if ratio is None else f"{ratio:.2f}"]
            judged = ratio
        if cells[1] == "n/a" and cells[4] == "n/a":
            continue
        floor, binds = cxx_floor(times, mine)
        cells += [f"{fmt(floor)} ({binds})" if floor else "",
                  ratio_text(times.get(f"reused/{mine}"), floor) if floor else ""]
        met = ""
        if target is not None and judged is not None:
            total += 1
            met_count += judged <= target
            met = "yes" if judged <= target else "no"
        cells += ["" if target is None else f"<= {target:.2f}", met]
        lines.append("| " + " | ".join(cells) + " |")
    lines += ["", f"Targets met (memory reused for both sides): {met_count} of {total} measured rows.", ""]
    return lines


def machine_lines(times):
    fault = times.get("machine/page_fault")
    if fault is None:
        return []
    copies = ", ".join(f"{mib} MiB {times[f'machine/memcpy/{mib}'] / 1e9:.0f} GB/s"
                       for mib in (1, 8, 64, 256) if f"machine/memcpy/{mib}" in times)
    lanes = int(times.get("machine/vector_lanes", 0))
    return [f"This machine (bench/compare/machine_costs.cpp): the first touch of a fresh 4 KiB page "
            f"costs {fault * 1e6:.2f} us; memcpy between buffers already touched copies {copies} "
            f"(bytes copied per second, each read once and written once); the vector unit does "
            f"{times.get('machine/vector_ops', 0) / 1e9:.0f} G double multiplications and additions "
            f"per second ({lanes} lanes, no fused multiply-adds).", ""]


# A call's peak may exceed input + output + 2n doubles by what any process call costs beside
# its arrays (the host's bookkeeping, stack, page tables): measured at about 0.2 MiB here.
MEMORY_SLACK = 2**19


def memory_table(times):
    names = sorted({k.split("/")[1] for k in times if k.startswith("memory/") and k.endswith("/peak")},
                   key=str.lower)
    functions = [m for m in names if m.startswith("sigmex_")]
    modules = [m for m in names if m not in functions]
    if not modules:
        return toolbox_memory_table(times, functions)
    lines = ["Memory: the resident peak of one call in a fresh process (less what the process held",
             "before its inputs were made), against input + output + 2n doubles of scratch, n the",
             "signal length (images and fields: their element count; tables: their rows). Scratch is",
             "what the call's kernels name through their *_scratch_size functions (the pyramid drivers",
             "obtain theirs themselves). OK allows 0.5 MiB for what any call costs beside its arrays.",
             "", "| Module | n | Input | Output | Scratch | Peak | Bound | OK |", "|---|---|---|---|---|---|---|---|"]
    ok_count = 0
    for m in modules:
        get = lambda field: times.get(f"memory/{m}/{field}")
        n, inp, out, scratch, peak = (get(f) for f in ("n", "input", "output", "scratch", "peak"))
        bound = inp + out + 2 * 8 * n
        ok = peak <= bound + MEMORY_SLACK
        ok_count += ok
        lines.append(f"| {m} | {n} | {fmt_bytes(inp)} | {fmt_bytes(out)} | {fmt_bytes(scratch)} | "
                     f"{fmt_bytes(peak)} | {fmt_bytes(bound)} | {'yes' if ok else 'no'} |")
    lines += ["", f"Within the bound: {ok_count} of {len(modules)} modules.", ""]
    return lines + toolbox_memory_table(times, functions)


# The toolbox functions hold working arrays of their own (a cascade's levels, the shift table of
# a translation-invariant denoising), which no kernel names: their peaks are shown against their
# input and output, without the modules' bound.
def toolbox_memory_table(times, functions):
    if not functions:
        return []
    lines = ["Memory of the toolbox functions, the same way: the peak against input + output.", "",
             "| Function | n | Input | Output | Peak | Peak / (input + output) |",
             "|---|---|---|---|---|---|"]
    for f in functions:
        get = lambda field: times.get(f"memory/{f}/{field}")
        n, inp, out, peak = (get(k) for k in ("n", "input", "output", "peak"))
        lines.append(f"| {f} | {n} | {fmt_bytes(inp)} | {fmt_bytes(out)} | {fmt_bytes(peak)} | "
                     f"{peak / max(inp + out, 1):.1f} |")
    return lines + [""]


def fmt(seconds):
    if seconds is None:
        return "n/a"
    if seconds >= 1e-3:
        return f"{seconds * 1e3:.2f} ms"
    return f"{seconds / US:.1f} us"


def fmt_bytes(count):
    return "n/a" if count is None else f"{count / 2**20:.1f} MiB"


def main():
    out_path, machine = sys.argv[1], sys.argv[2]
    times = load(sys.argv[3:])
    lines = [
        "# sigmex benchmark results",
        "",
        f"Machine and compiler: {machine}",
        "",
    ]
    lines += machine_lines(times)
    lines += [
        "Every peer row is timed under two memory policies, the same for both sides:",
        "",
        f"- fresh: {memory_policy.DESCRIPTION['fresh']};",
        f"- reused: {memory_policy.DESCRIPTION['reused']}.",
        "",
        "Targets are judged with memory reused for both sides. Ratio = sigmex / peer, each side the",
        "median over rounds of its median single call, the two sides taking turns round by round.",
        "Floor: the bytes the call must read and write (input and output once) at the speed",
        "of a memcpy of as many bytes, timed in the same process, or its additions and",
        "multiplications at the vector unit's peak where that is longer (bench/compare/floors.py).",
        "",
        "## The packages against their peers",
        "",
        "The Python package as `pip install --no-build-isolation .` builds it from a copy of the",
        "tree, in a venv, in one process with PyWavelets and SciPy; the Octave package's tarball",
        "installed with `pkg install` into a prefix of its own, in an Octave process, its peers",
        "timed in Python round by round in the same run. One thread.",
        "",
    ]
    lines += package_table(times)
    overhead, trivial = times.get("octave_call/CircSplit"), times.get("octave_call/ZeroOut")
    if overhead and trivial:
        lines += [f"Octave call of the installed CircSplit on 8 values: {fmt(overhead)}, against "
                  f"{fmt(trivial)} for a module that only creates its output ({overhead / trivial:.2f}; "
                  "target <= 1.50).", ""]
    lines += ["## The C++ library against the peer libraries", "",
              "The modules on the project's own host as CMake builds them with no build type given,",
              "contenders interleaved in one process per family (Google Benchmark); PyWavelets and",
              "SciPy in a Python process under the same policy. Floors from the machine's memcpy",
              "speed at the nearest size measured, or its vector peak. GSL, FFTW, Condat's and the",
              "plain radix-2 contenders work in buffers made once before timing, as their interfaces",
              "are used, so fresh memory changes only sigmex's side of their rows.", ""]
    lines += cxx_table(times)
    lines += memory_table(times)
    lines += ["Trigonometric modules: share of a call spent building the tables (kernel with the table",
              "built on the call minus kernel on a kept table, over the module's time; memory reused).", "",
              "| Module | n = 2^10 | n = 2^16 | n = 2^20 |", "|---|---|---|---|"]
    for name in ("cos_two", "cos_three", "sin_two", "sin_three"):
        cells = []
        for p in (10, 16, 20):
            built, kept, call = (times.get(f"reused/{k}_{name}/{p}") for k in ("table", "kernel", "sigmex"))
            cells.append("n/a" if None in (built, kept, call) else f"{100 * (built - kept) / call:.0f}%")
        lines.append(f"| {name} | " + " | ".join(cells) + " |")
    lines.append("")
    text = "\n".join(lines)
    kept = kept_sections(out_path)
    with open(out_path, "w") as f:
        f.write(text + kept)
    print(text)


def kept_sections(path):
    """The sections written by hand (from the "## Memory of every module" heading on) of the
    results file being replaced: this script writes only what comes before them."""
    try:
        with open(path) as f:
            old = f.read()
    except FileNotFoundError:
        return ""
    start = old.find("\n" + KEPT_FROM)
    return "" if start < 0 else old[start:]


KEPT_FROM = "## Memory of every module"


if __name__ == "__main__":
    main()
